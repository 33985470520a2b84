/*
 * Shows one hand as a row of card views and plays out its flips. Bind fits the views to the hand's
 * slots; Tick binds again when the slot count has changed, then refreshes the caption and the
 * views. A click asks GameManager for a flip, whose progress comes back through the events
 * subscribed to in OnEnable and dropped in OnDisable. Their handlers ignore other hands, and
 * OnHandFlipEnd tells the flip loop through didPayout whether the row has taken over the coins.
 */
#include "Source/game/CardHandController.h"

#include <algorithm>

#include "Engine/core/Transform.h"
#include "Engine/physics/BoxCollider.h"
#include "Engine/core/Waits.h"
#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/VfxManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GameTimeManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/tools/CoroutineHelper.h"

void CardHandController::Awake()
{
    // Awake builds a part only when it is not there yet, so a row that was given its own collider,
    // cards or effects keeps them.
    if (!GetComponent<engine::BoxCollider>())
        GetGameObject()->AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(ROW_SIZE, 1.0f));
    // OnHandFlipEnd looks these types up with at(), which throws on a missing key, and
    // SumCardDamage skips a type without an entry, so they must be in the map before the first
    // flip.
    for (const CardPowerType type : {CardPowerType::Melee, CardPowerType::Magic, CardPowerType::Ranged})
        powerTypeToTotalDamage.emplace(type, VFXData{});
    if (!cardParent) {
        engine::GameObject* parent = GetGameObject()->CreateChild("Cards");
        parent->GetTransform().localScale = glm::vec3(CARD_PARENT_SCALE);
        cardParent = parent;
        // The views are created once and start hidden; Bind then shows as many as the hand has
        // slots instead of creating and destroying them.
        for (int i = 0; i < CardController::maxHandSize; ++i) {
            engine::GameObject* view = parent->CreateChild("Card" + std::to_string(i));
            cards.emplace_back(view->AddComponent<CardController>());
            view->SetActive(false);
        }
    }
    if (!topHandVfx) {
        engine::GameObject* sparkle = GetGameObject()->CreateChild("TopHandVfx");
        auto* system = sparkle->AddComponent<engine::ParticleSystem>();
        system->startLifetime = engine::MinMax(0.6f, 1.2f);
        system->startSpeed = engine::MinMax(4.0f, 9.0f);
        system->startSize = engine::MinMax(0.3f, 0.7f);
        system->shape = engine::ParticleSystem::Shape::Sphere;
        system->startColorA = {1.0f, 0.85f, 0.3f, 1.0f};
        system->startColorB = {1.0f, 0.55f, 0.9f, 1.0f};
        system->endAlphaFactor = 0.0f;
        topHandVfx = system;
    }
    if (!tutorialAnimation) {
        engine::GameObject* hint = GetGameObject()->CreateChild("TapHint");
        hint->SetActive(false);
        tutorialAnimation = hint;
    }
}

void CardHandController::OnEnable()
{
    const std::shared_ptr<GameManager> manager = GameManagerSingleton::GetGameManager();
    if (!manager) return;
    // Remembering the manager lets OnDisable unsubscribe from this very one, whatever the
    // singleton returns by then; the weak pointer does not keep it alive.
    subscribed = manager;
    flipStartToken = manager->OnHandFlipStart.Subscribe(
        [this](const std::shared_ptr<DataStoreHand>& flipped) { OnHandFlipStart(flipped); });
    // didPayout is passed on by reference, so that the row's answer reaches whoever raised the
    // event.
    flipEndToken = manager->OnHandFlipEnd.Subscribe(
        [this](const std::shared_ptr<DataStoreHand>& flipped, const GameManager::CardList&,
               const std::shared_ptr<EvaluationResult>& newValue, bool isTopHand,
               bool& didPayout) { OnHandFlipEnd(flipped, *newValue, isTopHand, didPayout); });
    jokerActivatedToken =
        manager->OnJokerActivated.Subscribe([this](const DataStoreJoker& joker) { HandleJokerTrigger(joker); });
}

