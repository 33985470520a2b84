/*
 * Runs a virtual list through direct scroll calls and through simulated pointer frames, then reads
 * back the scroll height, the scrollbar and the cells left active. The fixture supplies a
 * 1000-high container and a 370-high template cell, so the expected positions follow from those
 * two numbers. Cells record the item they were bound to, which ties a pooled cell to a data index.
 * Each test sets data before it scrolls, since the limits come from the item count. Pointer tests
 * start with an unpressed frame or a press, and end the drag with an unpressed frame.
 */
#include "Source/ui/lib/dynamicscroll/DynamicScrollRect.h"

#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "Engine/ui/EventSystem.h"
#include "WidgetFixture.h"

namespace {

class NumberCell : public DynamicScrollCell<int> {
public:
    // A clone is a fresh cell and does not carry over bound, so it reads -1 until the list binds
    // it.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NumberCell>(); }
    void Bind(int data) override { bound = data; }
    // Items start at 0, so -1 marks a cell that was not bound yet.
    int bound = -1;
};

class NumberList : public DynamicScrollRect<int, NumberCell> {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NumberList>(); }
    // Both are read through the overrides below, so a test has to set them before the call that
    // lays out the cells.
    float buffer = 0.0f;
    float spacing = 0.0f;

protected:
    float GetOffscreenBuffer() override { return buffer; }
    float GetCellSpacing() override { return spacing; }
};

// A list over (100, 40)..(700, 1040) with its scrollbar along the right edge.
class DynamicScrollRectTest : public widgettest::WidgetFixture {
protected:
    DynamicScrollRectTest() {
        engine::RectTransform* area = Box("List", nullptr, 100, 40, 600, 1000);
        engine::GameObject* object = area->GetGameObject();
        // Inactive while the references are set, so the list first wakes with its container,
        // scrollbar and prefab present.
        object->SetActive(false);
        list = object->AddComponent<NumberList>();
        list->container = area;
        engine::RectTransform* bar = Box("Scrollbar", object, 580, 0, 20, 1000);
        // Anchored and pivoted at the top left, so y is 0 at the top of the list and grows
        // negative on the way down. The assertions on anchoredPosition.y rely on this.
        bar->anchorMin = bar->anchorMax = bar->pivot = glm::vec2(0.0f, 1.0f);
        bar->anchoredPosition = {580, 0};
        list->scrollbar = bar;
        engine::RectTransform* cell = Box("Cell", object, 0, 0, 560, 370);
        cell->anchorMin = cell->anchorMax = cell->pivot = glm::vec2(0.0f, 1.0f);
        cell->GetGameObject()->AddComponent<NumberCell>();
        // The template stays hidden so that it is not seen as an item itself; its height of 370 is
        // the item height in the sums below.
        cell->GetGameObject()->SetActive(false);
        list->prefab = cell->GetGameObject()->GetComponent<NumberCell>();
        object->SetActive(true);
    }

    static std::vector<int> Items(int count) {
        std::vector<int> items(static_cast<std::size_t>(count));
        std::iota(items.begin(), items.end(), 0);
        return items;
    }
    // The anchored y of each shown item.
    std::map<int, float> Shown() const {
        // Ordered by item, so the first and last keys are the ends of the bound range. Inactive
        // cells are skipped because a spare one still holds its former item.
        std::map<int, float> shown;
        for (NumberCell* cell : list->GetCells())
            if (cell->GetGameObject()->IsActiveSelf())
                shown[cell->bound] = cell->GetComponent<engine::RectTransform>()->anchoredPosition.y;
        return shown;
    }
    float BarHeight() const { return list->scrollbar->GetSize().y; }

    NumberList* list = nullptr;
};

TEST_F(DynamicScrollRectTest, BindsOnlyTheCellsOverTheVisibleArea) {
    list->SetData(Items(10));
    // The view covers 500 to 1500. Item 1 spans 370 to 740 and item 4 spans 1480 to 1850, so both
    // are cut by an edge and still need a cell. The y of an item is the scroll height less 370 per
    // item before it: 500 - 370 = 130.
    list->ScrollTo(500);
    const auto shown = Shown();
    EXPECT_EQ(shown.size(), 4u) << "items 1 to 4";
    EXPECT_EQ(shown.begin()->first, 1);
    EXPECT_EQ(shown.rbegin()->first, 4) << "the walk stops after the item that passes the bottom";
    EXPECT_FLOAT_EQ(shown.at(1), 130.0f);
    EXPECT_FLOAT_EQ(shown.at(2), -240.0f);
    EXPECT_EQ(list->GetCells().size(), 4u) << "cells are recycled, not made per item";

    // From 0 to 1000 only items 0 to 2 are needed, the last spanning 740 to 1110, which leaves one
    // of the four cells over.
    list->ScrollTo(0);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(list->GetCells().size(), 4u) << "the spare cell is hidden, never destroyed";
}

