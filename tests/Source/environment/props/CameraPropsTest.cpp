#include "Source/environment/props/ObjectCameraAnchorHelper.h"
#include "Source/environment/props/ObjectZoomHelper.h"

#include <gtest/gtest.h>

#include "tests/Source/environment/props/PropTestScene.h"

namespace {

class CameraPropsTest : public testing::Test {
protected:
    CameraPropsTest() {
        engine::GameObject* object = engine::GameObject::Create("rig");
        rig = object->AddComponent<CameraMover>();
        rig->worldBounds = {-200, -200, 400, 400};
        rig->SetPositionAndZoomLevel({40.0f, 20.0f, 0.0f}, -400.0f);
        engine::GameObject* prop = engine::GameObject::Create("prop");
        zoom = prop->AddComponent<ObjectZoomHelper>();
        zoom->cameraMover = rig;
        zoom->zoomLevel = -120.0f;
        zoom->zoomedCamPosition = prop->CreateChild("view");
        zoom->zoomedCamPosition->GetTransform().localPosition = {-60.0f, 10.0f, 5.0f};
    }

    PropTestScene scene;
    CameraMover* rig = nullptr;
    ObjectZoomHelper* zoom = nullptr;
};

TEST_F(CameraPropsTest, ZoomTapsGoToTheViewAndBack) {
    zoom->OnInteract({});
    EXPECT_EQ(rig->GetZoomLevel(), -120.0f);
    EXPECT_EQ(rig->GetTransform().GetPosition(), glm::vec3(-60.0f, 10.0f, 0.0f)) << "the rig keeps its own z";
    zoom->OnInteract({});
    EXPECT_EQ(rig->GetZoomLevel(), -400.0f);
    EXPECT_EQ(rig->GetTransform().GetPosition(), glm::vec3(40.0f, 20.0f, 0.0f));
}

TEST_F(CameraPropsTest, UnfocusingANeverFocusedViewGoesToTheOriginAtItsDefaultZoom) {
    zoom->SetFocused(false);
    EXPECT_EQ(rig->GetZoomLevel(), -300.0f);
    EXPECT_EQ(rig->GetTransform().GetPosition(), glm::vec3(0.0f));
}

TEST_F(CameraPropsTest, AnchorTapsLockAndUnlockTheRig) {
    auto* anchor = engine::GameObject::Create("stand")->AddComponent<ObjectCameraAnchorHelper>();
    anchor->cameraMover = rig;
    anchor->anchor = engine::GameObject::Create("anchor");
    anchor->OnInteract({});
    EXPECT_TRUE(rig->IsLocked());
    anchor->OnInteract({});
    EXPECT_FALSE(rig->IsLocked());
}

TEST(ObjectZoomHelper, ComparesZoomsWithinFloatPrecision) {
    EXPECT_TRUE(ObjectZoomHelper::Approximately(-120.0f, -120.00001f));
    EXPECT_FALSE(ObjectZoomHelper::Approximately(-120.0f, -120.001f));
    EXPECT_TRUE(ObjectZoomHelper::Approximately(0.0f, 0.0f));
}

}  // namespace
