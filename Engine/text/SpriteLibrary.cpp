/*
 * Paints the built-in sprites into one sheet of square cells, uploads it as a single texture and
 * hands out sprites by name. Find and Register both call EnsureCurrent first, so the sheet exists
 * on the current render device before the map is read or written.
 */
#include "Engine/text/SpriteLibrary.h"

#include <cmath>
#include <numbers>

#include "Engine/render/RenderDevice.h"
#include "Engine/text/ShapePainter.h"

namespace engine::text {

namespace {

constexpr int SHEET_WIDTH = 256;
constexpr int SHEET_HEIGHT = 128;
constexpr int CELL = 64;
constexpr float PANEL_RADIUS = 16.0f;

using Painter = ShapePainter;

// Layers go from back to front: the smaller disc leaves a 4-pixel rim of the first one showing.
void PaintGold(Painter& p, glm::vec2 c) {
    p.Fill([&](glm::vec2 q) { return Painter::Circle(q, c, 29.0f); }, {0.62f, 0.40f, 0.05f, 1.0f});
    p.Fill([&](glm::vec2 q) { return Painter::Circle(q, c, 25.0f); }, {1.0f, 0.80f, 0.18f, 1.0f});
    // Taking abs() of a distance turns an outline into a ring: here 3 pixels wide, from radius
    // 16.5 to 19.5.
    p.Fill([&](glm::vec2 q) { return std::abs(Painter::Circle(q, c, 18.0f)) - 1.5f; }, {0.85f, 0.58f, 0.08f, 1.0f});
    p.Fill([&](glm::vec2 q) { return Painter::Circle(q, c + glm::vec2(-8.0f, -9.0f), 5.0f); },
           {1.0f, 0.97f, 0.75f, 0.8f});
}

void PaintChip(Painter& p, glm::vec2 c) {
    p.Fill([&](glm::vec2 q) { return Painter::Circle(q, c, 29.0f); }, {0.80f, 0.10f, 0.14f, 1.0f});
    // Six cream notches round the rim, as a casino chip has.
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees: i = 1 puts the notch at about (12, 20.8) from the centre.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 3.0f;
        const glm::vec2 at = c + 24.0f * glm::vec2(std::cos(angle), std::sin(angle));
        p.Fill([&](glm::vec2 q) { return Painter::RoundedBox(q, at, {4.5f, 4.5f}, 1.5f); }, {0.98f, 0.94f, 0.85f, 1.0f});
    }
    p.Fill([&](glm::vec2 q) { return std::abs(Painter::Circle(q, c, 15.5f)) - 1.5f; }, {0.98f, 0.94f, 0.85f, 1.0f});
}

void PaintRune(Painter& p, glm::vec2 c) {
    p.Fill([&](glm::vec2 q) { return Painter::Diamond(q, c, {22.0f, 30.0f}); }, {0.30f, 0.12f, 0.55f, 1.0f});
    p.Fill([&](glm::vec2 q) { return Painter::Diamond(q, c, {17.0f, 24.0f}); }, {0.62f, 0.38f, 0.98f, 1.0f});
    p.Fill([&](glm::vec2 q) { return Painter::RoundedBox(q, c, {2.0f, 14.0f}, 1.0f); }, {0.95f, 0.90f, 1.0f, 1.0f});
    p.Fill([&](glm::vec2 q) { return Painter::RoundedBox(q, c + glm::vec2(0.0f, -4.0f), {9.0f, 2.0f}, 1.0f); },
           {0.95f, 0.90f, 1.0f, 1.0f});
}

// Column 1, row 1 gives uvMin (0.25, 0.5) and uvMax (0.5, 1.0). The border is in pixels and equal
// on all four sides.
Sprite Cell(render::TextureId texture, int column, int row, float border) {
    Sprite sprite;
    sprite.texture = texture;
    sprite.uvMin = {static_cast<float>(column * CELL) / SHEET_WIDTH, static_cast<float>(row * CELL) / SHEET_HEIGHT};
    sprite.uvMax = sprite.uvMin + glm::vec2(static_cast<float>(CELL) / SHEET_WIDTH, static_cast<float>(CELL) / SHEET_HEIGHT);
    sprite.size = {CELL, CELL};
    sprite.border = glm::vec4(border);
    return sprite;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

// Does nothing while the device is the one last painted for; otherwise it paints and uploads the
// sheet again and reassigns the built-in names.
void SpriteLibrary::EnsureCurrent() {
    render::RenderDevice& current = render::RenderDevice::Current();
    if (device == &current) return;
    device = &current;

    Painter sheet(SHEET_WIDTH, SHEET_HEIGHT);
    const glm::vec2 half(CELL / 2.0f);
    PaintGold(sheet, half);
    PaintChip(sheet, half + glm::vec2(CELL, 0.0f));
    PaintRune(sheet, half + glm::vec2(2 * CELL, 0.0f));
    const glm::vec2 panel = half + glm::vec2(0.0f, CELL);
    // Half a pixel of inset gives the outermost pixels half coverage and the neighbouring cells
    // none.
    sheet.Fill([&](glm::vec2 q) { return Painter::RoundedBox(q, panel, half - 0.5f, PANEL_RADIUS); }, glm::vec4(1.0f));
    const glm::vec2 ring = panel + glm::vec2(CELL, 0.0f);
    // The centre line lies at 30 with radius 14.5, so the outer edge of the stroke lands on 31.5
    // with radius 16, exactly the outline of the panel.
    sheet.Fill([&](glm::vec2 q) { return std::abs(Painter::RoundedBox(q, ring, half - 2.0f, PANEL_RADIUS - 1.5f)) - 1.5f; },
               glm::vec4(1.0f));

    const render::TextureId texture =
        current.CreateTexture(SHEET_WIDTH, SHEET_HEIGHT, sheet.Pixels().data(), render::TextureFormat::Rgba8Srgb);
    sprites["gold"] = Cell(texture, 0, 0, 0.0f);
    sprites["chip"] = Cell(texture, 1, 0, 0.0f);
    sprites["rune"] = Cell(texture, 2, 0, 0.0f);
    // A border of 20 holds the whole rounded corner, so only the straight middle 24 pixels
    // stretch.
    sprites["panel"] = Cell(texture, 0, 1, PANEL_RADIUS + 4.0f);
    sprites["panel-border"] = Cell(texture, 1, 1, PANEL_RADIUS + 4.0f);
}

// The pointer leads into the map, whose nodes stay put when others are added, but Register under
// the same name changes the sprite behind it.
const Sprite* SpriteLibrary::Find(std::string_view name) {
    EnsureCurrent();
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

// The built-ins must be in place first, or the first later lookup would overwrite a sprite
// registered under one of their names.
void SpriteLibrary::Register(const std::string& name, const Sprite& sprite) {
    EnsureCurrent();
    sprites[name] = sprite;
}

}  // namespace engine::text
