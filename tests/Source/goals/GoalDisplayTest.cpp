/*
 * Checks the goal displays one at a time, each built by hand on bare objects instead of being
 * loaded with the game scene. A test writes numbers into the global data store, then gives the
 * display its cue, which is a currency event, a store or dialog event, a direct call or just a
 * frame, and reads back texts, fill amounts and active flags. Components are mostly added to an
 * inactive object and wired before it is activated, so that they start with their references in
 * place. Writing to the store directly raises no event, and several tests rely on that to show
 * which cue a display reacts to.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/AudioClip.h"
#include "Engine/core/GameObject.h"
#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/goals/AchievementObjectManager.h"
#include "Source/ui/goals/AscendGoalController.h"
#include "Source/ui/goals/AscensionManager.h"
#include "Source/ui/goals/AscensionPlatformManager.h"
#include "Source/ui/goals/AscensionScreenController.h"
#include "Source/ui/goals/JesterHealthGoalController.h"
#include "Source/ui/goals/MainGoalControllerCoinHolder.h"
#include "Source/ui/goals/StatsObjectManager.h"
#include "Source/ui/widgets/GenericDialogController.h"

namespace {

using K = CharacterDialogKey;

// The global store outlives a test, so it is replaced with an empty one on both sides. The
// application is a member, so it is built before the constructor body and destroyed after the
// destructor body, and both replacements happen while it exists.
class GoalDisplays : public ::testing::Test {
protected:
    GoalDisplays() { GlobalDataStore::ds = DataStore(); }
    ~GoalDisplays() override { GlobalDataStore::ds = DataStore(); }

    // Changes the stored total without invoking an event, so an event-driven display keeps its old
    // text until the test invokes one.
    static void SetLifetime(CurrencyType type, const BigDecimal& amount)
    {
        GlobalDataStore::ds.totalCurrencyEarnings[type] = amount;
    }
    void Seconds(float seconds, float frame = 0.05f)
    {
        // The small margin keeps rounding in the running sum from adding a frame: one second at
        // 0.05 s is 20 frames, even if the sum ends just under 1.
        for (float t = 0; t < seconds - 1e-4f; t += frame) app.RunFrame(frame);
    }
    // A new object whose components are added while it is inactive, as the scene wires them.
    static engine::GameObject* Inactive(const char* name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }

    engine::Application app;
};

TEST_F(GoalDisplays, TheCoinHolderGainsOneCoinPerPercentOneEveryFifthOfASecond)
{
    engine::GameObject* object = Inactive("Holder");
    auto* holder = object->AddComponent<MainGoalControllerCoinHolder>();
    holder->currentText = object->AddComponent<engine::TextLabel>();
    holder->totalText = object->AddComponent<engine::TextLabel>();
    std::vector<engine::GameObject*> coins;
    for (int i = 0; i < holder->maxCoins; ++i) {
        coins.push_back(object->CreateChild("Coin"));
        // The coins start hidden, so the number of active ones is the number the holder has
        // revealed.
        coins.back()->SetActive(false);
        holder->presetuppedCoinPrefabs.push_back(coins.back());
    }
    const auto shown = [&] {
        int count = 0;
        for (engine::GameObject* coin : coins) count += coin->IsActiveSelf() ? 1 : 0;
        return count;
    };
    // Half of the goal of 1,000,000,000, which makes 50 percent and so a target of 50 coins.
    SetLifetime(CurrencyType::Coins, 500000000);
    GlobalDataStore::ds.currencies[CurrencyType::Coins] = 1234;
    object->SetActive(true);
    EXPECT_EQ(holder->curNumCoins, 50);
    EXPECT_EQ(shown(), 1) << "the first coin at once";
    EXPECT_EQ(holder->currentText->GetText(),
              "Coins: " + CurrencyManager::FormatCurrencyWithSprite(BigDecimal(1234), CurrencyType::Coins));
    EXPECT_EQ(holder->totalText->GetText(), "Total earned: " + NumberFormatter::FormatBigInteger(500000000) + " / " +
                                                NumberFormatter::FormatBigInteger(1000000000));
    // One coin is out already, and a second at one coin per 0.2 s adds five more, which gives six.
    Seconds(1.0f);
    EXPECT_EQ(shown(), 6);

    // Twice the goal would be 200 percent, but the target stops at 100 coins.
    SetLifetime(CurrencyType::Coins, 2000000000);
    // Once this dialog has been seen, the total is shown without the goal behind it. The insertion
    // alone redraws nothing; the coin event after it does.
    GlobalDataStore::ds.seenDialogs.insert(K::FirstGoal);
    CurrencyManager::Get().OnCoinsChanged.Invoke();
    EXPECT_EQ(holder->curNumCoins, 100) << "capped at the goal";
    EXPECT_EQ(holder->totalText->GetText(), "Total earned: " + NumberFormatter::FormatBigInteger(2000000000));
    // Six coins are out, so 94 are left: 44 of the first batch and 50 of the second. At 0.2 s each
    // they need 18.8 s, which fits into the 20 s.
    Seconds(20.0f);
    EXPECT_EQ(shown(), 100) << "the later batch waits for the earlier one and adds the rest";
    SetLifetime(CurrencyType::Coins, 0);
    holder->UpdateDisplay();
    EXPECT_EQ(shown(), 100) << "coins are never taken away";
}

// The bar is refreshed by running a frame; no event is invoked here. What it shows is the goal
// minus the damage taken, and the fill is that remainder as a share of the goal.
TEST_F(GoalDisplays, TheJesterBarCountsDownToTheGoalThenShowsTheTotal)
{
    engine::GameObject* object = Inactive("Health");
    auto* bar = object->AddComponent<JesterHealthGoalController>();
    bar->filledBar = object->AddComponent<engine::FillImage>();
    bar->text = object->AddComponent<engine::TextLabel>();
    object->SetActive(true);
    const std::string goal = NumberFormatter::FormatBigInteger(JesterHealthGoalController::GOAL);

    // 1,000,000,000 minus 250,000,000 leaves 750,000,000, three quarters of the bar.
    GlobalDataStore::ds.jokerDamageTaken = 250000000;
    app.RunFrame(0.1f);
    EXPECT_EQ(bar->text->GetText(), NumberFormatter::FormatBigInteger(750000000) + " / " + goal);
    EXPECT_FLOAT_EQ(bar->filledBar->GetFillAmount(), 0.75f);

    // Damage beyond the goal makes the remainder negative, 1,000,000,000 minus 1,500,000,000. The
    // text shows it as it is, while the fill stays at 0.
    GlobalDataStore::ds.jokerDamageTaken = 1500000000;
    app.RunFrame(0.1f);
    EXPECT_EQ(bar->text->GetText(), NumberFormatter::FormatBigInteger(-500000000) + " / " + goal)
        << "a negative remainder until the dialog has been seen";
    EXPECT_FLOAT_EQ(bar->filledBar->GetFillAmount(), 0.0f);

    // From here the text switches from the remainder to the whole damage taken, without the goal.
    GlobalDataStore::ds.seenDialogs.insert(K::JesterGameOver);
    app.RunFrame(0.1f);
    EXPECT_EQ(bar->text->GetText(), NumberFormatter::FormatBigInteger(1500000000));
    EXPECT_FLOAT_EQ(bar->filledBar->GetFillAmount(), 0.0f);
}

TEST_F(GoalDisplays, TheAscensionPanelShowsTheWayToTheNextChipAndFlashesWhenWorthwhile)
{
    auto clip = std::make_shared<engine::AudioClip>("claimable", 1.0f);
    // Created before the panel is activated, because the panel already starts flashing on
    // activation and the sound has to be counted here.
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    engine::GameObject* object = Inactive("AscendPanel");
    auto* panel = object->AddComponent<AscendGoalController>();
    panel->text = object->AddComponent<engine::TextLabel>();
    panel->progressFill = object->AddComponent<engine::FillImage>();
    panel->progressText = object->CreateChild("Progress")->AddComponent<engine::TextLabel>();
    panel->flashingObject = object->CreateChild("Marker")->AddComponent<FlashingObject>();
    panel->audioConfigAchClaimable.audioClip = clip;
    panel->audioConfigAchClaimable.twoD = true;

    // Sets the lifetime coins to the exact threshold for 30 chips, the edge where rounding would
    // show up as 29 chips or a partly filled bar.
    const BigDecimal atThirtyChips = AscensionManager::GetRequiredMoneyForNumChips(30).value;
    SetLifetime(CurrencyType::Coins, atThirtyChips);
    // The lifetime and the held amount of chips differ on purpose, 7 against 5, so that mixing
    // them up in the text would be noticed.
    SetLifetime(CurrencyType::PokerChips, 7);
    GlobalDataStore::ds.currencies[CurrencyType::PokerChips] = 5;
    object->SetActive(true);
    ASSERT_EQ(AscensionManager::GetAscensionValue(atThirtyChips), BigDecimal(30));
    EXPECT_FLOAT_EQ(panel->progressFill->GetFillAmount(), 0.0f) << "exactly at a chip count the bar is empty";
    const std::string chip = CurrencyManager::FormatCurrencyWithSprite(AscendGoalController::ONE_CHIP);
    const auto coins = [](const BigDecimal& amount) {
        return CurrencyManager::FormatCurrencyWithSprite(amount, CurrencyType::Coins);
    };
    // The bar runs from the threshold of the current chip count to that of the next one, here from
    // 30 to 31, and the text names the coins for the latter.
    EXPECT_EQ(panel->progressText->GetText(),
              chip + LocalizationHelper::GetColon() + " " + coins(atThirtyChips) + " / " +
                  coins(AscensionManager::GetRequiredMoneyForNumChips(31).value));
    const auto chips = [](int amount) {
        return CurrencyManager::FormatCurrencyWithSprite(BigDecimal(amount), CurrencyType::PokerChips);
    };
    EXPECT_EQ(panel->text->GetText(), "Chips: " + chips(5) + "\nTotal chips: 7 / 240\nAscend now for " + chips(30));
    EXPECT_TRUE(panel->flashingObject->isFlashing) << "30 chips on offer";
    EXPECT_EQ(audio->GetPlayCount(), 1u);

    // Both events refresh a panel that is flashing already. The count stays at 1 because the sound
    // belongs to the change from still to flashing, not to each refresh.
    CurrencyManager::Get().OnChipsChanged.Invoke();
    GlobalDataStore::OnDataStoreChanged.Invoke();
    EXPECT_EQ(audio->GetPlayCount(), 1u) << "one sound when the flashing starts";

    // Chips already earned by ascending are taken off the offer, so 30 becomes 29 and the flashing
    // stops. The seen dialog also drops the 240 from the line with the total.
    GlobalDataStore::ds.chipsEarnedFromAscension = 1;
    GlobalDataStore::ds.seenDialogs.insert(K::Phase3Start);
    CurrencyManager::Get().OnCoinsChanged.Invoke();
    EXPECT_FALSE(panel->flashingObject->isFlashing);
    EXPECT_EQ(panel->text->GetText(), "Chips: " + chips(5) + "\nTotal chips: 7\nAscend now for " + chips(29));

    object->SetActive(false);
    // Puts the offer back to 30 chips, then raises the event the panel reacted to before. Since
    // the panel was disabled first, its marker has to stay still.
    GlobalDataStore::ds.chipsEarnedFromAscension = 0;
    CurrencyManager::Get().OnCoinsChanged.Invoke();
    EXPECT_FALSE(panel->flashingObject->isFlashing) << "a disabled panel no longer listens";
}

// Takes three gates through three kinds of change: an upgrade bought, a whole store installed and
// a dialog seen. Each gate swaps its locked object for the unlocked one when its own condition
// holds.
TEST_F(GoalDisplays, GatedObjectsFollowDialogsAndUpgradesAtEveryChange)
{
    engine::GameObject* dialogsObject = Inactive("Dialogs");
    auto* dialogs = dialogsObject->AddComponent<DialogController>();
    dialogsObject->SetActive(true);
    // Generic over the manager type so that each gate comes back as its own class. The dialog
    // controller and both objects are set before activation, so the gate can settle its first
    // state with them.
    const auto gate = [&](auto* manager, const char* unlockedName) {
        manager->dialogController = dialogs;
        manager->unlockedObject = engine::GameObject::Create(unlockedName);
        manager->lockedObject = engine::GameObject::Create("Locked");
        manager->GetGameObject()->SetActive(true);
        return manager;
    };
    auto* stats = gate(Inactive("StatsGate")->AddComponent<StatsObjectManager>(), "Stats");
    auto* achievements = gate(Inactive("AchievementGate")->AddComponent<AchievementObjectManager>(), "Trophies");
    auto* platform = gate(Inactive("PlatformGate")->AddComponent<AscensionPlatformManager>(), "Platform");
    for (GatedObjectManager* manager : std::vector<GatedObjectManager*>{stats, achievements, platform}) {
        EXPECT_FALSE(manager->unlockedObject->IsActiveSelf());
        EXPECT_TRUE(manager->lockedObject->IsActiveSelf());
    }

    HandsManager::Get().ForceGetUpgrade(UpgradeKey::HandEarningsPerMinStats, GlobalDataStore::ds.globalUpgrades, 1);
    EXPECT_TRUE(stats->unlockedObject->IsActiveSelf()) << "switched on by the purchase at once";
    EXPECT_FALSE(stats->lockedObject->IsActiveSelf());

    // The new store replaces the old one entirely. It brings the achievements unlock but not the
    // statistics upgrade bought above, so one gate opens while the other closes again.
    DataStore withUnlock;
    withUnlock.ascensionUpgrades.upgrades[UpgradeKey::UnlockAchievements] = 1;
    GlobalDataStore::SetDataStore(std::move(withUnlock));
    EXPECT_TRUE(achievements->unlockedObject->IsActiveSelf());
    EXPECT_FALSE(stats->unlockedObject->IsActiveSelf()) << "the installed store lacks the statistics";

    // Inserting the key changes the store silently, so the platform stays locked until the dialog
    // event is invoked.
    GlobalDataStore::ds.seenDialogs.insert(K::FirstGoal);
    EXPECT_FALSE(platform->unlockedObject->IsActiveSelf());
    dialogs->OnDialogSeen.Invoke(K::FirstGoal);
    EXPECT_TRUE(platform->unlockedObject->IsActiveSelf());
    // The event is static and outlives this test, so its subscribers are dropped here.
    GlobalDataStore::OnDataStoreChanged.Clear();
}

// Finishing an ascension goes through a confirmation dialog. Without an ascension in progress
// nothing is asked; the secondary button cancels and the primary one ends the ascension.
TEST_F(GoalDisplays, TheAscensionScreenAsksBeforeFinishing)
{
    engine::GameObject::Create("GenericDialog")->AddComponent<GenericDialogController>();
    auto* screen = engine::GameObject::Create("AscensionScreen")->AddComponent<AscensionScreenController>();
    GenericDialogController* dialog = GenericDialogController::instance.Get();
    screen->FinishAscension();
    EXPECT_FALSE(dialog->IsShown()) << "no ascension in progress";

    GlobalDataStore::ds.isAscending = true;
    // Left empty so that the single hand found at the end must have been created by finishing the
    // ascension.
    GlobalDataStore::ds.hands.clear();
    screen->FinishAscension();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetShownConfig()->title, "Are you sure?");
    EXPECT_FALSE(dialog->GetShownConfig()->enableCloseButton);
    // Hidden by hand first, so that the check after the secondary button proves that cancelling
    // shows the screen again.
    screen->GetGameObject()->SetActive(false);
    dialog->PressSecondary();
    EXPECT_TRUE(screen->GetGameObject()->IsActiveSelf()) << "the screen stays";
    EXPECT_TRUE(GlobalDataStore::ds.isAscending);

    // Cancelling left the ascension in progress, so the same question can be asked a second time
    // and answered the other way.
    screen->FinishAscension();
    dialog->PressPrimary();
    EXPECT_FALSE(GlobalDataStore::ds.isAscending);
    EXPECT_EQ(GlobalDataStore::ds.hands.size(), 1u);
}

}  // namespace