void CardHandController::OnDisable()
{
    // The events are members of the manager, so if it is gone the subscriptions went with it and
    // the tokens need no clearing.
    if (const std::shared_ptr<GameManager> manager = subscribed.lock()) {
        manager->OnHandFlipStart.Unsubscribe(flipStartToken);
        manager->OnHandFlipEnd.Unsubscribe(flipEndToken);
        manager->OnJokerActivated.Unsubscribe(jokerActivatedToken);
    }
    subscribed.reset();
}

// The hint loop was started through CoroutineHelper and not as a routine of this component, so it
// is stopped there as well.
void CardHandController::OnDestroy() { CoroutineHelper::Stop(tutorialCor); }

void CardHandController::Bind(std::shared_ptr<DataStoreHand> hand)
{
    // The hand arrives by value, so Tick can pass dataStoreHand itself: the parameter is a second
    // shared pointer, and moving it back keeps the hand.
    dataStoreHand = std::move(hand);
    isAutoFlipBought = GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlip);

    if (tutorialAnimation) {
        // Without this stop, each Bind would leave one more loop running, and two loops would take
        // 2 off the delay every second.
        CoroutineHelper::Stop(tutorialCor);
        tutorialCor = {};
        if (isAutoFlipBought == 0) {
            // The loop captures a Ref instead of this and looks the row up again after the wait,
            // because the row can be destroyed while the loop sleeps.
            const engine::Ref<CardHandController> self(this);
            tutorialCor = CoroutineHelper::Coroutine([self]() -> engine::Routine {
                // The hint outlives no row: the host's routine ends once the row is gone.
                while (self.Get()) {
                    co_await engine::WaitForSeconds(1.0f);
                    CardHandController* live = self.Get();
                    if (!live) co_return;
                    // From 5, the delay falls by 1 a second and reaches 0 on the fifth step, which
                    // shows the hint. A flip sets it back to 5 at some point between two steps, so
                    // the hint can come up to a second early.
                    live->tutorialAnimationDelay -= 1;
                    if (live->tutorialAnimationDelay <= 0 && live->isAutoFlipBought == 0)
                        if (engine::GameObject* hint = live->tutorialAnimation.Get()) hint->SetActive(true);
                }
            });
        }
    }

    // Without a hand there are zero slots, so the loop below hides all the views.
    const std::size_t slots = dataStoreHand ? dataStoreHand->cards.size() : 0;
    // This keeps the full slot count, not the number of views shown. Tick compares it with the
    // hand's slots, so a capped count would make a hand with more slots than views bind again
    // every frame.
    boundSlotCount = slots;
    PlaceCardViews(static_cast<int>(std::min(slots, cards.size())));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardController* view = cards[i].Get();
        if (!view) continue;
        engine::GameObject* object = view->GetGameObject();
        if (i < slots) {
            const std::shared_ptr<DataStoreHandCard>& slot = dataStoreHand->cards[i];
            view->MaybeInitialize();
            view->Bind(slot->card(), slot, static_cast<int>(i), static_cast<int>(slots));
            // The scale follows the hover state, so a card added while the pointer is over the row
            // matches its neighbours.
            view->SetDesiredScale(isHovered ? 1.05f : 1.0f);
            object->SetActive(true);
        } else {
            object->SetActive(false);
        }
    }

    // MaybeUpdateStats leaves the old text in place when the upgrade is missing, so this flag is
    // what tells whether the text is to be shown.
    statsTextShown = GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::HandEarningsPerMinStats) > 0;
    MaybeUpdateStats();
}

// Views beyond the shown count are placed too; Bind calls this before it switches views on or off.
void CardHandController::PlaceCardViews(int shown)
{
    // The shown cards stand side by side, centred in the row; the arc lowers and tilts the outer ones.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (CardController* view = cards[i].Get())
            view->GetTransform().localPosition =
                glm::vec3(CardController::GetArrayDistFromCenter(static_cast<int>(i), shown) *
                              (CardController::cardSize + CardController::cardGap),
                          0.0f, 0.0f);
}

