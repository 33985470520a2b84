#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/UiEvent.h"

namespace engine {

// A view that scrolls its content inside a viewport: by dragging, with inertia after the drag,
// and by the wheel. Past the content's ends it stretches with resistance and springs back
// (elastic), stops (clamped) or lets the content go (unrestricted). It moves the content's anchored
// position on unscaled time, so it scrolls while the game is paused. Put a RectMask on the viewport
// to clip the content to it.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IPointerDownHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // A copy has no listeners and is at rest.
    ScrollRect(const ScrollRect& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to bring over-stretched content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of velocity kept after one second of coasting.
    float decelerationRate = 0.135f;
    // Reference units one wheel notch scrolls.
    float scrollSensitivity = 40.0f;

    glm::vec2 velocity{0.0f};
    bool IsDragging() const { return dragging; }

    // Where the content stands between its ends: 0 at the left or bottom, 1 at the right or top.
    glm::vec2 GetNormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    void StopMovement() { velocity = glm::vec2(0.0f); }

    UiEvent<glm::vec2> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // One step of the spring and the coasting; the frame's LateUpdate runs it with the unscaled time.
    void Step(float deltaSeconds);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };

    RectTransform* ViewRect();
    // The view's and the content's bounds in the view's space; content smaller than the view is
    // widened to it about its pivot, so it rests where its pivot puts it.
    void UpdateBounds(Bounds& view, Bounds& contentBounds);
    // How far the content, moved by delta, must move back to be within the view.
    glm::vec2 CalculateOffset(glm::vec2 delta);
    void SetContentPosition(glm::vec2 position);

    glm::vec2 pointerStartLocal{0.0f};
    glm::vec2 contentStartPosition{0.0f};
    glm::vec2 previousPosition{0.0f};
    bool dragging = false;
};

}  // namespace engine
