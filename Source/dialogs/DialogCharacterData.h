#pragma once

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/dialogs/CharacterDialogCharacter.h"

// The object of the dialog panel that shows one speaker.
struct DialogCharacterData {
    CharacterDialogCharacter character = CharacterDialogCharacter::Jester;
    engine::Ref<engine::GameObject> characterObj;
};
