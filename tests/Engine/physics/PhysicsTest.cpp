/*
 * Checks ray and sphere casts against box, sphere and mesh colliders. Shared cases run once per
 * collider kind through a parameterised fixture, and separate tests cover rounded corners, turned
 * boxes, sorting, layer masks, enabling, removal and invalid queries. Colliders register globally
 * as they are added, so queries need no scene argument, and each test owns an Application whose
 * end clears them. Most scenes put a target on the z axis and look along +z from the origin.
 */
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Layers.h"
#include "Engine/physics/BoxCollider.h"
#include "Engine/physics/MeshCollider.h"
#include "Engine/physics/Physics.h"
#include "Engine/physics/SphereCollider.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::MeshCollider;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;

constexpr float NEAR = 1e-4f;

// A unit quad in the local x-y plane, two triangles.
MeshCollider* AddQuad(GameObject* object) {
    // The triangles share the diagonal from corner 0 to corner 2, which runs through the quad's
    // centre. A ray along the axis therefore meets both at their common edge, and must neither
    // slip through nor report two hits.
    return object->AddComponent<MeshCollider>(
        std::vector<glm::vec3>{{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}},
        std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

GameObject* Place(const char* name, const glm::vec3& position) {
    GameObject* object = GameObject::Create(name);
    // The object has no parent, so its local position is also its world position.
    object->GetTransform().localPosition = position;
    return object;
}

// Each kind of collider, one unit wide at z = 10, looked at from the origin along +z.
class ColliderKinds : public ::testing::TestWithParam<std::string> {
protected:
    // The unit box and the unit sphere both reach 0.5 from the centre at z = 10, so both are first
    // met at 9.5.
    void SetUp() override {
        GameObject* object = Place("target", {0.0f, 0.0f, 10.0f});
        if (GetParam() == "box") object->AddComponent<BoxCollider>();
        if (GetParam() == "sphere") object->AddComponent<SphereCollider>();
        if (GetParam() == "mesh") AddQuad(object);
        // The quad is flat: its near face is its only face.
        nearFace = GetParam() == "mesh" ? 10.0f : 9.5f;
    }

    engine::Application app;
    float nearFace = 0;
};

TEST_P(ColliderKinds, RayHitsTheNearFaceFacingBack) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, nearFace, NEAR);
    EXPECT_NEAR(hit.point.z, nearFace, NEAR);
    // The normal points back at the ray's origin. The quad's winding gives +z, so for the mesh the
    // normal has to be turned towards the side that was hit.
    EXPECT_NEAR(hit.normal.z, -1.0f, NEAR);
    EXPECT_EQ(hit.collider->GetGameObject()->GetName(), "target");
}

TEST_P(ColliderKinds, RayMissesBesideBehindAndBeyondTheMaximumDistance) {
    RaycastHit hit;
    // The target ends at x = 0.5, so a ray at 0.8 passes it.
    EXPECT_FALSE(Physics::Raycast(Ray{{0.8f, 0, 0}, {0, 0, 1}}, hit)) << "beside";
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, -1}}, hit)) << "behind";
    // The limits lie 0.1 on either side of the face, which shows that the maximum distance is
    // measured to the surface and not to the object's centre.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, nearFace - 0.1f)) << "too short";
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, nearFace + 0.1f));
}

