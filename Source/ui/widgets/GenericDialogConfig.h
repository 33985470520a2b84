#pragma once

#include <functional>
#include <string>

// The settings of one showing of the modal dialog: its texts, which buttons it offers and what the
// two answer buttons do.
struct GenericDialogConfig {
    std::string title;
    std::string body;
    bool enablePrimaryButton = true;
    bool enableSecondaryButton = false;
    bool enableCloseButton = true;
    std::function<void()> onPrimaryButtonPressed;
    std::function<void()> onSecondaryButtonPressed;
};
