#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Random.h"
#include "Engine/core/Scene.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/TemporaryFolder.h"
#include "Source/CurrencyManager.h"
#include "Source/ExpeditionManager.h"
#include "Source/HandsManager.h"
#include "Source/VfxManager.h"
#include "Source/characters/RuneManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/data/GameTimeManager.h"
#include "Source/game/HandsController.h"
#include "Source/quests/Quest.h"
#include "Source/quests/QuestManager.h"
#include "Source/ui/goals/AscensionManager.h"
#include "tests/Source/support/NewProcess.h"

namespace {

using K = UpgradeKey;

// Frames while the player plays and taps, and the longer frames of stretches spent waiting on the
// game timers (the flips only get coarser; the timers read the game clock).
constexpr float TAP_FRAME = 1.0f / 60;
constexpr float IDLE_FRAME = 0.25f;
constexpr const char* SCENE = "SampleScene";

// An upgrade the player buys whenever its button can be paid: into the global store or into every hand.
struct Want {
    UpgradeKey key;
    bool perHand = false;
};

// The ascension upgrades the first ascension's chips buy: quests need QuestUnlock, which needs
// StartWithMoney, which needs UnlockGlobalExpeditions; QuestSlots gives three slots.
const std::vector<UpgradeKey> FIRST_ASCENSION_PICKS = {K::UnlockGlobalExpeditions, K::StartWithMoney, K::QuestUnlock,
                                                       K::QuestSlots};
constexpr int FIRST_ASCENSION_CHIP_COST = 6 + 1 + 6 + 1;

// The game played from a new store through two ascensions, in the game scene, with a quit and a
// new process (the save file read back by the scene's autosave) at every point that matters.
class ProgressionJourneyTest : public ::testing::Test {
protected:
    ProgressionJourneyTest()
    {
        engine::PersistentData::SetPath(folder.Path());
        ResetProcess();
        engine::Random::Seed(21);
        StartProcess();
    }
    ~ProgressionJourneyTest() override
    {
        app.reset();
        ResetProcess();
    }

    // What a new process starts with: nothing in memory, the save file on disk.
    static void ResetProcess()
    {
        ResetToNewProcess();
        CurrencyManager::Get().ForceCurrencyUpdate();
    }

    // The game scene as the game builds it (autosave first, then the clock, the flip loop's host,
    // the effects and the hand rows), with the ascension screen and its manager of the carnival.
    static void BuildGameScene(engine::Scene& scene)
    {
        scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        scene.CreateObject("GameTimeManager")->AddComponent<GameTimeManager>();
        scene.CreateObject("GameManager")->AddComponent<GameManagerSingleton>();
        scene.CreateObject("VfxManager")->AddComponent<VfxManager>();
        scene.CreateObject("Hands")->AddComponent<HandsController>();
        engine::GameObject* screen = scene.CreateObject("AscensionScreen");
        screen->SetActive(false);
        scene.CreateObject("Ascension")->AddComponent<AscensionManager>()->ascensionScreen = screen;
    }

    void StartProcess()
    {
        app = std::make_unique<engine::Application>();
        app->GetSceneManager().RegisterScene(SCENE, BuildGameScene);
        app->GetSceneManager().LoadScene(SCENE);
    }

    // Quits as the game does (its autosave writes the save on the way out) and starts a new process.
    void Restart()
    {
        app->Shutdown();
        app.reset();
        ResetProcess();
        StartProcess();
    }

    static DataStore& ds() { return GlobalDataStore::ds; }
    static double Clock() { return ds().elapsedGameTime; }
    static BigDecimal Balance(CurrencyType type) { return CurrencyManager::Get().GetValue(type); }
    static BigDecimal Lifetime(CurrencyType type) { return CurrencyManager::Get().GetTotalEarnedValue(type); }

    bool ScreenShown() const
    {
        const AscensionManager* manager = app->GetSceneManager().FindActiveComponent<AscensionManager>();
        return manager && manager->ascensionScreen && manager->ascensionScreen->IsActiveSelf();
    }

    // A tap on every shown hand row; a tap on a hand that is still flipping is ignored by the game.
    void TapHands()
    {
        const HandsController* rows = app->GetSceneManager().FindActiveComponent<HandsController>();
        if (!rows) return;
        for (const engine::Ref<CardHandController>& row : rows->GetRows())
            if (CardHandController* live = row.Get(); live && live->IsActiveAndEnabled()) live->OnPointerClick();
    }

