#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/core/Component.h"

namespace engine {

// A label of rich text that can show only its first characters, as a typewriter does. Characters
// are the code points outside the markup tags ("<b>", "<sprite name=coin>"); the text's layout
// counts them.
class RichTextLabel : public Component {
public:
    // Every character is visible.
    static constexpr int ALL_CHARACTERS = -1;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RichTextLabel>(*this); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    int GetMaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }

    // The characters the layout of the current text counts.
    int GetCharacterCount() const { return CountCharacters(text); }
    // The characters on show now.
    int GetVisibleCharacterCount() const;

    static int CountCharacters(const std::string& richText);

private:
    std::string text;
    int maxVisibleCharacters = ALL_CHARACTERS;
};

}  // namespace engine
