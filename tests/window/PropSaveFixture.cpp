// Writes a new game's save in which the props pay: the prop payout upgrade at level 1 and an
// accepted quest that asks for horn blows, so a window test can tap the horn and read both back.
//
//     prop_save_fixture DATA_DIR

#include <iostream>
#include <memory>

#include "Engine/core/Application.h"
#include "Engine/io/PersistentData.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/quests/Quest.h"
#include "Source/upgrades/Upgrade.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: prop_save_fixture DATA_DIR\n";
        return 2;
    }
    engine::Application app;
    engine::PersistentData::SetPath(argv[1]);
    DataStore ds = GlobalDataStore::NewGameStore();
    ds.globalUpgrades.upgrades[UpgradeKey::ObjectPayout] = 1;
    auto slot = std::make_shared<DataStoreQuestSlot>();
    slot->status = QuestSlotStatus::Claimed;
    QuestDefinition definition;
    definition.objectives = {QuestObjectiveDefinition{QuestObjectiveType::TriggerHorn, 50}};
    definition.reward = CurrencyAndValue{CurrencyType::Coins, BigDecimal(1)};
    slot->quest = std::make_shared<Quest>(definition);
    ds.quests = {slot};
    GlobalDataStore::SetDataStore(std::move(ds));
    GlobalDataStore::Save(true, true, false, false);
    std::cout << GlobalDataStore::GetFilePath() << "\n";
    return 0;
}
