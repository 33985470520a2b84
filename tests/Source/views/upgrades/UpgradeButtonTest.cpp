/*
 * Drives one upgrade button, built by UpgradeButtonView, through display, pricing, affordability
 * and purchase. The fixture starts from an empty store and released input; a test then sets levels
 * and coins in GlobalDataStore, binds the button to a row and its container, and reads the
 * resulting tooltip, badge and icons. The effects of modifier keys and of new coins are read after
 * a frame, run by Hold or RunFrame. Purchases go through the tooltip's ButtonAction or the
 * callable from BuyUpgrade, and the haptic feedback count shows whether one went through.
 */
#include "Source/views/upgrades/UpgradeButton.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Input.h"
#include "Engine/platform/HapticDevice.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/upgrades/Upgrades.h"
#include "Source/views/upgrades/UpgradeButtonView.h"

namespace {

using engine::Input;
using K = UpgradeKey;

class UpgradeButtonTest : public testing::Test {
protected:
    // Members are initialised before this body, so the objects below are created while app exists.
    // The static store, input and haptic state are reset first because they survive from test to
    // test.
    UpgradeButtonTest()
    {
        GlobalDataStore::ds = DataStore();
        Input::Reset();
        engine::HapticDevice::Reset();
        Managers::VibrationManager::IsVibrationEnable = true;
        engine::GameObject* root = engine::RectTransform::Create("Root", nullptr)->GetGameObject();
        button = UpgradeButtonView::Create(*root, {80.0f, 80.0f});
    }
    ~UpgradeButtonTest() override
    {
        Input::Reset();
        engine::HapticDevice::Reset();
        GlobalDataStore::ds = DataStore();
    }

    static DataStoreGlobalUpgrades& Global() { return GlobalDataStore::ds.globalUpgrades; }
    static void SetCoins(const BigDecimal& coins) { GlobalDataStore::ds.currencies[CurrencyType::Coins] = coins; }
    // The price of levels from..to of a row, level by level.
    static BigDecimal Price(K key, int from, int to)
    {
        // An empty range, from above to, gives zero; Price(key, 4, 10) sums seven costs.
        BigDecimal total(0);
        for (int level = from; level <= to; ++level) total = total + Upgrades::Get(key).cost(level, Global());
        return total;
    }
    // One frame in which the given modifiers are held (and went down or up since the last one).
    void Hold(bool shift, bool ctrl)
    {
        Input::BeginFrame();
        Input::SetKey(Input::KEY_LEFT_SHIFT, shift);
        Input::SetKey(Input::KEY_LEFT_CTRL, ctrl);
        app.RunFrame(1.0f / 60.0f);
    }
    const TooltipConfig& Tooltip() const { return *button->button->GetTooltipConfig(); }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->IsActiveSelf(); }

    engine::Application app;
    UpgradeButton* button = nullptr;
};

TEST_F(UpgradeButtonTest, ShowsCompleteLockedAndSingleLevelRows)
{
    const std::string unlocked = LocalizationHelper::GetLocalizedString("UPGRADE_BUTTON_UNLOCKED");
    const std::string clickBonus = Upgrades::Get(K::ClickBonus).name.GetLocalizedString();

    // A row at its maximum offers nothing more to buy.
    Global().AddUpgrade(K::HighCardBonus, 10);
    Global().AddUpgrade(K::AutoFlip, 1);
    SetCoins(BigDecimal(1000000000));
    button->Bind(K::HighCardBonus, Global());
    EXPECT_EQ(button->button->badgeText->GetText(), "10/10");
    EXPECT_NE(Tooltip().text.find(unlocked), std::string::npos);
    EXPECT_FALSE(Tooltip().UseActionButton);
    EXPECT_TRUE(Tooltip().subText.empty());
    EXPECT_TRUE(Shown(button->checkmarkIcon));
    EXPECT_FALSE(Shown(button->lockIcon));

    // A one-level row has no numeral, nor have its one-level requirements.
    GlobalDataStore::ds = DataStore();
    button->Bind(K::AutoFlip, Global());
    EXPECT_EQ(Tooltip().title, Upgrades::Get(K::AutoFlip).name.GetLocalizedString() + " ");

    // A locked row lists all its requirements, met or not, with the numeral of a many-level row.
    Global().AddUpgrade(K::ClickBonus, 1);
    button->Bind(K::NumHands, Global());
    EXPECT_TRUE(Shown(button->lockIcon));
    EXPECT_FALSE(Shown(button->checkmarkIcon));
    EXPECT_FALSE(Tooltip().UseActionButton);
    // The numeral is the required level, 3, not the level 1 already held.
    EXPECT_NE(Tooltip().text.find(clickBonus + " III"), std::string::npos) << Tooltip().text;
    EXPECT_EQ(button->button->badgeText->GetText(), "0/9");
}

TEST_F(UpgradeButtonTest, CtrlPricesTheRestOfTheRowButATapBuysOneLevel)
{
    Global().AddUpgrade(K::AutoFlip, 1);
    Global().AddUpgrade(K::HighCardBonus, 3);
    SetCoins(Price(K::HighCardBonus, 4, 10));
    button->Bind(K::HighCardBonus, Global());
    Hold(false, true);
    // The amount asked for stays 100 although seven levels remain from 3 to 10; title and price
    // are held to those seven, hence X and the sum of levels 4 to 10.
    EXPECT_EQ(button->GetDesiredBuyAmountField(), 100);
    EXPECT_EQ(Tooltip().title, Upgrades::Get(K::HighCardBonus).name.GetLocalizedString() + " X");
    EXPECT_EQ(Tooltip().Price.value, Price(K::HighCardBonus, 4, 10));
    EXPECT_TRUE(Tooltip().UseActionButton);
    EXPECT_TRUE(button->button->IsInteractable());

    Tooltip().ButtonAction(1);
    EXPECT_EQ(Global().GetUpgradeLevel(K::HighCardBonus), 4);
    EXPECT_EQ(engine::HapticDevice::Current().feedbackRequests, 1);
}

