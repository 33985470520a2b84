/*
 * Paints the board's card faces, card back, glow, coin and spark pixel by pixel on the CPU and
 * uploads them as sRGB textures. Callers share one instance, and each picture is painted when
 * first asked for and then served from its cached id. Each getter calls EnsureCurrent before it
 * looks at the cache, because an id means something just on the device that made it. Painting goes
 * from the outside in: later fills lie over earlier ones, so their order is part of the picture.
 */
#include "Source/views/board/CardFaceTextures.h"

#include <algorithm>

#include "Engine/core/Material.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/text/ShapePainter.h"
#include "Source/CardData.h"

using engine::render::RenderDevice;
using engine::render::TextureFormat;
using engine::render::TextureId;
using engine::text::ShapePainter;

namespace {

constexpr glm::vec2 SIZE(CardFaceTextures::FACE_WIDTH, CardFaceTextures::FACE_HEIGHT);
constexpr glm::vec2 CENTRE = SIZE * 0.5f;
constexpr float CORNER = 18.0f;

// Fills a rounded box that keeps its centre and loses inset pixels on each side. An inset of 9
// turns the half size of 88 by 124 into 79 by 115.
void Inset(ShapePainter& painter, float inset, float radius, const glm::vec4& color)
{
    painter.Fill([=](glm::vec2 p) { return ShapePainter::RoundedBox(p, CENTRE, CENTRE - inset, radius); }, color);
}

TextureId Upload(const ShapePainter& painter)
{
    return RenderDevice::Current().CreateTexture(painter.Width(), painter.Height(), painter.Pixels().data(),
                                                 TextureFormat::Rgba8Srgb);
}

}  // namespace

CardFaceTextures& CardFaceTextures::Shared()
{
    static CardFaceTextures textures;
    return textures;
}

// Tells devices apart by address. The ids are dropped without being destroyed here, since they
// came from the former device; 0 marks a picture as not painted yet.
void CardFaceTextures::EnsureCurrent()
{
    RenderDevice* current = &RenderDevice::Current();
    if (current == device) return;
    device = current;
    backgrounds.clear();
    back = 0;
    glow = 0;
    coin = 0;
    spark = 0;
}

TextureId CardFaceTextures::Background(const engine::Material& material)
{
    EnsureCurrent();
    // The key is the material's address, so its colours are read once per device and a later
    // colour change does not repaint the face.
    if (const auto found = backgrounds.find(&material); found != backgrounds.end()) return found->second;
    const glm::vec4 face = material.HasColor(CardData::FACE_COLOR) ? material.GetColor(CardData::FACE_COLOR) : glm::vec4(1.0f);
    // Without a rim colour the rim takes the face colour and the card looks plain.
    const glm::vec4 rim = material.HasColor(CardData::RIM_COLOR) ? material.GetColor(CardData::RIM_COLOR) : face;
    ShapePainter painter(FACE_WIDTH, FACE_HEIGHT);
    // The rim round the edge, the cream face inside it, and a fine inner line in the rim's colour.
    Inset(painter, 0.0f, CORNER, rim);
    Inset(painter, 9.0f, CORNER - 6.0f, face);
    Inset(painter, 15.0f, CORNER - 9.0f, glm::vec4(glm::vec3(rim), 0.55f));
    Inset(painter, 17.0f, CORNER - 10.0f, face);
    const TextureId texture = Upload(painter);
    backgrounds.emplace(&material, texture);
    return texture;
}

TextureId CardFaceTextures::Back()
{
    EnsureCurrent();
    if (back) return back;
    ShapePainter painter(FACE_WIDTH, FACE_HEIGHT);
    const glm::vec4 gold(0.95f, 0.76f, 0.30f, 1.0f);
    const glm::vec4 red(0.55f, 0.08f, 0.16f, 1.0f);
    const glm::vec4 darkRed(0.40f, 0.05f, 0.12f, 1.0f);
    Inset(painter, 0.0f, CORNER, gold);
    Inset(painter, 8.0f, CORNER - 5.0f, red);
    // A lattice of diamonds like a carnival tent's canopy, and a gold medallion in the middle.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 6; ++column) {
            // Odd rows shift by 13, about half the column step, to interlock. Their last diamond
            // is centred at x = 167.5, past the inner box's edge at 162.
            const glm::vec2 centre(22.0f + column * 26.5f + (row % 2) * 13.0f, 22.0f + row * 25.5f);
            painter.Fill([=](glm::vec2 p) {
                // The larger of two shape distances is their overlap, so diamonds are cut off at
                // the inner box.
                return std::max(ShapePainter::Diamond(p, centre, {9.0f, 9.0f}),
                                ShapePainter::RoundedBox(p, CENTRE, CENTRE - 14.0f, CORNER - 8.0f));
            }, darkRed);
        }
    painter.Fill([](glm::vec2 p) { return ShapePainter::Circle(p, CENTRE, 34.0f); }, gold);
    painter.Fill([](glm::vec2 p) { return ShapePainter::Circle(p, CENTRE, 27.0f); }, red);
    painter.Fill([](glm::vec2 p) { return ShapePainter::Diamond(p, CENTRE, {16.0f, 22.0f}); }, gold);
    back = Upload(painter);
    return back;
}

TextureId CardFaceTextures::Glow()
{
    EnsureCurrent();
    if (glow) return glow;
    // Layered translucent rings fade the glow out towards its edge.
    ShapePainter painter(FACE_WIDTH, FACE_HEIGHT);
    // The insets run from 2 to 17, so the rim is covered once and the middle six times, and the
    // opacity builds up inwards.
    for (int ring = 0; ring < 6; ++ring)
        Inset(painter, 2.0f + ring * 3.0f, CORNER + 8.0f - ring, glm::vec4(1.0f, 0.78f, 0.22f, 0.14f));
    glow = Upload(painter);
    return glow;
}

TextureId CardFaceTextures::Coin()
{
    EnsureCurrent();
    if (coin) return coin;
    ShapePainter painter(64, 64);
    const glm::vec2 c(32.0f, 32.0f);
    painter.Fill([=](glm::vec2 p) { return ShapePainter::Circle(p, c, 30.0f); }, {0.78f, 0.50f, 0.08f, 1.0f});
    painter.Fill([=](glm::vec2 p) { return ShapePainter::Circle(p, c, 26.0f); }, {1.0f, 0.82f, 0.25f, 1.0f});
    painter.Fill([=](glm::vec2 p) { return ShapePainter::Circle(p, c, 18.0f); }, {0.92f, 0.66f, 0.14f, 1.0f});
    painter.Fill([=](glm::vec2 p) { return ShapePainter::Circle(p, c - glm::vec2(8.0f, 8.0f), 6.0f); },
                 {1.0f, 0.97f, 0.80f, 0.85f});
    coin = Upload(painter);
    return coin;
}

TextureId CardFaceTextures::Spark()
{
    EnsureCurrent();
    if (spark) return spark;
    ShapePainter painter(64, 64);
    // Radii shrink from 31 to 4, so the ten faint discs pile up to a bright centre.
    for (int ring = 0; ring < 10; ++ring)
        painter.Fill([=](glm::vec2 p) { return ShapePainter::Circle(p, {32.0f, 32.0f}, 31.0f - ring * 3.0f); },
                     {1.0f, 1.0f, 1.0f, 0.18f});
    spark = Upload(painter);
    return spark;
}
