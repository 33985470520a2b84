/*
 * Turns the state of a hand's expedition into the look of its widgets, and turns presses back into
 * calls on ExpeditionManager. Bind chooses between a waiting offer, a running expedition and an
 * idle hand; when idle, the main button either stands for the single unlocked kind or toggles a
 * panel of kind buttons. A purchase starts from a tooltip's action and goes through BeginAttempt,
 * which explains a refusal in a dialog. A press on a finished expedition goes to OpenPicker, whose
 * callback runs ClaimAndClose. The button callbacks can outlive the Bind that made them, so they
 * hold weak or checked handles, while the picker's callback keeps the hand alive.
 */
#include "Source/ExpeditionButton.h"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Source/Card.h"
#include "Source/CurrencyManager.h"
#include "Source/ExpeditionManager.h"
#include "Source/components/FlashingObject.h"
#include "Source/core/AudioManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/widgets/GenericDialogConfig.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/TooltipConfig.h"
#include "Source/ui/widgets/TooltipManager.h"
#include "Source/upgrades/DataStoreExpedition.h"

namespace {

struct KindRow {
    ExpeditionType kind;
    const char* tooltipKey;
};
// Row order matters: Bind walks this table by index next to its own array of four buttons, so a
// row moved here without moving its button there would sell one kind under another's button.
constexpr KindRow KINDS[] = {
    {ExpeditionType::Explore, "EXPEDITION_EXPLORE_TOOLTIP"},
    {ExpeditionType::Destroy, "EXPEDITION_DESTROY_TOOLTIP"},
    {ExpeditionType::Merge, "EXPEDITION_MERGE_TOOLTIP"},
    {ExpeditionType::Upgrade, "EXPEDITION_UPGRADE_TOOLTIP"},
};

struct PickerTexts {
    const char* accept;
    const char* title;
    const char* chooseNone;
};

// Explore takes the default branch, the wording for adding cards to the deck instead of acting on
// cards already in it.
PickerTexts TextsFor(ExpeditionType kind)
{
    switch (kind) {
        case ExpeditionType::Destroy:
            return {"EXPEDITION_PICKER_REMOVE", "EXPEDITION_PICKER_REMOVE_TITLE", "EXPEDITION_PICKER_REMOVE_NONE"};
        case ExpeditionType::Merge:
            return {"EXPEDITION_PICKER_MERGE", "EXPEDITION_PICKER_MERGE_TITLE", "EXPEDITION_PICKER_MERGE_NONE"};
        case ExpeditionType::Upgrade:
            return {"EXPEDITION_PICKER_UPGRADE", "EXPEDITION_PICKER_UPGRADE_TITLE", "EXPEDITION_PICKER_UPGRADE_NONE"};
        default:
            return {"EXPEDITION_PICKER_TAKE", "EXPEDITION_PICKER_ADD_TITLE", "EXPEDITION_PICKER_TAKE_NONE"};
    }
}

}  // namespace

// Upgrade is looked up among the rune upgrades, the other three kinds among the global ones. A
// value outside the enum counts as locked.
bool ExpeditionButton::IsUnlocked(ExpeditionType kind)
{
    const DataStore& ds = GlobalDataStore::ds;
    switch (kind) {
        case ExpeditionType::Explore: return ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::DiscoverExpeditionUnlock) > 0;
        case ExpeditionType::Destroy: return ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::DestroyExpeditionUnlock) > 0;
        case ExpeditionType::Merge: return ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::MergeExpeditionUnlock) > 0;
        case ExpeditionType::Upgrade: return ds.runeUpgrades.GetUpgradeLevel(UpgradeKey::UpgradeExpeditionUnlock) > 0;
    }
    return false;
}

// Merge has no case of its own and gets its colour from the default branch.
engine::Color ExpeditionButton::GetColor(ExpeditionType kind) const
{
    switch (kind) {
        case ExpeditionType::Explore: return exploreFillBarColor;
        case ExpeditionType::Destroy: return destroyFillBarColor;
        case ExpeditionType::Upgrade: return upgradeFillBarColor;
        default: return mergeFillBarColor;
    }
}

