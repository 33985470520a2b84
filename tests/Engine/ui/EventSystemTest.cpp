/*
 * Plays pointer input frame by frame over boxes on a canvas and checks which objects receive which
 * events, and in what order. Frame takes a position in window pixels, whether the button is down
 * and an optional scroll amount. Recorder components write entries such as "box:Enter" to the
 * fixture's log, which is compared as a whole, so an extra event fails a test as surely as a
 * missing one. Presses, drags and clicks come from the difference between successive frames, so
 * the order of the Frame calls is part of each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/ui/Button.h"
#include "Engine/ui/CanvasGroup.h"
#include "UiFixture.h"

namespace {

using engine::EventSystem;
using Log = std::vector<std::string>;

class EventSystemTest : public uitest::UiFixture {};

TEST_F(EventSystemTest, ClickRunsEnterDownUpClickThenExit) {
    auto* box = Box("box", nullptr, 100, 100, 200, 100);
    box->GetGameObject()->AddComponent<uitest::Recorder>(&log, "box");
    // The box covers 100 to 300 across and 100 to 200 up, so the pointer starts outside it and the
    // enter belongs to the next frame.
    Frame({50, 50}, false);
    Frame({150, 150}, false);
    Frame({150, 150}, true);
    // The two pixels moved between press and release stay below the drag threshold, so this still
    // counts as a click.
    Frame({152, 150}, false);
    Frame({500, 500}, false);
    EXPECT_EQ(log, (Log{"box:Enter", "box:Down", "box:Up", "box:Click", "box:Exit"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdCancelsTheClick) {
    auto* box = Box("box", nullptr, 0, 0, 400, 400);
    box->GetGameObject()->AddComponent<uitest::Recorder>(&log, "box");
    Frame({100, 100}, false);
    Frame({100, 100}, true);
    Frame({108, 100}, true);  // within 10 reference pixels: still a press
    EXPECT_EQ(log, (Log{"box:Enter", "box:Down"}));
    // Now 15 from the press and past the threshold: the drag begins and its first Drag event comes
    // in the same frame. The release then brings Up and EndDrag but no Click.
    Frame({115, 100}, true);
    Frame({130, 100}, true);
    Frame({130, 100}, false);
    EXPECT_EQ(log, (Log{"box:Enter", "box:Down", "box:BeginDrag", "box:Drag", "box:Drag", "box:Up", "box:EndDrag"}));
}

TEST_F(EventSystemTest, TheDragThresholdScalesWithTheWindow) {
    engine::Camera::Main().SetPixelSize(960, 540);
    auto* box = Box("box", nullptr, 0, 0, 400, 400);
    box->GetGameObject()->AddComponent<uitest::Recorder>(&log, "box");
    // The button is already down in the first frame, so Enter and Down both come from it.
    Frame({50, 50}, true);
    Frame({56, 50}, true);  // 6 window pixels are 12 reference pixels at half size
    EXPECT_EQ(log, (Log{"box:Enter", "box:Down", "box:BeginDrag", "box:Drag"}));
    engine::Camera::Main().SetPixelSize(1920, 1080);
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
    auto* a = Box("a", nullptr, 0, 0, 100, 100);
    auto* b = Box("b", nullptr, 200, 0, 100, 100);
    a->GetGameObject()->AddComponent<uitest::Recorder>(&log, "a");
    b->GetGameObject()->AddComponent<uitest::Recorder>(&log, "b");
    Frame({50, 50}, true);
    // Drops the enter and press on "a", leaving only what the release causes.
    log.clear();
    Frame({250, 50}, false);
    // The release goes to the object that was pressed, although the pointer has moved on to "b".
    // Neither object gets a click.
    EXPECT_EQ(log, (Log{"a:Exit", "b:Enter", "a:Up"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    auto* outer = Box("outer", nullptr, 0, 0, 500, 500);
    auto* middle = Box("middle", outer->GetGameObject(), 0, 0, 300, 300);
    auto* inner = Box("inner", middle->GetGameObject(), 0, 0, 100, 100);
    auto* button = middle->GetGameObject()->AddComponent<engine::Button>();
    outer->GetGameObject()->AddComponent<uitest::Recorder>(&log, "outer");
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });

    // The pointer hits "inner", which handles nothing, so the press travels up to the button on
    // "middle" and stops there.
    Frame({50, 50}, true);
    Frame({50, 50}, false);
    EXPECT_EQ(clicks, 1);
    // The outer object sees the enter (it is hovered too) but not the click the button took.
    EXPECT_EQ(log, (Log{"outer:Enter"}));
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::Current().GetPointerData().pointerCurrentRaycast.gameObject.Get(), inner->GetGameObject());
}

TEST_F(EventSystemTest, TheFrontMostGraphicTakesThePointer) {
    auto* back = Box("back", nullptr, 0, 0, 200, 200);
    auto* front = Box("front", nullptr, 50, 50, 200, 200);
    back->GetGameObject()->AddComponent<uitest::Recorder>(&log, "back");
    front->GetGameObject()->AddComponent<uitest::Recorder>(&log, "front");
    Frame({100, 100}, false);
    // The front box starts at 50, so at 25 only the back one lies under the pointer.
    Frame({25, 25}, false);
    EXPECT_EQ(log, (Log{"front:Enter", "front:Exit", "back:Enter"}));

    // A canvas of higher order covers this one, wherever its graphics lie in the hierarchy.
    log.clear();
    auto* overlayObject = engine::RectTransform::Create("Overlay", nullptr)->GetGameObject();
    // At (30, 30) the cover lies over the back box. It belongs to a separate root canvas, so the
    // sorting order decides, not the place among siblings.
    overlayObject->AddComponent<engine::Canvas>()->sortingOrder = 5;
    Box("cover", overlayObject, 0, 0, 100, 100)->GetGameObject()->AddComponent<uitest::Recorder>(&log, "cover");
    Frame({30, 30}, false);
    EXPECT_EQ(log, (Log{"back:Exit", "cover:Enter"}));
}

TEST_F(EventSystemTest, CanvasGroupsAndRaycastTargetsLetThePointerThrough) {
    auto* back = Box("back", nullptr, 0, 0, 200, 200);
    auto* front = Box("front", nullptr, 0, 0, 200, 200);
    back->GetGameObject()->AddComponent<uitest::Recorder>(&log, "back");
    front->GetGameObject()->AddComponent<uitest::Recorder>(&log, "front");
    auto* group = front->GetGameObject()->AddComponent<engine::CanvasGroup>();

    group->blocksRaycasts = false;
    Frame({100, 100}, false);
    group->blocksRaycasts = true;
    front->GetGameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    // The front box is passed over again, now for its image's own flag, so the pointer stays on
    // "back" and nothing is logged for this frame.
    Frame({101, 100}, false);
    front->GetGameObject()->GetComponent<engine::Image>()->raycastTarget = true;
    Frame({102, 100}, false);
    EXPECT_EQ(log, (Log{"back:Enter", "back:Exit", "front:Enter"}));
}

TEST_F(EventSystemTest, AButtonInANonInteractableGroupTakesNoClick) {
    auto* rect = Box("button", nullptr, 0, 0, 200, 200);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    // The group sits on the canvas object, above the button, so this also checks that the setting
    // reaches down to descendants.
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    group->interactable = false;
    Frame({10, 10}, true);
    Frame({10, 10}, false);
    group->interactable = true;
    Frame({10, 10}, true);
    Frame({10, 10}, false);
    // Only the second press and release count; the pair made while the group was off leaves
    // nothing behind.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverInterfaceFollowsThePointerAfterAClick) {
    auto* rect = Box("button", nullptr, 0, 0, 200, 200);
    rect->GetGameObject()->AddComponent<engine::Button>();
    Frame({10, 10}, true);
    Frame({10, 10}, false);
    EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
    // No graphic lies at this point. The earlier click on the button must not keep the pointer
    // counted as over the interface.
    Frame({1000, 800}, false);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandler) {
    auto* outer = Box("outer", nullptr, 0, 0, 500, 500);
    Box("inner", outer->GetGameObject(), 0, 0, 100, 100);
    outer->GetGameObject()->AddComponent<uitest::Recorder>(&log, "outer");
    // "inner" is hit first but has no scroll handler, so the event climbs to "outer". The delta is
    // passed on unchanged.
    Frame({50, 50}, false, {0, -1});
    EXPECT_EQ(log, (Log{"outer:Enter", "outer:Scroll"}));
    EXPECT_EQ(EventSystem::Current().GetPointerData().scrollDelta, glm::vec2(0, -1));
}

TEST_F(EventSystemTest, AQuickSecondPressOnTheSameObjectCountsTwo) {
    Box("box", nullptr, 0, 0, 100, 100)->GetGameObject()->AddComponent<engine::Button>();
    Frame({10, 10}, true);
    Frame({10, 10}, false);
    Frame({10, 10}, true);
    EXPECT_EQ(EventSystem::Current().GetPointerData().clickCount, 2);
    Frame({10, 10}, false);
    // A full second between presses is too long for a double click, so the count starts again at
    // 1.
    time += 1.0f;
    Frame({10, 10}, true);
    EXPECT_EQ(EventSystem::Current().GetPointerData().clickCount, 1);
}

TEST_F(EventSystemTest, AnObjectDestroyedWhilePressedIsForgotten) {
    auto* box = Box("box", nullptr, 0, 0, 100, 100);
    box->GetGameObject()->AddComponent<uitest::Recorder>(&log, "box");
    Frame({10, 10}, true);
    // The object goes away while the button is still held, and the application runs a frame before
    // the next input.
    box->GetGameObject()->Destroy();
    app.RunFrame(0.016f);
    // A live box would get Drag, Up and EndDrag from this move of 40 and the release after it. The
    // log must hold only what came before the destruction.
    Frame({50, 10}, true);
    Frame({50, 10}, false);
    EXPECT_EQ(log, (Log{"box:Enter", "box:Down"}));
}

}  // namespace
