/*
 * Scales window pixels into canvas units by the ratio of the two sizes, axis by axis, and copies
 * or compares layouts field by field. The world-to-screen methods project through a camera first
 * and hand the pixels to NormalizeForCanvas; their overloads without a camera pass in the main
 * one. Every scaling takes its target size from CanvasSize, so an object without a canvas is
 * scaled by one. No result is cached, so a converted value goes stale once the window or canvas is
 * resized.
 */
#include "Source/helpers/UIRectHelper.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/ui/Canvas.h"

namespace {

// Euler angles in degrees, each within 0..360, so equal turns compare equal.
glm::vec3 NormalisedEuler(const glm::quat& rotation)
{
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign of its first operand, so -450 leaves -90 here and the next line
        // lifts it to 270.
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}

}  // namespace

glm::vec2 UIRectHelper::CanvasSize(const engine::GameObject& transform)
{
    const engine::Canvas* canvas = transform.GetComponentInParent<engine::Canvas>(true);
    // A canvas that lacks a rectangle of its own is treated like no canvas at all: both fall back
    // to the window's size.
    const engine::RectTransform* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->GetSize() : engine::Canvas::ScreenSize();
}

glm::vec3 UIRectHelper::NormalizeForCanvas(const engine::GameObject& transform, const glm::vec3& screenPoint)
{
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    const glm::vec2 canvas = CanvasSize(transform);
    // In a 1920 x 1080 window with a 960 x 540 canvas, the point (480, 270) becomes (240, 135).
    return {screenPoint.x / screen.x * canvas.x, screenPoint.y / screen.y * canvas.y, screenPoint.z};
}

engine::Rect UIRectHelper::NormalizeForCanvas(const engine::GameObject& transform, const engine::Rect& screenRect)
{
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    const glm::vec2 canvas = CanvasSize(transform);
    const float sx = canvas.x / screen.x;
    const float sy = canvas.y / screen.y;
    return {screenRect.x * sx, screenRect.y * sy, screenRect.width * sx, screenRect.height * sy};
}

float UIRectHelper::NormalizeForCanvasHeight(const engine::GameObject& transform, float value)
{
    // Uses the vertical ratio alone, so a horizontal length passed here is off whenever canvas and
    // window differ in aspect.
    return value / engine::Canvas::ScreenSize().y * CanvasSize(transform).y;
}

glm::vec3 UIRectHelper::NormalizedWorldToScreenPoint(const engine::GameObject& transform, const engine::Camera& camera,
                                                     const glm::vec3& worldPoint)
{
    return NormalizeForCanvas(transform, camera.WorldToScreenPoint(worldPoint));
}

glm::vec3 UIRectHelper::NormalizedWorldToScreenPoint(const engine::GameObject& transform, const glm::vec3& worldPoint)
{
    return NormalizedWorldToScreenPoint(transform, engine::Camera::Main(), worldPoint);
}

engine::Rect UIRectHelper::NormalizedWorldToScreenRect(const engine::GameObject& transform, const engine::Camera& camera,
                                                       const engine::Rect& worldRect)
{
    // Two opposite corners on the plane z = 0 are projected and their difference gives the size.
    // That matches the outline only while the rectangle's sides stay parallel to the screen's axes
    // under this camera.
    const glm::vec3 a = camera.WorldToScreenPoint({worldRect.x, worldRect.y, 0.0f});
    const glm::vec3 b = camera.WorldToScreenPoint({worldRect.x + worldRect.width, worldRect.y + worldRect.height, 0.0f});
    return NormalizeForCanvas(transform, engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y});
}

engine::Rect UIRectHelper::NormalizedWorldToScreenRect(const engine::GameObject& transform, const engine::Rect& worldRect)
{
    return NormalizedWorldToScreenRect(transform, engine::Camera::Main(), worldRect);
}

engine::Rect UIRectHelper::GetRect(const engine::RectTransform& transform, bool normalize)
{
    engine::RectTransform::Corners corners = transform.GetWorldCorners();
    const engine::GameObject& object = *transform.GetGameObject();
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
    if (canvas && canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceCamera) {
        // A camera canvas draws onto the window, so its world corners are window pixels already.
        for (glm::vec3& corner : corners) {
            // Scaling has to come before the cut: at half scale, pixel 101 becomes 50.5 and then
            // 50, whereas cutting first would leave the fraction in.
            if (normalize) corner = NormalizeForCanvas(object, corner);
            // Each corner is cut toward zero before the size is taken, so edges at 10.9 and 20.1
            // give a width of 10, not 9.
            corner.x = std::trunc(corner.x);
            corner.y = std::trunc(corner.y);
        }
    }
    // Relies on the corner order lower left, upper left, upper right: the width is read along the
    // top edge, the height along the left one.
    return {corners[0].x, corners[0].y, corners[2].x - corners[1].x, corners[1].y - corners[0].y};
}

// Goes through a snapshot, so every value is read before the first is written, even when one
// object's world rotation depends on the other.
void UIRectHelper::CopyRectTransform(const engine::RectTransform& from, engine::RectTransform& to)
{
    RectTransformData data;
    CopyRectTransform(from, data);
    CopyRectTransform(data, to);
}

void UIRectHelper::CopyRectTransform(const RectTransformData& from, engine::RectTransform& to)
{
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.pivot = from.pivot;
    // Rotation is set in world space but scale is local, so under a parent of another scale the
    // copy faces the same way yet appears at a different size.
    to.GetTransform().SetRotation(from.rotation);
    to.GetTransform().localScale = from.localScale;
}

void UIRectHelper::CopyRectTransform(const engine::RectTransform& from, RectTransformData& to)
{
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    to.pivot = from.pivot;
    to.rotation = from.GetTransform().GetRotation();
    to.localScale = from.GetTransform().localScale;
}

// Each vector is compared by its length of difference, so offsets of 3 and 4 on two axes count as
// 5. One range serves units, degrees and anchor fractions alike, and a range of zero never
// matches.
bool UIRectHelper::IsEqualWithin(const RectTransformData& a, const engine::RectTransform& b, float range)
{
    return glm::distance(a.anchorMin, b.anchorMin) < range && glm::distance(a.anchorMax, b.anchorMax) < range &&
           glm::distance(a.anchoredPosition, b.anchoredPosition) < range &&
           glm::distance(a.sizeDelta, b.sizeDelta) < range && glm::distance(a.pivot, b.pivot) < range &&
           glm::distance(NormalisedEuler(a.rotation), NormalisedEuler(b.GetTransform().GetRotation())) < range &&
           glm::distance(a.localScale, b.GetTransform().localScale) < range;
}
