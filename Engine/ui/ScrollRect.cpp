/*
 * Scrolls a content rectangle inside a view by editing its anchoredPosition. Drag and wheel
 * handlers work out a wanted position, CalculateOffset tells how far that overshoots, and
 * SetContentPosition writes it and tells the listeners. Between events Step, run from LateUpdate,
 * springs or coasts the content by its velocity. While the dragging flag is set, Step moves
 * nothing and only measures the velocity that the content will coast with.
 */
#include "Engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/core/Time.h"

namespace engine {

namespace {

// The resistance of content pulled past its end: the further, the harder, never beyond one view.
float RubberDelta(float overStretching, float viewSize) {
    // Also keeps the division below from dividing by zero. Pulling 100 past the end of a view of
    // 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as interface motion eases in and out.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). From 100 towards 0 at rest, with smoothTime 0.1 and a step of 0.05, x
    // is 1, decay about 0.368 and the output about 73.7.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Stops at the target when the step would pass it, and drops the velocity so the content does
    // not swing through.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace

// Settings are listed by hand: a new one must be added here, or copies get its default.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), IBeginDragHandler(other), IDragHandler(other), IEndDragHandler(other), IScrollHandler(other),
      IPointerDownHandler(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
      vertical(other.vertical), movementType(other.movementType), elasticity(other.elasticity), inertia(other.inertia),
      decelerationRate(other.decelerationRate), scrollSensitivity(other.scrollSensitivity) {}

RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& contentBounds) {
    RectTransform* viewRect = ViewRect();
    RectTransform* contentRect = content.Get();
    const Rect r = viewRect->GetRect();
    view = {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
    contentBounds = {glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : contentRect->GetWorldCorners()) {
        const glm::vec2 p = viewRect->WorldToLocalPoint(corner);
        contentBounds.min = glm::min(contentBounds.min, p);
        contentBounds.max = glm::max(contentBounds.max, p);
    }
    // With a view 100 tall, content 40 tall and pivot y 1, the spare 60 all goes below, so short
    // content rests at the top.
    const glm::vec2 excess = (view.max - view.min) - (contentBounds.max - contentBounds.min);
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        contentBounds.min[axis] -= excess[axis] * contentRect->pivot[axis];
        contentBounds.max[axis] += excess[axis] * (1.0f - contentRect->pivot[axis]);
    }
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content.Get()) return offset;
    Bounds view, bounds;
    UpdateBounds(view, bounds);
    const bool enabledAxis[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis]) continue;
        const float min = bounds.min[axis] + delta[axis], max = bounds.max[axis] + delta[axis];
        // The slack keeps rounding from counting as overshoot. A view from 0 to 100 and moved
        // content from 30 to 330 give -30.
        if (min > view.min[axis] + 1e-3f)
            offset[axis] = view.min[axis] - min;
        else if (max < view.max[axis] - 1e-3f)
            offset[axis] = view.max[axis] - max;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* contentRect = content.Get();
    // A locked axis keeps its position whatever the caller worked out, and an unchanged position
    // raises no event.
    if (!horizontal) position.x = contentRect->anchoredPosition.x;
    if (!vertical) position.y = contentRect->anchoredPosition.y;
    if (position == contentRect->anchoredPosition) return;
    contentRect->anchoredPosition = position;
    onValueChanged.Invoke(GetNormalizedPosition());
}

glm::vec2 ScrollRect::GetNormalizedPosition() {
    if (!content.Get()) return glm::vec2(0.0f);
    Bounds view, bounds;
    UpdateBounds(view, bounds);
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
        // Content from -50 to 250 in a view from 0 to 100 has room 200 and stands at 50 / 200 =
        // 0.25. Without room the answer is 1 or 0.
        result[axis] = room > 0.0f ? (view.min[axis] - bounds.min[axis]) / room : (view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* contentRect = content.Get();
    if (!contentRect) return;
    Bounds view, bounds;
    UpdateBounds(view, bounds);
    glm::vec2 target = contentRect->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
        // The inverse of GetNormalizedPosition: 0.25 with room 200 wants the content's lower edge
        // 50 below the view's.
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * std::max(room, 0.0f);
        target[axis] += wantedMin - bounds.min[axis];
    }
    SetContentPosition(target);
    velocity = glm::vec2(0.0f);
}

void ScrollRect::OnPointerDown(PointerEventData&) { velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* contentRect = content.Get();
    if (eventData.button != PointerButton::Left || !contentRect) return;
    // Measured in the view's space, because the content's own space moves with the drag. On
    // failure dragging is not set.
    if (!ViewRect()->ScreenPointToLocalPoint(eventData.position, pointerStartLocal)) return;
    contentStartPosition = contentRect->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* contentRect = content.Get();
    if (!dragging || eventData.button != PointerButton::Left || !contentRect) return;
    glm::vec2 local;
    if (!ViewRect()->ScreenPointToLocalPoint(eventData.position, local)) return;
    // Taken from the start of the drag, not from the last event, so corrections do not add up.
    glm::vec2 position = contentStartPosition + (local - pointerStartLocal);
    const glm::vec2 offset = CalculateOffset(position - contentRect->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, bounds;
        UpdateBounds(view, bounds);
        // The offset has put the content back at its end; this lets it out again by the damped
        // amount, 35.5 for an offset of -100 in a view of 100.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.max[axis] - view.min[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* contentRect = content.Get();
    if (!contentRect) return;
    glm::vec2 delta = eventData.scrollDelta;
    // The wheel turned up shows what is above: the content moves down.
    delta.y = -delta.y;
    // With a single axis open, the stronger wheel direction drives it, so a vertical wheel also
    // scrolls a horizontal view.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = contentRect->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here; Step springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - contentRect->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() { Step(Time::UnscaledDeltaTime()); }

void ScrollRect::Step(float deltaSeconds) {
    RectTransform* contentRect = content.Get();
    if (!contentRect || deltaSeconds <= 0.0f) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = contentRect->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Overshoot takes the spring whether or not inertia is on. Speeds under 1 are cut to
            // zero so that the motion ends.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaSeconds);
                velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: 0.135 leaves 13.5%
                // after one second and about 37% after half.
                velocity[axis] *= std::pow(decelerationRate, deltaSeconds);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * deltaSeconds;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        // This step may have run past an end; the content goes back and loses its speed on that
        // axis.
        if (movementType == MovementType::Clamped) {
            const glm::vec2 back = CalculateOffset(position - contentRect->anchoredPosition);
            position += back;
            for (int axis = 0; axis < 2; ++axis)
                if (back[axis] != 0.0f) velocity[axis] = 0.0f;
        }
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        const glm::vec2 newVelocity = (contentRect->anchoredPosition - previousPosition) / deltaSeconds;
        // Smooths the measured speed: a step of 0.02 takes in 20% of the difference, and one of
        // 0.1 or more all of it.
        velocity += (newVelocity - velocity) * std::min(1.0f, deltaSeconds * 10.0f);
    }
    // Recorded at rest too, so the first step of a drag does not measure from an old position.
    previousPosition = contentRect->anchoredPosition;
}

}  // namespace engine
