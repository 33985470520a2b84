/*
 * Fills the claim popup with one tile per card, keeps the accept button in step with the
 * selection, and turns the player's decision into a single call of the stored callback. Bind
 * prepares each claim: it replaces the tiles, button handlers, limits and callback left by the
 * previous one. Confirm and ChooseNone both consume onChosen, so whichever comes first answers the
 * claim. The callback also receives a function that plays the result animation, which leaves it to
 * the caller when to run it.
 */
#include "Source/CardPickerController.h"

#include "Engine/core/Material.h"
#include "Engine/core/Transform.h"
#include "Source/CardPickerChestController.h"
#include "Source/DeckViewerController.h"
#include "Source/core/AudioManager.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/MButton.h"

namespace {

constexpr const char* UNSCALED_TIME_PROPERTY = "_UseUnscaledTime";

}  // namespace

void CardPickerController::Awake()
{
    // The reference is published before the object is switched off, so other code can reach the
    // popup through instance while it is inactive.
    instance = engine::Ref<CardPickerController>(this);
    GetGameObject()->SetActive(false);
}

void CardPickerController::OnDestroy()
{
    // Another picker may have taken over instance by now, so it is cleared only while it still
    // points here.
    if (instance.Get() == this) instance.Reset();
}

void CardPickerController::OnEnable()
{
    AudioManager::PlaySound(audioToPlayOnEnable, GetGameObject());
    engine::Material::SetGlobalFloat(UNSCALED_TIME_PROPERTY, 1.0f);
    // ViewDeck leaves the popup at zero scale; showing it again starts at full size even if the
    // deck viewer's callback never ran.
    GetTransform().localScale = glm::vec3(1.0f);
}

void CardPickerController::OnDisable() { engine::Material::SetGlobalFloat(UNSCALED_TIME_PROPERTY, 0.0f); }

void CardPickerController::Bind(std::shared_ptr<DataStoreHand> hand, const CardList& cards, const std::string& acceptText,
                                const std::string& chooseNoneText, const std::string& chooseNoneTextTooltip,
                                const std::string& title, OnChosen chosen, int minCount, int maxCount,
                                ExpeditionType kind)
{
    dataStoreHand = std::move(hand);
    onChosen = std::move(chosen);
    expeditionType = kind;
    activeCardContainers.clear();
    if (engine::GameObject* parent = container.Get()) {
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i) parent->GetChild(i)->Destroy();
        for (const auto& card : cards) {
            // Without a factory, or when it returns null, the card gets no tile and cannot be
            // picked; the other cards are still shown.
            DeckViewerCardContainer* tile = cardContainerPrefab ? cardContainerPrefab(*parent) : nullptr;
            if (!tile) continue;
            tile->Bind(card);
            activeCardContainers.emplace_back(tile);
        }
    }
    if (engine::Label* title_ = titleText.Get()) title_->SetText(title);
    if (MButton* discard = discardButton.Get()) {
        discard->SetInteractable(true);
        discard->SetText(chooseNoneText);
        // The button is reused from claim to claim, so without the clear every Bind would add one
        // more handler.
        discard->onClick.Clear();
        discard->SetTooltip(chooseNoneTextTooltip, true);
        discard->onClick.Subscribe([self = engine::Ref<CardPickerController>(this)] {
            if (CardPickerController* picker = self.Get()) picker->ChooseNone();
        });
    }
    minSelectable = minCount;
    maxSelectable = maxCount;
    if (MButton* accept = acceptButton.Get()) {
        accept->SetText(acceptText);
        accept->onClick.Clear();
        accept->onClick.Subscribe([self = engine::Ref<CardPickerController>(this)] {
            if (CardPickerController* picker = self.Get()) picker->Confirm();
        });
    }
    if (MButton* viewDeck = viewDeckButton.Get()) {
        viewDeck->GetGameObject()->SetActive(GlobalDataStore::ds.globalUpgrades.HasUpgrade(UpgradeKey::ViewDeckUnlock));
        viewDeck->onClick.Clear();
        viewDeck->onClick.Subscribe([self = engine::Ref<CardPickerController>(this)] {
            if (CardPickerController* picker = self.Get()) picker->ViewDeck();
        });
    }
    // Begin comes after the tiles and limits are set, because the callback it receives counts the
    // one against the other.
    if (CardPickerChestController* chest = cardPickerChestController.Get())
        chest->Begin(activeCardContainers, [self = engine::Ref<CardPickerController>(this)] {
            if (CardPickerController* picker = self.Get()) picker->OnSelectionChanged();
        }, kind);
    UpdateAcceptButtonState();
}

int CardPickerController::GetSelectedCount() const
{
    int count = 0;
    for (const auto& ref : activeCardContainers)
        if (const DeckViewerCardContainer* tile = ref.Get(); tile && tile->isSelected) ++count;
    return count;
}

void CardPickerController::UpdateAcceptButtonState()
{
    const int count = GetSelectedCount();
    // Both bounds are inclusive: with limits 1 and 3, counts of 1, 2 and 3 enable the button,
    // while 0 and 4 disable it.
    if (MButton* accept = acceptButton.Get()) accept->SetInteractable(minSelectable <= count && count <= maxSelectable);
}

void CardPickerController::Confirm()
{
    if (MButton* accept = acceptButton.Get()) accept->SetInteractable(false);
    if (MButton* discard = discardButton.Get()) discard->SetInteractable(false);
    // Picks are collected in the order of the tiles, not in the order the player selected them.
    CardList selected;
    for (const auto& ref : activeCardContainers)
        if (const DeckViewerCardContainer* tile = ref.Get(); tile && tile->isSelected && tile->GetBindedCard())
            selected.push_back(tile->GetBindedCard());
    if (!onChosen) return;
    // One answer per claim: a second press cannot claim again while the animation runs.
    OnChosen chosen = std::move(onChosen);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; the
    // checks of onChosen rely on that.
    onChosen = nullptr;
    // The animation function captures copies, so it does not depend on this picker, which may be
    // bound again or destroyed before it runs.
    const engine::Ref<CardPickerChestController> chest = cardPickerChestController;
    const ExpeditionType kind = expeditionType;
    chosen(selected, [chest, kind, selected](std::shared_ptr<IExpeditionResult> result) {
        return CardPickerChestController::PlayAnimationOnChosen(chest, kind, selected, std::move(result));
    });
}

void CardPickerController::ChooseNone()
{
    if (MButton* accept = acceptButton.Get()) accept->SetInteractable(false);
    if (MButton* discard = discardButton.Get()) discard->SetInteractable(false);
    if (!onChosen) return;
    OnChosen chosen = std::move(onChosen);
    onChosen = nullptr;
    // Declining is reported as an empty list, with an animation function that returns a finished
    // task because there is nothing to show.
    chosen(CardList(), [](std::shared_ptr<IExpeditionResult>) { return engine::Task<>::FromResult(); });
}

void CardPickerController::ViewDeck()
{
    DeckViewerController* viewer = DeckViewerController::instance.Get();
    if (!viewer || !dataStoreHand) return;
    viewer->Bind(dataStoreHand->deck, [self = engine::Ref<CardPickerController>(this)] {
        if (CardPickerController* picker = self.Get()) picker->GetTransform().localScale = glm::vec3(1.0f);
    });
    viewer->GetGameObject()->SetActive(true);
    // Zero scale hides the popup but keeps it active, so OnDisable does not run and the unscaled
    // time property stays set; the callback given to the viewer restores the scale.
    GetTransform().localScale = glm::vec3(0.0f);
}