void ExpeditionButton::Bind(const std::shared_ptr<DataStoreHand>& hand)
{
    if (!hand) return;
    int unlocked = 0;
    // Overwritten by each unlocked row, so after the loop it holds the last one. It is read only
    // when the count is 1, where the last is also the sole one.
    ExpeditionType onlyKind = ExpeditionType::Explore;
    const char* onlyKey = KINDS[0].tooltipKey;
    for (const KindRow& row : KINDS)
        if (IsUnlocked(row.kind)) {
            ++unlocked;
            onlyKind = row.kind;
            onlyKey = row.tooltipKey;
        }
    // With nothing unlocked the widgets keep whatever state they had, and no expedition record is
    // created for the hand.
    if (unlocked == 0) return;

    DataStoreExpedition& expedition = ExpeditionManager::GetExpedition(*hand);
    MButton* main = expeditionButton.Get();
    engine::Image* bar = expeditionProgressBar.Get();
    FlashingObject* flash = expeditionReadyFlashQuad.Get();
    switch (expedition.GetState()) {
        case ExpeditionState::CompletedAndAwaitingClaim:
            // The flag limits the sound to one play per finished expedition although Bind runs
            // repeatedly. It is cleared again in the idle branch, which arms the sound for the
            // next one.
            if (!didPlayExpeditionReady) {
                AudioManager::PlaySound(expeditionReadyToClaimAudioConfig, GetGameObject());
                didPlayExpeditionReady = true;
            }
            if (flash) flash->isFlashing = true;
            if (main) {
                main->SetInteractable(true);
                main->SetIcon(nullptr);
                // Clearing before subscribing keeps exactly one handler however often Bind runs;
                // without it a single click would open the picker once per past Bind.
                main->onClick.Clear();
                // A weak pointer, so the button does not keep a discarded hand alive; a click
                // after the hand is gone does nothing.
                main->onClick.Subscribe([weakHand = std::weak_ptr<DataStoreHand>(hand)] {
                    if (auto owner = weakHand.lock()) OpenPicker(owner);
                });
                main->IsFirstSelected = false;
            }
            if (bar) {
                bar->SetFillAmount(1);
                bar->color = GetColor(expedition.type);
            }
            break;
        case ExpeditionState::OnExpedition:
            if (main) {
                main->SetIcon(nullptr);
                main->SetInteractable(false);
                // Drops a handler left from an earlier state, so the running expedition shows only
                // its tooltip with the time left.
                main->onClick.Clear();
                main->IsFirstSelected = true;
                main->SetTooltip(LocalizationHelper::GetLocalizedString(
                                     "EXPEDITION_ON_EXPEDITION_TOOLTIP",
                                     {{"time", TimeFormatter::FormatTime(expedition.GetExpeditionRemainingSec())}}),
                                 false);
            }
            if (bar) {
                bar->color = GetColor(expedition.type);
                bar->SetFillAmount(expedition.GetExpeditionElapsedPct());
            }
            if (flash) flash->isFlashing = false;
            break;
        default:
            // With one kind there is nothing to choose, so the main button sells it directly and
            // the options panel is not involved.
            if (unlocked == 1) {
                if (main) BindExpeditionButton(hand, *main, true, onlyKind, onlyKey);
            } else {
                MButton* kindButtons[] = {exploreExpeditionButton.Get(), destroyExpeditionButton.Get(),
                                          mergeExpeditionButton.Get(), upgradeExpeditionButton.Get()};
                bool affordable = false;
                for (std::size_t i = 0; i < 4; ++i) {
                    const bool has = IsUnlocked(KINDS[i].kind);
                    // Locked kinds are bound too, because the call is what hides their buttons.
                    if (kindButtons[i]) BindExpeditionButton(hand, *kindButtons[i], has, KINDS[i].kind, KINDS[i].tooltipKey);
                    // One affordable unlocked kind is enough to let the player open the panel;
                    // each kind button then checks its own price.
                    if (has && CurrencyManager::Get().HasGte(ExpeditionManager::GetExpeditionCost(*hand, KINDS[i].kind)))
                        affordable = true;
                }
                if (main) {
                    main->SetInteractable(affordable);
                    main->onClick.Clear();
                    // Captures the panel's handle by value rather than this, so the handler does
                    // not depend on the component still existing.
                    main->onClick.Subscribe([options = expeditionOptions] {
                        if (engine::GameObject* panel = options.Get()) panel->SetActive(!panel->IsActiveSelf());
                        TooltipManager::HideTooltip(nullptr);
                    });
                    main->IsFirstSelected = false;
                }
            }
            if (bar) bar->SetFillAmount(0);
            didPlayExpeditionReady = false;
            if (flash) flash->isFlashing = false;
            break;
    }
}

