#pragma once

#include <vector>

#include "Source/dialogs/CharacterDialog.h"
#include "Source/dialogs/CharacterDialogKey.h"

// A whole dialog: its key and its lines in order.
struct CharacterDialogList {
    CharacterDialogKey dialogKey = CharacterDialogKey::JokerIntro;
    std::vector<CharacterDialog> dialogs;
};
