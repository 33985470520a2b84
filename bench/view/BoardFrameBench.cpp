// The board at its fullest: 11 hand rows of 7 dealt cards, a 40-coin blast in flight from every row
// and 150 floating texts. One frame runs every component and builds and sorts the draw list for the
// null device, which is the whole CPU cost of a frame headless. A flip's view work is what the
// game thread does for the views when a hand's cards change: the seven card faces, the caption
// and the coin blast.
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/RenderDevice.h"
#include "Source/Card.h"
#include "Source/CurrencyManager.h"
#include "Source/EvaluationResult.h"
#include "Source/VfxManager.h"
#include "Source/data/DataStoreHandCard.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManager.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/game/HandsController.h"
#include "Source/ui/floatingtext/FloatingTextController.h"
#include "Source/upgrades/Upgrade.h"
#include "Source/views/board/BoardViews.h"

namespace {

constexpr int ROWS = 11, CARDS = 7, TEXTS = 150;

std::shared_ptr<const Card> RandomCard(std::mt19937& random)
{
    std::uniform_int_distribution<int> suit(0, SUIT_MAX), value(0, VALUE_MAX), rarity(0, CARD_RARITY_MAX), power(0, 3);
    const auto type = static_cast<CardPowerType>(power(random));
    return std::make_shared<const Card>(CardList<Suit>{static_cast<Suit>(suit(random))},
                                        CardList<Value>{static_cast<Value>(value(random))},
                                        static_cast<CardRarity>(rarity(random)), type,
                                        BigDecimal(type == CardPowerType::None ? 0 : 1 + value(random) * 37));
}

// A game scene with the board's views and ROWS hands of CARDS dealt cards.
class FullBoard {
public:
    explicit FullBoard(unsigned seed) : random(seed)
    {
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::ds.hands.clear();
        for (int h = 0; h < ROWS; ++h) {
            auto hand = std::make_shared<DataStoreHand>();
            // The flip loop keeps the slots it is told the hand has.
            hand->upgrades[UpgradeKey::NumCardsInHand] = CARDS;
            for (int c = 0; c < CARDS; ++c) {
                hand->cards.push_back(DataStoreHandCard::Create());
                hand->cards.back()->card(RandomCard(random));
                hand->cards.back()->flipSpring->Instant(0);
            }
            GlobalDataStore::ds.hands.push_back(hand);
        }
        engine::GameObject::Create("GameManager")->AddComponent<GameManagerSingleton>();
        vfx = engine::GameObject::Create("VfxManager")->AddComponent<VfxManager>();
        engine::GameObject::Create("FloatingTexts")->AddComponent<FloatingTextController>();
        hands = engine::GameObject::Create("Hands")->AddComponent<HandsController>();
        engine::GameObject::Create("BoardViews")->AddComponent<BoardViews>();
        app.RunFrame(1.0f / 60);
    }
    ~FullBoard() { GlobalDataStore::ds = DataStore(); }

    // Keeps a blast in the air from every row and the floating texts topped up.
    void KeepBusy()
    {
        if (vfx->coinParticles->particleQueue.size() < static_cast<std::size_t>(ROWS * VfxManager::MAX_COIN_PARTICLES))
            for (const auto& row : hands->GetRows())
                vfx->SpawnCoinBlastVfxWithPayout(row->GetTransform().GetPosition(), BigDecimal(1000 + random() % 5000), false);
        while (FloatingTextController::IsCanCreate())
            FloatingTextController::Create("+" + std::to_string(random() % 100000), {0, 0, -1}, engine::Color(1.0f), 48,
                                           {0, 0}, 1200);
    }
    void Frame()
    {
        app.RunFrame(1.0f / 60);
        drawer.Draw(engine::render::RenderDevice::Current(), engine::Camera::Main(), 1920, 1080);
    }

    engine::Application app;
    std::mt19937 random;
    VfxManager* vfx = nullptr;
    HandsController* hands = nullptr;
    engine::render::FrameDrawer drawer;
};

void BM_FullBoardFrame(benchmark::State& state)
{
    FullBoard board(17);
    for (auto _ : state) {
        state.PauseTiming();
        board.KeepBusy();
        state.ResumeTiming();
        board.Frame();
    }
    // What the frame held, so a board that silently drew nothing would show.
    const auto& list = board.drawer.List();
    state.counters["meshes"] = static_cast<double>(list.Opaque().size() + list.Transparent().size());
    state.counters["particles"] = static_cast<double>(list.Billboards().size());
    state.counters["ui_vertices"] = static_cast<double>(list.UiVertices().size());
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_FlipViewWork(benchmark::State& state)
{
    FullBoard board(29);
    CardHandController& row = *board.hands->GetRows()[0];
    const auto& hand = GlobalDataStore::ds.hands[0];
    std::vector<std::shared_ptr<const Card>> deck;
    for (int i = 0; i < 64; ++i) deck.push_back(RandomCard(board.random));
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto result = std::make_shared<EvaluationResult>();
        result->score = BigDecimal(100 + board.random() % 100000);
        result->handType = HandType::Pair;
        if (board.vfx->coinParticles->particleQueue.size() > 4000) board.vfx->coinParticles->DeliverAll();
        state.ResumeTiming();
        // The turn's card changes re-print the faces; a frame of the row moves the turning cards and
        // sets the new caption; the blast carries the result.
        for (const auto& slot : hand->cards) {
            slot->card(deck[next++ % deck.size()]);
            slot->flipSpring->Instant(static_cast<float>(next % 180));
        }
        hand->dataStoreHandText.result = result;
        row.Tick();
        board.vfx->SpawnCoinBlastVfxWithPayout(row.GetTransform().GetPosition(), result->score, false);
    }
}
BENCHMARK(BM_FlipViewWork)->Unit(benchmark::kMicrosecond);

}  // namespace