// Sets up a button that sells one kind. The press itself has no click handler: the purchase hangs
// on the action button of the tooltip, which also shows the price. The caller must pass a non-null
// hand, since it is dereferenced for the cost.
void ExpeditionButton::BindExpeditionButton(const std::shared_ptr<DataStoreHand>& hand, MButton& button,
                                            bool hasUpgrade, ExpeditionType kind,
                                            const std::string& tooltipLocalizationKey)
{
    button.GetGameObject()->SetActive(hasUpgrade);
    if (!hasUpgrade) return;
    const CurrencyAndValue cost = ExpeditionManager::GetExpeditionCost(*hand, kind);
    // Looked up again at each Bind, so the button follows both the balance and a price that rises
    // with earlier claims.
    button.SetInteractable(CurrencyManager::Get().HasGte(cost));
    button.onClick.Clear();
    button.IsFirstSelected = true;
    TooltipConfig config;
    config.text = LocalizationHelper::GetLocalizedString(
                      tooltipLocalizationKey, {{"cost", CurrencyManager::FormatCurrencyWithSprite(cost)}}) +
                  "<size=27>\n\n <size=1>.";
    config.UseActionButton = true;
    // The tooltip may fire this long after Bind returned, so component, button and hand are each
    // held by a handle that can come up empty. If one of them is gone, the press is dropped and
    // nothing is paid.
    config.ButtonAction = [self = engine::Ref<ExpeditionButton>(this), weakHand = std::weak_ptr<DataStoreHand>(hand),
                           kind, target = engine::Ref<MButton>(&button)](int) {
        ExpeditionButton* owner = self.Get();
        const MButton* pressed = target.Get();
        auto handNow = weakHand.lock();
        if (owner && pressed && handNow) owner->BeginAttempt(handNow, kind, *pressed);
    };
    config.Price = cost;
    button.SetTooltip(config, false);
}

void ExpeditionButton::BeginAttempt(const std::shared_ptr<DataStoreHand>& hand, ExpeditionType kind,
                                    const MButton& button)
{
    // Comes before the purchase: when the tooltip manager does not confirm this button's object as
    // the old owner, the method leaves without spending anything.
    if (!TooltipManager::IsOldOwner(button.GetGameObject())) return;
    // Checks, payment and start all happen in this one call, so a result other than Success means
    // no expedition was begun. The panel closes either way.
    const ExpeditionBeginResult result = ExpeditionManager::MaybeBeginExpedition(*hand, kind);
    if (engine::GameObject* panel = expeditionOptions.Get()) panel->SetActive(false);
    if (result == ExpeditionBeginResult::Success) return;
    GenericDialogConfig config;
    config.title = LocalizationHelper::GetLocalizedString("EXPEDITION_START_FAILURE_TITLE");
    config.body = GetBuyFailureReason(result, *hand, kind);
    config.enablePrimaryButton = false;
    config.enableSecondaryButton = false;
    GenericDialogController::Show(&config);
}

