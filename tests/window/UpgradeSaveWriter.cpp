// Writes a new game's save, with the given coins and every character dialog already seen, into a
// data folder through the game's own save writer, so a window test starts from a balance that buys
// upgrades with nothing in front of the board.
//
//     upgrade_save_writer DATA_DIR COINS
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "Engine/io/PersistentData.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/dialogs/CharacterDialogKey.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: upgrade_save_writer DATA_DIR COINS\n");
        return 2;
    }
    try {
        engine::PersistentData::SetPath(argv[1]);
        GlobalDataStore::ds = GlobalDataStore::NewGameStore();
        GlobalDataStore::ds.currencies[CurrencyType::Coins] = BigDecimal(std::stoll(argv[2]));
        for (std::int32_t key = 0; key <= CHARACTER_DIALOG_KEY_MAX; ++key)
            GlobalDataStore::ds.seenDialogs.insert(static_cast<CharacterDialogKey>(key));
        GlobalDataStore::Save(false, false, false, false);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot write the save: %s\n", error.what());
        return 1;
    }
    return 0;
}
