#pragma once

// The one test every pointer handler of the scene asks: is the pointer over interface that blocks
// the scene?
class InputManager {
public:
    // True when the interface element under the pointer, or one of its parents, carries a blocking
    // RaycastBlocker. Interface without one never blocks. Nothing stays "selected" after a click, so
    // the answer follows the pointer alone.
    static bool IsMouseOverUI();
};
