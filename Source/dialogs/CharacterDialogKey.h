#pragma once

#include <cstdint>

// The scripted conversations; the numbers are stored with the dialogs already seen.
enum class CharacterDialogKey : std::int32_t {
    JokerIntro = 0,
    FirstGoal = 1,
    MaybeAscend = 2,
    CantAscend = 3,
    Phase3Start = 4,
    JesterGameOver = 5,
};

inline constexpr std::int32_t CHARACTER_DIALOG_KEY_MAX = 5;
