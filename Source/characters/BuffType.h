#pragma once

#include <cstdint>

// The kinds of rune buff the jester can carry; never saved.
enum class BuffType : std::int32_t {
    ArcaneHex = 0,
    BallisticMark = 1,
    CrushingWound = 2,
    IncendiaryBurn = 3,
    FracturingGale = 4,
    CycloneEmpowerment = 5,
};
