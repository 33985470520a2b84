#pragma once

#include <functional>
#include <string>

// The settings of one showing of the modal dialog: its texts, already localized, which buttons it
// offers and what the two answer buttons do. Every button is offered unless switched off.
struct GenericDialogConfig {
    std::string title;
    std::string body;
    bool enablePrimaryButton = true;
    bool enableSecondaryButton = true;
    bool enableCloseButton = true;
    std::function<void()> onPrimaryButtonPressed;
    std::function<void()> onSecondaryButtonPressed;
};
