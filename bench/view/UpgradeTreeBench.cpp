// The upgrade screens' costly steps: laying out the largest store's tree (the global one) with the
// layered layout; the Shift+Ctrl preview of a 10,000-level row, which scans the levels the balance
// pays for, with balances drawn so the affordable run varies from a few levels to the whole row;
// and one frame of the open global tree panel with the null device.
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/ui/RectTransform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"
#include "Source/views/upgrades/GraphLayout.h"
#include "Source/views/upgrades/UpgradeButtonView.h"
#include "Source/views/upgrades/UpgradeGraphRenderer.h"
#include "Source/views/upgrades/UpgradePanels.h"
#include "Source/views/upgrades/UpgradeRunPrices.h"
#include "Source/views/upgrades/UpgradeStorePanel.h"

namespace {

using engine::Input;

void BM_LayoutGlobalTree(benchmark::State& state)
{
    GlobalDataStore::ds = DataStore();
    auto [nodes, edges] = UpgradeGraphRenderer::GetGraphForUpgrades(Upgrades::GetUpgrades(UpgradeType::Global),
                                                                    GlobalDataStore::ds.globalUpgrades);
    std::vector<GraphLayout::Node> shape(nodes.size(), {UpgradeGraphRenderer::NODE_SIZE, UpgradeGraphRenderer::NODE_SIZE});
    std::vector<GraphLayout::Edge> links;
    for (const auto& edge : edges) links.push_back({edge.GetSource(), edge.GetTarget()});
    // The layout plugins load once per process, before any tree is laid out.
    GraphLayout::Layout({{80, 80}}, {}, 50, 50);
    for (auto _ : state) benchmark::DoNotOptimize(GraphLayout::Layout(shape, links, 50, 50));
    state.counters["rows"] = static_cast<double>(shape.size());
    state.counters["lines"] = static_cast<double>(links.size());
}
BENCHMARK(BM_LayoutGlobalTree)->Unit(benchmark::kMillisecond);

void BM_ShiftCtrlPreviewOfATenThousandLevelRow(benchmark::State& state)
{
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.hands.assign(1, std::make_shared<DataStoreHand>());
    DataStoreHand& hand = *GlobalDataStore::ds.hands.front();
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(UpgradeKey::AutoFlipUpgradeUnlock, 1);
    engine::GameObject* root = engine::RectTransform::Create("Root", nullptr)->GetGameObject();
    UpgradeButton* button = UpgradeButtonView::Create(*root, {80, 80});
    button->Bind(UpgradeKey::AutoBonus, hand);
    Input::SetKey(Input::KEY_LEFT_SHIFT, true);
    Input::SetKey(Input::KEY_LEFT_CTRL, true);

    // Balances paying for runs of every length up to the whole row: the price of the first n levels.
    const Upgrade& row = Upgrades::Get(UpgradeKey::AutoBonus);
    std::vector<BigDecimal> runPrices{BigDecimal(0)};
    for (int level = 1; level <= 10000; ++level) runPrices.push_back(runPrices.back() + row.cost(level, hand));
    std::mt19937 random(41);
    std::uniform_int_distribution<int> run(1, 10000);
    std::vector<BigDecimal> balances;
    for (int i = 0; i < 64; ++i) balances.push_back(runPrices[run(random)]);

    std::size_t next = 0;
    long long levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GlobalDataStore::ds.currencies[CurrencyType::Coins] = balances[next++ % balances.size()];
        state.ResumeTiming();
        const int amount = button->GetDesiredBuyAmount();
        levels += amount;
        benchmark::DoNotOptimize(amount);
    }
    state.counters["levels_per_preview"] = static_cast<double>(levels) / static_cast<double>(state.iterations());
    Input::Reset();
    GlobalDataStore::ds = DataStore();
}
BENCHMARK(BM_ShiftCtrlPreviewOfATenThousandLevelRow)->Unit(benchmark::kMicrosecond);

// The first preview after a purchase: every level the balance pays for is priced once.
void BM_FirstShiftCtrlPreviewAfterAPurchase(benchmark::State& state)
{
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.hands.assign(1, std::make_shared<DataStoreHand>());
    DataStoreHand& hand = *GlobalDataStore::ds.hands.front();
    const Upgrade& row = Upgrades::Get(UpgradeKey::AutoBonus);
    BigDecimal money(0);
    for (int level = 1; level <= state.range(0); ++level) money = money + row.cost(level, hand);
    for (auto _ : state) {
        UpgradeRunPrices prices;
        benchmark::DoNotOptimize(prices.GetAffordableCount(UpgradeKey::AutoBonus, hand, money, 10000));
    }
    GlobalDataStore::ds = DataStore();
}
BENCHMARK(BM_FirstShiftCtrlPreviewAfterAPurchase)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_OpenGlobalTreeFrame(benchmark::State& state)
{
    engine::Application app;
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::ds.currencies[CurrencyType::Coins] = BigDecimal(123456789);
    engine::Scene& scene = *app.GetSceneManager().GetActiveScene();
    UpgradePanels::Build(scene);
    app.RunFrame(1.0f / 60);
    UpgradeStorePanel* open = nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        for (UpgradeStorePanel* panel : root->GetComponentsInChildren<UpgradeStorePanel>(true))
        if (panel->tree && panel->tree->upgradeType == UpgradeType::Global) open = panel;
    if (!open) {
        state.SkipWithError("no global tree panel");
        return;
    }
    open->Open();
    engine::render::FrameDrawer drawer;
    for (int i = 0; i < 3; ++i) app.RunFrame(1.0f / 60);
    for (auto _ : state) {
        app.RunFrame(1.0f / 60);
        drawer.Draw(engine::render::RenderDevice::Current(), engine::Camera::Main(), 1920, 1080);
    }
    state.counters["ui_vertices"] = static_cast<double>(drawer.List().UiVertices().size());
    GlobalDataStore::ds = DataStore();
}
BENCHMARK(BM_OpenGlobalTreeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
