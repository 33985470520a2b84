// Writes a new game's save, with the given coins and every character dialog already seen, into a
// data folder through the game's own save writer, so a window test starts from a balance that buys
// upgrades with nothing in front of the board.
//
//     upgrade_save_writer DATA_DIR COINS
#include <cstdint>
#include <string>

#include "Source/dialogs/CharacterDialogKey.h"
#include "tests/window/WindowSaveWriter.h"

int main(int argc, char** argv)
{
    return WindowSaveWriter::Main(argc, argv, "upgrade_save_writer DATA_DIR COINS", 1, [](DataStore& ds, auto arguments) {
        ds.currencies[CurrencyType::Coins] = BigDecimal(std::stoll(arguments[0]));
        for (std::int32_t key = 0; key <= CHARACTER_DIALOG_KEY_MAX; ++key)
            ds.seenDialogs.insert(static_cast<CharacterDialogKey>(key));
    });
}
