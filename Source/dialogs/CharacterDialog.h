#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/localization/LocalizedString.h"
#include "Source/dialogs/CharacterDialogCharacter.h"

// One line of a dialog: its speaker, its text (produced when shown, so amounts in it are current),
// one or two answers and what choosing them does.
struct CharacterDialog {
    CharacterDialogCharacter character = CharacterDialogCharacter::Jester;
    std::function<std::string()> text;
    engine::LocalizedString primaryResponse;
    std::function<void()> onPrimaryResponse;
    // No secondary button when absent.
    std::optional<engine::LocalizedString> secondaryResponse;
    std::function<void()> onSecondaryResponse;
};
