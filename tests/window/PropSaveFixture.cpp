// Writes a new game's save in which the props pay: the prop payout upgrade at level 1 and an
// accepted quest that asks for horn blows, so a window test can tap the horn and read both back.
// Prints the save file's path.
//
//     prop_save_fixture DATA_DIR

#include <cstdio>
#include <memory>

#include "Source/data/GlobalDataStore.h"
#include "Source/quests/Quest.h"
#include "Source/upgrades/Upgrade.h"
#include "tests/window/WindowSaveWriter.h"

int main(int argc, char** argv) {
    return WindowSaveWriter::Main(argc, argv, "prop_save_fixture DATA_DIR", 0, [](DataStore& ds, auto) {
        ds.globalUpgrades.upgrades[UpgradeKey::ObjectPayout] = 1;
        auto slot = std::make_shared<DataStoreQuestSlot>();
        slot->status = QuestSlotStatus::Claimed;
        QuestDefinition definition;
        definition.objectives = {QuestObjectiveDefinition{QuestObjectiveType::TriggerHorn, 50}};
        definition.reward = CurrencyAndValue{CurrencyType::Coins, BigDecimal(1)};
        slot->quest = std::make_shared<Quest>(definition);
        ds.quests = {slot};
        std::printf("%s\n", GlobalDataStore::GetFilePath().c_str());
    });
}
