#include <gtest/gtest.h>

#include "Engine/ui/RectMask.h"
#include "Engine/ui/ScrollRect.h"
#include "UiFixture.h"

namespace {

using engine::ScrollRect;

// A 200x200 viewport at (100, 100) over a 200x1000 column whose top starts at the viewport's top.
class ScrollRectTest : public uitest::UiFixture {
protected:
    ScrollRectTest() {
        view = Box("view", nullptr, 100, 100, 200, 200);
        view->GetGameObject()->AddComponent<engine::RectMask>();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        content = engine::RectTransform::Create("content", view->GetGameObject());
        content->anchorMin = content->anchorMax = content->pivot = glm::vec2(0.0f, 1.0f);
        content->sizeDelta = {200, 1000};
        scroll->content = content;
        scroll->horizontal = false;
    }

    void Settle(float seconds) {
        for (float t = 0; t < seconds; t += 0.016f) scroll->Step(0.016f);
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
    Frame({200, 200}, true);
    for (int i = 1; i <= 10; ++i) {
        Frame({200, 200.0f + 20.0f * i}, true);
        scroll->Step(0.016f);
    }
    EXPECT_TRUE(scroll->IsDragging());
    // The content follows the pointer from where the drag started (past the threshold, at 220).
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 180.0f);
    Frame({200, 400}, false);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_GT(scroll->velocity.y, 100.0f);
    Settle(0.5f);
    const float coasted = content->anchoredPosition.y;
    EXPECT_GT(coasted, 250.0f);
    Settle(10.0f);
    EXPECT_EQ(scroll->velocity, glm::vec2(0.0f));
    EXPECT_LE(content->anchoredPosition.y, 800.0f + 0.5f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastItsEndAndSpringsBack) {
    Frame({200, 200}, true);
    Frame({200, 190}, true);
    Frame({200, 110}, true);  // pulls the top of the content down into the view by 80
    const float stretched = content->anchoredPosition.y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -80.0f) << "the pull meets resistance";
    Frame({200, 110}, false);
    Settle(2.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    struct Case {
        float wheel;
        float want;
    };
    // A notch down scrolls 40 further; up past the top stops at 0; far down stops at 800.
    const Case cases[] = {{-1, 40}, {-1, 80}, {3, 0}, {-100, 800}};
    for (const Case& c : cases) {
        Frame({200, 200}, false, {0, c.wheel});
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.want) << c.wheel;
    }
    EXPECT_FLOAT_EQ(scroll->GetNormalizedPosition().y, 0.0f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

TEST_F(ScrollRectTest, TheViewportClipsItsContentForThePointer) {
    auto* row = Box("row", content->GetGameObject(), 0, -250, 200, 50);  // just below the viewport
    row->anchorMin = row->anchorMax = glm::vec2(0.0f, 1.0f);
    row->GetGameObject()->AddComponent<uitest::Recorder>(&log, "row");
    Frame({150, 75}, false);
    EXPECT_TRUE(log.empty());
    content->anchoredPosition.y = 100;  // scrolled up so the row shows inside the view
    Frame({150, 175}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"row:Enter"}));
}

}  // namespace
