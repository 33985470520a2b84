/*
 * Builds and runs the column of controls at a hand row's end: a joker slot, a deck button and an
 * expedition button. Awake makes the views, OnEnable subscribes to the events that can change
 * them, and those events mostly just set needsBind. Update then does the work on its next pass: it
 * binds if the flag is set or the row's hand has changed, and refits the cards to the space the
 * visible controls leave. Joker swaps cross between two rows, so the flight start positions wait
 * in a list shared by the rows until the receiving row binds. Hands are held weakly, so the
 * controls never keep one alive.
 */
#include "Source/views/handrow/HandRowControls.h"

#include <algorithm>
#include <utility>

#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/CardController.h"
#include "Source/CurrencyManager.h"
#include "Source/DeckViewerController.h"
#include "Source/ExpeditionButton.h"
#include "Source/HandsManager.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/CardHandController.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/jokers/Jokers.h"
#include "Source/jokers/ui/JokerController.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/ui/widgets/GenericDialogConfig.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/jokers/JokerViewKit.h"
#include "Source/views/upgrades/HandRowUpgradeButtons.h"

namespace {

// One map for every row for the life of the process: a swap fills it, the rows' next binds empty it.
std::vector<std::pair<engine::Ref<CardHandController>, glm::vec3>>& PendingJokerAnimations()
{
    static std::vector<std::pair<engine::Ref<CardHandController>, glm::vec3>> pending;
    return pending;
}

// A hand always has a joker entry; the type None marks it as empty.
bool HasJoker(const DataStoreHand& hand) { return hand.joker.jokerType != JokerType::None; }

}  // namespace

// The copy takes over no references or event tokens. Its own Awake looks up the row and builds the
// controls if they are still unset.
std::unique_ptr<engine::Component> HandRowControls::Clone() const { return std::make_unique<HandRowControls>(); }

void HandRowControls::RegisterPendingJokerAnimation(CardHandController* controller, const glm::vec3& worldStartPosition)
{
    if (!controller) return;
    auto& pending = PendingJokerAnimations();
    // Removing the row's earlier entry keeps at most one flight per row, and dead rows are swept
    // out on the way so the list cannot pile up.
    std::erase_if(pending, [&](const auto& entry) { return !entry.first.IsAlive() || entry.first.Get() == controller; });
    pending.emplace_back(engine::Ref<CardHandController>(controller), worldStartPosition);
}

// Takes this row's entry out of the list, so a flight plays once. When there is none it returns
// false and the position is zero.
bool HandRowControls::TryConsumePendingJokerAnimation(glm::vec3& worldStartPosition)
{
    worldStartPosition = glm::vec3(0.0f);
    auto& pending = PendingJokerAnimations();
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        // The alive check keeps a destroyed row from matching an entry whose row is gone too.
        if (it->first.Get() != row.Get() || !row.IsAlive()) continue;
        worldStartPosition = it->second;
        pending.erase(it);
        return true;
    }
    return false;
}

// Needs the deck upgrade, but global expeditions take the button away again: levels 1 and 0 show
// it, levels 1 and 1 hide it.
bool HandRowControls::IsViewDeckButtonActive()
{
    const DataStore& ds = GlobalDataStore::ds;
    return ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::UnlockGlobalExpeditions) <= 0 &&
           ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::ViewDeckUnlock) > 0;
}

// One unlocked kind of expedition is enough. The upgrade kind is looked up among the rune
// upgrades, the other three among the global ones, and global expeditions hide the button whatever
// else is owned.
bool HandRowControls::IsExpeditionButtonActive()
{
    const DataStore& ds = GlobalDataStore::ds;
    const bool anyKind = ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::DiscoverExpeditionUnlock) > 0 ||
                         ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::DestroyExpeditionUnlock) > 0 ||
                         ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::MergeExpeditionUnlock) > 0 ||
                         ds.runeUpgrades.GetUpgradeLevel(UpgradeKey::UpgradeExpeditionUnlock) > 0;
    return anyKind && ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::UnlockGlobalExpeditions) < 1;
}

void HandRowControls::Awake()
{
    if (!row) row = GetComponent<CardHandController>();
    // The joker slot stands for the whole column: if it is already set, nothing is built, so the
    // two buttons must then be set as well.
    if (!jokerController) BuildViews();
}

