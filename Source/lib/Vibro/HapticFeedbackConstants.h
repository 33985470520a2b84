/*
 * Names the integer codes for haptic feedback calls; callers cast them to int.
 */
#pragma once

namespace Managers {

// The phone's haptic feedback constants, under the platform's own names and values.
enum class HapticFeedbackConstants : int {
    NO_HAPTICS = -1,
    LONG_PRESS = 0,
    VIRTUAL_KEY = 1,
    // The two FLAG_ values are bits for the separate flags argument of Android's
    // performHapticFeedback, not effects. This one equals VIRTUAL_KEY, so a switch cannot have a
    // case for both.
    FLAG_IGNORE_VIEW_SETTING = 1,
    FLAG_IGNORE_GLOBAL_SETTING = 2,
    KEYBOARD_TAP = 3,
    KEYBOARD_PRESS = 3,
    CLOCK_TICK = 4,
    CALENDAR_DATE = 5,
    CONTEXT_CLICK = 6,
    KEYBOARD_RELEASE = 7,
    VIRTUAL_KEY_RELEASE = 8,
    TEXT_HANDLE_MOVE = 9,
    ENTRY_BUMP = 10,
    DRAG_CROSSING = 11,
    GESTURE_START = 12,
    GESTURE_END = 13,
    EDGE_SQUEEZE = 14,
    EDGE_RELEASE = 15,
    CONFIRM = 16,
    REJECT = 17,
    SCROLL_TICK = 18,
    SCROLL_ITEM_FOCUS = 19,
    SCROLL_LIMIT = 20,
    TOGGLE_ON = 21,
    TOGGLE_OFF = 22,
    GESTURE_THRESHOLD_ACTIVATE = 23,
    GESTURE_THRESHOLD_DEACTIVATE = 24,
    DRAG_START = 25,
    SEGMENT_TICK = 26,
    SEGMENT_FREQUENT_TICK = 27,
};

}  // namespace Managers
