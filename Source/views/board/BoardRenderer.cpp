/*
 * Turns the active card views and the hand rows into draw commands once per frame. Slabs, backs
 * and glows go to the draw list at once, while printed text is first gathered as world-space
 * quads, grouped by glyph texture, and sent by Flush after cards and captions have added theirs.
 * Text layouts are cached between frames, per card view or per row, and made anew when the text,
 * its size or the glyph atlas changes. A change of render device rebuilds the meshes and drops the
 * cached texts.
 */
#include "Source/views/board/BoardRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/render/MeshBuilder.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/text/GlyphAtlas.h"
#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/game/CardHandController.h"
#include "Source/game/HandsController.h"
#include "Source/views/board/CardFaceTextures.h"

using engine::render::DrawList;
using engine::render::MeshBuilder;
using engine::render::MeshDraw;
using engine::render::RenderDevice;

namespace {

// The slab is centred on z = 0 of the card's frame: the face looks towards negative z, the back
// towards positive z.
constexpr float HALF_THICKNESS = CardController::CARD_THICKNESS * 0.5f;
// Printing sits in front of the face and the back in front of the slab's own back, each far enough
// that a camera hundreds of units away still tells the depths apart.
constexpr float PRINT_Z = -HALF_THICKNESS - 0.035f;
constexpr float BACK_Z = HALF_THICKNESS + 0.035f;
// Farther back than the back quad (0.08 against 0.035), so the card covers the middle of the glow
// and only its rim shows around the edges.
constexpr float GLOW_Z = HALF_THICKNESS + 0.08f;
// Glyphs are rasterised this many pixels tall, enough for a card filling a 4K screen.
constexpr float GLYPH_PIXELS = 96.0f;

// Sizes and centres below are in the card's own units, measured from the middle of the card with y
// up, so the value and the small suit stand at the upper left and the power line at the bottom.
constexpr float VALUE_SIZE = 1.45f;
constexpr glm::vec2 VALUE_CENTRE{-1.38f, 2.22f};
constexpr float CORNER_SUIT_SIZE = 0.9f;
constexpr glm::vec2 CORNER_SUIT_CENTRE{-1.38f, 1.12f};
constexpr float POWER_SIZE = 0.72f;
constexpr glm::vec2 POWER_CENTRE{0.0f, -2.38f};
constexpr float CAPTION_SIZE = 1.25f;
constexpr float STATS_SIZE = 0.85f;
// A filled hand pointing right, turned to point up at the cards.
constexpr const char* TAP_HINT = "\u261B";
constexpr float TAP_HINT_SIZE = 2.4f;
constexpr glm::vec2 TAP_HINT_CENTRE{2.6f, -2.2f};
// The caption's spring offset, in row units per spring unit.
constexpr float CAPTION_RISE = 2.0f;

// The glyph a suit material shows, kept after its name's prefix.
std::string SuitGlyph(const engine::Material& material)
{
    // The wildcard prefix is tried first, so it wins if a name begins with both. A name with
    // neither prefix shows a question mark.
    const std::string& name = material.GetName();
    for (const char* prefix : {CardData::WILDCARD_MATERIAL_PREFIX, CardData::SUIT_MATERIAL_PREFIX}) {
        const std::string_view p(prefix);
        if (name.starts_with(p)) return name.substr(p.size());
    }
    return "?";
}

// Where the suit symbols stand in the middle of the face: one large, or up to four in a block.
glm::vec2 SuitCentre(int index, int count)
{
    // With three symbols, 0 and 1 stand at x −0.55 and 1.05 in the upper row, y 0.45; symbol 2 is
    // alone in its row and goes to x 0.25, midway between them, at y −1.15. Two symbols make a
    // single row at y −0.35.
    if (count == 1) return {0.12f, -0.35f};
    const int row = index / 2;
    const int inRow = std::min(2, count - row * 2);
    const float x = inRow == 1 ? 0.25f : (index % 2 == 0 ? -0.55f : 1.05f);
    const int rows = (count + 1) / 2;
    const float y = rows == 1 ? -0.35f : (row == 0 ? 0.45f : -1.15f);
    return {x, y};
}

// A missing object counts as hidden, as does one that is itself active under an inactive parent.
bool Shown(const engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }

}  // namespace

