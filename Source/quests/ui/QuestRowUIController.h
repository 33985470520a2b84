#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Source/quests/DataStoreQuestSlot.h"
#include "Source/ui/widgets/MButton.h"

// One row of the quest and achievement panels: a slot waiting for a quest (a countdown and a fill),
// a quest on offer (accept or decline), or an accepted quest or achievement tier (its progress, the
// reward to claim and, for a quest, the button that abandons it). It also accepts new quests and
// hands in complete ones by itself once the ascension upgrades for that are owned.
class QuestRowUIController : public engine::Component {
public:
    static constexpr float CLAIMED_SECONDARY_WIDTH = 84.0f;
    static constexpr float OFFERED_SECONDARY_WIDTH = 240.0f;
    static constexpr float BUTTON_GAP = 12.0f;

    engine::Ref<engine::Image> questFillProgressImage;
    // Shown and hidden with the fill; the fill's own object when unset.
    engine::Ref<engine::GameObject> questFillContainer;
    engine::Ref<engine::Label> objectiveText;
    engine::Ref<engine::Label> fillingText;
    engine::Ref<engine::Image> icon;
    engine::Ref<MButton> primaryButton;
    engine::Ref<MButton> secondaryButton;
    // The rectangle whose width the secondary button takes.
    engine::Ref<engine::RectTransform> secondaryButtonLayoutElement;
    std::shared_ptr<DataStoreQuestSlot> questSlot;
    engine::Ref<engine::GameObject> spawnVfxPos;

    void Bind(std::shared_ptr<DataStoreQuestSlot> slot);
    void SetSpawnVfxTransform(engine::GameObject* at) { spawnVfxPos = at; }
    // Where reward coins burst out: the set transform, else a point in the scene under the row.
    glm::vec3 RewardPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateFill();
    void SetSecondaryWidth(float width);

    engine::EventToken questAdded = 0;
    engine::EventToken questUpdated = 0;
};
