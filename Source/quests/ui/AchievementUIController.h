#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Transform.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/quests/ui/QuestRowUIController.h"
#include "Source/ui/widgets/MButton.h"

// The achievement panel: one row per objective type with its current tier, the claimable ones
// first, and a button that claims one tier of every claimable type at once. It also keeps a badge
// with the number of claimable types on the button that opens it. A change of language rebinds it.
class AchievementUIController : public engine::Component {
public:
    // Makes one more row under the given parent.
    std::function<QuestRowUIController*(engine::GameObject*)> makeRow;
    engine::Ref<engine::RectTransform> questRowParent;
    engine::Ref<MButton> claimAllButton;
    engine::Ref<engine::GameObject> spawnVfxPos;
    std::vector<engine::Ref<QuestRowUIController>> questRowUIControllers;
    // The badge that counts the claimable types; hidden at zero.
    engine::Ref<engine::GameObject> claimableBadge;
    engine::Ref<engine::Label> claimableBadgeText;

    void Bind();
    void Bind(std::vector<std::shared_ptr<DataStoreQuestSlot>> questSlots);
    int ClaimableCount() const { return claimableCount; }

    static constexpr float ROW_HEIGHT = 110.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 RewardPosition() const;

    engine::EventToken achievementsUpdated = 0;
    engine::EventToken localeChanged = 0;
    int claimableCount = 0;
};
