#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Source/HandType.h"
#include "Source/data/DataStoreHandTypeStats.h"

// One row of the statistics screen's table: a hand type with the hands played, the coins earned
// in all and the average per hand.
class HandTypeStatsRowController : public engine::Component {
public:
    engine::Ref<engine::Label> handTypeNameText;
    engine::Ref<engine::Label> handsPlayedText;
    engine::Ref<engine::Label> totalEarnedText;
    engine::Ref<engine::Label> averageEarnedText;

    // A type never played (no stats) shows zeros.
    void Bind(HandType handType, const DataStoreHandTypeStats* stats);
};
