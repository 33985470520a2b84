#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/text/TextLayout.h"
#include "Engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// What a label does with text that does not fit its rectangle's height: show it anyway, or drop
// the lines that fall below.
enum class TextOverflow { Overflow, Truncate };

// Rich text in its rectangle: wrapped to the rectangle's width (unless wrapping is off), aligned by
// the anchor, in the font size of the reference screen. Like a typewriter it can show only its
// first characters (maxVisibleCharacters).
class Label : public Graphic {
public:
    static constexpr int ALL_CHARACTERS = -1;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    float fontSize = 36.0f;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;
    // Above 0, the drawn size shrinks from fontSize toward this until the text fits the rectangle's
    // height and, wrapped, every word fits whole on a line (words are split at spaces and line
    // breaks) or, unwrapped, every line fits its width.
    float minFontSize = 0.0f;

    int GetMaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }
    // Characters are the code points outside the markup ("<b>", "<sprite name=gold>"), as the
    // layout counts them.
    int GetCharacterCount() const { return CountCharacters(text); }
    // The characters on show now.
    int GetVisibleCharacterCount() const;
    static int CountCharacters(const std::string& richText);

    // The size the text takes unwrapped, and its height wrapped to a width.
    glm::vec2 GetPreferredSize() const;
    float GetPreferredHeight(float width) const;

    // The layout as last drawn (or as it would be drawn now at pixelsPerUnit).
    const text::TextLayoutResult& GetLayout(float pixelsPerUnit = 1.0f);

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
    text::LayoutSettings Settings(float maxWidth, float pixelsPerUnit) const;
    // Whether the layout just made with settings fits a rectangle of that height, no word broken.
    bool Fits(const text::LayoutSettings& settings, float height) const;
    float DrawnPixelsPerUnit() const;

    std::string text;
    int maxVisibleCharacters = ALL_CHARACTERS;

    // The layout is redone only when something it depends on changed.
    text::TextLayoutResult layout;
    std::string layoutText;
    text::LayoutSettings layoutSettings;
    float layoutHeight = 0.0f;
    std::uint32_t layoutEpoch = 0;
    bool hasLayout = false;
};

}  // namespace engine