TEST_F(DynamicScrollRectTest, ShortAndLongContentClampTheScrollAndTheBar) {
    // Two items are 740 high, less than the container, so there is nothing to scroll and 300 is
    // clamped to 0.
    list->SetData(Items(2));
    EXPECT_EQ(list->GetMaxScrollHeight(), 0.0f);
    list->ScrollTo(300);
    EXPECT_EQ(list->GetScrollHeight(), 0.0f);
    EXPECT_FLOAT_EQ(BarHeight(), 1000.0f) << "as high as the container";
    EXPECT_EQ(list->scrollbar->anchoredPosition.y, 0.0f);
    EXPECT_TRUE(list->IsScrolledToBottom());

    list->SetData(Items(1000));
    list->ScrollToBottom();
    EXPECT_FLOAT_EQ(BarHeight(), 100.0f) << "never shorter than a tenth of the container";
    // A bar 100 high has 900 of travel in a container of 1000, so the bottom of the list puts it
    // at -900.
    EXPECT_FLOAT_EQ(list->scrollbar->anchoredPosition.y, -900.0f);
    EXPECT_TRUE(list->IsScrolledToBottom());

    list->SetData(Items(3));
    EXPECT_EQ(list->GetScrollHeight(), 370.0f * 1000 - 1000) << "fewer items keep the old height until the next scroll";
    // Scrolling by nothing still applies the clamp: three items are 1110 high, which leaves 110 to
    // scroll.
    list->ScrollBy(0);
    EXPECT_EQ(list->GetScrollHeight(), 110.0f);
}

TEST_F(DynamicScrollRectTest, SpacingAndBufferWidenTheWalk) {
    list->spacing = 30;
    list->buffer = 400;
    list->SetData(Items(10));
    EXPECT_EQ(list->GetContentHeight(), 370.0f * 10 + 30 * 9);
    // Items now start 400 apart. Without the buffer the view at 700 would begin with item 1, which
    // spans 400 to 770; the buffer moves the edge up to 300, where item 0 still reaches to 370.
    // Item 2 lies at 700 - 800 = -100.
    list->ScrollTo(700);
    const auto shown = Shown();
    EXPECT_EQ(shown.begin()->first, 0) << "the item above is kept bound within the buffer";
    EXPECT_FLOAT_EQ(shown.at(2), 370.0f - (3 * 370 + 2 * 30) + 700);
}

TEST_F(DynamicScrollRectTest, TheWheelScrolls48AStep) {
    list->SetData(Items(10));
    float reported = -1;
    list->OnScrollHeightChanged.Subscribe([&](float height, float total) {
        reported = height;
        EXPECT_EQ(total, 3700.0f);
    });
    // Sent straight to the event system because the wheel delta is needed. A delta of -2 moves
    // down the list by 2 * 48 = 96.
    engine::EventSystem::Current().Process({{400, 500}, false, {0, -2}}, 1.0f);
    EXPECT_EQ(list->GetScrollHeight(), 96.0f);
    EXPECT_EQ(reported, 96.0f);
}

TEST_F(DynamicScrollRectTest, ADraggedListFollowsThePointerThenGlidesToRest) {
    list->SetData(Items(20));
    Frame({400, 400}, false);
    Frame({400, 400}, true);
    // The pointer travels 200 in steps of 20, but the first step goes into starting the drag, so
    // the content moves 180.
    for (int i = 1; i <= 10; ++i) Frame({400, 400.0f + 20.0f * static_cast<float>(i)}, true);
    EXPECT_NEAR(list->GetScrollHeight(), 200.0f - 20.0f, 1e-3f) << "the content follows the pointer past the threshold";
    const float velocity = list->GetScrollVelocity();
    EXPECT_GT(velocity, 100.0f);
    Frame({400, 600}, false);
    const float released = list->GetScrollHeight();
    // The wait follows from a slowdown of 2000 per second: a speed of 1000 needs 0.5 s, and 0.05 s
    // is added as a margin.
    Seconds(std::fabs(velocity) / 2000.0f + 0.05f, {400, 600}, false);
    EXPECT_GT(list->GetScrollHeight(), released) << "it glides on";
    EXPECT_LE(std::fabs(list->GetScrollVelocity()), 0.1f) << "and stops within |v| / 2000 s";
    const float rest = list->GetScrollHeight();
    Seconds(0.2f, {400, 600}, false);
    EXPECT_EQ(list->GetScrollHeight(), rest);
}

TEST_F(DynamicScrollRectTest, AFrameOfNoLengthMeasuresNoSpeed) {
    list->SetData(Items(20));
    Frame({400, 400}, true);
    Frame({400, 450}, true);
    Frame({400, 470}, true);
    engine::Input::SetPointerPosition({400, 490});
    // The pointer moved 20 in a frame of length zero, where distance over time would not be
    // finite. The release after it hands the speed to the glide, which would carry a bad value
    // into the scroll height.
    app.RunFrame(0.0f);
    EXPECT_TRUE(std::isfinite(list->GetScrollVelocity()));
    Frame({400, 490}, false);
    Seconds(1.0f, {400, 490}, false);
    EXPECT_TRUE(std::isfinite(list->GetScrollHeight()));
}

TEST_F(DynamicScrollRectTest, DraggingTheScrollbarMovesThroughTheWholeList) {
    list->SetData(Items(10));
    // Lies on the bar, which covers x 680 to 700 and hangs from y 1040 while the list is at its
    // top.
    const glm::vec2 onBar{690, 1000};
    Frame(onBar, false);
    Frame(onBar, true);
    Frame(onBar - glm::vec2(0, 30), true);
    Frame(onBar - glm::vec2(0, 100), true);
    // The travel counts from where the drag began, 30 pixels down.
    const float want = 70.0f / (1000.0f - BarHeight()) * 2700.0f;
    // Bar travel maps onto scroll range in proportion: 70 pixels out of the container height less
    // the bar, times the 3700 - 1000 = 2700 that can be scrolled.
    EXPECT_NEAR(list->GetScrollHeight(), want, 0.5f);
    Frame(onBar - glm::vec2(0, 100), false);
    Seconds(0.3f, onBar, false);
    EXPECT_NEAR(list->GetScrollHeight(), want, 0.5f) << "no glide after the bar";
}

}  // namespace