TEST_F(UpgradeButtonTest, ShiftAndCtrlPreviewTheLongestAffordableRun)
{
    Global().AddUpgrade(K::AutoFlip, 1);
    Global().AddUpgrade(K::HighCardBonus, 3);
    struct Case {
        const char* name;
        int level;
        BigDecimal coins;
        int want;
    };
    // The preview is the longest run the coins cover, at least 1 and at most the levels left below
    // 10. One coin under the price of levels 4 to 7 pays for 4 to 6, so 3; no coins still give 1;
    // twice the price of the whole rest gives 7, as 10 - 3 = 7.
    const Case cases[] = {
        {"four of the seven left", 3, Price(K::HighCardBonus, 4, 7), 4},
        {"one short of four", 3, Price(K::HighCardBonus, 4, 7) - BigDecimal(1), 3},
        {"not even one", 3, BigDecimal(0), 1},
        {"all seven", 3, Price(K::HighCardBonus, 4, 10) * BigDecimal(2), 7},
        {"one level left", 9, BigDecimal(1000000000) * BigDecimal(1000000000), 1},
    };
    for (const Case& c : cases) {
        // AddUpgrade takes a difference: it is 0 for the first four cases and 9 - 3 = 6 for the
        // last.
        Global().AddUpgrade(K::HighCardBonus, c.level - Global().GetUpgradeLevel(K::HighCardBonus));
        SetCoins(c.coins);
        button->Bind(K::HighCardBonus, Global());
        Hold(true, true);
        EXPECT_EQ(button->GetDesiredBuyAmountField(), c.want) << c.name;
        Hold(false, false);
    }
}

TEST_F(UpgradeButtonTest, TheHandCardRowFollowsTheGlobalMaximum)
{
    GlobalDataStore::ds.hands.push_back(std::make_shared<DataStoreHand>());
    DataStoreHand& hand = *GlobalDataStore::ds.hands.front();
    Global().AddUpgrade(K::IncreaseMaxCardsPerHand, 2);
    button->Bind(K::NumCardsInHand, hand);
    // A hand's maximum of 5 cards grows by the two global levels to 7.
    EXPECT_EQ(button->button->badgeText->GetText(), std::to_string(hand.GetUpgradeLevel(K::NumCardsInHand)) + "/7");
    Hold(true, true);
    EXPECT_EQ(button->button->badgeText->GetText(), std::to_string(hand.GetUpgradeLevel(K::NumCardsInHand)) + "/7");
}

TEST_F(UpgradeButtonTest, OnlyTheRowsOwnCurrencyMarksItForRecheck)
{
    button->Bind(K::ClickBonus, Global());
    app.RunFrame(1.0f / 60.0f);
    // The flag must be clear at this point, or the checks on the two events below would prove
    // nothing.
    ASSERT_FALSE(button->NeedsInteractabilityUpdate());
    CurrencyManager::Get().OnChipsChanged.Invoke();
    EXPECT_FALSE(button->NeedsInteractabilityUpdate());
    CurrencyManager::Get().OnCoinsChanged.Invoke();
    EXPECT_TRUE(button->NeedsInteractabilityUpdate());

    // Affordability shows at the next frame.
    EXPECT_FALSE(button->button->IsInteractable());
    // The flag set by OnCoinsChanged is still pending, so the next frame rechecks against these 50
    // coins, the price of the first level.
    SetCoins(BigDecimal(50));
    app.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(button->button->IsInteractable());
}

TEST_F(UpgradeButtonTest, ARefusedPurchaseChangesNothing)
{
    button->Bind(K::ClickBonus, Global());
    SetCoins(BigDecimal(49));
    // BuyUpgrade returns the purchase as a callable, which the second pair of parentheses runs; 49
    // is one coin short.
    button->BuyUpgrade(K::ClickBonus, Global(), 1)();
    EXPECT_EQ(Global().GetUpgradeLevel(K::ClickBonus), 0);
    EXPECT_EQ(engine::HapticDevice::Current().feedbackRequests, 0);
}

TEST_F(UpgradeButtonTest, ATooltipLeftOpenOverAReplacedGameBuysNothing)
{
    GlobalDataStore::ds.hands.assign(1, std::make_shared<DataStoreHand>());
    SetCoins(BigDecimal(1000000));
    button->Bind(K::NumCardsInHand, *GlobalDataStore::ds.hands.front());
    // A copy, because Tooltip returns a reference to the button's own config; this keeps the
    // action made for the first hand.
    const TooltipConfig stale = Tooltip();
    ASSERT_TRUE(stale.UseActionButton);

    // The new game's hand is made while the old one lives, so the two differ; then the old one goes.
    DataStore replacement;
    // Memory of a freed hand could be handed out again, and a new hand at the same address could
    // pass for the old one.
    replacement.hands.assign(1, std::make_shared<DataStoreHand>());
    replacement.currencies[CurrencyType::Coins] = BigDecimal(1000000);
    GlobalDataStore::ds = std::move(replacement);
    const int before = GlobalDataStore::ds.hands.front()->GetUpgradeLevel(K::NumCardsInHand);
    stale.ButtonAction(1);
    EXPECT_EQ(GlobalDataStore::ds.hands.front()->GetUpgradeLevel(K::NumCardsInHand), before);
    EXPECT_EQ(CurrencyManager::Get().GetValue(CurrencyType::Coins), BigDecimal(1000000));
    EXPECT_EQ(engine::HapticDevice::Current().feedbackRequests, 0);
}

}  // namespace
