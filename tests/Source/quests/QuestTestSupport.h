/*
 * Gives the quest tests a common base that works on the global store directly. Tests set upgrades
 * and clock values through ds(), call the managers, and read the results back from the same store.
 */
#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "Engine/core/Random.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/quests/Quest.h"

// A fresh live store and a seeded random source, restored after each test.
class QuestTest : public testing::Test {
protected:
    static constexpr glm::vec3 VFX_POS{1.0f, 2.0f, 0.0f};

    void SetUp() override { ResetStore(); }
    // Also for each case of a table.
    static void ResetStore()
    {
        GlobalDataStore::ds = DataStore();
        // The same seed on each reset gives each table case the same random sequence, whatever ran
        // before it.
        engine::Random::Seed(99);
    }
    void TearDown() override { GlobalDataStore::ds = DataStore(); }

    static DataStore& ds() { return GlobalDataStore::ds; }
    // Ascension and global upgrades are separate maps, so a level put into the wrong one is not
    // seen by code that reads the other. Level 0 stands for not owned.
    static void Own(UpgradeKey key, int level = 1) { ds().ascensionUpgrades.upgrades[key] = level; }
    static void OwnGlobal(UpgradeKey key, int level = 1) { ds().globalUpgrades.upgrades[key] = level; }
    static BigDecimal Balance(CurrencyType type) { return CurrencyManager::Get().GetValue(type); }

    // An accepted quest of one objective.
    static std::shared_ptr<DataStoreQuestSlot> AcceptedSlot(QuestObjectiveType type, float required,
                                                           CurrencyAndValue reward = {CurrencyType::Coins, 1000})
    {
        // The slot is not added to the store; a test must put it into ds().quests before
        // AddObjectiveProgress can reach it.
        QuestObjectiveDefinition objective;
        objective.questObjectiveType = type;
        objective.amountRequired = required;
        QuestDefinition definition;
        definition.objectives.push_back(objective);
        definition.reward = reward;
        auto slot = std::make_shared<DataStoreQuestSlot>();
        // Claimed means that the quest was accepted; a paid reward is recorded in isRewardClaimed.
        slot->status = QuestSlotStatus::Claimed;
        slot->quest = std::make_shared<Quest>(definition);
        return slot;
    }
};