void HandRowControls::BuildViews()
{
    engine::RectTransform* group = engine::RectTransform::Create("RowControls", GetGameObject());
    engine::GameObject* object = group->GetGameObject();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->dynamicPixelsPerUnit = 2.0f;
    // Outside an interface parent the anchored position is the local position; z stays the transform's.
    group->anchoredPosition = {GROUP_POSITION.x, GROUP_POSITION.y};
    object->GetTransform().localPosition = GROUP_POSITION;
    object->GetTransform().localScale = glm::vec3(CANVAS_SCALE);
    group->pivot = {0.0f, 0.0f};
    // Heights are stacked from the bottom. The growth room is 150 * 0.65 / 2 = 48.75, so the deck
    // button starts at 150 + 48.75 + 10 = 208.75 and the expedition button at 294.75, clear of an
    // enlarged joker.
    const float deckY = JOKER_SIZE.y + JOKER_GROWTH + BUTTON_GAP;
    const float expeditionY = deckY + BUTTON_SIZE.y + BUTTON_GAP;
    group->sizeDelta = {BUTTON_SIZE.x, expeditionY + BUTTON_SIZE.y};

    // The slot: a frame that takes the pointer, the springy pivot and the spinning card inside.
    engine::RectTransform* slotRect = JokerViewKit::Rect("JokerSlot", object, {0, 0},
                                                         {(BUTTON_SIZE.x - JOKER_SIZE.x) * 0.5f, 0}, JOKER_SIZE);
    // The slot stays hidden until Bind finds a joker in the hand.
    slotRect->GetGameObject()->SetActive(false);
    auto* frame = slotRect->GetGameObject()->AddComponent<engine::Image>();
    frame->color = {0, 0, 0, 0};
    auto* slot = slotRect->GetGameObject()->AddComponent<JokerControllerHandContainer>();
    // The pivot and the spin are nested so that each motion has a transform of its own.
    // HandleJokerSwap also reads the pivot's world position as the start of a flight.
    engine::RectTransform* pivot = engine::RectTransform::Create("Pivot", slotRect->GetGameObject());
    pivot->StretchToParent();
    slot->pivot = pivot;
    engine::RectTransform* spin = engine::RectTransform::Create("Spin", pivot->GetGameObject());
    spin->StretchToParent();
    slot->activatePivot = spin->GetGameObject();
    slot->jokerController = JokerViewKit::JokerCard(spin->GetGameObject(), JOKER_SIZE);
    // A child of the spin, so it turns with the card. At 1.12 times the card's size it stands out
    // 6.6 units at the sides and 9 above and below.
    engine::RectTransform* glow = JokerViewKit::Rect("Activated", spin->GetGameObject(), {0.5f, 0.5f}, {0, 0}, JOKER_SIZE * 1.12f);
    JokerViewKit::Panel(glow->GetGameObject(), {1.0f, 0.85f, 0.3f, 0.45f}, false)->raycastTarget = false;
    glow->GetGameObject()->SetActive(false);
    slot->activatedObject = glow->GetGameObject();
    slot->activateAudioConfig.audioFile = "magicSpawn";
    jokerController = slot;

    MButton* deck = JokerViewKit::Button(object, "Deck", JokerViewKit::SECONDARY_COLOR, {0, 0}, {0, deckY},
                                         BUTTON_SIZE, BUTTON_FONT_SIZE);
    deck->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>("HAND_ROW_DECK_BUTTON");
    viewDeckButton = deck;

    MButton* main = JokerViewKit::Button(object, "Expedition", {0.20f, 0.45f, 0.62f, 1.0f}, {0, 0},
                                         {0, expeditionY}, BUTTON_SIZE, BUTTON_FONT_SIZE);
    main->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>("HAND_ROW_EXPEDITION_BUTTON");
    auto* expedition = main->GetGameObject()->AddComponent<ExpeditionButton>();
    expedition->expeditionButton = main;
    expedition->expeditionReadyToClaimAudioConfig.audioFile = "chime";
    expedition->expeditionReadyToClaimAudioConfig.twoD = true;
    engine::RectTransform* barRect = JokerViewKit::Rect("Progress", main->GetGameObject(), {0.5f, 0.0f}, {0, 5}, {BUTTON_SIZE.x - 20, 8});
    auto* bar = barRect->GetGameObject()->AddComponent<engine::Image>();
    bar->type = engine::ImageType::Filled;
    // The bar lies over the button and must not catch the taps meant for it.
    bar->raycastTarget = false;
    bar->SetFillAmount(0);
    expedition->expeditionProgressBar = bar;
    constexpr int KINDS = 4;
    // Four buttons at a step of 72 plus 4 give a height of 292. The first starts 6 below the top
    // and the last ends at 6 + 3 * 72 + 64 = 286, which leaves 6 at the bottom too.
    const glm::vec2 optionsSize{OPTION_SIZE.x + 12.0f, KINDS * (OPTION_SIZE.y + 8.0f) + 4.0f};
    engine::RectTransform* options = JokerViewKit::Rect("Options", main->GetGameObject(), {1.0f, 1.0f}, {BUTTON_GAP, 0}, optionsSize);
    // With its upper left corner as the pivot, the panel hangs from the button's upper right
    // corner and opens to the right, one gap away.
    options->pivot = {0.0f, 1.0f};
    JokerViewKit::Panel(options->GetGameObject(), JokerViewKit::PANEL_COLOR);
    const char* kinds[KINDS] = {"Explore", "Destroy", "Merge", "Upgrade"};
    const char* kindKeys[KINDS] = {"EXPEDITION_EXPLORE", "EXPEDITION_DESTROY", "EXPEDITION_MERGE", "EXPEDITION_UPGRADE"};
    // The names, text keys and targets are matched by index, so a new or moved kind must change in
    // the three arrays alike, and KINDS with them.
    engine::Ref<MButton>* targets[KINDS] = {&expedition->exploreExpeditionButton, &expedition->destroyExpeditionButton,
                                            &expedition->mergeExpeditionButton, &expedition->upgradeExpeditionButton};
    for (int i = 0; i < KINDS; ++i) {
        MButton* kind = JokerViewKit::Button(options->GetGameObject(), kinds[i], JokerViewKit::SECONDARY_COLOR, {0.5f, 1.0f},
                                             {0, -6.0f - (OPTION_SIZE.y + 8.0f) * static_cast<float>(i)}, OPTION_SIZE,
                                             OPTION_FONT_SIZE);
        kind->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>(kindKeys[i]);
        *targets[i] = kind;
    }
    options->GetGameObject()->SetActive(false);
    expedition->expeditionOptions = options->GetGameObject();
    expeditionButton = expedition;
}