TEST_P(ColliderKinds, SphereCastTouchesWhatTheRayPassesBy) {
    const Ray beside{{0.8f, 0, 0}, {0, 0, 1}};
    EXPECT_TRUE(Physics::RaycastAll(beside).empty());
    // The gap beside the target is 0.8 - 0.5 = 0.3. A radius of 0.5 bridges it, and the 0.25 used
    // below does not.
    const auto hits = Physics::SphereCastAll(beside, 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GT(hits[0].distance, 0.0f);
    // The exact distance differs between the kinds, so only a range that fits all three is
    // required.
    EXPECT_LT(hits[0].distance, 10.5f);
    EXPECT_TRUE(Physics::SphereCastAll(beside, 0.25f).empty()) << "too thin to reach";
}

TEST_P(ColliderKinds, SphereCastStartingInsideHitsAtZero) {
    // At z = 9.8 the sphere already overlaps all three: the centre is inside the box and the round
    // target, and 0.2 from the flat quad, which is less than the radius of 0.3. The distance is
    // exactly zero, not negative.
    const auto hits = Physics::SphereCastAll(Ray{{0, 0, 9.8f}, {0, 0, 1}}, 0.3f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].distance, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderKinds, ::testing::Values("box", "sphere", "mesh"));

TEST(Physics, SphereCastAgainstAFaceStopsOneRadiusShort) {
    engine::Application app;
    Place("box", {0, 0, 10})->AddComponent<BoxCollider>();
    const auto hits = Physics::SphereCastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    // The distance is how far the sphere's centre travels: the face at 9.5 less the radius of 0.5
    // is 9.0.
    EXPECT_NEAR(hits[0].distance, 9.0f, NEAR);
    EXPECT_NEAR(hits[0].point.z, 9.5f, NEAR) << "the point is on the surface, not at the sphere's centre";
}

TEST(Physics, SphereCastGrazesABoxEdgeOnItsRoundedCorner) {
    engine::Application app;
    Place("box", {0, 0, 10})->AddComponent<BoxCollider>();
    // Passing diagonally off the corner edge: inside the grown slabs' bounding box, outside the
    // rounded volume.
    EXPECT_TRUE(Physics::SphereCastAll(Ray{{0.9f, 0.9f, 0}, {0, 0, 1}}, 0.5f).empty());
    // The box corner is at (0.5, 0.5). From 0.8 the offset is 0.3 on both axes, about 0.42 away
    // and within the radius of 0.5. From 0.9 it is 0.4 on both, about 0.57 away, so that cast
    // misses.
    EXPECT_EQ(Physics::SphereCastAll(Ray{{0.8f, 0.8f, 0}, {0, 0, 1}}, 0.5f).size(), 1u);
}

TEST(Physics, RaycastOriginInsideASolidDoesNotHitIt) {
    engine::Application app;
    Place("box", {0, 0, 0})->AddComponent<BoxCollider>();
    Place("sphere", {0, 0, 0})->AddComponent<SphereCollider>();
    // A ray that starts inside a solid does not report the far wall on its way out. A sphere cast
    // from inside behaves differently and hits at zero.
    EXPECT_TRUE(Physics::RaycastAll(Ray{{0, 0, 0}, {1, 0, 0}}).empty());
}

TEST(Physics, BoxTurnsAndScalesWithItsObject) {
    engine::Application app;
    GameObject* object = Place("box", {0, 0, 10});
    // A scale of 4 makes the unit box reach 2 units to either side along its own x axis.
    object->GetTransform().localScale = {4.0f, 1.0f, 1.0f};
    object->GetTransform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    object->AddComponent<BoxCollider>();
    RaycastHit hit;
    // Turned a quarter about y, the long x axis now lies along z: the near face is 2 units in.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, NEAR);
    EXPECT_NEAR(hit.normal.z, -1.0f, NEAR);
    // After the turn the box reaches only 0.5 along world x, so a ray at 0.6 misses. If the
    // rotation were ignored, the half width of 2 would be hit.
    EXPECT_FALSE(Physics::Raycast(Ray{{0.6f, 0, 0}, {0, 0, 1}}, hit));
}

TEST(Physics, RaycastAllIsSortedAndMasksFilterByLayerName) {
    engine::Application app;
    engine::Layers::SetName(8, "Jester Collider");
    engine::Layers::SetName(9, "Coin Collider");
    // The objects are created out of order, so the sorted result cannot come from the order of
    // registration.
    Place("far", {0, 0, 20})->AddComponent<SphereCollider>();
    Place("near", {0, 0, 5})->AddComponent<BoxCollider>();
    GameObject* jester = Place("jester", {0, 0, 10});
    jester->SetLayer(8);
    jester->AddComponent<SphereCollider>();
    GameObject* coin = Place("coin", {0, 0, 15});
    coin->SetLayer(9);
    AddQuad(coin);

    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // directions need not be unit
    const auto names = [](const std::vector<RaycastHit>& hits) {
        std::string joined;
        for (const RaycastHit& hit : hits) joined += hit.collider->GetGameObject()->GetName() + " ";
        return joined;
    };
    EXPECT_EQ(names(Physics::RaycastAll(ray)), "near jester coin far ");
    // The direction has length 2, yet the distance is in world units: the jester's surface is at
    // 10 - 0.5 = 9.5, where an unscaled ray parameter would give 4.75.
    EXPECT_NEAR(Physics::RaycastAll(ray)[1].distance, 9.5f, NEAR);
    // Inverting the mask selects every layer except these two, which leaves the objects on the
    // default layer.
    const unsigned propRay = ~engine::Layers::GetMask({"Jester Collider", "Coin Collider"});
    EXPECT_EQ(names(Physics::RaycastAll(ray, Physics::INFINITE_DISTANCE, propRay)), "near far ");
    // The positional arguments are the radius, then the maximum distance, then the mask. The
    // jester is met at about 9.4, within the limit of 12.
    EXPECT_EQ(names(Physics::SphereCastAll(ray, 0.1f, 12.0f, engine::Layers::GetMask({"Jester Collider"}))),
              "jester ");
}

TEST(Physics, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    engine::Application app;
    GameObject* object = Place("box", {0, 0, 10});
    auto* box = object->AddComponent<BoxCollider>();
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    // The component's own switch and the object's active state are tested one at a time, as either
    // alone must take the collider out of queries.
    box->SetEnabled(false);
    EXPECT_TRUE(Physics::RaycastAll(ray).empty());
    box->SetEnabled(true);
    object->SetActive(false);
    EXPECT_TRUE(Physics::RaycastAll(ray).empty());
    object->SetActive(true);
    // The same collider takes part again without being added a second time.
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

TEST(Physics, CollidersLeaveWithTheirSceneOrObject) {
    {
        engine::Application app;
        Place("box", {0, 0, 10})->AddComponent<BoxCollider>();
        GameObject* gone = Place("gone", {0, 0, 5});
        gone->AddComponent<SphereCollider>();
        EXPECT_EQ(Physics::ColliderCount(), 2u);
        gone->Destroy();
        // The count is read after a frame, once the destroyed object has been removed; the other
        // collider stays.
        app.RunFrame(0.02f);
        EXPECT_EQ(Physics::ColliderCount(), 1u);
    }
    // The collider registry outlives the Application, so the end of the scene has to empty it. A
    // collider left behind would be hit by queries in later tests.
    EXPECT_EQ(Physics::ColliderCount(), 0u);
    EXPECT_TRUE(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}).empty());
}

