#pragma once

#include <string>
#include <utility>

#include "Engine/core/Component.h"

namespace engine {

// A label that shows one rich text on its object; drawing it is the UI toolkit's part.
class TextLabel : public Component {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

}  // namespace engine
