#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/RectTransform.h"
#include "Source/EvaluationResult.h"
#include "Source/HandType.h"
#include "Source/ui/stats/HandTypeStatsRowController.h"
#include "Source/ui/stats/StatsTopHandRowController.h"
#include "Source/upgrades/Upgrade.h"

// The statistics screen: the five best hands ever scored and a row per hand type with its totals,
// rebuilt each time the screen opens.
class StatsScreenController : public engine::Component {
public:
    static constexpr int TOP_HANDS = 5;
    static const std::map<HandType, UpgradeKey>& HAND_TYPE_UNLOCKS();
    static const std::set<HandType>& IGNORED_TYPES();

    engine::Ref<engine::RectTransform> topHandsContainer;
    engine::Ref<engine::RectTransform> handTypeStatsContainer;
    // Shown while no best hand has been scored yet.
    engine::Ref<engine::GameObject> noBestHands;
    std::function<StatsTopHandRowController*(engine::GameObject*, int)> makeTopHandRow;
    std::function<HandTypeStatsRowController*(engine::GameObject*, int)> makeHandTypeRow;
    std::vector<engine::Ref<StatsTopHandRowController>> topHandRows;
    std::vector<engine::Ref<HandTypeStatsRowController>> handTypeRows;

    // The best hands shown, highest score first and the earlier of equal scores first.
    static std::vector<std::shared_ptr<EvaluationResult>> TopHands();
    // The hand types listed, commonest first.
    static std::vector<HandType> ListedHandTypes();

    void Bind();

protected:
    void OnEnable() override;
};