std::string ExpeditionButton::GetBuyFailureReason(ExpeditionBeginResult result, const DataStoreHand& hand,
                                                  ExpeditionType kind)
{
    // Results without a case, such as FailedNotReady, give an empty body, and the dialog then
    // shows its title alone.
    switch (result) {
        case ExpeditionBeginResult::FailedTooPoor:
            // Names the currency by its sprite and leaves out the amount. The currency comes from
            // the cost of the kind, so Upgrade shows runes and the others coins.
            return LocalizationHelper::GetLocalizedString(
                "BUY_FAILURE_NOT_ENOUGH_CURRENCY",
                {{"currency", CurrencyManager::GetSprite(ExpeditionManager::GetExpeditionCost(hand, kind).currencyType)}});
        case ExpeditionBeginResult::FailedTooFewCards:
            return LocalizationHelper::GetLocalizedString(
                "EXPEDITION_START_FAILURE_TOO_FEW_CARDS",
                {{"requiredCards", std::to_string(ExpeditionManager::REQUIRED_CARDS_FOR_MERGE_OR_DESTROY)},
                 {"currentCards", std::to_string(hand.deck.size())}});
        default:
            return "";
    }
}

void ExpeditionButton::OpenPicker(const std::shared_ptr<DataStoreHand>& hand)
{
    TooltipManager::HideTooltip(nullptr);
    CardPickerController* picker = CardPickerController::instance.Get();
    if (!picker) return;
    DataStoreExpedition& expedition = ExpeditionManager::GetExpedition(*hand);
    const ExpeditionType kind = expedition.type;
    // The offer can be smaller than the kind's selection limit, so both bounds are cut down to it.
    // With a limit of 3 and 2 cards offered, max is 2 and min 1; with an empty offer both are 0.
    const int offered = static_cast<int>(expedition.expeditionResults.size());
    const int max = std::min(ExpeditionManager::GetExpeditionSelectionMax(kind), offered);
    const int min = std::min(kind == ExpeditionType::Merge ? 2 : 1, max);
    const PickerTexts texts = TextsFor(kind);
    const engine::Ref<CardPickerController> pickerRef(picker);
    picker->Bind(hand, expedition.expeditionResults, LocalizationHelper::GetLocalizedString(texts.accept),
                 LocalizationHelper::GetLocalizedString(texts.chooseNone),
                 LocalizationHelper::GetLocalizedString("EXPEDITION_CHOOSE_NONE_TOOLTIP"),
                 LocalizationHelper::GetLocalizedString(texts.title, {{"cards", std::to_string(max)}}),
                 [pickerRef, hand](CardPickerController::CardList selected, CardPickerController::RunAnimations run) {
                     ClaimAndClose(pickerRef, hand, std::move(selected), std::move(run));
                 },
                 min, max, kind);
    // Activated after Bind, so the picker already has its cards and texts when it appears.
    picker->GetGameObject()->SetActive(true);
}

// A coroutine: the parameters are taken by value because references to the caller's objects could
// dangle once it suspends at the animation.
engine::Task<> ExpeditionButton::ClaimAndClose(engine::Ref<CardPickerController> picker,
                                               std::shared_ptr<DataStoreHand> hand,
                                               CardPickerController::CardList selected,
                                               CardPickerController::RunAnimations runAnimations)
{
    std::shared_ptr<IExpeditionResult> result;
    try {
        // An empty selection is a valid claim that gives up the offer. The result stays null both
        // when the claim is refused and when it throws, and the save and the animation are then
        // skipped.
        result = ExpeditionManager::ClaimExpeditionResult(*hand, selected);
    } catch (const std::exception& fault) {
        spdlog::error("The expedition claim failed: {}", fault.what());
    }
    if (result) {
        // The deck has changed before the animation: saving now keeps the picks whatever happens next.
        if (AutoSaveManager* saver = AutoSaveManager::instance.Get()) saver->AutoSave();
        try {
            if (runAnimations) co_await runAnimations(result);
        } catch (const std::exception& fault) {
            spdlog::error("The expedition result animation failed: {}", fault.what());
        }
    } else {
        spdlog::warn("The expedition claim was refused; its results still wait");
    }
    // The handle is resolved again here because the picker may have been destroyed while the
    // animation was awaited.
    if (CardPickerController* open = picker.Get()) open->GetGameObject()->SetActive(false);
}