void CardHandController::UpdateHandTextRect()
{
    const engine::Transform& transform = GetTransform();
    // With centre (0, -3.55) and size (20, 1.6), half is (10, 0.8) and the local corners run from
    // (-10, -4.35) to (10, -2.75).
    const glm::vec2 half = CAPTION_SIZE * 0.5f;
    const auto corner = [&](float x, float y) {
        return transform.TransformPoint(glm::vec3(CAPTION_CENTER.x + x, CAPTION_CENTER.y + y, 0.0f));
    };
    // The order is lower left, upper left, upper right, lower right. The effects take the
    // caption's centre from corners 0 and 2, so these two must stay diagonal opposites.
    handTextRect.SetWorldCorners({corner(-half.x, -half.y), corner(-half.x, half.y), corner(half.x, half.y),
                                  corner(half.x, -half.y)});
}

void CardHandController::Tick()
{
    // Slots fitted to a new card count after the last Bind get their views at once.
    if (dataStoreHand && dataStoreHand->cards.size() != boundSlotCount) Bind(dataStoreHand);
    UpdateHandTextRect();
    HandleText();
    for (const engine::Ref<CardController>& view : cards)
        if (CardController* live = view.Get()) live->Tick();
}

void CardHandController::HandleText()
{
    const std::shared_ptr<EvaluationResult> result = dataStoreHand ? dataStoreHand->dataStoreHandText.result : nullptr;
    if (!result) {
        handText.clear();
        // Forgetting the last result as well makes the text come back if the same result is set
        // again after the caption was cleared.
        previousResult.reset();
        return;
    }
    // The text is rebuilt only when the result changes; the springs move it every frame.
    if (result != previousResult) handText = DataStoreHandText::GetHandText(*dataStoreHand);
    const DataStoreHandText& text = dataStoreHand->dataStoreHandText;
    // A spring that swings below 0 would mirror the caption, so the scale stops at 0. Without
    // springs the caption rests at scale 1 and offset 0.
    handTextScale = std::max(0.0f, text.scaleSpring ? text.scaleSpring->Get() : 1.0f);
    handTextAnchoredPosition = glm::vec2(0.0f, text.translateSpring ? text.translateSpring->Get() : 0.0f);
    // Results are compared by pointer. Holding the old one keeps it alive, so a new result cannot
    // take over its address and pass for it.
    previousResult = result;
}

void CardHandController::OnPointerClick()
{
    if (const engine::GameObject* button = buyButton.Get(); button && button->IsActiveInHierarchy()) return;
    const std::shared_ptr<GameManager> manager = GameManagerSingleton::GetGameManager();
    // The returned task is not awaited, as the row learns of the flip through the events.
    if (manager && dataStoreHand) manager->MaybeFlipHand(dataStoreHand, true);
}

void CardHandController::OnPointerClick(engine::PointerEventData&) { OnPointerClick(); }

void CardHandController::OnPointerEnter(engine::PointerEventData&)
{
    isHovered = true;
    SetCardScale(1.05f);
}

void CardHandController::OnPointerExit(engine::PointerEventData&)
{
    isHovered = false;
    SetCardScale(1.0f);
}

void CardHandController::OnPointerDown(engine::PointerEventData&) { SetCardScale(0.95f); }

void CardHandController::OnPointerUp(engine::PointerEventData&) { SetCardScale(isHovered ? 1.05f : 1.0f); }