    // The upgrade buttons, pressed once a game second: one level of each wanted row that can be
    // bought and paid, in order.
    static void Shop(const std::vector<Want>& wants)
    {
        HandsManager& shop = HandsManager::Get();
        for (const Want& want : wants) {
            if (!want.perHand) {
                shop.MaybeBuyUpgrade(want.key, ds().globalUpgrades, 1, true);
                continue;
            }
            for (std::size_t i = 0; i < ds().hands.size(); ++i) shop.MaybeBuyUpgrade(want.key, *ds().hands[i], 1, true);
        }
    }

    // Runs frames of delta, tapping when asked and shopping once a game second, until done holds;
    // false when it still does not after maxSeconds of game time.
    bool PlayUntil(const std::function<bool()>& done, float delta, bool tap, const std::vector<Want>& wants,
                   double maxSeconds)
    {
        const double end = Clock() + maxSeconds;
        double nextShop = Clock();
        while (!done()) {
            if (Clock() > end) return false;
            if (Clock() >= nextShop) {
                Shop(wants);
                nextShop = Clock() + 1;
            }
            if (tap) TapHands();
            app->RunFrame(delta);
        }
        return true;
    }
    void Idle(double seconds)
    {
        const double end = Clock() + seconds;
        PlayUntil([end] { return Clock() >= end; }, IDLE_FRAME, false, {}, seconds + 1);
    }

    // Starts an ascension as the ascension dialog does and runs frames until it has granted its chips.
    void Ascend()
    {
        engine::Task<void> ascension = AscensionManager::StartAscension();
        for (int frame = 0; frame < 10 && !ascension.IsCompleted(); ++frame) app->RunFrame(TAP_FRAME);
        ASSERT_TRUE(ascension.IsCompletedSuccessfully());
    }

    // The chips a lifetime coin total is worth, worked out plainly: 30 chips per 10^9 coins, to the
    // power 0.1, rounded down.
    static BigDecimal ChipsWorth(const BigDecimal& lifetimeCoins)
    {
        return BigDecimal(std::floor(30.0 * std::pow(static_cast<double>(lifetimeCoins) / 1e9, 0.1)));
    }

    // Objectives that a few seconds of flips are sure to advance.
    static bool IsAdvancedByFlips(const DataStoreQuestSlot& slot)
    {
        switch (slot.quest->objectives.at(0).definition.questObjectiveType) {
        case QuestObjectiveType::FlipHand:
        case QuestObjectiveType::FlipCard:
        case QuestObjectiveType::ScoreHighCard:
        case QuestObjectiveType::ScorePair: return true;
        default: return false;
        }
    }

    static DataStoreQuestSlot& Slot(std::size_t i) { return *ds().quests.at(i); }
    static DataStoreExpedition& Expedition() { return ExpeditionManager::GetExpedition(*ds().hands.at(0)); }

