#pragma once

// Which frame time an animation advances by.
enum class TimeMode {
    Delta = 0,
    UnscaledDelta = 1,
};
