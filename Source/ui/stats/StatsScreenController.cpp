/*
 * Chooses and orders what the statistics screen shows, reading the global data store each time the
 * component is enabled. OnEnable calls Bind, which takes the best hands and the listed hand types
 * and matches each list by index to a pool of row controllers. The pools only grow: missing rows
 * are made through the factories, and surplus rows are deactivated and reused later. The
 * containers and factories have to be set before rows can appear.
 */
#include "Source/ui/stats/StatsScreenController.h"

#include <algorithm>

#include "Engine/core/GameObject.h"
#include "Source/HandEvaluator.h"
#include "Source/HandEvaluatorRules.h"
#include "Source/data/GlobalDataStore.h"

// Both tables are the evaluator's own, so the screen lists exactly what the ladder can report.
const std::map<HandType, UpgradeKey>& StatsScreenController::HAND_TYPE_UNLOCKS() {
    // Built on the first call and kept afterwards. If a hand type had several gates, emplace would
    // keep the first.
    static const std::map<HandType, UpgradeKey> table = [] {
        std::map<HandType, UpgradeKey> gates;
        for (const HandEvaluatorRules::AscensionGate& gate : HandEvaluatorRules::AscensionGates())
            gates.emplace(gate.handType, gate.key);
        return gates;
    }();
    return table;
}

const std::set<HandType>& StatsScreenController::IGNORED_TYPES() {
    // The range is taken from two calls, so JokerTypes has to return the same container both
    // times.
    static const std::set<HandType> types(HandEvaluatorRules::JokerTypes().begin(), HandEvaluatorRules::JokerTypes().end());
    return types;
}

std::vector<std::shared_ptr<EvaluationResult>> StatsScreenController::TopHands() {
    std::vector<std::shared_ptr<EvaluationResult>> hands;
    // Empty slots are dropped first because the comparison below dereferences every entry.
    for (const auto& hand : GlobalDataStore::ds.bestHands)
        if (hand) hands.push_back(hand);
    // Scores 900 at time 50, 900 at time 20 and 1200 at time 80 come out as 1200, 900 at 20, 900
    // at 50. Sorting before the cut ensures the lowest hands are the ones dropped.
    std::stable_sort(hands.begin(), hands.end(), [](const auto& a, const auto& b) {
        if (a->score != b->score) return a->score > b->score;
        return a->earnedGameTime < b->earnedGameTime;
    });
    if (hands.size() > TOP_HANDS) hands.resize(TOP_HANDS);
    return hands;
}

std::vector<HandType> StatsScreenController::ListedHandTypes() {
    const DataStore& ds = GlobalDataStore::ds;
    std::vector<HandType> types;
    // Walks the enum by number from just after None up to and including HAND_TYPE_MAX.
    for (int i = static_cast<int>(HandType::None) + 1; i <= static_cast<int>(HAND_TYPE_MAX); ++i) {
        const auto type = static_cast<HandType>(i);
        const auto unlock = HAND_TYPE_UNLOCKS().find(type);
        const bool unlocked = unlock == HAND_TYPE_UNLOCKS().end() || ds.ascensionUpgrades.HasUpgrade(unlock->second);
        // A gated type without its upgrade is still listed once it has a stats entry; only the
        // entry's presence counts, not its numbers.
        if (!unlocked && !ds.handTypeStats.contains(type)) continue;
        if (IGNORED_TYPES().contains(type)) continue;
        types.push_back(type);
    }
    // Order comes from the base score, lowest first, and types with equal scores stay in enum
    // order.
    std::stable_sort(types.begin(), types.end(), [](HandType a, HandType b) {
        return HandEvaluator::GetBaseHandScore(a) < HandEvaluator::GetBaseHandScore(b);
    });
    return types;
}

void StatsScreenController::OnEnable() { Bind(); }

void StatsScreenController::Bind() {
    const auto hands = TopHands();
    if (engine::GameObject* empty = noBestHands.Get()) empty->SetActive(hands.empty());
    if (engine::RectTransform* container = topHandsContainer.Get()) {
        // The current pool size is the new row's index. With 2 rows and 4 hands, rows 2 and 3 are
        // made.
        while (makeTopHandRow && topHandRows.size() < hands.size())
            topHandRows.emplace_back(makeTopHandRow(container->GetGameObject(), static_cast<int>(topHandRows.size())));
    }
    for (std::size_t i = 0; i < topHandRows.size(); ++i) {
        StatsTopHandRowController* row = topHandRows[i].Get();
        if (!row) continue;
        const bool shown = i < hands.size();
        row->GetGameObject()->SetActive(shown);
        if (shown) row->Bind(*hands[i]);
    }

    engine::RectTransform* container = handTypeStatsContainer.Get();
    // Returning here affects the table only; the best hands are already bound.
    if (!container || !makeHandTypeRow) return;
    const auto types = ListedHandTypes();
    while (handTypeRows.size() < types.size())
        handTypeRows.emplace_back(makeHandTypeRow(container->GetGameObject(), static_cast<int>(handTypeRows.size())));
    for (std::size_t i = 0; i < handTypeRows.size(); ++i) {
        HandTypeStatsRowController* row = handTypeRows[i].Get();
        if (!row) continue;
        const bool shown = i < types.size();
        row->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // Uses find because operator[] would insert an entry, and ListedHandTypes would then count
        // that type as having stats.
        const auto stats = GlobalDataStore::ds.handTypeStats.find(types[i]);
        row->Bind(types[i], stats == GlobalDataStore::ds.handTypeStats.end() ? nullptr : &stats->second);
    }
}
