/*
 * Drives particle emission, motion, death and callbacks against known timings. Every test builds
 * an Application before it creates an object, then sets the system's fields before emitting.
 * Nearly all particle ageing here goes through explicit Simulate steps, so lifetimes can be
 * compared with exact sums; the last test leaves it to the frame loop instead. Random shapes are
 * seeded, and deaths are observed through onParticleDeath.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

ParticleSystem* MakeSystem() { return GameObject::Create("particles")->AddComponent<ParticleSystem>(); }

TEST(ParticleSystem, LimitDropsExcessAndAgeKillsInEmissionOrder) {
    engine::Application app;
    ParticleSystem* system = MakeSystem();
    system->maxParticles = 4;
    // Lifetimes are drawn between 0.5 and 1.5 s. The first step stops at 0.49 s, before any can
    // end, and the second reaches 1.59 s, after all must have ended.
    system->startLifetime = {0.5f, 1.5f};
    std::vector<float> deaths;
    system->onParticleDeath = [&](const ParticleSystem::Particle& p) { deaths.push_back(p.customData.x); };

    EXPECT_EQ(system->Emit(3, {0, 0, 0}, {1, 0, 0, 0}), 3u);
    // Emit returns how many particles it really made: with 3 alive and a limit of 4, only 1 of the
    // 3 requested fits.
    EXPECT_EQ(system->Emit(3, {0, 0, 0}, {2, 0, 0, 0}), 1u) << "only one place left";
    EXPECT_EQ(system->ParticleCount(), 4u);

    system->Simulate(0.49f);
    EXPECT_EQ(system->ParticleCount(), 4u) << "no lifetime is below 0.5";
    system->Simulate(1.1f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    // All four die within one step although their random lifetimes differ, so the callback order
    // follows emission and not the moment of expiry. The tags 1 and 2 come from the customData
    // given to each Emit.
    EXPECT_EQ(deaths, (std::vector<float>{1, 1, 1, 2})) << "oldest first, each with its own data";

    system->Emit(2, {0, 0, 0});
    // The callback is still installed here, so an empty list shows that Clear does not call it.
    deaths.clear();
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_TRUE(deaths.empty()) << "clearing is not dying";
}

TEST(ParticleSystem, GravityAndStartSpeedMoveParticles) {
    engine::Application app;
    ParticleSystem* system = MakeSystem();
    system->startLifetime = 10.0f;
    system->startSpeed = 2.0f;
    system->shapeAxis = {1, 0, 0};
    system->gravity = {0, -10, 0};
    system->Emit(1, {0, 5, 0});
    // Ten steps make one second, so x reaches 2 * 1 = 2. Exact motion would end at y = 0; updating
    // velocity before position falls 10 * 0.01 * (1 + ... + 10) = 5.5 units and ends at -0.5,
    // inside the bounds below. Moving position first would end at +0.5 and fail.
    for (int i = 0; i < 10; ++i) system->Simulate(0.1f);
    const auto& p = system->GetParticles()[0];
    EXPECT_NEAR(p.position.x, 2.0f, 1e-4f);
    EXPECT_LT(p.position.y, 0.0f) << "fell about five units in a second";
    EXPECT_GT(p.position.y, -1.0f);
}

TEST(ParticleSystem, ShapesKeepParticlesInsideTheirBounds) {
    engine::Application app;
    struct Case { ParticleSystem::Shape shape; const char* name; };
    const Case cases[] = {{ParticleSystem::Shape::Sphere, "sphere"},
                          {ParticleSystem::Shape::Cone, "cone"},
                          {ParticleSystem::Shape::Box, "box"}};
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem();
        system->shape = c.shape;
        system->shapeRadius = 2.0f;
        system->shapeBoxSize = {2, 4, 6};
        system->shapeAngle = 30.0f;
        system->startSpeed = 1.0f;
        system->maxParticles = 500;
        // A fixed seed makes the 500 draws repeatable, so the spread check at the end cannot fail
        // by chance.
        system->Seed(7);
        system->Emit(500, {10, 0, 0});
        float widest = 0;
        for (const auto& p : system->GetParticles()) {
            const glm::vec3 offset = p.position - glm::vec3(10, 0, 0);
            widest = std::max(widest, glm::length(offset));
            if (c.shape == ParticleSystem::Shape::Box) {
                // The box is centred on the emission point, so each limit is half its size: 2 / 2
                // = 1 in x and 6 / 2 = 3 in z.
                EXPECT_LE(std::fabs(offset.x), 1.0f) << c.name;
                EXPECT_LE(std::fabs(offset.z), 3.0f) << c.name;
            } else {
                EXPECT_LE(glm::length(offset), 2.0f + 1e-5f) << c.name;
            }
            if (c.shape == ParticleSystem::Shape::Cone) {
                // shapeAngle is measured from the axis to the cone's side. Within 30 degrees of
                // up, the dot product of the unit vectors is at least cos 30, about 0.866. The
                // test sets no axis, so it relies on the default pointing up.
                EXPECT_GE(glm::dot(glm::normalize(p.velocity), glm::vec3(0, 1, 0)),
                          std::cos(glm::radians(30.0f)) - 1e-5f);
            }
            // Very close to the centre the offset is too short to give a dependable direction, so
            // those particles are skipped.
            if (c.shape == ParticleSystem::Shape::Sphere && glm::length(offset) > 0.1f) {
                EXPECT_GT(glm::dot(p.velocity, offset), 0.0f) << "thrown outward";
            }
        }
        EXPECT_GT(widest, 1.0f) << c.name << ": particles spread out, not all at the centre";
    }
}

TEST(ParticleSystem, FlyersDieOnArrivalNotOfAge) {
    engine::Application app;
    GameObject* jar = GameObject::Create("jar");
    jar->GetTransform().localPosition = {10, 0, 0};
    ParticleSystem* system = MakeSystem();
    system->startLifetime = 0.2f;
    system->flyTarget = jar;
    system->flyDelay = 0.1f;
    // Ten units at 20 units per second take 0.5 s, plus the 0.1 s delay, so arrival is expected
    // near 0.6 s, three times the lifetime.
    system->flySpeed = 20.0f;
    int arrived = 0;
    system->onParticleDeath = [&](const ParticleSystem::Particle& p) {
        ++arrived;
        EXPECT_LT(glm::length(p.position - glm::vec3(10, 0, 0)), 1.5f) << "died near the jar";
    };
    system->Emit(5, {0, 0, 0});
    float elapsed = 0;
    // The 5 s cap ends the loop if a particle never arrives; the arrival count then fails instead
    // of the test hanging.
    while (system->ParticleCount() > 0 && elapsed < 5.0f) {
        system->Simulate(1.0f / 60.0f);
        elapsed += 1.0f / 60.0f;
    }
    EXPECT_EQ(arrived, 5);
    EXPECT_GT(elapsed, 0.5f) << "outlived the 0.2 s lifetime on the way";
    EXPECT_LT(elapsed, 1.5f);
}

TEST(ParticleSystem, FlyersWhoseTargetIsGoneFallBackToTheirLifetime) {
    engine::Application app;
    GameObject* jar = GameObject::Create("jar");
    ParticleSystem* system = MakeSystem();
    system->startLifetime = 0.5f;
    system->flyTarget = jar;
    // The long delay keeps both particles waiting to fly when the target disappears.
    system->flyDelay = 10.0f;
    system->Emit(2, {0, 0, 0});
    jar->Destroy();
    // The frame lets the destruction of the jar take effect before the particles are stepped
    // again.
    app.RunFrame(0.1f);
    system->Simulate(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0u);
}

TEST(ParticleSystem, DeathCallbackMayEmitAndBadTimeStepsAreIgnored) {
    engine::Application app;
    ParticleSystem* system = MakeSystem();
    system->startLifetime = 1.0f;
    int deaths = 0;
    system->onParticleDeath = [&](const ParticleSystem::Particle&) {
        // Only the first death emits, so two deaths leave exactly one new particle. It must not be
        // aged by the step that is still running, or that 1 s step would end its 1 s life too.
        if (++deaths == 1) system->Emit(1, {0, 0, 0});
    };
    system->Emit(2, {0, 0, 0});
    system->Simulate(NAN);
    // If -5 were added to the ages, or NaN stored in them, the 1 s step below could no longer kill
    // both particles.
    system->Simulate(-5.0f);
    EXPECT_EQ(system->ParticleCount(), 2u);
    system->Simulate(1.0f);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(system->ParticleCount(), 1u) << "the replacement emitted during the callback";
}

TEST(ParticleSystem, UpdateAdvancesWithTheFrameClock) {
    engine::Application app;
    ParticleSystem* system = MakeSystem();
    system->startLifetime = 0.25f;
    system->Emit(3, {0, 0, 0});
    app.RunFrame(0.1f);
    app.RunFrame(0.1f);
    EXPECT_EQ(system->ParticleCount(), 3u);
    // The total goes from 0.2 s to 0.3 s and passes the 0.25 s lifetime. This holds only if the
    // very first frame counts too.
    app.RunFrame(0.1f);
    EXPECT_EQ(system->ParticleCount(), 0u);
}

}  // namespace
