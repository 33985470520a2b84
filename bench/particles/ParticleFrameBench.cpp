/*
 * Times the stepping of five particle systems and the building of their billboards at three total
 * loads. Emission happens before the timed loop and the particles are set up to outlast it, so the
 * work per iteration stays steady. Each system's quads pass through one shared vector into one
 * draw list, which is emptied at the start of each frame.
 */
#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/particles/ParticleSystemRenderer.h"
#include "Engine/render/DrawList.h"

namespace {

// One frame of a busy payout: live particles split over a few systems (falling sparks, coins flying
// to the jar), each simulated and turned into billboards.
void BM_ParticleFrame(benchmark::State& state) {
    engine::Application app;
    const auto liveParticles = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t SYSTEMS = 5;
    engine::GameObject* jar = engine::GameObject::Create("jar");
    jar->GetTransform().localPosition = {30, 0, 0};
    std::vector<engine::ParticleSystem*> systems;
    for (std::size_t i = 0; i < SYSTEMS; ++i) {
        engine::GameObject* object = engine::GameObject::Create("particles");
        auto* system = object->AddComponent<engine::ParticleSystem>();
        // Seeds 1 to 5 make the systems differ from each other but repeat from run to run.
        system->Seed(static_cast<std::uint32_t>(i + 1));
        // Cycles through shape numbers 0 to 3, so the fifth system uses shape 0 again.
        system->shape = static_cast<engine::ParticleSystem::Shape>(i % 4);
        system->startSpeed = {1.0f, 4.0f};
        system->startSize = {0.2f, 0.6f};
        // At 1/60 s per step a particle would need about 60 million steps to expire.
        system->startLifetime = 1e6f;
        system->gravity = {0, -9.8f, 0};
        // The cap is the whole load, five times what each system emits, so it does not cut the
        // emission short.
        system->maxParticles = liveParticles;
        // Flyers never arrive: the jar is out of reach in the time measured.
        if (i % 2 == 1) {
            system->flyTarget = jar;
            system->flySpeed = 1e-3f;
            system->arrivalDistance = 0.0f;
        }
        // An argument of 500 gives 100 particles per system, and 8000 gives 1600.
        system->Emit(liveParticles / SYSTEMS, {static_cast<float>(i), 0, 0});
        object->AddComponent<engine::ParticleSystemRenderer>();
        systems.push_back(system);
    }
    engine::render::DrawList list;
    std::vector<engine::render::Billboard> quads;
    for (auto _ : state) {
        list.Clear();
        for (engine::ParticleSystem* system : systems) {
            system->Simulate(1.0f / 60.0f);
            engine::ParticleSystemRenderer::BuildBillboards(*system, 1.0f, quads);
            list.AddBillboards(engine::render::WHITE_TEXTURE, engine::render::BlendMode::Alpha, quads);
        }
        benchmark::DoNotOptimize(list.Billboards().data());
    }
    // The list is cleared each frame, so this is the count of the last frame and not a running
    // sum.
    state.counters["particles"] = static_cast<double>(list.Billboards().size());
}
BENCHMARK(BM_ParticleFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
