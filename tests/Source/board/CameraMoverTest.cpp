/*
 * Tests the camera rig's zoom, drag, inertia, bounds and locking by playing pointer and wheel
 * input frame by frame through an Application. The rig moves the shared main camera, and its zoom
 * level is the camera's z: negative, and closer to zero when nearer. Player input works only with
 * the ZoomAndDrag upgrade, which tests add through Own. After most movements, GetRectOnPlane gives
 * the visible part of the board, which is compared with worldBounds.
 */
#include "Source/environment/CameraMover.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Transform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrade.h"

namespace {

// One 60th of a second, so the loops of 60 and 120 frames below last one and two seconds.
constexpr float FRAME = 1.0f / 60;

class CameraMoverTest : public testing::Test {
protected:
    // The camera is fully set up before the rig is created, because the rig's starting zoom is
    // checked against this 1600x900 view.
    CameraMoverTest()
    {
        GlobalDataStore::ds = DataStore();
        engine::Input::Reset();
        engine::Camera& camera = engine::Camera::Main();
        camera.SetFieldOfView(30);
        camera.SetGateAspect(0);
        camera.SetPixelSize(1600, 900);
        camera.SetRotation(glm::quat(1, 0, 0, 0));
        rig = engine::GameObject::Create("rig")->AddComponent<CameraMover>();
    }
    // The main camera, the store and the input state are shared and outlive the fixture. The gate
    // aspect and pixel size are put back because the narrow screen test changes them.
    ~CameraMoverTest() override
    {
        engine::Camera::Main().SetGateAspect(0);
        engine::Camera::Main().SetPixelSize(1600, 900);
        GlobalDataStore::ds = DataStore();
        engine::Input::Reset();
    }

    void Own() { GlobalDataStore::ds.globalUpgrades.AddUpgrade(UpgradeKey::ZoomAndDrag, 1); }
    // One frame with the pointer at a screen point, pressed or not.
    void Frame(glm::vec2 pointer, bool pressed, float scroll = 0)
    {
        // Input is filled in between BeginFrame and RunFrame, so that the rig's update sees the
        // pointer, button and wheel of this very frame.
        engine::Input::BeginFrame();
        engine::Input::SetPointerPosition(pointer);
        engine::Input::SetMouseButton(0, pressed);
        if (scroll != 0) engine::Input::AddScroll({0, scroll});
        app.RunFrame(FRAME);
    }
    // The visible board stays inside the bounds.
    void ExpectInBounds(const char* step)
    {
        const engine::Rect view = rig->GetRectOnPlane(rig->GetTransform().GetPosition(), rig->GetZoomLevel(),
                                                      engine::Camera::Main().GetAspect());
        const engine::Rect& b = rig->worldBounds;
        // The bounds may be touched exactly, as when fully zoomed out, so a small tolerance
        // absorbs float rounding.
        EXPECT_GE(view.x, b.x - 1e-3f) << step;
        EXPECT_GE(view.y, b.y - 1e-3f) << step;
        EXPECT_LE(view.x + view.width, b.x + b.width + 1e-3f) << step;
        EXPECT_LE(view.y + view.height, b.y + b.height + 1e-3f) << step;
    }

