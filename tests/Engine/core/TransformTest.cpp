/*
 * Checks two parts of the engine core: how a child transform's world values derive from its
 * parent's position, rotation and scale, and how layer names, numbers and bit masks map to each
 * other. The transform test keeps changing one parent and child pair, so every block of it depends
 * on the one before. An Application is alive before the first GameObject is created in both tests.
 */
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Application.h"
#include "Engine/core/Layers.h"

namespace {

using engine::Application;
using engine::GameObject;

void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    Application app;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = parent->CreateChild("child");
    auto& p = parent->GetTransform();
    auto& c = child->GetTransform();
    p.localPosition = {10.0f, 0.0f, 0.0f};
    p.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    p.localScale = glm::vec3(2.0f);
    c.localPosition = {1.0f, 0.0f, 0.0f};

    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned a quarter about z to (0, 2, 0),
    // then moved by the parent's 10 along x, giving (10, 2, 0).
    ExpectNear(c.GetPosition(), {10.0f, 2.0f, 0.0f});
    ExpectNear(c.InverseTransformPoint(c.GetPosition()), {0.0f, 0.0f, 0.0f});
    ExpectNear(c.Right(), {0.0f, 1.0f, 0.0f});
    ExpectNear(c.GetLossyScale(), glm::vec3(2.0f));

    c.SetPosition({10.0f, 4.0f, 0.0f});
    // Backwards through the parent: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned back it is (4,
    // 0, 0), and halved it is (2, 0, 0).
    ExpectNear(c.localPosition, {2.0f, 0.0f, 0.0f});

    // Detaching keeps the world values, so the local ones take them over, including the scale of
    // 2.
    child->SetParent(nullptr);
    ExpectNear(c.localPosition, {10.0f, 4.0f, 0.0f});
    ExpectNear(c.localScale, glm::vec3(2.0f));
    // Passing false keeps the local values instead, so the object moves in the world.
    child->SetParent(parent, false);
    ExpectNear(c.localPosition, {10.0f, 4.0f, 0.0f});
}

TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
    engine::Layers::SetName(8, "Props");
    EXPECT_EQ(engine::Layers::NameToLayer("Props"), 8);
    // An unknown name adds no bit to the mask and does not spoil the others.
    EXPECT_EQ(engine::Layers::GetMask({"Props", "UI", "Nope"}), (1u << 8) | (1u << 5));
    EXPECT_EQ(engine::Layers::LayerToName(40), "");
    EXPECT_THROW(engine::Layers::SetName(32, "x"), std::out_of_range);

    Application app;
    GameObject* object = GameObject::Create("o");
    EXPECT_THROW(object->SetLayer(-1), std::out_of_range);
    object->SetLayer(8);
    EXPECT_EQ(object->GetLayer(), 8);
}

}  // namespace
