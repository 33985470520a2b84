/*
 * Lays out one interface tree and turns it into triangles for the draw list. Enabling a canvas
 * enters it in a shared list, which pointer dispatch walks, and in the draw registry; disabling
 * takes it out of both. A draw fits the root to the window, runs layout, flattens the tree into
 * entries carrying inherited alpha, pointer blocking and clip, then bakes their meshes into world
 * space. Layout must come before collecting, because mask clips are computed from the laid-out
 * rectangles.
 */
#include "Engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/LayoutUtility.h"
#include "Engine/ui/RectMask.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The overlap of two clips; an empty overlap is reported through clippedOut, as a zero-width clip
// would mean no clipping at all.
render::ClipRect Intersect(const render::ClipRect& a, const render::ClipRect& b, bool& clippedOut) {
    if (a.width == 0) return b;
    if (b.width == 0) return a;
    // Clips {0, 0, 100, 50} and {60, 20, 100, 100} overlap from (60, 20) to (100, 50), giving {60,
    // 20, 40, 30}.
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) {
        clippedOut = true;
        return a;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

const std::vector<Canvas*>& Canvas::Active() { return Canvases(); }

void Canvas::OnEnable() {
    // Appending keeps the list in enabling order, which decides which of two canvases with equal
    // sorting order the pointer hits first.
    Canvases().push_back(this);
    render::DrawRegistry::Add(this);
}

void Canvas::OnDisable() {
    auto& canvases = Canvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
    render::DrawRegistry::Remove(this);
}

glm::vec2 Canvas::ScreenSize() {
    const Camera& camera = Camera::Main();
    return {static_cast<float>(camera.GetPixelWidth()), static_cast<float>(camera.GetPixelHeight())};
}

float Canvas::GetScaleFactor() const {
    if (!IsScreenSpace()) return dynamicPixelsPerUnit;
    const glm::vec2 screen = ScreenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // The smaller ratio keeps the whole reference area visible: a 1600x1200 window gives
    // min(0.833, 1.111) = 0.833. A window of zero size falls back to 1, so UpdateRootRect never
    // divides by zero.
    const float scale = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    return scale > 0.0f ? scale : 1.0f;
}

void Canvas::UpdateRootRect() {
    if (!IsScreenSpace()) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject()->AddComponent<RectTransform>();
    const float scale = GetScaleFactor();
    const glm::vec2 screen = ScreenSize();
    // With anchors and pivot centred, the rectangle sits at the window's middle. Its size is
    // divided by the scale that the transform multiplies back in, so 1600x1200 at 0.833 becomes
    // 1920x1440 units and still covers the window exactly.
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
    rect->anchoredPosition = screen * 0.5f;
    rect->sizeDelta = screen / scale;
    Transform& transform = GetTransform();
    transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform.localScale = glm::vec3(scale, scale, 1.0f);
    rect->ApplyToTransform();
}

void Canvas::PrepareLayout() {
    UpdateRootRect();
    LayoutUtility::Apply(*GetGameObject());
}

render::ClipRect Canvas::ScreenBounds(const RectTransform& rect) const {
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 p = IsScreenSpace() ? glm::vec2(corner) : glm::vec2(Camera::Main().WorldToScreenPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Rounds outwards so partly covered pixels stay inside: 10.2 to 20.5 becomes x 10, width 11.
    // The minimum of 1 matters because a zero width would read as no clipping. A rotated rectangle
    // yields its upright bounding box.
    const int x0 = static_cast<int>(std::floor(lo.x)), y0 = static_cast<int>(std::floor(lo.y));
    const int x1 = static_cast<int>(std::ceil(hi.x)), y1 = static_cast<int>(std::ceil(hi.y));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

void Canvas::Collect(std::vector<CanvasEntry>& out) {
    out.clear();
    if (GetGameObject()->IsActiveInHierarchy()) Visit(*GetGameObject(), 1.0f, true, {}, false, out);
}

void Canvas::Visit(GameObject& object, float alpha, bool blocks, const render::ClipRect& outer, bool clippedOut,
                   std::vector<CanvasEntry>& out) {
    if (!object.IsActiveInHierarchy()) return;
    // An enabled nested canvas is skipped with its whole subtree, as it draws itself; a disabled
    // one leaves its graphics to this canvas.
    if (&object != GetGameObject())
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->IsActiveAndEnabled()) return;
    render::ClipRect clip = outer;
    // Groups and masks are gathered before the object's graphics are emitted, so they affect its
    // own graphics as well as its children, whatever the component order. A group of alpha 0.5
    // under another of 0.5 gives 0.25, or 0.5 when it ignores its parents.
    for (const auto& component : object.GetAllComponents()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        } else if (dynamic_cast<const RectMask*>(component.get())) {
            if (const RectTransform* rect = object.GetComponent<RectTransform>())
                clip = Intersect(clip, ScreenBounds(*rect), clippedOut);
        }
    }
    if (!clippedOut)
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->IsActiveAndEnabled()) out.push_back({graphic, alpha, blocks, clip});
    // Children follow their parent and siblings keep their order, so later ones draw on top. The
    // state is passed by value and cannot leak from one sibling to the next.
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        Visit(*object.GetChild(i), alpha, blocks, clip, clippedOut, out);
}

void Canvas::Draw(render::DrawList& list) {
    PrepareLayout();
    Collect(entries);
    const float pixelsPerUnit = GetScaleFactor();
    const render::UiSpace space = IsScreenSpace() ? render::UiSpace::Screen : render::UiSpace::World;
    for (const CanvasEntry& entry : entries) {
        // Only drawing skips invisible graphics; their entries remain in the list.
        if (entry.alpha <= 0.0f) continue;
        const RectTransform* rect = entry.graphic->GetRectTransform();
        if (!rect) continue;
        mesh.Clear();
        entry.graphic->PopulateMesh(mesh, pixelsPerUnit);
        const glm::mat4 matrix = rect->LocalToWorldMatrix();
        for (const UiMesh::Part& part : mesh.Parts()) {
            if (part.indices.empty()) continue;
            // Transforms a copy and leaves the vertices in the mesh part as the graphic made them.
            scratch.assign(part.vertices.begin(), part.vertices.end());
            for (render::UiVertex& v : scratch) {
                v.position = glm::vec3(matrix * glm::vec4(v.position, 1.0f));
                v.color.a *= entry.alpha;
            }
            list.AddUi(space, sortingOrder, part.texture, entry.clip, scratch, part.indices);
        }
    }
}

}  // namespace engine