    engine::Application app;
    CameraMover* rig = nullptr;
};

TEST_F(CameraMoverTest, StartsCentredAndZoomedOutToSpanTheBounds)
{
    const engine::Rect view =
        rig->GetRectOnPlane(rig->GetTransform().GetPosition(), rig->GetZoomLevel(), engine::Camera::Main().GetAspect());
    EXPECT_NEAR(view.width, 100, 1e-3f) << "the view exactly spans the bounds' width";
    EXPECT_NEAR(rig->GetTransform().GetPosition().x, 0, 1e-4f);
    EXPECT_EQ(engine::Camera::Main().GetPosition().z, rig->GetZoomLevel());
    ExpectInBounds("start");
}

TEST_F(CameraMoverTest, NothingMovesBeforeTheUpgradeButSetPositionStillWorks)
{
    const glm::vec3 start = rig->GetTransform().GetPosition();
    const float zoom = rig->GetZoomLevel();
    // A press, a drag and a wheel turn are all tried without the upgrade. Position and zoom are
    // then compared exactly, so even a tiny drift fails.
    Frame({800, 450}, true);
    Frame({600, 300}, true);
    Frame({600, 300}, false, 3);
    EXPECT_EQ(rig->GetTransform().GetPosition(), start);
    EXPECT_EQ(rig->GetZoomLevel(), zoom);

    // SetPositionAndZoomLevel does not need the upgrade but still keeps the limits: the requested
    // -2 becomes -8. The x of 20 is kept, since the bounds run from -50 to 50 across.
    rig->SetPositionAndZoomLevel({20, 10, 0}, -2);
    EXPECT_EQ(rig->GetZoomLevel(), -8) << "never nearer than the closest zoom";
    EXPECT_NEAR(rig->GetTransform().GetPosition().x, 20, 1e-4f);
}

TEST_F(CameraMoverTest, ZoomKeepsTheBoardPointUnderThePointerAndPanCoastsToAStopInBounds)
{
    Own();
    // The pointer is away from the screen centre (800, 450), so zooming alone would shift the
    // board point under it; the rig has to move as well to hold it in place.
    const glm::vec2 pointer(1000, 600);
    const glm::vec3 under = rig->ScreenToWorldOnPlaneZ(pointer);
    Frame(pointer, false, 5);
    EXPECT_GT(rig->GetZoomLevel(), -1000.0f + 1) << "wheel up brings the camera nearer";
    EXPECT_LT(glm::distance(rig->ScreenToWorldOnPlaneZ(pointer), under), 1e-2f);
    ExpectInBounds("zoom");

    // A quick drag to the left, then let go: the rig coasts on and comes to rest.
    Frame({800, 450}, true);
    // Five steps of 40 pixels take the pointer from 800 to 600, where the next frame releases it.
    // The release keeps the same position, so the speed left over comes from the drag itself.
    for (int i = 1; i <= 5; ++i) Frame({800 - 40.0f * i, 450}, true);
    ASSERT_TRUE(rig->IsDragging());
    Frame({600, 450}, false);
    EXPECT_FALSE(rig->IsDragging());
    EXPECT_GT(rig->GetScrollVelocity().x, 0) << "dragging the board left moves the view right";
    const float released = rig->GetTransform().GetPosition().x;
    // Coasting gets at most 120 frames and ends early at a speed of exactly zero. The limit keeps
    // the test from hanging if the rig never stops; the check after the loop then fails instead.
    for (int i = 0; i < 120 && rig->GetScrollVelocity() != glm::vec2(0); ++i) {
        Frame({600, 450}, false);
        ExpectInBounds("coast");
    }
    EXPECT_EQ(rig->GetScrollVelocity(), glm::vec2(0)) << "inertia runs out";
    EXPECT_GT(rig->GetTransform().GetPosition().x, released);

    for (int i = 0; i < 30; ++i) Frame({800, 450}, false, -50);
    ExpectInBounds("zoomed out past the bounds");
}

TEST_F(CameraMoverTest, AZeroLengthFrameDuringADragKeepsTheSpeedFinite)
{
    Own();
    Frame({800, 450}, true);
    Frame({700, 450}, true);
    // Frame() runs with a fixed time step, so this frame is put together by hand to pass zero. The
    // pointer moves 50 pixels in no time, and a plain distance divided by time would give an
    // infinite speed that inertia then carries into the position.
    engine::Input::BeginFrame();
    engine::Input::SetPointerPosition({650, 450});
    engine::Input::SetMouseButton(0, true);
    app.RunFrame(0.0f);
    EXPECT_TRUE(std::isfinite(rig->GetScrollVelocity().x));
    Frame({650, 450}, false);
    for (int i = 0; i < 60; ++i) Frame({650, 450}, false);
    EXPECT_TRUE(std::isfinite(rig->GetTransform().GetPosition().x));
    ExpectInBounds("after a zero frame");
}

// On a screen narrower than the camera's gate the view shows more above and below, but pan and zoom
// stop where they stop on a screen of the gate: its part of the view stays inside the bounds.
TEST_F(CameraMoverTest, ANarrowScreenPansAndZoomsAsTheGateDoes)
{
    Own();
    // Bounds of the stage's shape: a 16:9 view zoomed out spans their width with a little height to spare.
    rig->worldBounds = {-100, -60, 200, 120};
    engine::Camera& camera = engine::Camera::Main();
    // The bounds were replaced after the rig had started, so its zoom has to be worked out again
    // before it is stored as the reference.
    rig->HandleResolutionChange(camera.GetAspect());
    const float gateZoom = rig->GetZoomLevel();
    camera.SetGateAspect(16.0f / 9.0f);
    camera.SetPixelSize(1200, 900);
    rig->HandleResolutionChange(camera.GetAspect());
    EXPECT_FLOAT_EQ(rig->GetZoomLevel(), gateZoom) << "the same zoom as on the gate's screen";
    // The part of the view a screen of the gate's aspect would show. At 4:3 the full view is 200 /
    // (4/3) = 150 high, more than the bounds' 120, so ExpectInBounds cannot be used here.
    const auto gatePart = [&] {
        return rig->GetRectOnPlane(rig->GetTransform().GetPosition(), rig->GetZoomLevel(), camera.GetGateAspect());
    };
    const engine::Rect visible =
        rig->GetRectOnPlane(rig->GetTransform().GetPosition(), rig->GetZoomLevel(), camera.GetAspect());
    EXPECT_NEAR(visible.width, 200, 1e-3f) << "as wide as the bounds, as on the gate's screen";
    EXPECT_GT(visible.height, gatePart().height + 10);

    const auto expectGateInBounds = [&](const char* step) {
        const engine::Rect view = gatePart();
        const engine::Rect& b = rig->worldBounds;
        EXPECT_GE(view.x, b.x - 1e-3f) << step;
        EXPECT_GE(view.y, b.y - 1e-3f) << step;
        EXPECT_LE(view.x + view.width, b.x + b.width + 1e-3f) << step;
        EXPECT_LE(view.y + view.height, b.y + b.height + 1e-3f) << step;
    };
    // Zooming in comes first: fully zoomed out, the view is as wide as the bounds and leaves no
    // room to pan sideways.
    Frame({600, 450}, false, 20);
    EXPECT_GT(rig->GetZoomLevel(), gateZoom + 1) << "wheel up still zooms in";
    Frame({600, 450}, true);
    // Ten steps of (80, -60) end at (1400, -150), outside the 1200x900 screen, so the drag is long
    // enough to push the view into a corner.
    for (int i = 1; i <= 10; ++i) Frame({600 + 80.0f * i, 450 - 60.0f * i}, true);
    Frame({1400, -150}, false);
    for (int i = 0; i < 60; ++i) Frame({600, 450}, false);
    expectGateInBounds("panned to a corner");
    for (int i = 0; i < 30; ++i) Frame({600, 450}, false, -50);
    EXPECT_FLOAT_EQ(rig->GetZoomLevel(), gateZoom) << "zooming out stops at the gate's widest view";
    expectGateInBounds("zoomed out");
}

TEST_F(CameraMoverTest, LockingTwiceAndUnlockReturnsTheCameraToWhereItWas)
{
    // The upgrade is owned here so that the wheel turn below is refused because of the lock and
    // not because input is disabled.
    Own();
    const glm::vec3 before = engine::Camera::Main().GetPosition();
    engine::GameObject* anchor = engine::GameObject::Create("anchor");
    anchor->GetTransform().SetPosition({5, 6, -7});
    engine::GameObject* other = engine::GameObject::Create("other");
    other->GetTransform().SetPosition({-5, -6, -9});
    rig->SetLockedToTransform(anchor->GetTransform());
    // The second lock is ignored while the first holds: the camera stays at the first anchor, and
    // a single Unlock brings it back to where it was before either call.
    rig->SetLockedToTransform(other->GetTransform());
    EXPECT_EQ(engine::Camera::Main().GetPosition(), glm::vec3(5, 6, -7));
    Frame({800, 450}, false, 5);
    rig->SetZoomLevel(-20);
    EXPECT_EQ(engine::Camera::Main().GetPosition(), glm::vec3(5, 6, -7)) << "a locked rig refuses zoom";
    rig->Unlock();
    EXPECT_EQ(engine::Camera::Main().GetPosition(), before);
}

}  // namespace
