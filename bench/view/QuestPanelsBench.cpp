// Rebinding the quest and achievement panels with every slot filled: five quest slots (on offer,
// accepted and waiting, in a seeded mix) and every objective type's achievement row, with seeded
// lifetime progress so that a varying share of the tiers can be claimed.
#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestManager.h"
#include "Source/quests/QuestObjectiveType.h"
#include "Source/quests/ui/AchievementUIController.h"
#include "Source/quests/ui/QuestPanels.h"
#include "Source/quests/ui/QuestUIController.h"

namespace {

// Replaces the whole global store, so nothing from an earlier run carries over. The seed picks the
// slot kinds and the progress values.
void FillStore(std::uint32_t seed) {
    std::mt19937 random(seed);
    GlobalDataStore::ds = DataStore();
    DataStore& ds = GlobalDataStore::ds;
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestUnlock, 1);
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::QuestSlots, 2);
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockAchievements, 1);
    for (int i = 0; i < QuestPanels::QUEST_ROWS; ++i) {
        auto slot = std::make_shared<DataStoreQuestSlot>();
        // Kind 0 is a Filled slot with a quest, 1 a Filling slot without one, and 2 a Claimed slot
        // that still has its quest.
        const int kind = static_cast<int>(random() % 3);
        if (kind != 1) slot->quest = std::make_shared<Quest>(QuestManager::RollQuestDefinition());
        slot->status = kind == 0 ? QuestSlotStatus::Filled : kind == 1 ? QuestSlotStatus::Filling : QuestSlotStatus::Claimed;
        ds.quests.push_back(std::move(slot));
    }
    std::uniform_real_distribution<double> progress(0.0, 300.0);
    // Starts at 1, so the objective type with value 0 gets no progress here, and the maximum is
    // included.
    for (int type = 1; type <= QUEST_OBJECTIVE_TYPE_MAX; ++type)
        ds.achievementsByObjective[static_cast<QuestObjectiveType>(type)].totalProgress = progress(random);
}

// The store is filled before the panels are built and bound, as both draw on the global data.
void BM_RebindQuestAndAchievementPanels(benchmark::State& state) {
    engine::Application app;
    FillStore(static_cast<std::uint32_t>(state.range(0)));
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    QuestUIController* quests = QuestPanels::BuildQuestPanel(canvas);
    AchievementUIController* achievements = QuestPanels::BuildAchievementPanel(canvas);
    // One untimed frame keeps the first-frame work of the new panels out of the loop.
    app.RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        quests->Bind();
        achievements->Bind();
        // Makes the compiler treat memory as read here, so the writes of the binds can't be
        // optimised away.
        benchmark::ClobberMemory();
    }
    // Both counters must be read before the store is reset below.
    state.counters["achievementRows"] = static_cast<double>(achievements->questRowUIControllers.size());
    state.counters["claimable"] = achievements->ClaimableCount();
    GlobalDataStore::ds = DataStore();
}
// Each argument is a seed, giving three different mixes of slots and progress.
BENCHMARK(BM_RebindQuestAndAchievementPanels)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
