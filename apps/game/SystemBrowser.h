#pragma once

// Hands the web addresses the game opens to the system's browser (through SDL), once a window
// shows that a person is there to see them.
class SystemBrowser {
public:
    static void Install();
};
