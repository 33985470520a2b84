/*
 * Shows a window onto a list of equally tall items by binding pooled cells again and again instead
 * of making one per item. New data, the wheel, drags and the glide in Update all end in
 * MakeForScrollHeight, which places the cells over the window, hides the spare ones and moves the
 * scrollbar. Scroll height is the distance from the top of the content to the top of the window.
 * Awake has to run before SetData, since it measures the container and gives the pool the factory
 * that makes cells.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Time.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"
#include "Source/helpers/UIRectHelper.h"
#include "Source/lib/ObjectPool.h"
#include "Source/ui/lib/dynamicscroll/DynamicScrollCell.h"

// A vertical list that shows a long list of items with a few recycled cells: only the cells over
// the visible area (plus a buffer) are bound and shown. It scrolls by wheel, by dragging its
// content with inertia and by dragging its scrollbar.
template <typename T, typename TPrefab>
class DynamicScrollRect : public engine::Component,
                          public engine::IScrollHandler,
                          public engine::IPointerDownHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // Every item is this tall; the list does not measure its cells.
    static constexpr float ITEM_HEIGHT = 370.0f;
    // Scroll units per wheel step.
    static constexpr float WHEEL_STEP = -48.0f;
    // Keeps the bar at no less than a tenth of the container's height, so a long list still leaves
    // something to grab.
    static constexpr float MIN_SCROLLBAR_FRACTION = 0.1f;
    // Below this speed a released list stops gliding, units per second.
    static constexpr float REST_VELOCITY = 0.1f;
    // How quickly the measured speed follows the drag, per second.
    static constexpr float VELOCITY_FOLLOW = 10.0f;

    using ScrollHandler = engine::Event<float, float>;

    // The cell template; copies are made under the container.
    engine::Ref<TPrefab> prefab;
    // The visible area and the parent of the cells. Its height is read once, in Awake.
    engine::Ref<engine::RectTransform> container;
    // Optional: without it, a drag moves the content wherever it starts.
    engine::Ref<engine::RectTransform> scrollbar;
    // Speed lost per second of gliding: a list released at 1000 units per second stops after about
    // half a second.
    float inertiaDeceleration = 2000.0f;
    // Carries the scroll height and the content height. ScrollTo raises it even when the height
    // did not change; SetData does not raise it.
    ScrollHandler OnScrollHeightChanged;

    void SetData(const std::vector<T>& items) {
        data = items;
        const std::size_t count = data.size();
        // Spacing lies only between items: three items with a spacing of 10 make 3 * 370 + 2 * 10
        // = 1130. An empty list is handled apart because count is unsigned and count - 1 would
        // wrap around.
        contentHeight = count == 0 ? 0.0f
                                   : ITEM_HEIGHT * static_cast<float>(count) +
                                         GetCellSpacing() * static_cast<float>(count - 1);
        MakeForScrollHeight(scrollHeight);
    }

    // Wheel, drag and glide all pass through here, so the height is clamped before cells are
    // placed and listeners are told.
    void ScrollTo(float height) {
        scrollHeight = std::clamp(height, 0.0f, GetMaxScrollHeight());
        MakeForScrollHeight(scrollHeight);
        OnScrollHeightChanged.Invoke(scrollHeight, contentHeight);
    }
    void ScrollBy(float delta) { ScrollTo(scrollHeight + delta); }
    void ScrollToBottom() { ScrollTo(GetMaxScrollHeight()); }
    // The exact comparison works because ScrollTo clamps to the very value GetMaxScrollHeight
    // returns.
    bool IsScrolledToBottom() const { return scrollHeight == GetMaxScrollHeight(); }

    float GetScrollHeight() const { return scrollHeight; }
    float GetContentHeight() const { return contentHeight; }
    float GetContainerHeight() const { return containerHeight; }
    float GetScrollVelocity() const { return scrollVelocity; }
    float GetMaxScrollHeight() const { return std::max(contentHeight - containerHeight, 0.0f); }
    // The cells made so far, shown or not, in the order they were made.
    std::vector<TPrefab*> GetCells() const {
        std::vector<TPrefab*> cells;
        for (const engine::Ref<TPrefab>& cell : made)
            if (TPrefab* live = cell.Get()) cells.push_back(live);
        return cells;
    }

    // WHEEL_STEP is negative, so a wheel delta of 1 moves the list 48 units toward its top.
    void OnScroll(engine::PointerEventData& eventData) override { ScrollBy(eventData.scrollDelta.y * WHEEL_STEP); }

    // Lets a press catch a gliding list.
    void OnPointerDown(engine::PointerEventData& eventData) override {
        if (eventData.button == engine::PointerButton::Left) scrollVelocity = 0.0f;
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override {
        // Decided once, at the start, so a pointer that slips off the bar keeps dragging it.
        draggingScrollbar = IsOnScrollbar(eventData.position);
        draggingMainArea = !draggingScrollbar;
        scrollVelocity = 0.0f;
        dragScrollbarStartPos = eventData.position.y;
        // Drags are worked out from this starting point rather than frame by frame, so clamping at
        // either end adds no drift.
        dragScrollbarStartScrollHeight = scrollHeight;
    }

    void OnDrag(engine::PointerEventData& eventData) override {
        const float travel = dragScrollbarStartPos - eventData.position.y;
        if (draggingScrollbar) {
            const float bar = GetScrollbarHeight();
            // A bar as tall as the container has no track to move on, and the division below would
            // be by zero.
            if (bar >= containerHeight) return;
            const float d = UIRectHelper::NormalizeForCanvasHeight(*GetGameObject(), travel);
            // With a container of 1000, a bar of 250 and a maximum of 3000, a travel of 75 is a
            // tenth of the 750 units of track and scrolls by 300.
            ScrollTo(dragScrollbarStartScrollHeight + d / (containerHeight - bar) * GetMaxScrollHeight());
        } else if (draggingMainArea) {
            const float canvasHeight = UIRectHelper::CanvasSize(*GetGameObject()).y;
            // Converts screen pixels to canvas units so the content keeps up with the pointer. The
            // sign is opposite to the bar's: as the pointer's y grows, travel turns negative and
            // the scroll height grows.
            ScrollTo(dragScrollbarStartScrollHeight - travel / engine::Canvas::ScreenSize().y * canvasHeight);
        }
    }

    // The measured velocity is kept, and Update turns it into the glide.
    void OnEndDrag(engine::PointerEventData&) override {
        draggingScrollbar = false;
        draggingMainArea = false;
    }

protected:
    virtual float GetOffscreenBuffer() { return 0.0f; }
    virtual float GetCellSpacing() { return 0.0f; }

    void Awake() override {
        if (const engine::RectTransform* area = container.Get()) containerHeight = area->GetSize().y;
        const engine::Ref<DynamicScrollRect> self(this);
        prefabPool = ObjectPool<engine::Ref<TPrefab>>([self] {
            DynamicScrollRect* list = self.Get();
            return list ? list->MakeCell() : engine::Ref<TPrefab>();
        });
    }

    void Update() override {
        const float dt = engine::Time::UnscaledDeltaTime();
        // A frame of no length measures no speed; dividing by it would poison the fling.
        if (draggingMainArea && dt > 0.0f) {
            // Smooths the measured speed: a frame of 0.02 s moves it 20 percent of the way to the
            // current one. The clamp keeps a long frame from overshooting.
            const float follow = std::clamp(VELOCITY_FOLLOW * dt, 0.0f, 1.0f);
            scrollVelocity += follow * ((scrollHeight - previousScrollHeight) / dt - scrollVelocity);
        } else if (!draggingMainArea && !draggingScrollbar && std::fabs(scrollVelocity) > REST_VELOCITY) {
            const float step = engine::Time::DeltaTime();
            ScrollBy(scrollVelocity * step);
            const float slowdown = inertiaDeceleration * step;
            // Braking ends at 0, so it cannot send the list back the other way.
            scrollVelocity = scrollVelocity > 0.0f ? std::max(scrollVelocity - slowdown, 0.0f)
                                                   : std::min(scrollVelocity + slowdown, 0.0f);
        }
        // Recorded outside drags too, so the first frame of a drag is not measured against a
        // height from long before.
        previousScrollHeight = scrollHeight;
    }

private:
    // The pool's factory: copies the prefab under the container, or under the list itself if there
    // is none. An unset prefab gives an empty reference, which MakeForScrollHeight skips.
    engine::Ref<TPrefab> MakeCell() {
        const TPrefab* original = prefab.Get();
        engine::GameObject* parent = container.Get() ? container->GetGameObject() : GetGameObject();
        if (!original) return {};
        engine::GameObject* copy = engine::GameObject::Instantiate(*original->GetGameObject(), parent);
        engine::Ref<TPrefab> cell(copy->GetComponent<TPrefab>());
        made.push_back(cell);
        return cell;
    }

    // Walks the items from the top, y being the bottom edge of each. With a container of 800, a
    // height of 1000 and no spacing or buffer, the items ending at 370 and 740 are skipped and
    // those ending at 1110, 1480 and 1850 are bound.
    void MakeForScrollHeight(float height) {
        prefabPool.ResetPool();
        const float buffer = GetOffscreenBuffer();
        float y = 0.0f;
        for (const T& item : data) {
            y += ITEM_HEIGHT;
            if (y >= height - buffer) {
                if (TPrefab* cell = prefabPool.GetObject().Get()) {
                    engine::GameObject* object = cell->GetGameObject();
                    if (!object->IsActiveInHierarchy()) object->SetActive(true);
                    cell->Bind(item);
                    if (engine::RectTransform* rect = cell->template GetComponent<engine::RectTransform>()) {
                        rect->SetHeight(ITEM_HEIGHT);
                        // The first item sits at 370 - 370 + 0 = 0 in an unscrolled list, and
                        // scrolling by 100 lifts it to 100.
                        rect->anchoredPosition = {0.0f, ITEM_HEIGHT - y + height};
                    }
                }
            }
            // Tested after binding, so the item that crosses the lower edge is still shown.
            if (y > containerHeight + height + buffer) break;
            y += GetCellSpacing();
        }
        // Cells not needed this time would still show their former items.
        prefabPool.RunOnPoolRemainder([](engine::Ref<TPrefab> cell) {
            if (TPrefab* live = cell.Get()) live->GetGameObject()->SetActive(false);
        });
        UpdateScrollForScrollHeight(height);
    }

    // The bar's share of the container matches the visible share of the content: 800 over 3200
    // gives 200. Over 16000 it would be 40, so the minimum holds it at 80.
    float GetScrollbarHeight() const {
        return containerHeight * std::clamp(containerHeight / contentHeight, MIN_SCROLLBAR_FRACTION, 1.0f);
    }

    void UpdateScrollForScrollHeight(float height) {
        engine::RectTransform* bar = scrollbar.Get();
        if (!bar) return;
        const float barHeight = GetScrollbarHeight();
        const float maximum = GetMaxScrollHeight();
        // A list that fits its container keeps the bar at the top instead of dividing by zero.
        const float fraction = maximum > 0.0f ? height / maximum : 0.0f;
        bar->SetHeight(barHeight);
        bar->anchoredPosition.y = -fraction * (containerHeight - barHeight);
    }

    bool IsOnScrollbar(glm::vec2 point) const {
        const engine::RectTransform* bar = scrollbar.Get();
        if (!bar) return false;
        const engine::Rect r = UIRectHelper::GetRect(*bar, false);
        return point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height;
    }

    // Stays at this value if no container is set.
    float containerHeight = 160.0f;
    float contentHeight = 0.0f;
    float scrollHeight = 0.0f;
    std::vector<T> data;
    // Gives empty references until Awake installs the real factory.
    ObjectPool<engine::Ref<TPrefab>> prefabPool{[] { return engine::Ref<TPrefab>(); }};
    std::vector<engine::Ref<TPrefab>> made;
    bool draggingScrollbar = false;
    bool draggingMainArea = false;
    // Where the pointer and the list stood when a drag began, for content drags as well as the
    // bar's.
    float dragScrollbarStartPos = 0.0f;
    float dragScrollbarStartScrollHeight = 0.0f;
    // Units per second, positive toward the end of the list.
    float scrollVelocity = 0.0f;
    float previousScrollHeight = 0.0f;
};
