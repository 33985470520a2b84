#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/core/Component.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"
#include "Engine/ui/UiMesh.h"

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A graphic as its canvas draws it this frame: with the alpha of the groups above it, whether the
// pointer may hit it and the clip of the masks above it.
struct CanvasEntry {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    render::ClipRect clip;
};

// The root of an interface tree; it draws the graphics below it each frame, in hierarchy order.
//
// A screen-space canvas covers the window: it is laid out in reference units of a 1920x1080 screen,
// scaled by the smaller of the two ratios of the window to it, so the interface keeps its
// proportions and stays whole on any window. Its units map to window pixels from the lower-left
// corner. The camera mode draws the same, behind overlays of a higher sorting order. A world-space
// canvas stands in the scene: its object's transform places it and its units are world units.
// A canvas below another one draws itself, with its own order.
class Canvas : public Component, public render::IDrawable {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    // Window pixels per unit a world-space canvas's text is rasterised at.
    float dynamicPixelsPerUnit = 1.0f;

    bool IsScreenSpace() const { return renderMode != CanvasRenderMode::WorldSpace; }
    // Window pixels per interface unit: the screen scale, or dynamicPixelsPerUnit in the world.
    float GetScaleFactor() const;
    // The window's size in pixels, as the main camera has it.
    static glm::vec2 ScreenSize();

    // Fits a screen-space canvas's rectangle to the window.
    void UpdateRootRect();
    // Fits the root to the window and runs the layout pass below it.
    void PrepareLayout();
    // Every graphic to draw, back to front.
    void Collect(std::vector<CanvasEntry>& out);

    void Draw(render::DrawList& list) override;

    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Visit(GameObject& object, float alpha, bool blocks, const render::ClipRect& clip, bool clippedOut,
               std::vector<CanvasEntry>& out);
    render::ClipRect ScreenBounds(const RectTransform& rect) const;

    std::vector<CanvasEntry> entries;
    UiMesh mesh;
    std::vector<render::UiVertex> scratch;
};

}  // namespace engine
