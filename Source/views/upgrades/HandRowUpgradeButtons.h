#pragma once

#include <map>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/upgrades/Upgrade.h"
#include "Source/views/upgrades/UpgradeButton.h"

class CardHandController;
class DataStoreHand;

// The upgrade buttons of a hand row: one per hand upgrade, stacked in a column on a small canvas at
// the row's right end, each shown only while its upgrade can be bought. Their names read as large
// as the row's deck and expedition captions.
class HandRowUpgradeButtons : public engine::Component {
public:
    // The column's lower-right corner in the row, level with the left column's foot.
    static constexpr glm::vec3 GROUP_POSITION{12.3f, -2.5f, -0.6f};
    // Row units per canvas unit, as the left column's.
    static constexpr float CANVAS_SCALE = 0.0175f;
    static constexpr glm::vec2 BUTTON_SIZE{240.0f, 120.0f};
    static constexpr float BUTTON_GAP = 12.0f;
    // The name stands above the level badge in the lower-right corner; a name of two words takes
    // two lines, and a longer one shrinks toward the minimum.
    static constexpr float NAME_FONT_SIZE = 40.0f;
    static constexpr float NAME_MIN_FONT_SIZE = 28.0f;
    static constexpr glm::vec2 BADGE_SIZE{140.0f, 32.0f};
    static constexpr float BADGE_FONT_SIZE = 26.0f;

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<CardHandController> row;
    engine::Ref<engine::GameObject> upgradeAndActions;
    std::map<UpgradeKey, engine::Ref<UpgradeButton>> upgradeButtons;

    // Shows each button exactly when its upgrade can be bought for the hand, then binds it.
    static void BindUpgradeButton(UpgradeButton& button, DataStoreHand& hand, UpgradeKey upgradeKey);
    void Bind(const std::shared_ptr<DataStoreHand>& hand);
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
