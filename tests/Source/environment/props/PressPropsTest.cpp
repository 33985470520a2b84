#include "Source/environment/props/TappableObject.h"
#include "Source/environment/props/WiredEventInteractable.h"

#include <gtest/gtest.h>

#include "tests/Source/environment/props/PropTestScene.h"

namespace {

TEST(TappableObject, SpawnsItsEffectsAtThePressAndClearsThemAfterTheirTime) {
    PropTestScene scene;
    engine::GameObject* prefab = engine::GameObject::Create("sparkle");
    prefab->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("drum");
    auto* drum = object->AddComponent<TappableObject>();
    drum->vfx = {VfxData{prefab, {0.0f, 1.0f, 0.0f}, 0.5f}};
    drum->OnInteractionDown({3.0f, 4.0f, 0.0f});
    ASSERT_EQ(object->GetChildCount(), 1u);
    EXPECT_EQ(object->GetChild(0)->GetTransform().GetPosition(), glm::vec3(3.0f, 5.0f, 0.0f));
    scene.Run(20);
    EXPECT_EQ(object->GetChildCount(), 1u);
    scene.Run(20);
    EXPECT_EQ(object->GetChildCount(), 0u) << "gone after its half second";
}

TEST(WiredEventInteractable, SpringsWithHoverAndPressAndRaisesItsEventOnATap) {
    PropTestScene scene;
    auto* prop = engine::GameObject::Create("sign")->AddComponent<WiredEventInteractable>();
    int raised = 0;
    prop->onInteracted.Subscribe([&] { ++raised; });
    scene.Run(1);
    prop->OnHoverEnter();
    scene.Run(60);
    EXPECT_NEAR(prop->GetTransform().localScale.x, prop->hoverScale, 1e-3f);
    prop->OnInteractionDown({});
    scene.Run(60);
    EXPECT_NEAR(prop->GetTransform().localScale.x, prop->clickScale, 1e-3f);
    prop->OnHoverExit();
    prop->OnInteractionUp();
    scene.Run(60);
    EXPECT_NEAR(prop->GetTransform().localScale.x, prop->defaultScale, 1e-3f) << "released after the pointer left";
    prop->OnInteract({});
    EXPECT_EQ(raised, 1);
}

}  // namespace
