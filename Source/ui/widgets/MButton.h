#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"

// The game's button: a label and a click event. It is shown while its object is active, and only
// a shown, interactable button can be clicked.
class MButton : public engine::Component {
public:
    engine::Event<> onClick;
    bool interactable = true;

    std::unique_ptr<engine::Component> Clone() const override;

    // An empty text clears the label.
    void SetText(std::string text) { label = std::move(text); }
    const std::string& GetText() const { return label; }

    // A press by the player: raises onClick when the button is shown and interactable; whether it did.
    bool Click();

private:
    std::string label;
};