// Shrinks the cards just enough to fit, then moves them off centre by as little as possible. With
// left -7.9 and right 10, a span of 16 stays full size and shifts to x = 0.1, while a span of 20
// is scaled by 17.9 / 20 = 0.895 and sits at 1.05. The right bound must be greater than the left,
// or the factor is no longer positive.
glm::vec2 HandRowControls::CardFit(int shownCards, float left, float right)
{
    // The span formula needs at least one card; an empty row stays centred at full size.
    if (shownCards <= 0) return {0.0f, 1.0f};
    const float pitch = CardController::cardSize + CardController::cardGap;
    // There is one gap fewer than there are cards, so the last card adds its size and not a whole
    // pitch.
    const float span = (static_cast<float>(shownCards - 1) * pitch + CardController::cardSize) * CardHandController::CARD_PARENT_SCALE;
    const float factor = std::min(1.0f, (right - left) / span);
    const float half = span * factor * 0.5f;
    return {std::clamp(0.0f, left + half, right - half), factor};
}

// Measures the free width of the row and places the card parent in it. It relies on the controls'
// active flags, so within a frame it must run after Bind.
void HandRowControls::FitCards(const DataStoreHand& hand)
{
    const CardHandController* owner = row.Get();
    engine::GameObject* cards = owner ? owner->cardParent.Get() : nullptr;
    if (!cards) return;
    const float end = CardHandController::ROW_SIZE.x * 0.5f;
    // The column's controls show as the last bind set them.
    const auto shown = [](const auto& control) {
        const auto* live = control.Get();
        // The control's own flag counts, not its parents', so a hidden row does not change the
        // result.
        return live != nullptr && live->GetGameObject()->IsActiveSelf();
    };
    const bool columnShown = shown(jokerController) || shown(viewDeckButton) || shown(expeditionButton);
    // The column's right edge is -12.4 + 240 * 0.0175 = -8.2 in row units. With no control
    // showing, the cards may use the row up to its end.
    const float left = columnShown ? GROUP_POSITION.x + BUTTON_SIZE.x * CANVAS_SCALE : -end;
    const HandRowUpgradeButtons* upgrades = GetComponent<HandRowUpgradeButtons>();
    const float right = upgrades ? upgrades->GetShownLeftEdge().value_or(end) : end;
    // The hand and the row's card objects can differ in number for a while; just the cards that
    // have both count.
    const int shownCards = static_cast<int>(std::min(hand.cards.size(), owner->cards.size()));
    const glm::vec2 fit = CardFit(shownCards, left + CARD_CLEARANCE, right - CARD_CLEARANCE);
    engine::Transform& transform = cards->GetTransform();
    transform.localPosition = glm::vec3(fit.x, 0.0f, 0.0f);
    // Set from the constant and not multiplied onto the current scale, so running this each frame
    // does not shrink the cards further.
    transform.localScale = glm::vec3(CardHandController::CARD_PARENT_SCALE * fit.y);
}

