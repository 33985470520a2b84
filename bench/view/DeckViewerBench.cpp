// The deck viewer with a 500-card deck of random suits, values, rarities and powers (seeded): opening
// it (binding every tile and the first frame that lays them out and shows the screenful), and one
// frame of scrolling through it with the null device, the content moved each frame.
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/ui/ScrollRect.h"
#include "Source/Card.h"
#include "Source/DeckViewerController.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/views/jokers/JokerPanels.h"

namespace {

std::vector<std::shared_ptr<const Card>> RandomDeck(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::shared_ptr<const Card>> deck;
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<Suit> suits{static_cast<Suit>(random() % 4)};
        // One card in twenty is a wildcard of two suits.
        if (random() % 20 == 0) suits.push_back(static_cast<Suit>(4 + random() % 4));
        const auto value = static_cast<Value>(2 + random() % 13);
        const auto rarity = static_cast<CardRarity>(random() % 4);
        const auto power = static_cast<CardPowerType>(random() % 3);
        deck.push_back(std::make_shared<const Card>(CardList<Suit>(suits), CardList<Value>({value}), rarity, power,
                                                    BigDecimal(static_cast<int>(random() % 1000))));
    }
    return deck;
}

struct ViewerScene {
    engine::Application app;
    DeckViewerController* viewer = nullptr;
    ViewerScene()
    {
        GlobalDataStore::ds = DataStore();
        JokerPanels::Build(*app.GetSceneManager().GetActiveScene());
        app.RunFrame(1.0f / 60);
        viewer = DeckViewerController::instance.Get();
    }
    ~ViewerScene() { GlobalDataStore::ds = DataStore(); }
};

void BM_OpenDeckViewer(benchmark::State& state)
{
    ViewerScene scene;
    if (!scene.viewer) {
        state.SkipWithError("no deck viewer");
        return;
    }
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const auto deck = RandomDeck(static_cast<std::size_t>(state.range(0)), seed++);
        // The last opening's tiles go first, untimed: this measures an opening, not a teardown.
        scene.viewer->Bind({}, nullptr);
        scene.viewer->GetGameObject()->SetActive(false);
        scene.app.RunFrame(1.0f / 60);
        state.ResumeTiming();
        scene.viewer->Bind(deck, nullptr);
        scene.viewer->GetGameObject()->SetActive(true);
        scene.app.RunFrame(1.0f / 60);
    }
    state.counters["tiles"] = static_cast<double>(scene.viewer->GetContainedCards().size());
}
BENCHMARK(BM_OpenDeckViewer)->Arg(52)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ScrollDeckViewerFrame(benchmark::State& state)
{
    ViewerScene scene;
    if (!scene.viewer) {
        state.SkipWithError("no deck viewer");
        return;
    }
    scene.viewer->Bind(RandomDeck(500, 7), nullptr);
    scene.viewer->GetGameObject()->SetActive(true);
    engine::ScrollRect* scroll = scene.viewer->GetGameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    engine::render::FrameDrawer drawer;
    for (int i = 0; i < 3; ++i) scene.app.RunFrame(1.0f / 60);
    float y = 0;
    for (auto _ : state) {
        // The content glides down and back, as a fling through the deck does.
        y = y >= 3000 ? 0 : y + 37;
        if (scroll) scroll->SetNormalizedPosition({0.0f, 1.0f - y / 3000.0f});
        scene.app.RunFrame(1.0f / 60);
        drawer.Draw(engine::render::RenderDevice::Current(), engine::Camera::Main(), 1920, 1080);
    }
    state.counters["ui_vertices"] = static_cast<double>(drawer.List().UiVertices().size());
}
BENCHMARK(BM_ScrollDeckViewerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
