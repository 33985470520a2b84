/*
 * Checks the static registry that asks each registered drawable to add itself to a draw list. The
 * first test changes the registry in the middle of a walk; the second follows a mesh renderer as
 * it joins and leaves with its enabled state and its object's active state.
 */
#include "Engine/render/DrawRegistry.h"

#include <gtest/gtest.h>

#include <functional>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/MeshRenderer.h"

namespace engine::render {
namespace {

// Counts its draws and then runs onDraw, which lets a test change the registry from inside the
// walk.
struct Recorder : IDrawable {
    std::function<void()> onDraw;
    int draws = 0;
    void Draw(DrawList&) override {
        ++draws;
        if (onDraw) onDraw();
    }
};

TEST(DrawRegistry, SkipsDrawablesRemovedDuringTheWalkAndDefersAddedOnes) {
    Recorder first, second, late;
    DrawRegistry::Add(&first);
    DrawRegistry::Add(&second);
    DrawRegistry::Add(&first);  // a second add changes nothing
    // Runs during first's turn: second is removed before its own turn comes and must be skipped,
    // while late has to wait for the next walk. First and late then make the count of 2.
    first.onDraw = [&] {
        DrawRegistry::Remove(&second);
        DrawRegistry::Add(&late);
    };
    DrawList list;
    DrawRegistry::DrawAll(list);
    EXPECT_EQ(first.draws, 1);
    EXPECT_EQ(second.draws, 0);
    EXPECT_EQ(late.draws, 0);
    EXPECT_EQ(DrawRegistry::Count(), 2u);

    first.onDraw = nullptr;
    DrawRegistry::DrawAll(list);
    EXPECT_EQ(late.draws, 1);
    // The registry is static and holds pointers to these local objects, so they must be taken out
    // before they go out of scope.
    DrawRegistry::Remove(&first);
    DrawRegistry::Remove(&late);
    EXPECT_EQ(DrawRegistry::Count(), 0u);
}

TEST(MeshRenderer, DrawsWhileEnabledAtItsObjectsPlace) {
    Application app;
    GameObject* card = GameObject::Create("Card");
    card->GetTransform().localPosition = {3, 4, 5};
    auto material = std::make_shared<Material>("Card");
    auto* renderer = card->AddComponent<MeshRenderer>(material, 7, 2);

    DrawList list;
    DrawRegistry::DrawAll(list);
    ASSERT_EQ(list.Opaque().size(), 1u);
    EXPECT_EQ(list.Opaque()[0].mesh, 7u);
    EXPECT_EQ(list.Opaque()[0].texture, 2u);
    EXPECT_EQ(list.Opaque()[0].material, material.get());
    // glm matrices are stored by column, and column 3 holds the translation.
    EXPECT_EQ(glm::vec3(list.Opaque()[0].model[3]), glm::vec3(3, 4, 5));

    list.Clear();
    renderer->SetEnabled(false);
    DrawRegistry::DrawAll(list);
    EXPECT_TRUE(list.Opaque().empty());

    // Enabled again, so the inactive object alone explains the empty list. The count of 0 shows
    // that the renderer has left the registry, not that it is skipped during the walk.
    renderer->SetEnabled(true);
    card->SetActive(false);
    DrawRegistry::DrawAll(list);
    EXPECT_TRUE(list.Opaque().empty());
    EXPECT_EQ(DrawRegistry::Count(), 0u);
}

}  // namespace
}  // namespace engine::render
