#pragma once

#include <map>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/upgrades/Upgrade.h"
#include "Source/views/upgrades/UpgradeButton.h"

class CardHandController;
class DataStoreHand;

// The upgrade buttons of a hand row: one per hand upgrade, on a small canvas standing at the row's
// right end, each shown only while its upgrade can be bought. The group grows when few of the
// row's buttons show, so a lone button stays easy to hit.
class HandRowUpgradeButtons : public engine::Component {
public:
    // The group's place in the row, beside the caption below the cards.
    static constexpr glm::vec3 GROUP_POSITION{11.0f, -3.4f, -0.6f};
    // World units per canvas unit: a button of BUTTON_SIZE is about 2 world units across at scale 1.
    static constexpr float CANVAS_SCALE = 0.026f;
    static constexpr float BUTTON_SIZE = 80.0f;
    static constexpr float BUTTON_GAP = 12.0f;

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<CardHandController> row;
    engine::Ref<engine::GameObject> upgradeAndActions;
    std::map<UpgradeKey, engine::Ref<UpgradeButton>> upgradeButtons;

    // Shows each button exactly when its upgrade can be bought for the hand, then binds it.
    static void BindUpgradeButton(UpgradeButton& button, DataStoreHand& hand, UpgradeKey upgradeKey);
    void Bind(const std::shared_ptr<DataStoreHand>& hand);
    // The group's scale for the number of the row's buttons that show.
    static float GroupScale(int visibleButtons);
    // The left edge, in row units, of the group's buttons while any shows; nothing while none does.
    std::optional<float> GetShownLeftEdge() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::weak_ptr<DataStoreHand> boundHand;
    bool needsBind = true;
    engine::EventToken upgradesChanged = 0;
    engine::EventToken dataStoreChanged = 0;
};