    engine::TemporaryFolder folder{"progression-journey"};
    std::unique_ptr<engine::Application> app;
};

// The remaining times of the three kinds of game timer.
struct Timers {
    float questWait;
    float expedition;
    float runeMission;
};

TEST_F(ProgressionJourneyTest, ANewGamePlaysThroughAscensionsAndEveryTimerSurvivesARestart)
{
    // A new game: one hand, nothing earned, quests not yet unlocked.
    ASSERT_EQ(ds().hands.size(), 1u);
    EXPECT_EQ(Lifetime(CurrencyType::Coins), BigDecimal(0));

    // The first run, played by taps and paid for with what the flips earn, until the lifetime coins
    // are worth the chips of the ascension upgrades the player means to buy.
    const std::vector<Want> firstRun = {{K::ClickBonus}, {K::NumCardsInHand, true}, {K::AutoFlip},
                                        {K::AutoFlipUpgradeUnlock}, {K::NumHands}, {K::AutoFlipSpeed},
                                        {K::AutoBonus, true}, {K::HighCardBonus}, {K::PairBonus},
                                        {K::TwoPairBonus}};
    const BigDecimal coinsForChips =
        AscensionManager::GetRequiredMoneyForNumChips(BigDecimal(FIRST_ASCENSION_CHIP_COST)).value;
    ASSERT_TRUE(PlayUntil([&] { return Lifetime(CurrencyType::Coins) >= coinsForChips; }, TAP_FRAME, true, firstRun, 600))
        << "the flips did not earn " << coinsForChips.ToString() << " coins in ten minutes of play";
    EXPECT_EQ(ds().globalUpgrades.GetUpgradeLevel(K::AutoFlip), 1) << "the player bought the automatic flip";
    EXPECT_GT(ds().hands.size(), 1u) << "and more hands";
    EXPECT_TRUE(ds().quests.empty()) << "quests wait for an ascension upgrade";

    // The first ascension trades the run for the chips its lifetime coins are worth.
    const BigDecimal firstChips = AscensionManager::GetCurrentAscensionValue().value;
    EXPECT_EQ(firstChips, ChipsWorth(Lifetime(CurrencyType::Coins)));
    ASSERT_GE(firstChips, BigDecimal(FIRST_ASCENSION_CHIP_COST));
    const BigDecimal firstRunLifetime = Lifetime(CurrencyType::Coins);
    Ascend();
    EXPECT_TRUE(AscensionManager::IsAscending());
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(ds().hands.empty());
    EXPECT_EQ(Balance(CurrencyType::PokerChips), firstChips);
    EXPECT_EQ(ds().chipsEarnedFromAscension, firstChips);
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(0));
    EXPECT_EQ(Lifetime(CurrencyType::Coins), firstRunLifetime);
    EXPECT_EQ(ds().AscensionLevel, 1);

    // A restart in the middle of the ascension comes back to it, chips granted.
    Restart();
    EXPECT_TRUE(AscensionManager::IsAscending());
    EXPECT_TRUE(ScreenShown()) << "the screen reappears when the saved store is installed";
    EXPECT_EQ(Balance(CurrencyType::PokerChips), firstChips);
    EXPECT_TRUE(ds().hands.empty()) << "a store saved mid-ascension has no hand, and nothing flips until it ends";