void BoardRenderer::EnsureMeshes()
{
    RenderDevice* current = &RenderDevice::Current();
    // Mesh ids belong to the device that made them, so a new device needs new meshes. The cached
    // layouts go too, because their glyphs name textures of the old device.
    if (current == device) return;
    device = current;
    const float w = CardController::cardSize, h = CardController::CARD_HEIGHT;
    slabMesh = device->CreateMesh(MeshBuilder::CardSlab(w, h, CardController::CARD_THICKNESS, 0.45f, 4));
    // The back is 0.03 smaller than the slab on each side and so stays within its outline; the
    // glow reaches 0.45 beyond it on each side.
    backMesh = device->CreateMesh(MeshBuilder::Quad(w - 0.06f, h - 0.06f));
    glowMesh = device->CreateMesh(MeshBuilder::Quad(w + 0.9f, h + 0.9f));
    cardTexts.clear();
    captionTexts.clear();
    statsTexts.clear();
    hintTexts.clear();
}

const engine::text::TextLayoutResult& BoardRenderer::Layout(CachedText& cache, const std::string& text, float size)
{
    const std::uint32_t epoch = engine::text::GlyphAtlas::Shared().Epoch();
    // The last test repeats the layout when an earlier try gave no glyphs for a text that is not
    // empty, so such a result is not kept for good.
    if (cache.text != text || cache.size != size || cache.epoch != epoch || (cache.layout.glyphs.empty() && !text.empty())) {
        engine::text::LayoutSettings settings;
        settings.style.size = size;
        settings.style.bold = true;
        settings.wrap = false;
        // Keeps the raster height at 96 pixels whatever the text's size in units: size 2.4 gives
        // 40 pixels per unit, and 2.4 × 40 = 96.
        settings.pixelsPerUnit = GLYPH_PIXELS / size;
        engine::text::TextLayout::Layout(text, settings, cache.layout);
        cache.text = text;
        cache.size = size;
        cache.epoch = epoch;
    }
    return cache.layout;
}

void BoardRenderer::EmitText(const engine::text::TextLayoutResult& layout, const glm::mat4& frame, glm::vec2 centre,
                             const engine::Color& tint, float alpha)
{
    // The layout's origin is its top left corner. A text 4 wide and 2 high centred on (1, 1)
    // starts at (−1, 2).
    const glm::vec2 origin = centre + glm::vec2(-layout.size.x * 0.5f, layout.size.y * 0.5f);
    for (const engine::text::PlacedGlyph& glyph : layout.glyphs) {
        const glm::vec2 lo = origin + glyph.min, hi = origin + glyph.max;
        // Sprite glyphs keep their own colours and ignore the tint, but fade with the alpha like
        // the rest.
        engine::Color color = glyph.isSprite ? glyph.color : glyph.color * tint;
        color.a *= alpha;
        auto& run = vertices[glyph.texture];
        const auto corner = [&](float x, float y, float u, float v) {
            run.push_back({glm::vec3(frame * glm::vec4(x, y, PRINT_Z, 1.0f)), {u, v}, color});
        };
        // Four corners per glyph, from the top left by way of the right side to the bottom left.
        // Flush counts on this order and on the run's length being a multiple of four. They are
        // already in world space, so glyphs of different cards can share a run.
        corner(lo.x, hi.y, glyph.uvMin.x, glyph.uvMin.y);
        corner(hi.x, hi.y, glyph.uvMax.x, glyph.uvMin.y);
        corner(hi.x, lo.y, glyph.uvMax.x, glyph.uvMax.y);
        corner(lo.x, lo.y, glyph.uvMin.x, glyph.uvMax.y);
    }
}