TEST(Physics, DegenerateQueriesFindNothing) {
    engine::Application app;
    Place("box", {0, 0, 10})->AddComponent<BoxCollider>();
    // A direction of zero length cannot be normalised, so the query has to end without hits before
    // it divides by the length.
    const Ray nowhere{{0, 0, 0}, {0, 0, 0}};
    const Ray notANumber{{0, 0, 0}, {0, NAN, 1}};
    EXPECT_TRUE(Physics::RaycastAll(nowhere).empty());
    EXPECT_TRUE(Physics::RaycastAll(notANumber).empty());
    // An infinite radius would otherwise touch everything, so it is refused like the other values
    // that are not finite.
    EXPECT_TRUE(Physics::SphereCastAll(Ray{{0, 0, 0}, {0, 0, 1}}, INFINITY).empty());
}

TEST(Physics, ScreenCentreRayOfTheMainCameraHitsWhatItLooksAt) {
    engine::Application app;
    engine::Camera& camera = engine::Camera::Main();
    // The main camera is reached through a static call, so position, rotation and pixel size are
    // all set here and not assumed from defaults.
    camera.SetPosition({0, 0, 0});
    // glm takes w first, so this is the identity rotation, with which the camera looks along +z at
    // the box.
    camera.SetRotation(glm::quat(1, 0, 0, 0));
    camera.SetPixelSize(1280, 720);
    Place("box", {0, 0, 10})->AddComponent<BoxCollider>();
    RaycastHit hit;
    // (640, 360) is half of 1280 by 720, so the ray runs straight ahead. From the corner pixel it
    // leaves at an angle and passes the box.
    EXPECT_TRUE(Physics::Raycast(camera.ScreenPointToRay({640, 360, 0}), hit));
    EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay({0, 0, 0}), hit));
}

}  // namespace