    // The chips buy the permanent upgrades while the ascension lasts; then the new run starts with
    // its start money.
    for (const UpgradeKey key : FIRST_ASCENSION_PICKS)
        EXPECT_TRUE(HandsManager::Get().MaybeBuyUpgrade(key, ds().ascensionUpgrades, 1, false)) << static_cast<int>(key);
    EXPECT_EQ(Balance(CurrencyType::PokerChips), firstChips - BigDecimal(FIRST_ASCENSION_CHIP_COST));
    AscensionManager::FinishAscension();
    EXPECT_FALSE(AscensionManager::IsAscending());
    ASSERT_EQ(ds().hands.size(), 1u);
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(10000000));
    EXPECT_EQ(ds().AscensionLevel, 2);
    EXPECT_EQ(Clock(), 0.0);

    // The second run: three quest slots start waiting on the first frame; the start money buys the
    // way to expeditions and a shorter quest wait, which also shortens the waits already running.
    app->RunFrame(TAP_FRAME);
    ASSERT_EQ(ds().quests.size(), 3u);
    EXPECT_NEAR(Slot(0).GetFillRemainingSec(), 180.0f, TAP_FRAME);
    const std::vector<Want> secondRun = {{K::ClickBonus}, {K::NumCardsInHand, true}, {K::AutoFlip},
                                         {K::HandEarningsPerMinStats}, {K::DiscoverExpeditionUnlock},
                                         {K::NumHands}, {K::AutoFlipSpeed}, {K::QuestRefreshTime}};
    ASSERT_TRUE(PlayUntil([] { return ds().globalUpgrades.GetUpgradeLevel(K::QuestRefreshTime) >= 5; }, TAP_FRAME, true,
                          secondRun, 30));
    EXPECT_LT(Slot(0).GetFillRemainingSec(), 100.0f);
    ASSERT_EQ(ds().globalUpgrades.GetUpgradeLevel(K::DiscoverExpeditionUnlock), 1);

    // The player waits for the three offers and takes one that the flips advance; while none is,
    // all three are declined and offered anew.
    std::size_t taken = 0;
    for (int round = 0;; ++round) {
        ASSERT_LT(round, 24) << "no quest the flips advance was ever offered";
        ASSERT_TRUE(PlayUntil([] { return QuestManager::GetNumPendingQuests() == 3; }, IDLE_FRAME, false, {}, 200));
        const auto found = std::find_if(ds().quests.begin(), ds().quests.end(),
                                        [](const auto& slot) { return IsAdvancedByFlips(*slot); });
        if (found != ds().quests.end()) {
            taken = static_cast<std::size_t>(found - ds().quests.begin());
            break;
        }
        for (const auto& slot : ds().quests) QuestManager::CancelAndRefreshQuest(*slot);
    }
    const std::size_t declined = (taken + 1) % 3;
    const std::size_t onOffer = (taken + 2) % 3;
    ASSERT_TRUE(QuestManager::MaybeClaimQuest(Slot(taken)));
    ASSERT_TRUE(QuestManager::CancelAndRefreshQuest(Slot(declined)));
    ASSERT_TRUE(PlayUntil([&] { return Slot(taken).quest->objectives.at(0).progress > 0; }, TAP_FRAME, true, {}, 30))
        << "the flips reported no progress to the accepted quest";

    // An Explore expedition for the first hand: half the usual four minutes with global expeditions.
    const BigDecimal coinsBefore = Balance(CurrencyType::Coins);
    ASSERT_EQ(ExpeditionManager::MaybeBeginExpedition(*ds().hands.at(0), ExpeditionType::Explore),
              ExpeditionBeginResult::Success);
    EXPECT_EQ(Balance(CurrencyType::Coins), coinsBefore - BigDecimal(40000));
    EXPECT_EQ(Expedition().GetExpeditionRemainingSec(), 120.0f);
    const std::size_t offered = Expedition().expeditionResults.size();
    EXPECT_EQ(offered, 2u);

    // A rune collector costs 10^12 coins, hours of play away: the coins come as a reward would.
    CurrencyManager::Get().AddCurrency(RuneManager::Get().GetCurrentRuneCollectorPrice());
    ASSERT_TRUE(RuneManager::Get().TryPurchaseRuneCollector());
    EXPECT_EQ(RuneManager::Get().GetCurrentMissionTimeRemaining(), 300.0f);
    Idle(5);

    const auto readTimers = [&] {
        return Timers{Slot(declined).GetFillRemainingSec(), Expedition().GetExpeditionRemainingSec(),
                      RuneManager::Get().GetCurrentMissionTimeRemaining()};
    };
    const Timers saved = readTimers();
    ASSERT_GT(saved.questWait, 0.0f);
    ASSERT_GT(saved.expedition, 0.0f);
    const QuestObjective accepted = Slot(taken).quest->objectives.at(0);
    const std::size_t hands = ds().hands.size();

    // Quit mid-timer and start again: the loaded store holds every timer where it stood, and the
    // first frame takes no more than itself off them.
    Restart();
    ASSERT_EQ(ds().quests.size(), 3u);
    ASSERT_EQ(ds().hands.size(), hands);
    EXPECT_EQ(Slot(taken).status, QuestSlotStatus::Claimed);
    EXPECT_EQ(Slot(declined).status, QuestSlotStatus::Filling);
    EXPECT_EQ(Slot(onOffer).status, QuestSlotStatus::Filled);
    const QuestObjective& loadedObjective = Slot(taken).quest->objectives.at(0);
    EXPECT_EQ(loadedObjective.definition.questObjectiveType, accepted.definition.questObjectiveType);
    EXPECT_EQ(loadedObjective.definition.amountRequired, accepted.definition.amountRequired);
    EXPECT_EQ(loadedObjective.progress, accepted.progress);
    EXPECT_EQ(Expedition().GetState(), ExpeditionState::OnExpedition);
    EXPECT_EQ(Expedition().expeditionResults.size(), offered);
    EXPECT_EQ(ds().runes.runeCollectors, 1);
    app->RunFrame(TAP_FRAME);
    const Timers loaded = readTimers();
    EXPECT_NEAR(loaded.questWait, saved.questWait - TAP_FRAME, 1e-3f);
    EXPECT_NEAR(loaded.expedition, saved.expedition - TAP_FRAME, 1e-3f);
    EXPECT_NEAR(loaded.runeMission, saved.runeMission - TAP_FRAME, 1e-3f);

    // Each timer then ends on time, counted from the restart: the declined slot is offered a new
    // quest, the expedition's cards wait to be picked, and the collector brings its rune.
    struct Ending {
        const char* timer;
        double due;
        std::function<bool()> ended;
        double seenAt = -1;
    };
    Ending endings[] = {
        {"quest wait", Clock() + loaded.questWait, [&] { return Slot(declined).status == QuestSlotStatus::Filled; }},
        {"expedition", Clock() + loaded.expedition,
         [] { return Expedition().GetState() != ExpeditionState::OnExpedition; }},
        {"rune mission", Clock() + loaded.runeMission,
         [] { return Balance(CurrencyType::Runes) >= BigDecimal(1); }},
    };
    PlayUntil(
        [&] {
            bool all = true;
            for (Ending& ending : endings) {
                if (ending.seenAt < 0 && ending.ended()) ending.seenAt = Clock();
                all = all && ending.seenAt >= 0;
            }
            return all;
        },
        IDLE_FRAME, false, {}, loaded.runeMission + 5);
    for (const Ending& ending : endings) {
        EXPECT_GE(ending.seenAt, ending.due - 1e-3) << ending.timer << " ended early, or never";
        EXPECT_LE(ending.seenAt, ending.due + IDLE_FRAME + 1e-3) << ending.timer << " ended late";
    }
    EXPECT_EQ(Balance(CurrencyType::Runes), BigDecimal(1)) << "the collector's mission paid no rune";
    ASSERT_EQ(Expedition().GetState(), ExpeditionState::CompletedAndAwaitingClaim);
    const std::size_t deckBefore = ds().hands.at(0)->deck.size();
    const auto pick = Expedition().expeditionResults.front();
    ASSERT_NE(ExpeditionManager::ClaimExpeditionResult(*ds().hands.at(0), {pick}), nullptr);
    EXPECT_EQ(ds().hands.at(0)->deck.size(), deckBefore + 1);
    EXPECT_EQ(Expedition().GetState(), ExpeditionState::Ready);

    // The second ascension: chips for the coins earned since the first, the run reset, the
    // permanent upgrades kept.
    const BigDecimal chipsLeft = Balance(CurrencyType::PokerChips);
    const BigDecimal secondChips = AscensionManager::GetCurrentAscensionValue().value;
    EXPECT_EQ(secondChips, ChipsWorth(Lifetime(CurrencyType::Coins)) - firstChips);
    ASSERT_GT(secondChips, BigDecimal(0));
    Ascend();
    EXPECT_EQ(Balance(CurrencyType::PokerChips), chipsLeft + secondChips);
    EXPECT_EQ(ds().chipsEarnedFromAscension, firstChips + secondChips);
    EXPECT_TRUE(ds().hands.empty());
    EXPECT_TRUE(ds().quests.empty());
    EXPECT_EQ(ds().runes.runeCollectors, 0);
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(0));
    EXPECT_EQ(Balance(CurrencyType::Runes), BigDecimal(0));
    EXPECT_TRUE(ds().globalUpgrades.upgrades.empty());
    EXPECT_EQ(ds().AscensionLevel, 3);
    ASSERT_TRUE(HandsManager::Get().MaybeBuyUpgrade(K::StartWithMoney, ds().ascensionUpgrades, 1, false));

    Restart();
    EXPECT_TRUE(AscensionManager::IsAscending());
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(ds().hands.empty());
    EXPECT_EQ(ds().ascensionUpgrades.GetUpgradeLevel(K::StartWithMoney), 2);
    EXPECT_EQ(ds().ascensionUpgrades.GetUpgradeLevel(K::QuestUnlock), 1);
    EXPECT_EQ(Balance(CurrencyType::PokerChips), chipsLeft + secondChips - BigDecimal(2));

    // Finishing starts the third run with the larger start money; it survives a restart although
    // finishing itself does not save (the quit does).
    AscensionManager::FinishAscension();
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(20000000));
    Idle(2);
    Restart();
    EXPECT_FALSE(AscensionManager::IsAscending());
    EXPECT_FALSE(ScreenShown());
    ASSERT_EQ(ds().hands.size(), 1u);
    EXPECT_EQ(ds().AscensionLevel, 4);
    EXPECT_EQ(Balance(CurrencyType::Coins), BigDecimal(20000000));
    ASSERT_EQ(ds().quests.size(), 3u);
    EXPECT_NEAR(Slot(0).GetFillRemainingSec(), 180.0f - static_cast<float>(Clock()), IDLE_FRAME)
        << "the new run's quest slots wait from its start";
}

}  // namespace