void CardHandController::SetCardScale(float scale)
{
    // The running wave holds its own pointer to the old flag. Setting that flag and then making a
    // new one stops the old wave without touching the one started below.
    if (cancellationTokenSource) *cancellationTokenSource = true;
    cancellationTokenSource = std::make_shared<bool>(false);
    if (const AudioManager* audio = AudioManager::instance.Get()) {
        // The hover sound needs a start from exactly 1, so entering (1 to 1.05) plays it, while
        // letting go over the row (0.95 to 1.05) is silent. Pressing, from 1 or 1.05 down to 0.95,
        // plays the click.
        if (scale > 1.0f && currentDesiredScale == 1.0f)
            AudioManager::PlaySound(audio->audioClips.cardHover, GetGameObject());
        else if (scale < 1.0f && currentDesiredScale >= 1.0f)
            AudioManager::PlaySound(audio->audioClips.cardClick, GetGameObject());
    }
    currentDesiredScale = scale;
    // On a disabled row no wave starts and just the wanted scale is recorded; the next Bind sets
    // the shown cards from isHovered.
    if (IsActiveAndEnabled()) StartRoutine(CardScaleWave(cancellationTokenSource, scale));
}

engine::Routine CardHandController::CardScaleWave(std::shared_ptr<bool> cancelled, float scale)
{
    // Card by card, so a press ripples along the row; a newer wave stops this one at its next step.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (CardController* view = cards[i].Get()) view->SetDesiredScale(scale);
        // Each step waits at least 0.01 game seconds, so the seventh card changes no sooner than
        // 0.06 after the first.
        co_await engine::WaitForSeconds(CARD_SCALE_WAVE_STEP_SEC);
        if (*cancelled) co_return;
    }
}

void CardHandController::OnHandFlipStart(const std::shared_ptr<DataStoreHand>& flipped)
{
    if (!dataStoreHand || flipped != dataStoreHand) return;
    tutorialAnimationDelay = TUTORIAL_ANIMATION_DELAY_SEC;
    if (engine::GameObject* hint = tutorialAnimation.Get()) hint->SetActive(false);
    SetJokerActivated(false);
}

void CardHandController::HandleJokerTrigger(const DataStoreJoker& joker)
{
    // The joker is matched by address, so the event has to carry the hand's own record; an equal
    // copy would not light up the row.
    if (dataStoreHand && &joker == &dataStoreHand->joker) SetJokerActivated(true);
}

void CardHandController::SetJokerActivated(bool activated)
{
    // Listeners are told on every call, even when the value stays the same, as with the false sent
    // at each flip start.
    jokerActivated = activated;
    OnJokerActivationChanged.Invoke(activated);
}

void CardHandController::OnHandFlipEnd(const std::shared_ptr<DataStoreHand>& flipped,
                                       const EvaluationResult& newValue, bool isTopHand, bool& didPayout)
{
    // An early return leaves didPayout as it was, so a row that is hidden or bound to another hand
    // does not claim coins it will not show.
    if (!dataStoreHand || flipped != dataStoreHand || !GetGameObject()->IsActiveInHierarchy()) return;
    // Without the effects manager there is nothing to carry the coins; the flip loop pays them.
    VfxManager* vfx = VfxManager::instance.Get();
    if (!vfx || vfx->IsDestroying()) return;

    tutorialAnimationDelay = TUTORIAL_ANIMATION_DELAY_SEC;
    if (isTopHand) {
        PlayTopHandVFX();
        PlayTopHandSound();
    }
    MaybeUpdateStats();

    // A flip can end between two Ticks, so the corners are worked out again from the row's present
    // place.
    UpdateHandTextRect();
    const engine::RectTransform::Corners& corners = handTextRect.GetWorldCorners();
    const glm::vec3 origin = corners[0];
    // Corner 0 plus half the diagonal is the caption's centre: from (-10, -4.35) with size (20,
    // 1.6) it is (0, -3.55). The depth is set to 0 whatever the row's own is.
    const glm::vec3 size = corners[2] - corners[0];
    vfx->SpawnCoinBlastVfxWithPayout({origin.x + size.x / 2, origin.y + size.y / 2, 0.0f}, newValue.score, false);

    SumCardDamage(newValue);
    // Each power type spawns at most one attack per flip, carrying the sum of its cards; a type
    // without damage spawns none.
    for (const auto& [type, spawn] :
         {std::pair{CardPowerType::Melee, &VfxManager::SpawnSlashVfxWithDamage},
          std::pair{CardPowerType::Ranged, &VfxManager::SpawnRangedVfxWithDamage},
          std::pair{CardPowerType::Magic, &VfxManager::SpawnMagicVfxWithDamage}}) {
        const VFXData& data = powerTypeToTotalDamage.at(type);
        if (data.dmg > BigDecimal(0)) (vfx->*spawn)(data.spawnPos, data.dmg);
    }
    // This claims the coins for the blast spawned above; if it stayed false, the flip loop would
    // pay them as well.
    didPayout = true;
}

