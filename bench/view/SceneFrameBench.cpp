// The carnival scene with every prop and the jester figure, on the null device.
//
// SceneFrame times one whole frame: the props spinning, blowing and springing on their own at the
// top automatic speed, the interaction handler's pointer ray (the pointer wandering, seeded), the
// jester following it, and the draw list built and sorted. JesterHitsWithEffects lands 200 hits in
// one frame on the jester as the headless benchmark does, now with its plushie, flash, hit
// animation and figure in the scene.
#include <random>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/RenderDevice.h"
#include "Source/VfxManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/CarnivalProps.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/ui/goals/CarnivalSceneSetup.h"
#include "Source/upgrades/Upgrade.h"

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr int HITS_PER_FRAME = 200;

struct CarnivalScene {
    CarnivalScene() {
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.globalUpgrades.upgrades[UpgradeKey::ObjectPayout] = 10;
        GlobalDataStore::ds.globalUpgrades.upgrades[UpgradeKey::ObjectAutoSpeed] = 20;
        app.GetSceneManager().RegisterScene("Bench", [](engine::Scene& scene) {
            scene.CreateObject("VfxManager")->AddComponent<VfxManager>();
            CarnivalSceneSetup::Build(scene);
            CarnivalStage::Build(scene);
            CarnivalProps::Build(scene);
        });
        app.GetSceneManager().LoadScene("Bench");
        engine::Camera::Main().SetPixelSize(WIDTH, HEIGHT);
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~CarnivalScene() {
        engine::Input::Reset();
        GlobalDataStore::ds = DataStore();
    }
    void Frame() {
        engine::Input::BeginFrame();
        engine::Input::SetPointerPosition({x(random), y(random)});
        app.RunFrame(FRAME);
        drawer.Draw(engine::render::RenderDevice::Current(), engine::Camera::Main(), WIDTH, HEIGHT);
    }

    engine::Application app;
    engine::render::FrameDrawer drawer;
    std::mt19937 random{20261227};
    std::uniform_real_distribution<float> x{0.0f, static_cast<float>(WIDTH)}, y{0.0f, static_cast<float>(HEIGHT)};
};

void SceneFrame(benchmark::State& state) {
    CarnivalScene scene;
    for (auto _ : state) scene.Frame();
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

void JesterHitsWithEffects(benchmark::State& state) {
    CarnivalScene scene;
    JokerCharacterManager* jester = nullptr;
    for (engine::GameObject* root : scene.app.GetSceneManager().GetActiveScene()->GetRootGameObjects())
        if ((jester = root->GetComponentInChildren<JokerCharacterManager>())) break;
    if (!jester) {
        state.SkipWithError("no jester in the scene");
        return;
    }
    const DamageType types[] = {DamageType::Melee, DamageType::Ranged, DamageType::Magic};
    for (auto _ : state) {
        for (int i = 0; i < HITS_PER_FRAME; ++i) jester->TakeDamage(100, types[i % 3], false);
        state.PauseTiming();
        scene.Frame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * HITS_PER_FRAME);
}
BENCHMARK(JesterHitsWithEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
