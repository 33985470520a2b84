#include <gtest/gtest.h>

#include "Engine/physics/BoxCollider.h"
#include "UiFixture.h"

namespace {

using engine::EventSystem;

// The main camera at z = -10 looking along +z at the origin: the window's centre is the origin.
class WorldPointerTest : public uitest::UiFixture {
protected:
    WorldPointerTest() {
        engine::Camera& camera = engine::Camera::Main();
        saved = camera.GetPosition();
        camera.SetPosition({0, 0, -10});
        camera.SetRotation(glm::quat(1, 0, 0, 0));
    }
    ~WorldPointerTest() override { engine::Camera::Main().SetPosition(saved); }

    // A world canvas at depth z holding a 2x2 image about its centre.
    engine::GameObject* WorldPanel(const std::string& name, float z) {
        auto* rect = engine::RectTransform::Create(name, nullptr);
        rect->sizeDelta = {2, 2};
        rect->GetTransform().localPosition = {0, 0, z};
        rect->GetGameObject()->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
        rect->GetGameObject()->AddComponent<engine::Image>();
        return rect->GetGameObject();
    }

    const glm::vec2 centre{960, 540};
    glm::vec3 saved{0.0f};
};

TEST_F(WorldPointerTest, ScreenInterfaceThenTheNearestWorldCanvasThenColliders) {
    auto* box = engine::GameObject::Create("box");
    box->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(4.0f));
    EXPECT_EQ(EventSystem::Current().Raycast(centre).gameObject.Get(), box);
    EXPECT_FALSE(EventSystem::Current().Raycast(centre).isInterface);

    // World canvases come before colliders, the nearest first, whatever the order they were made in.
    auto* far = WorldPanel("far", 5);
    auto* near = WorldPanel("near", 1);
    const auto hit = EventSystem::Current().Raycast(centre);
    EXPECT_EQ(hit.gameObject.Get(), near);
    EXPECT_TRUE(hit.isInterface);
    EXPECT_NEAR(hit.distance, 11.0f, 1e-3f);
    near->SetActive(false);
    EXPECT_EQ(EventSystem::Current().Raycast(centre).gameObject.Get(), far);

    // A screen graphic covers them all.
    Box("hud", nullptr, 900, 500, 120, 80);
    EXPECT_EQ(EventSystem::Current().Raycast(centre).gameObject.Get()->GetName(), "hud");
}

TEST_F(WorldPointerTest, CollidersTakeClicksLikeInterface) {
    auto* box = engine::GameObject::Create("box");
    box->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(4.0f));
    box->AddComponent<uitest::Recorder>(&log, "box");
    Frame(centre, true);
    Frame(centre, false);
    EXPECT_EQ(log, (std::vector<std::string>{"box:Enter", "box:Down", "box:Up", "box:Click"}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject()) << "a collider is not interface";
}

}  // namespace
