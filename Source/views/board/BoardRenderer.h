#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Material.h"
#include "Engine/core/Ref.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/text/TextLayout.h"

class CardController;
class HandsController;

// Draws the board's cards and captions each frame: every card view as a slab with the face of its
// rarity, its back and, when scored, a glow, with its value, suits and power printed on the face;
// and each shown hand row's caption and earnings line under its cards, and its tap hint.
class BoardRenderer : public engine::Component, public engine::render::IDrawable {
public:
    // The rows whose captions are drawn.
    engine::Ref<HandsController> hands;

    void Draw(engine::render::DrawList& list) override;

protected:
    void OnEnable() override { engine::render::DrawRegistry::Add(this); }
    void OnDisable() override { engine::render::DrawRegistry::Remove(this); }
    void OnDestroy() override { engine::render::DrawRegistry::Remove(this); }

private:
    // A text laid out once and kept until it or the glyph atlas changes.
    struct CachedText {
        std::string text;
        float size = 0;
        std::uint32_t epoch = 0;
        engine::text::TextLayoutResult layout;
    };
    // The laid-out texts of one card view; kept while the view is drawn.
    struct CardTexts {
        CachedText value, power, icon;
        std::vector<CachedText> suits;
        std::int64_t lastFrame = -1;
    };

    void EnsureMeshes();
    void DrawCard(engine::render::DrawList& list, const CardController& view);
    void DrawCaptions();
    const engine::text::TextLayoutResult& Layout(CachedText& cache, const std::string& text, float size);
    // Adds a laid-out text centred on a point of a local frame, tinted and faded.
    void EmitText(const engine::text::TextLayoutResult& layout, const glm::mat4& frame, glm::vec2 centre,
                  const engine::Color& tint, float alpha);
    void Flush(engine::render::DrawList& list);

    engine::render::RenderDevice* device = nullptr;
    engine::render::MeshId slabMesh = 0, backMesh = 0, glowMesh = 0;
    engine::Material white{"CardWhite"};
    std::unordered_map<const void*, CardTexts> cardTexts;
    std::unordered_map<const void*, CachedText> captionTexts, statsTexts, hintTexts;
    // The frame's printed glyphs, gathered per texture so each texture is one run.
    std::unordered_map<engine::render::TextureId, std::vector<engine::render::UiVertex>> vertices;
    std::vector<std::uint32_t> indices;
    std::int64_t drawnFrames = 0;
};