void CardHandController::SumCardDamage(const EvaluationResult& newValue)
{
    // The map lives on between flips, so the old sums must go first. The old positions may stay,
    // because a type with no damage is not spawned.
    for (auto& [type, data] : powerTypeToTotalDamage) data.dmg = BigDecimal(0);
    const float bonusPercent = static_cast<float>(JokerCharacterManager::GetRuneDamageBonusPercentForHands());
    // The row reads the cards from its views: a card it does not show deals no damage.
    for (const engine::Ref<CardController>& view : cards) {
        const CardController* live = view.Get();
        if (!live) continue;
        const std::shared_ptr<const Card>& card = live->GetBindedCard();
        if (!card || !newValue.involvedCards.Contains(card) || card->CardPower == BigDecimal(0)) continue;
        // The card's value and suit scores are scaled by the bonus and added to 1. Scores of 12
        // together with a bonus of 5 percent give 12 * 0.05 + 1 = 1.6, so a card power of 10 deals
        // about 16.
        const float f = (HandEvaluator::GetValueScore(*card) + HandEvaluator::GetSuitScore(*card)) *
                            (bonusPercent / 100.0f) +
                        1.0f;
        const auto entry = powerTypeToTotalDamage.find(card->CardPowerType);
        if (entry == powerTypeToTotalDamage.end()) continue;
        // The damage adds up, but the position is overwritten, so the attack starts at the last
        // counted card of its type.
        entry->second.spawnPos = live->GetTransform().GetPosition() - glm::vec3(0.0f, 0.0f, 1.0f);
        entry->second.dmg = entry->second.dmg + card->CardPower * BigDecimal(static_cast<double>(f));
    }
}

void CardHandController::PlayTopHandVFX()
{
    if (engine::ParticleSystem* sparkle = topHandVfx.Get())
        sparkle->Emit(40, handTextRect.GetWorldCorners()[0] * 0.5f + handTextRect.GetWorldCorners()[2] * 0.5f);
    GameTimeManager::SlowDownTime(TOP_HAND_SLOW_DOWN_SEC);
}

void CardHandController::PlayTopHandSound()
{
    // Working on a copy keeps the fallback clip out of the row's own setting, so the choice is
    // made afresh each time.
    AudioConfig config = topHandAudioConfig;
    // A row set up without a sound of its own cheers with the upgrade fanfare.
    if (!config.audioClip && config.audioFile.empty())
        if (const AudioManager* audio = AudioManager::instance.Get()) config.audioClip = audio->audioClips.earnUpgradeSound;
    AudioManager::PlaySound(config, GetGameObject());
}

BigDecimal CardHandController::GetEarnRatePerSecond() const
{
    return dataStoreHand ? dataStoreHand->latestResults.GetEarnRatePerSecond() : BigDecimal(0);
}

void CardHandController::MaybeUpdateStats()
{
    if (GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::HandEarningsPerMinStats) <= 0) return;
    statsText = NumberFormatter::FormatBigInteger(GetEarnRatePerSecond()) + "<sprite name=\"gold\">/" +
                TimeFormatter::GetSecondsChar();
}