void BoardRenderer::DrawCard(DrawList& list, const CardController& view)
{
    const engine::GameObject* turn = view.flipPivot.Get();
    if (!Shown(turn)) return;
    const glm::mat4 frame = turn->GetTransform().LocalToWorldMatrix();
    CardFaceTextures& textures = CardFaceTextures::Shared();

    const engine::Renderer* background = view.backgroundRenderer.Get();
    MeshDraw slab;
    slab.mesh = slabMesh;
    slab.material = &white;
    slab.model = frame;
    // Without a shown background that has a material, the slab is still drawn, with no texture set
    // here.
    if (background && Shown(background->GetGameObject()) && background->GetMaterial())
        slab.texture = textures.Background(*background->GetMaterial());
    list.AddMesh(slab);

    MeshDraw back = slab;
    back.mesh = backMesh;
    back.texture = textures.Back();
    // The half turn about y makes the quad look away from the face, so the back's picture is not
    // mirrored when seen from behind.
    back.model = glm::rotate(glm::translate(frame, {0.0f, 0.0f, BACK_Z}), glm::pi<float>(), {0, 1, 0});
    list.AddMesh(back);

    if (Shown(view.highlightVfx.Get())) {
        MeshDraw glow = slab;
        glow.mesh = glowMesh;
        glow.texture = textures.Glow();
        glow.transparent = true;
        glow.lit = false;
        glow.model = glm::translate(frame, {0.0f, 0.0f, GLOW_Z});
        list.AddMesh(glow);
    }

    // A blank slot (no card yet) is a plain face.
    if (!view.GetBindedCard() || view.GetValueText().empty()) return;
    CardTexts& texts = cardTexts[&view];
    // Marks the texts as used in this frame; Draw drops entries without the current mark. A hidden
    // or blank card returns before this point and so loses its cached texts.
    texts.lastFrame = drawnFrames;
    EmitText(Layout(texts.value, view.GetValueText(), VALUE_SIZE), frame, VALUE_CENTRE, view.GetValueTextColor(), 1.0f);

    // Counted before anything is printed, since the size and place of each symbol depend on how
    // many are shown.
    int shownSuits = 0;
    for (const auto& renderer : view.suitRenderers)
        if (renderer && Shown(renderer->GetGameObject()) && renderer->GetMaterial()) ++shownSuits;
    // One entry more than there are suits: the last holds the corner symbol, which has a different
    // size and would otherwise force a new layout of the first suit twice a frame.
    texts.suits.resize(view.suitRenderers.size() + 1);
    int index = 0;
    for (const auto& renderer : view.suitRenderers) {
        if (!renderer || !Shown(renderer->GetGameObject()) || !renderer->GetMaterial()) continue;
        const engine::Material& material = *renderer->GetMaterial();
        const engine::Color color = material.GetColor(CardData::FACE_COLOR);
        const float size = shownSuits == 1 ? 2.9f : 1.55f;
        EmitText(Layout(texts.suits[index], SuitGlyph(material), size), frame, SuitCentre(index, shownSuits), color, 1.0f);
        // The first shown suit is also the one repeated small in the corner.
        if (index == 0)
            EmitText(Layout(texts.suits.back(), SuitGlyph(material), CORNER_SUIT_SIZE), frame, CORNER_SUIT_CENTRE,
                     color, 1.0f);
        ++index;
    }

    if (!view.GetCardPowerText().empty() && view.GetCardPowerTextAlpha() > 0.0f) {
        const auto& card = *view.GetBindedCard();
        // A power type without a colour of its own is printed in dark grey.
        const engine::Color color = CardData::GetColor(card.CardPowerType).value_or(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
        std::string line = view.GetCardPowerText();
        if (view.IsCardPowerTypeRendererEnabled() && view.GetCardPowerTypeSprite())
            line = *view.GetCardPowerTypeSprite() + " " + line;
        EmitText(Layout(texts.power, line, POWER_SIZE), frame, POWER_CENTRE, color, view.GetCardPowerTextAlpha());
    }
}

void BoardRenderer::DrawCaptions()
{
    const HandsController* list = hands.Get();
    if (!list) return;
    for (const auto& ref : list->GetRows()) {
        const CardHandController* row = ref.Get();
        if (!row || !row->IsActiveAndEnabled()) continue;
        const glm::mat4 frame = row->GetTransform().LocalToWorldMatrix();
        if (!row->GetHandText().empty() && row->GetHandTextScale() > 0.0f) {
            const float scale = row->GetHandTextScale();
            // The scale is applied last in the chain, so the caption grows about its own centre
            // and its offset from the row is not scaled. Depth stays at 1 to keep the text's
            // distance in front.
            const glm::mat4 at = glm::scale(
                glm::translate(frame, glm::vec3(CardHandController::CAPTION_CENTER +
                                                    row->GetHandTextAnchoredPosition() * CAPTION_RISE,
                                                -0.4f)),
                glm::vec3(scale, scale, 1.0f));
            EmitText(Layout(captionTexts[row], row->GetHandText(), CAPTION_SIZE), at, glm::vec2(0.0f),
                     engine::Color(1.0f, 0.95f, 0.78f, 1.0f), 1.0f);
        }
        // The tap hint: a hand pointing at the cards, pulsing, once the row has waited a while.
        if (Shown(row->tutorialAnimation.Get())) {
            // Runs from 0 to 1 and back in about 1.6 seconds (2π / 4). Unscaled time keeps it
            // moving when game time is slowed or stopped. At 1 the hand is 0.35 lower and fully
            // opaque; at 0 its alpha is 0.6.
            const float pulse = 0.5f + 0.5f * std::sin(engine::Time::UnscaledTimeSinceStart() * 4.0f);
            const glm::mat4 at = glm::rotate(
                glm::translate(frame, glm::vec3(TAP_HINT_CENTRE + glm::vec2(0.0f, -0.35f * pulse), -0.6f)),
                glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
            EmitText(Layout(hintTexts[row], TAP_HINT, TAP_HINT_SIZE), at, glm::vec2(0.0f),
                     engine::Color(1.0f, 0.97f, 0.85f, 1.0f), 0.6f + 0.4f * pulse);
        }
        if (row->IsStatsTextShown() && !row->GetStatsText().empty())
            EmitText(Layout(statsTexts[row], row->GetStatsText(), STATS_SIZE), glm::translate(frame, {0, 0, -0.4f}),
                     CardHandController::CAPTION_CENTER - glm::vec2(0.0f, 1.3f), engine::Color(0.85f, 0.9f, 1.0f, 0.9f),
                     1.0f);
    }
}

void BoardRenderer::Flush(DrawList& list)
{
    for (auto& [texture, run] : vertices) {
        // Runs are emptied below but stay in the map, so a texture without glyphs in this frame is
        // met here and skipped.
        if (run.empty()) continue;
        const std::size_t quads = run.size() / 4;
        indices.clear();
        // Two triangles per quad over its four corners: quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (std::uint32_t q = 0; q < quads; ++q)
            for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
        list.AddUi(engine::render::UiSpace::World, 0, texture, {}, run, indices);
        run.clear();
    }
}

// The order matters: meshes must exist before cards use their ids, the frame number must rise
// before cards are marked with it, and Flush must follow everything that prints.
void BoardRenderer::Draw(DrawList& list)
{
    EnsureMeshes();
    ++drawnFrames;
    for (const CardController* view : CardController::Active()) DrawCard(list, *view);
    DrawCaptions();
    Flush(list);
    // Views that were not drawn this frame (hidden or gone) give their cached texts back.
    std::erase_if(cardTexts, [&](const auto& entry) { return entry.second.lastFrame != drawnFrames; });
}
