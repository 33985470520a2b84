#include "Source/environment/props/EnvironmentInteractionHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/GameObject.h"
#include "Engine/core/Layers.h"
#include "Engine/physics/BoxCollider.h"
#include "tests/Source/environment/props/PropTestScene.h"

namespace {

// A prop that writes down what the handler tells it.
class RecordingProp : public Interactable {
public:
    std::vector<std::string>* log = nullptr;
    void OnInteract(const glm::vec3&) override { log->push_back(GetName() + " tap"); }
    void OnHoverEnter() override { log->push_back(GetName() + " enter"); }
    void OnHoverExit() override { log->push_back(GetName() + " exit"); }
    void OnInteractionUp() override { log->push_back(GetName() + " up"); }
    void OnInteractionDown(const glm::vec3&) override { log->push_back(GetName() + " down"); }
};

class InteractionTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Layers::SetName(8, "Jester Collider");
        engine::Layers::SetName(9, "Coin Collider");
        engine::GameObject::Create("handler")->AddComponent<EnvironmentInteractionHandler>();
        AddProp("A", {-20.0f, 10.0f, 0.0f});
        AddProp("B", {20.0f, 10.0f, 0.0f});
    }
    void AddProp(const std::string& name, const glm::vec3& at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().localPosition = at;
        object->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(8.0f));
        object->AddComponent<RecordingProp>()->log = &log;
    }
    // Moves the pointer over a world point of the board and runs a frame with a button change.
    void Frame(const glm::vec3& over, int button = 0) {
        const glm::vec3 screen = engine::Camera::Main().WorldToScreenPoint(over);
        engine::Input::BeginFrame();
        engine::Input::SetPointerPosition({screen.x, screen.y});
        if (button > 0) engine::Input::SetMouseButton(0, true);
        if (button < 0) engine::Input::SetMouseButton(0, false);
        scene.app.RunFrame(PropTestScene::FRAME);
    }

    PropTestScene scene;
    std::vector<std::string> log;
    const glm::vec3 a{-20.0f, 10.0f, 0.0f}, b{20.0f, 10.0f, 0.0f};
};

TEST_F(InteractionTest, PressAndReleaseOnOnePropTaps) {
    Frame(a);
    Frame(a, +1);
    Frame(a, -1);
    Frame(b);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A down", "A up", "A tap", "A exit", "B enter"}));
}

TEST_F(InteractionTest, ReleaseElsewhereOrAfterPanningDoesNotTap) {
    Frame(a, +1);
    Frame(b, -1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A down", "A exit", "B enter", "A up"}));

    log.clear();
    Frame(b, +1);
    engine::Camera::Main().SetPosition(engine::Camera::Main().GetPosition() + glm::vec3(0.23f, 0.0f, 0.0f));
    Frame(b, -1);
    EXPECT_EQ(log, (std::vector<std::string>{"B down", "B up"})) << "a pan of 0.23 units is a drag, not a tap";
}

TEST_F(InteractionTest, RaysPassThroughTheJesterAndTheCoins) {
    for (const char* layer : {"Jester Collider", "Coin Collider"}) {
        engine::GameObject* cover = engine::GameObject::Create(layer);
        cover->SetLayer(engine::Layers::NameToLayer(layer));
        cover->GetTransform().localPosition = a + glm::vec3(0.0f, 0.0f, -20.0f);
        cover->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(10.0f));
    }
    Frame(a, +1);
    Frame(a, -1);
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A down", "A up", "A tap"}));
    EXPECT_EQ(EnvironmentInteractionHandler::PropLayerMask(), ~((1u << 8) | (1u << 9)));
}

TEST(InteractionLayerMask, AnUnnamedLayerLeavesOutLayer31) {
    PropTestScene scene;
    for (int layer = 8; layer < 32; ++layer) engine::Layers::SetName(layer, "");
    engine::Layers::SetName(9, "Coin Collider");
    EXPECT_EQ(EnvironmentInteractionHandler::PropLayerMask(), ~((1u << 31) | (1u << 9)));
}

}  // namespace
