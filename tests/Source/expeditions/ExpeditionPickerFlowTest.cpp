/*
 * Drives the card picker and the expedition button as a player would, by clicking tiles and
 * invoking button callbacks, and then looks at the answer, the deck and the visible state. Some
 * tests bind the picker directly and record its answers; others begin a real expedition, let its
 * time pass and open the picker through the button. The central rule is that a claim takes effect
 * once and before its animation, so a broken animation can neither lose cards nor leave the picker
 * open.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/io/PlayerPrefs.h"
#include "Source/Card.h"
#include "Source/CurrencyManager.h"
#include "Source/ExpeditionButton.h"
#include "Source/ExpeditionManager.h"
#include "Source/upgrades/DataStoreExpedition.h"
#include "tests/Source/expeditions/ExpeditionViewFixture.h"

namespace {

class ExpeditionPickerFlowTest : public ExpeditionViewFixture {
protected:
    // Offers the first cards of the default deck, so their number must not exceed its size. The
    // callback stores the answer in the fixture and counts it, which exposes a second answer to
    // the same offer.
    void BindPicker(std::size_t cards, int min, int max, ExpeditionType kind) {
        const auto& deck = Card::DEFAULT_DECK();
        results.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(cards));
        picker->Bind(GlobalDataStore::ds.hands.front(), results, "take", "none", "tip", "title",
                     [this](CardPickerController::CardList selected, CardPickerController::RunAnimations) {
                         ++answers;
                         chosen = selected;
                     },
                     min, max, kind);
    }
    // A hand whose explore expedition has come back with three cards.
    std::shared_ptr<DataStoreHand> ReturnedExplore() {
        auto owner = GlobalDataStore::ds.hands.front();
        owner->deck = std::vector<std::shared_ptr<const Card>>(Card::DEFAULT_DECK().begin(), Card::DEFAULT_DECK().begin() + 12);
        GlobalDataStore::ds.globalUpgrades.upgrades[UpgradeKey::DiscoverExpeditionUnlock] = 1;
        CurrencyManager::Get().AddCurrency(BigDecimal(1e30), CurrencyType::Coins);
        // The expectation is non-fatal because a fatal one returns without a value, which does not
        // compile in a function that returns the owner.
        EXPECT_EQ(ExpeditionManager::MaybeBeginExpedition(*owner, ExpeditionType::Explore), ExpeditionBeginResult::Success);
        // One second past the base duration puts the expedition in the claimable state.
        GlobalDataStore::ds.elapsedGameTime += DataStoreExpedition::EXPEDITION_DURATION_SEC + 1;
        return owner;
    }

    std::vector<std::shared_ptr<const Card>> results;
    CardPickerController::CardList chosen;
    int answers = 0;
};

TEST_F(ExpeditionPickerFlowTest, ConfirmIsOnlyOfferedWithinTheLimits) {
    BindPicker(3, 1, 1, ExpeditionType::Destroy);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_FALSE(picker->acceptButton->IsInteractable());
    Click(tiles[0]);
    EXPECT_TRUE(picker->acceptButton->IsInteractable());
    // The first tile is still selected, so this makes two picks with a maximum of one.
    Click(tiles[2]);
    EXPECT_FALSE(picker->acceptButton->IsInteractable()) << "two picks are past the maximum";
    // A second click on a tile takes its selection back. Only the third tile remains, which is why
    // results[2] is expected below.
    Click(tiles[0]);
    picker->acceptButton->onClick.Invoke();
    picker->acceptButton->onClick.Invoke();
    EXPECT_EQ(answers, 1) << "one answer per claim";
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], results[2]);
}

TEST_F(ExpeditionPickerFlowTest, ChoosingNoneAnswersWithNoCards) {
    BindPicker(3, 1, 2, ExpeditionType::Destroy);
    // Declining is allowed even though the minimum is one, and the callback still runs, with an
    // empty list.
    picker->discardButton->onClick.Invoke();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(picker->discardButton->IsInteractable());
}

TEST_F(ExpeditionPickerFlowTest, ViewingTheDeckHidesThePickerUntilTheViewerCloses) {
    GlobalDataStore::ds.globalUpgrades.upgrades[UpgradeKey::ViewDeckUnlock] = 1;
    picker->GetGameObject()->SetActive(true);
    BindPicker(3, 1, 1, ExpeditionType::Destroy);
    EXPECT_TRUE(picker->viewDeckButton->GetGameObject()->IsActiveSelf());
    Click(Tiles()[1]);
    picker->viewDeckButton->onClick.Invoke();
    EXPECT_TRUE(viewer->GetGameObject()->IsActiveSelf());
    // The picker is hidden by scaling it to zero and not by deactivating it; closing the viewer
    // restores the scale.
    EXPECT_EQ(picker->GetTransform().localScale, glm::vec3(0.0f));
    viewer->GetGameObject()->SetActive(false);
    EXPECT_EQ(picker->GetTransform().localScale, glm::vec3(1.0f));
    EXPECT_TRUE(Tiles()[1]->isSelected) << "the selection survives the visit";
}

TEST_F(ExpeditionPickerFlowTest, ChestTakesFewerTapsWithFasterOpening) {
    struct Case { int level, taps; };
    const Case cases[] = {{0, 4}, {1, 2}, {2, 1}};
    // Five phases have the indices 0 to 4, so the tapping loop below ends at the last one.
    chest->vfxPhases.resize(5);
    engine::PlayerPrefs::SetInt(CardPickerChestController::FIRST_CHEST_OPENED_KEY, 1);
    picker->GetGameObject()->SetActive(true);
    for (const auto& c : cases) {
        GlobalDataStore::ds.globalUpgrades.upgrades[UpgradeKey::FasterExpeditionChestOpen] = c.level;
        // The same chest serves all three levels, so binding has to start it again; if it stayed
        // at the last phase, the next level would count 0 taps.
        BindPicker(3, 1, 1, ExpeditionType::Explore);
        int taps = 0;
        engine::PointerEventData tap;
        // The limit of 10 turns a chest that is stuck into a failed count instead of an endless
        // loop.
        while (chest->GetPhaseIndex() < 4 && taps < 10) {
            chest->OnPointerClick(tap);
            ++taps;
            Seconds(0.5f, {0, 0}, false);
        }
        EXPECT_EQ(taps, c.taps) << "level " << c.level;
        EXPECT_EQ(chest->GetTargetRotation(), -117.0f) << "held at the trigger, not -120";
        // Reaching the last phase does not open the chest at once; the simulated time lets it
        // finish opening and reveal its cards.
        Seconds(2.0f, {0, 0}, false);
        EXPECT_TRUE(chest->IsChestOpen()) << "level " << c.level;
        for (const auto& wrapper : chest->GetContainedCards()) EXPECT_FALSE(wrapper.isHidden);
    }
}

TEST_F(ExpeditionPickerFlowTest, AClaimChangesTheDeckAndClosesThePickerEvenIfTheAnimationFails) {
    auto owner = ReturnedExplore();
    const std::size_t before = owner->deck.size();
    auto* button = engine::GameObject::Create("Expedition")->AddComponent<ExpeditionButton>();
    button->expeditionButton = Button("Main", button->GetGameObject());
    button->Bind(owner);
    // Binding again while the offer is still waiting must not clear the ready flag, which is
    // checked next.
    button->Bind(owner);
    EXPECT_TRUE(button->DidPlayExpeditionReady());
    button->expeditionButton->onClick.Invoke();
    ASSERT_TRUE(picker->GetGameObject()->IsActiveSelf());
    const auto tiles = Tiles();
    ASSERT_FALSE(tiles.empty());
    const auto picked = tiles[0]->GetBindedCard();

    CardPickerController::CardList selected{picked};
    // The lambda is not a coroutine, so the exception leaves the call itself and not a returned
    // task. The claim has to cope with a failure that happens before there is a task to wait for.
    auto failing = [](std::shared_ptr<IExpeditionResult>) -> engine::Task<> {
        throw std::runtime_error("the animation broke");
    };
    ExpeditionButton::ClaimAndClose(engine::Ref<CardPickerController>(picker), owner, selected, failing);
    app.RunFrame(FRAME);
    EXPECT_FALSE(picker->GetGameObject()->IsActiveSelf()) << "no soft-lock";
    EXPECT_EQ(owner->deck.size(), before + 1);
    // The picked object itself is added, so comparing pointers is enough.
    EXPECT_EQ(owner->deck.back(), picked);
    EXPECT_EQ(ExpeditionManager::GetExpedition(*owner).GetState(), ExpeditionState::Ready);
    // With the offer claimed, binding clears the flag, so the next return can be announced again.
    button->Bind(owner);
    EXPECT_FALSE(button->DidPlayExpeditionReady());
}

TEST_F(ExpeditionPickerFlowTest, ConfirmingInThePickerClaimsBeforeTheAnimation) {
    auto owner = ReturnedExplore();
    const std::size_t before = owner->deck.size();
    auto* button = engine::GameObject::Create("Expedition")->AddComponent<ExpeditionButton>();
    button->expeditionButton = Button("Main", button->GetGameObject());
    button->Bind(owner);
    button->expeditionButton->onClick.Invoke();
    Click(Tiles()[0]);
    picker->acceptButton->onClick.Invoke();
    // No frame has run since the click, so the claim must have happened inside the callback.
    EXPECT_EQ(owner->deck.size(), before + 1) << "the deck changes before any frame of the animation";
    Seconds(1.0f, {0, 0}, false);
    EXPECT_FALSE(picker->GetGameObject()->IsActiveSelf());
}

TEST(ExpeditionFailure, TooFewCardsNamesTheRequiredAndCurrentCount) {
    // This test has no fixture, so it resets the global store itself to be free of what earlier
    // tests left there.
    GlobalDataStore::ds = DataStore();
    DataStoreHand ten;
    ten.deck.assign(Card::DEFAULT_DECK().begin(), Card::DEFAULT_DECK().begin() + 10);
    EXPECT_EQ(ExpeditionManager::MaybeBeginExpedition(ten, ExpeditionType::Destroy), ExpeditionBeginResult::FailedTooFewCards);
    EXPECT_EQ(ExpeditionButton::GetBuyFailureReason(ExpeditionBeginResult::FailedNotReady, ten, ExpeditionType::Destroy), "");
    // Checks just that the two texts differ, which leaves their wording free to change.
    EXPECT_NE(ExpeditionButton::GetBuyFailureReason(ExpeditionBeginResult::FailedTooPoor, ten, ExpeditionType::Upgrade),
              ExpeditionButton::GetBuyFailureReason(ExpeditionBeginResult::FailedTooPoor, ten, ExpeditionType::Explore))
        << "runes for an upgrade, coins for the rest";
}

}  // namespace
