#pragma once

#include <cstdint>

// Who speaks a dialog line.
enum class CharacterDialogCharacter : std::int32_t {
    Jester = 0,
    Fairy = 1,
};
