/*
 * Exercises the joker shop view, its refusal texts and the controls attached to each hand row
 * against a store the tests edit directly. The views read GlobalDataStore, so a test changes the
 * store first and then activates, binds or runs a frame before looking at the widgets. Moving a
 * joker between rows takes two steps: the swap changes the store at once and registers a pending
 * flight, and the next frame rebinds the rows and consumes that flight as the start position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/core/Transform.h"
#include "Engine/localization/Localization.h"
#include "Source/ExpeditionButton.h"
#include "Source/game/CardHandController.h"
#include "Source/jokers/IJoker.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "Source/jokers/ui/JokerControllerShopContainer.h"
#include "Source/jokers/ui/JokerShopController.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/views/handrow/HandRowControls.h"
#include "tests/Source/jokers/ui/JokerViewFixture.h"

namespace {

class JokerShopAndRowControlsTest : public jokerviewtest::JokerViewFixture {
protected:
    JokerShopAndRowControlsTest() {
        // The base constructor has already installed an empty store; this replaces it with a new
        // game's store, whose first hand the row tests bind.
        GlobalDataStore::ds = GlobalDataStore::NewGameStore();
        GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockJokers, 1);
    }
    // Creates a row with its controls and binds it to a hand of the store. The controls get their
    // row before Bind, so they are in place when the hand arrives. The hand must already exist,
    // since at() throws on a bad index.
    CardHandController* Row(std::size_t hand) {
        auto* row = engine::GameObject::Create("Row")->AddComponent<CardHandController>();
        row->GetGameObject()->AddComponent<HandRowControls>()->row = row;
        row->Bind(GlobalDataStore::ds.hands.at(hand));
        return row;
    }
    // Only for rows made by Row: the component is dereferenced without a check.
    static HandRowControls& Controls(CardHandController* row) { return *row->GetComponent<HandRowControls>(); }
};

TEST_F(JokerShopAndRowControlsTest, ReadyShopShowsItsOffersBehindTheOpenCurtain) {
    auto& shop = GlobalDataStore::ds.jokerShop;
    shop.status = JokerShopStatus::ShopReady;
    // An empty offer sits between two real ones, so the test can tell hiding a slot from closing
    // the gap.
    shop.currentShop = {static_cast<JokerType>(3), JokerType::None, static_cast<JokerType>(7)};
    engine::GameObject* stand = engine::RectTransform::Create("Shop", canvasObject)->GetGameObject();
    stand->SetActive(false);
    auto* view = stand->AddComponent<JokerShopController>();
    view->openCurtain = stand->CreateChild("Open");
    view->closedCurtain = stand->CreateChild("Closed");
    // One slot more than there are offers, to cover an index past the end of the list.
    for (int i = 0; i < 4; ++i)
        view->jokerSlots.emplace_back(engine::RectTransform::Create("Slot", stand)->GetGameObject()->AddComponent<JokerControllerShopContainer>());
    // Activation performs the first bind, so the shop state and the slots have to be complete
    // before it.
    stand->SetActive(true);
    EXPECT_TRUE(view->openCurtain->IsActiveSelf());
    EXPECT_FALSE(view->closedCurtain->IsActiveSelf());
    // Slot 1 is hidden because its offer is None, slot 3 because the list has only three entries.
    const bool shown[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view->jokerSlots[static_cast<std::size_t>(i)]->GetGameObject()->IsActiveSelf(), shown[i]) << i;
    // Offers keep their index: the third offer stays in the third slot although the second is
    // empty.
    EXPECT_EQ(view->jokerSlots[2]->GetBindedJoker()->JokerType(), static_cast<JokerType>(7));

    shop.status = JokerShopStatus::ShopRefreshing;
    // No frame runs here, so the view is rebound by hand. The offers are still in the store, which
    // means the status alone hides them.
    view->Bind();
    EXPECT_TRUE(view->closedCurtain->IsActiveSelf());
    for (const auto& slot : view->jokerSlots) EXPECT_FALSE(slot->GetGameObject()->IsActiveSelf());
}

TEST_F(JokerShopAndRowControlsTest, EachRefusalHasItsOwnText) {
    // The texts are compared with each other instead of with fixed wording, so rephrasing a
    // message does not break the test.
    const std::string full = JokerShopController::GetFailureText(BuyJokerResult::FailHandsFull);
    const std::string poor = JokerShopController::GetFailureText(BuyJokerResult::FailNotEnoughMoney);
    const std::string internal = JokerShopController::GetFailureText(BuyJokerResult::FailInternal);
    EXPECT_NE(full, poor);
    EXPECT_NE(poor, internal);
    EXPECT_EQ(JokerShopController::GetFailureText(BuyJokerResult::Success), "");
}

TEST_F(JokerShopAndRowControlsTest, ButtonsFollowTheUnlocks) {
    auto& ds = GlobalDataStore::ds;
    EXPECT_FALSE(HandRowControls::IsViewDeckButtonActive());
    EXPECT_FALSE(HandRowControls::IsExpeditionButtonActive());
    // The two unlocks live in different upgrade groups, and each must be added to the one shown
    // here.
    ds.globalUpgrades.AddUpgrade(UpgradeKey::ViewDeckUnlock, 1);
    ds.runeUpgrades.AddUpgrade(UpgradeKey::UpgradeExpeditionUnlock, 1);
    EXPECT_TRUE(HandRowControls::IsViewDeckButtonActive());
    EXPECT_TRUE(HandRowControls::IsExpeditionButtonActive());
    // Both earlier unlocks are still owned at this point; this one overrides them.
    ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockGlobalExpeditions, 1);
    EXPECT_FALSE(HandRowControls::IsViewDeckButtonActive()) << "global expeditions replace the rows' buttons";
    EXPECT_FALSE(HandRowControls::IsExpeditionButtonActive());
}

// The row's small buttons are captioned in the player's language and follow a change of it.
TEST_F(JokerShopAndRowControlsTest, TheRowsButtonsSpeakThePlayersLanguage) {
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(UpgradeKey::ViewDeckUnlock, 1);
    GlobalDataStore::ds.globalUpgrades.AddUpgrade(UpgradeKey::DiscoverExpeditionUnlock, 1);
    CardHandController* row = Row(0);
    app.RunFrame(FRAME);
    const ExpeditionButton& expedition = *Controls(row).expeditionButton;
    const MButton* buttons[] = {Controls(row).viewDeckButton.Get(), expedition.expeditionButton.Get(),
                                expedition.exploreExpeditionButton.Get(), expedition.upgradeExpeditionButton.Get()};
    // Parallel to the buttons array: entry i is the caption key of button i.
    const char* keys[] = {"HAND_ROW_DECK_BUTTON", "HAND_ROW_EXPEDITION_BUTTON", "EXPEDITION_EXPLORE", "EXPEDITION_UPGRADE"};
    std::vector<std::string> english;
    for (const MButton* button : buttons) english.push_back(button->buttonText->GetText());

    engine::Localization::SetSelectedLocale("ru");
    for (std::size_t i = 0; i < english.size(); ++i) {
        // No frame runs after the locale change, so the caption has to be current straight away.
        const std::string shown = buttons[i]->buttonText->GetText();
        EXPECT_EQ(shown, LocalizationHelper::GetLocalizedString(keys[i])) << keys[i];
        // Catches a key without a Russian text that falls back to English, which the comparison
        // above would accept.
        EXPECT_NE(shown, english[i]) << keys[i];
    }
    // The selected locale is global and would otherwise carry over into later tests.
    engine::Localization::ClearSelectedLocale();
}

TEST_F(JokerShopAndRowControlsTest, SwappingOntoAnEmptyRowMovesTheJokerWhichFliesFromItsOldSlot) {
    // The second row needs a hand of its own, and both hands must be set up before Row binds them.
    GlobalDataStore::ds.hands.push_back(std::make_shared<DataStoreHand>());
    GlobalDataStore::ds.hands[0]->joker.jokerType = static_cast<JokerType>(5);
    CardHandController* first = Row(0);
    CardHandController* second = Row(1);
    app.RunFrame(FRAME);
    EXPECT_TRUE(Controls(first).jokerController->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(Controls(second).jokerController->GetGameObject()->IsActiveSelf());
    // Separates the rows. At the same place, a joker starting in its new slot would look just like
    // one flying in from the old slot.
    second->GetTransform().localPosition = {30, 0, 0};

    Controls(first).HandleJokerSwap(first);
    Controls(first).HandleJokerSwap(nullptr);
    EXPECT_EQ(GlobalDataStore::ds.hands[0]->joker.jokerType, static_cast<JokerType>(5)) << "no swap with itself or nothing";

    // World position, taken before the swap, because the next frame rebinds the slot.
    const glm::vec3 from = Controls(first).jokerController->pivot->GetTransform().GetPosition();
    Controls(first).HandleJokerSwap(second);
    EXPECT_EQ(GlobalDataStore::ds.hands[0]->joker.jokerType, JokerType::None);
    EXPECT_EQ(GlobalDataStore::ds.hands[1]->joker.jokerType, static_cast<JokerType>(5));
    app.RunFrame(FRAME);
    EXPECT_FALSE(Controls(first).jokerController->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(Controls(second).jokerController->GetGameObject()->IsActiveSelf());
    glm::vec3 left;
    EXPECT_FALSE(Controls(second).TryConsumePendingJokerAnimation(left)) << "the rebind took it";
    const glm::vec3 startedAt = Controls(second).jokerController->pivot->GetTransform().GetPosition();
    // The new slot lies 30 units away, so a slack of 1 allows for movement in the first frame and
    // still rules out a start at the destination.
    EXPECT_NEAR(startedAt.x, from.x, 1.0f) << "the joker starts from the slot it left";
    for (int i = 0; i < 180; ++i) app.RunFrame(FRAME);
    // Local position is measured from the slot itself, so zero means the joker has landed in its
    // new row.
    EXPECT_NEAR(glm::length(Controls(second).jokerController->pivot->GetTransform().localPosition), 0.0f, 0.05f);
}

TEST_F(JokerShopAndRowControlsTest, APendingFlightIsReplacedAndTakenOnce) {
    CardHandController* row = Row(0);
    HandRowControls::RegisterPendingJokerAnimation(row, {1, 2, 3});
    HandRowControls::RegisterPendingJokerAnimation(row, {4, 5, 6});
    // A null row must be tolerated and must not disturb the flight waiting for the real one.
    HandRowControls::RegisterPendingJokerAnimation(nullptr, {7, 8, 9});
    glm::vec3 at;
    ASSERT_TRUE(Controls(row).TryConsumePendingJokerAnimation(at));
    EXPECT_EQ(at, glm::vec3(4, 5, 6));
    EXPECT_FALSE(Controls(row).TryConsumePendingJokerAnimation(at));
    // A failed call also overwrites its output: the earlier (4, 5, 6) becomes zero, so callers
    // cannot count on their old value surviving.
    EXPECT_EQ(at, glm::vec3(0));
}

}  // namespace