// Subscribes to the shared events and to this row's slot. The handlers hold a Ref and not a bare
// pointer, so a late call on a destroyed component does nothing.
void HandRowControls::OnEnable()
{
    const engine::Ref<HandRowControls> self(this);
    // Just marks the row as stale. Several events in one frame then cost a single Bind, in Update.
    const auto rebind = [self] {
        if (HandRowControls* live = self.Get()) live->needsBind = true;
    };
    upgradesChanged = HandsManager::Get().OnUpgradesChanged.Subscribe(rebind);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    shopChanged = JokerShopManager::instance.OnShopStatusChanged.Subscribe(rebind);
    if (JokerControllerHandContainer* slot = jokerController.Get()) {
        jokerClick = slot->OnClick.Subscribe([self] {
            if (HandRowControls* live = self.Get()) live->HandleJokerClick();
        });
        jokerDrop = slot->OnDragStop.Subscribe([self](CardHandController* target) {
            if (HandRowControls* live = self.Get()) live->HandleJokerSwap(target);
        });
    }
    if (CardHandController* owner = row.Get()) {
        // Remembers which row was subscribed to, because row is public and could point elsewhere
        // by the time OnDisable unsubscribes.
        activationRow = row;
        jokerActivation = owner->OnJokerActivationChanged.Subscribe([self](bool activated) {
            HandRowControls* live = self.Get();
            // Activation goes straight to the slot without waiting for a bind.
            if (JokerControllerHandContainer* slot = live ? live->jokerController.Get() : nullptr)
                slot->SetActivated(activated);
        });
    }
    // Changes made while the component was disabled went unheard, so it starts with a full bind.
    needsBind = true;
}

// Undoes OnEnable's subscriptions; without it, enabling again would leave two handlers on each
// event. The slot and the row are checked first because they may be gone already.
void HandRowControls::OnDisable()
{
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChanged);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    JokerShopManager::instance.OnShopStatusChanged.Unsubscribe(shopChanged);
    if (JokerControllerHandContainer* slot = jokerController.Get()) {
        slot->OnClick.Unsubscribe(jokerClick);
        slot->OnDragStop.Unsubscribe(jokerDrop);
    }
    if (CardHandController* owner = activationRow.Get()) owner->OnJokerActivationChanged.Unsubscribe(jokerActivation);
}

void HandRowControls::Update()
{
    const CardHandController* owner = row.Get();
    const std::shared_ptr<DataStoreHand> hand = owner ? owner->GetHand() : nullptr;
    // Besides the flag, a change of hand causes a bind. A bound hand that has since been destroyed
    // locks to null, so it also counts as a change once the row has a new one.
    if (needsBind || hand != boundHand.lock()) Bind(hand);
    // The flip loop may fit the hand's slots to a new card count between binds.
    if (hand) FitCards(*hand);
    // The expedition button shows live state: its countdown and progress follow the game clock.
    if (ExpeditionButton* expedition = expeditionButton.Get(); expedition && hand &&
                                                              expedition->GetGameObject()->IsActiveInHierarchy())
        expedition->Bind(hand);
}

