/*
 * Tests how live particles become billboards in a draw list. The renderer enters the DrawRegistry
 * when it is added, reads the ParticleSystem on the same object, and adds one batch when DrawAll
 * runs. The tests use a fresh list for every draw, so nothing is left over from an earlier one.
 */
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/particles/ParticleSystemRenderer.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemRenderer;
using engine::render::DrawList;
using engine::render::DrawRegistry;

TEST(ParticleSystemRenderer, DrawsOneBatchOfTheLiveParticlesFadingOverTheirLife) {
    engine::Application app;
    GameObject* object = GameObject::Create("sparks");
    auto* system = object->AddComponent<ParticleSystem>();
    system->startLifetime = 2.0f;
    system->startSize = 0.5f;
    // Both factors are zero, so size and alpha fall in a straight line to nothing at the end of
    // life, which makes the expected values easy to work out.
    system->endSizeFactor = 0.0f;
    system->endAlphaFactor = 0.0f;
    auto* renderer = object->AddComponent<ParticleSystemRenderer>();
    renderer->texture = 7;
    renderer->blend = engine::render::BlendMode::Additive;

    DrawList empty;
    DrawRegistry::DrawAll(empty);
    EXPECT_TRUE(empty.BillboardBatches().empty()) << "nothing alive, nothing drawn";

    system->Emit(3, {1, 2, 3});
    // After 0.5 s of a 2 s life the age is 0.25. The size is 0.5 * (1 - 0.25) = 0.375 and the
    // alpha 1 - 0.25 = 0.75.
    system->Simulate(0.5f);
    DrawList list;
    DrawRegistry::DrawAll(list);
    ASSERT_EQ(list.BillboardBatches().size(), 1u);
    EXPECT_EQ(list.BillboardBatches()[0].count, 3u);
    EXPECT_EQ(list.BillboardBatches()[0].texture, 7u);
    EXPECT_EQ(list.BillboardBatches()[0].blend, engine::render::BlendMode::Additive);
    const auto& quad = list.Billboards()[0];
    EXPECT_EQ(quad.position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(quad.size, 0.375f) << "a quarter through its life, a quarter smaller";
    EXPECT_FLOAT_EQ(quad.color.a, 0.75f);

    // The particles are still alive here, so an empty list shows that disabling the renderer alone
    // stops the drawing.
    renderer->SetEnabled(false);
    DrawList hidden;
    DrawRegistry::DrawAll(hidden);
    EXPECT_TRUE(hidden.Billboards().empty());
}

TEST(ParticleSystemRenderer, LeavesTheRegistryWhenItsObjectIsDestroyed) {
    engine::Application app;
    // The registry is shared by the process, so the test compares with the count at the start and
    // not with zero.
    const std::size_t before = DrawRegistry::Count();
    GameObject* object = GameObject::Create("sparks");
    object->AddComponent<ParticleSystem>()->Emit(1, {0, 0, 0});
    object->AddComponent<ParticleSystemRenderer>();
    EXPECT_EQ(DrawRegistry::Count(), before + 1);
    object->Destroy();
    // The count is read after a frame has run, which gives the destruction time to be carried out.
    app.RunFrame(0.016f);
    EXPECT_EQ(DrawRegistry::Count(), before);
}

}  // namespace
