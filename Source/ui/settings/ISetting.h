#pragma once

// One option of the settings screen bound to the preference store.
class ISetting {
public:
    virtual ~ISetting() = default;

    // Starts listening to the control and to locale changes, loads once, and returns the setting.
    virtual ISetting& Register() = 0;
    // Stops listening to the control and to locale changes.
    virtual void Unregister() = 0;
};