// Brings the column in line with the hand: which controls show, the slot's joker and the deck
// button's action. It can be called repeatedly for the same hand.
void HandRowControls::Bind(const std::shared_ptr<DataStoreHand>& hand)
{
    boundHand = hand;
    // Cleared before the early return, so a row without a hand does not bind again each frame; it
    // waits for a hand or for the next event.
    needsBind = false;
    CardHandController* owner = row.Get();
    if (!hand || !owner) return;
    const bool hasJoker = HasJoker(*hand);
    glm::vec3 from(0.0f);
    // Taken even when the hand has no joker, so that an old start position cannot set off a flight
    // at some later bind.
    const bool pending = TryConsumePendingJokerAnimation(from);
    if (JokerControllerHandContainer* slot = jokerController.Get()) {
        slot->GetGameObject()->SetActive(hasJoker);
        if (hasJoker) {
            slot->Bind(hand->joker, !pending);
            // The flight starts after the slot is switched on and bound, so it moves the joker
            // that has just arrived.
            if (pending) slot->AnimateToHomeFromWorldPosition(from);
        }
    }
    if (MButton* deck = viewDeckButton.Get()) {
        deck->GetGameObject()->SetActive(IsViewDeckButtonActive());
        // Bind runs many times. Without clearing, each run would add one more handler and a single
        // tap would open the viewer several times.
        deck->onClick.Clear();
        // The weak pointer keeps the button from holding on to a hand that the game has dropped;
        // the tap then does nothing.
        deck->onClick.Subscribe([weakHand = std::weak_ptr<DataStoreHand>(hand)] {
            auto live = weakHand.lock();
            DeckViewerController* viewer = DeckViewerController::instance.Get();
            if (!live || !viewer) return;
            // The deck is bound before the viewer is switched on, so it does not appear with the
            // deck of another hand.
            viewer->Bind(live->deck, nullptr);
            viewer->GetGameObject()->SetActive(true);
        });
    }
    if (ExpeditionButton* expedition = expeditionButton.Get())
        expedition->GetGameObject()->SetActive(IsExpeditionButtonActive());
}

// Works on the hand of the last bind and does nothing if that is gone or has no joker. The tap
// just opens a dialog; the sale happens in the primary button's callback.
void HandRowControls::HandleJokerClick()
{
    const std::shared_ptr<DataStoreHand> hand = boundHand.lock();
    if (!hand || !HasJoker(*hand)) return;
    Managers::VibrationManager::HapticVibrate();
    const IJoker& joker = Jokers::GetJoker(hand->joker.jokerType);
    GenericDialogConfig config;
    config.title = LocalizationHelper::GetLocalizedString("SELL_JOKER_DIALOG_TITLE");
    // The name and price are filled in when the dialog opens and stay as text from then on.
    config.body = LocalizationHelper::GetLocalizedString(
        "SELL_JOKER_DIALOG_TEXT",
        {{"jokername", joker.GetLocalizedName(hand->joker.jokerData)},
         {"amount", CurrencyManager::FormatCurrencyWithSprite(JokerShopManager::instance.GetJokerSellPrice())}});
    config.onPrimaryButtonPressed = [weakHand = std::weak_ptr<DataStoreHand>(hand)] {
        Managers::VibrationManager::HapticVibrate();
        // The dialog may stay open longer than the hand exists, so the hand is looked up again at
        // the moment of the sale.
        if (auto live = weakHand.lock()) JokerShopManager::instance.SellJoker(*live);
    };
    GenericDialogController::Show(&config);
}

// Swaps the jokers of this row and the one dropped on. A drop on nothing or on the same row is
// ignored, as is one where either row has no hand. An empty slot on one side is fine: the swap
// then simply moves the joker.
void HandRowControls::HandleJokerSwap(CardHandController* swapWith)
{
    CardHandController* owner = row.Get();
    if (!swapWith || swapWith == owner || !owner) return;
    const std::shared_ptr<DataStoreHand> hand = owner->GetHand();
    const std::shared_ptr<DataStoreHand> other = swapWith->GetHand();
    if (!hand || !other) return;
    auto* otherControls = swapWith->GetComponent<HandRowControls>();
    // Gives the world position of a row's joker pivot. It returns false and leaves the position
    // alone if the row has no controls, slot or pivot, and the joker then arrives without a
    // flight.
    auto pivotOf = [](const HandRowControls* controls, glm::vec3& at) {
        const JokerControllerHandContainer* slot = controls ? controls->jokerController.Get() : nullptr;
        const engine::RectTransform* pivot = slot ? slot->pivot.Get() : nullptr;
        if (pivot) at = pivot->GetTransform().GetPosition();
        return pivot != nullptr;
    };
    glm::vec3 at(0.0f);
    // The entries are crossed: this row's joker will belong to the other row, so that row gets
    // this slot's position, and the reverse. If just this row has a joker, a single entry is made,
    // for the other row.
    if (HasJoker(*hand) && pivotOf(this, at)) RegisterPendingJokerAnimation(swapWith, at);
    if (HasJoker(*other) && pivotOf(otherControls, at)) RegisterPendingJokerAnimation(owner, at);
    // Comes after the start positions are stored. Once the hands are swapped, HasJoker would
    // answer for the wrong row, and a bind would find no flight waiting.
    JokerShopManager::instance.SwapJokers(*hand, *other);
}
