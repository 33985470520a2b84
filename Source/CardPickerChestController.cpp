/*
 * Drives the popup where an expedition's cards are revealed from a chest, or where chosen cards
 * are destroyed, merged or upgraded. Begin sets it up for one kind and refills containedCards,
 * whose hidden flags are the state the other parts share. Clicks and coroutines mostly change
 * those flags and the spring targets, while Update moves the cards each frame and opens the chest
 * when its tilt reaches the limit. PlayAnimationOnChosen plays the closing effect and looks the
 * controller up again after a wait before using it, since the object may have been destroyed
 * meanwhile.
 */
#include "Source/CardPickerChestController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Log.h"
#include "Engine/core/PerlinNoise.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/io/PlayerPrefs.h"
#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/ExpeditionManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GameTimeManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/RunLambdaOnUpdate.h"
#include "Source/lib/RunLambdaOnUpdateController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/upgrades/UpgradeExpeditionResult.h"

namespace {

// Compares with Card's own equality and not by pointer, so a different object that equals the
// tile's card counts as picked. A tile without a card and null entries in the list never match.
bool IsPicked(const std::vector<std::shared_ptr<const Card>>& chosen, const DeckViewerCardContainer& tile)
{
    const auto& card = tile.GetBindedCard();
    return card && std::any_of(chosen.begin(), chosen.end(), [&](const auto& c) { return c && *c == *card; });
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Begin and Update both call this, so either may come first. The flag keeps a later call from
// replacing springs that are already moving.
void CardPickerChestController::MaybeInitialize()
{
    if (isInitialized) return;
    isInitialized = true;
    rotationSpring = std::make_unique<Spring>(0.0f, 0.0f, rotationSpringConfig);
    scaleSpring = std::make_unique<Spring>(1.0f, 1.0f, scaleSpringConfig);
}

// Gives how many phases one click plays: 1 without the upgrade, 2 at level 1 and 4 from level 2
// on.
int CardPickerChestController::GetNumClicksToRun()
{
    const int level = GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::FasterExpeditionChestOpen);
    return level <= 0 ? 1 : level == 1 ? 2 : 4;
}

// Emits at the system's own position and skips an empty reference. The count must not be negative,
// because the cast to an unsigned size would turn it into a huge number.
void CardPickerChestController::PlayBurst(const engine::Ref<engine::ParticleSystem>& system, int count)
{
    if (engine::ParticleSystem* particles = system.Get())
        particles->Emit(static_cast<std::size_t>(count), particles->GetTransform().GetPosition());
}

void CardPickerChestController::Begin(const std::vector<engine::Ref<DeckViewerCardContainer>>& tiles,
                                      std::function<void()> onSelectionChanged, ExpeditionType kind)
{
    MaybeInitialize();
    expeditionType = kind;
    for (const auto& ref : tiles)
        if (DeckViewerCardContainer* tile = ref.Get()) tile->SetSelected(false);
    Show(tutorialObject, false);
    timeFromPopupOpen = 0;
    phaseIndex = 0;
    rotation = 0;
    rotationSpring->Instant(0);
    isChestOpen = false;
    Show(chest, kind == ExpeditionType::Explore);
    Show(fire, kind == ExpeditionType::Destroy);
    Show(acid, kind == ExpeditionType::Merge);
    Show(vase, kind == ExpeditionType::Upgrade);
    if (engine::ParticleSystem* glow = upgradeVaseGlow.Get()) glow->Clear();
    if (DeckViewerCardContainer* merged = mergedCardResult.Get()) merged->GetGameObject()->SetActive(false);

    // The lambdas are removed before the list is cleared, since the wrappers hold the handles
    // needed to remove them.
    for (CardContainerWrapper& wrapper : containedCards)
        if (wrapper.Lambda)
            if (RunLambdaOnUpdateController* runner = RunLambdaOnUpdateController::Instance())
                runner->RemoveLambda(wrapper.Lambda);
    containedCards.clear();
    for (const auto& ref : tiles) {
        // Explore cards start hidden in the chest; for the other kinds the tiles are on show from
        // the start, because the player picks among them.
        containedCards.push_back({ref, kind == ExpeditionType::Explore, nullptr});
        DeckViewerCardContainer* tile = ref.Get();
        MButton* button = tile ? tile->button.Get() : nullptr;
        if (!button) continue;
        // Tiles can be passed in again on a later Begin. Without the clear, one click would run
        // two subscriptions and toggle the selection on and straight off again.
        button->onClick.Clear();
        // Captures the reference and not a pointer, so a click after the tile is gone toggles
        // nothing. The toggle comes first so that the callback sees the new selection.
        button->onClick.Subscribe([ref, onSelectionChanged] {
            if (DeckViewerCardContainer* clicked = ref.Get()) clicked->ToggleSelected();
            if (onSelectionChanged) onSelectionChanged();
        });
    }
    for (CardPickerChestVfxPhase& phase : vfxPhases)
        if (engine::ParticleSystem* particles = phase.toPlay.Get()) particles->Clear();
    // Runs after the list is filled and jumps straight to the targets, so no card slides in from
    // where the previous popup left it.
    UpdateCardPositions(true);
    // With this upgrade the chest starts opening by itself, playing as many phases as one click
    // would.
    if (kind == ExpeditionType::Explore && GlobalDataStore::ds.globalUpgrades.HasUpgrade(UpgradeKey::ImmediateExpeditionChestOpen))
        StartRoutine(DoOpenAnims());
    if (kind == ExpeditionType::Explore && engine::PlayerPrefs::GetInt(FIRST_CHEST_OPENED_KEY, 0) == 0)
        Show(tutorialObject, true);
}

void CardPickerChestController::Update()
{
    MaybeInitialize();
    // Unscaled time keeps the popup moving when the game's time scale is lowered or zero.
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    const int count = static_cast<int>(vfxPhases.size());
    timeFromPopupOpen += deltaTime;
    // The hint appears only while there are still phases left to click through. Setting the timer
    // to the lowest float makes it appear once: adding a frame's time to so large a negative
    // number is lost in rounding, so the delay is not passed again until Begin sets the timer to
    // 0.
    if (timeFromPopupOpen > TUTORIAL_DELAY_SEC && expeditionType == ExpeditionType::Explore && phaseIndex < count - 1) {
        Show(tutorialObject, true);
        timeFromPopupOpen = std::numeric_limits<float>::lowest();
    }
    rotationSpring->Tick(deltaTime);
    if (engine::GameObject* tilt = rotatePivot.Get())
        tilt->GetTransform().localRotation =
            glm::angleAxis(glm::radians(rotationSpring->Get()), glm::vec3(1.0f, 0.0f, 0.0f));
    // Tests the spring's current value and not its target, so the chest opens when the visible
    // tilt arrives. The tilt stays past the limit afterwards, and isChestOpen stops it from
    // opening again every frame.
    if (rotationSpring->Get() <= maxRotationToTrigger && !isChestOpen) OpenChest();
    UpdateCardPositions(false);
    HandleChestShake();
    HandleScale();
}

void CardPickerChestController::PlayPhase(CardPickerChestVfxPhase& phase)
{
    PlayBurst(phase.toPlay);
    AudioManager::PlaySound(phase.audioConfig, GetGameObject());
    for (AudioConfig& config : phase.audioConfigs) AudioManager::PlaySound(config, GetGameObject());
}

// Plays the last phase, which DoOpenAnims leaves out: with 4 phases the clicks play 0 to 2 and
// this plays 3. For Explore it adds the sounds of the highest rarity in the chest, ranked by enum
// number.
void CardPickerChestController::OpenChest()
{
    if (!vfxPhases.empty()) PlayPhase(vfxPhases.back());
    if (expeditionType == ExpeditionType::Explore) {
        // Tells a chest without cards from one whose best card has rarity None; both leave best at
        // None, but only the second may play that rarity's sounds.
        bool any = false;
        CardRarity best = CardRarity::None;
        for (const CardContainerWrapper& wrapper : containedCards) {
            const DeckViewerCardContainer* tile = wrapper.cardContainer.Get();
            if (!tile || !tile->GetBindedCard()) continue;
            const CardRarity rarity = tile->GetBindedCard()->Rarity;
            if (!any || static_cast<int>(rarity) > static_cast<int>(best)) best = rarity;
            any = true;
        }
        for (CardPickerRarityAudioData& data : cardPickerRarityAudioDatas)
            if (any && data.cardRarity == best)
                for (AudioConfig& config : data.audioConfigs) AudioManager::PlaySound(config, GetGameObject());
    }
    isChestOpen = true;
    StartRoutine(SetCardsVisible());
}

// Hidden cards shrink to scale 0 at the hiding place, or at this object if none is set. Shown
// cards head for their tile's own position at full scale, read anew on each call so that they
// follow a tile that moves.
void CardPickerChestController::UpdateCardPositions(bool isInstant)
{
    const engine::GameObject* hidden = cardHiddenPosition.Get();
    const glm::vec3 hiddenAt = hidden ? hidden->GetTransform().GetPosition() : GetTransform().GetPosition();
    for (const CardContainerWrapper& wrapper : containedCards) {
        DeckViewerCardContainer* tile = wrapper.cardContainer.Get();
        if (!tile) continue;
        if (wrapper.isHidden) tile->SetDesiredTranslatePositionAndScale(hiddenAt, 0.0f, isInstant);
        else tile->SetDesiredTranslatePositionAndScale(tile->GetTransform().GetPosition(), 1.0f, isInstant);
    }
}

// Reveals the cards one after another by clearing flags, and Update does the moving. Going by
// index and reading the size each round matters because Begin can refill the list during a wait,
// which would invalidate an iterator.
engine::Routine CardPickerChestController::SetCardsVisible()
{
    for (std::size_t i = 0; i < containedCards.size(); ++i) {
        containedCards[i].isHidden = false;
        co_await GameTimeManager::Delay(0.02f, true);
    }
}

void CardPickerChestController::OnPointerClick(engine::PointerEventData&)
{
    // Clicks stop counting once phaseIndex reaches the last phase: with 4 phases they work at 0, 1
    // and 2. With no phases the routine still starts but does nothing.
    if (expeditionType == ExpeditionType::Explore && phaseIndex + 1 != static_cast<int>(vfxPhases.size()))
        StartRoutine(DoOpenAnims());
}

// Plays the next phases of one click. With 5 phases and 2 steps, the first click plays phases 0
// and 1 and leaves phaseIndex at 2. Quick clicks can overlap; they share phaseIndex, and the loop
// tests it again after each wait, so they carry on from each other without passing the end.
engine::Routine CardPickerChestController::DoOpenAnims()
{
    const int steps = GetNumClicksToRun();
    const int count = static_cast<int>(vfxPhases.size());
    for (int i = 0; i < steps && phaseIndex < count - 1; ++i) {
        PlayPhase(vfxPhases[static_cast<std::size_t>(phaseIndex)]);
        rotation += vfxPhases[static_cast<std::size_t>(phaseIndex)].rotateAmount;
        // Advanced before the wait, so an overlapping run takes the next phase and not this one
        // again.
        ++phaseIndex;
        // Grows with progress: with 5 phases it goes 0.25, 0.5, 0.75, 1. The loop condition
        // guarantees at least 2 phases here, so the divisor is not zero.
        shakeIntensity = static_cast<float>(phaseIndex) / static_cast<float>(count - 1);
        // The target stops at the limit however far the sum has gone. The phases' rotateAmount
        // values must add up to at least that limit, as Update opens the chest only when the
        // spring gets there.
        rotationSpring->To(std::max(rotation, maxRotationToTrigger), 0);
        co_await GameTimeManager::Delay(0.1f, true);
    }
    // Holds for whichever run reaches the last phase, and saving the flag keeps later popups from
    // showing the hint at once.
    if (count > 0 && phaseIndex == count - 1) {
        Show(tutorialObject, false);
        engine::PlayerPrefs::SetInt(FIRST_CHEST_OPENED_KEY, 1);
    }
}

void CardPickerChestController::HandleChestShake()
{
    const float t = engine::Time::TimeSinceStart() * shakeTimeFactor;
    // Squaring makes the shake fade softly: half the intensity gives a quarter of the angle.
    const float k = shakeIntensity * shakeIntensity;
    // Maps noise from 0..1 to -1..1, so a sample of 0.75 gives half the current maximum angle. The
    // three axes sample far-apart places in the noise and so do not move in step.
    auto axis = [&](float x) {
        return maxShakeAngleDeg * k * (2.0f * std::clamp(engine::PerlinNoise::Sample(x, t), 0.0f, 1.0f) - 1.0f);
    };
    if (engine::GameObject* pivot = chestPivot.Get())
        pivot->GetTransform().localRotation = glm::quat(glm::radians(glm::vec3(axis(100), axis(500), axis(1000))));
    shakeIntensity = std::max(0.0f, shakeIntensity - engine::Time::UnscaledDeltaTime() * reduceShakeIntensitySpeed);
}

void CardPickerChestController::HandleScale()
{
    // Pressed wins over hovered. The target is set before the tick so that a change shows in the
    // same frame.
    scaleSpring->To(isPressed ? 0.9f : isHovered ? 1.1f : 1.0f, 0);
    scaleSpring->Tick(engine::Time::UnscaledDeltaTime());
    if (engine::GameObject* pivot = chestPivot.Get()) pivot->GetTransform().localScale = glm::vec3(scaleSpring->Get());
}

void CardPickerChestController::SetPicked(const CardList& chosen, bool hidePicked)
{
    // With hidePicked true the picked cards vanish and the rest show; with false it is the other
    // way round. Update does the moving.
    for (CardContainerWrapper& wrapper : containedCards)
        if (const DeckViewerCardContainer* tile = wrapper.cardContainer.Get())
            wrapper.isHidden = IsPicked(chosen, *tile) == hidePicked;
}

// Swaps the card while its face is turned away, so the change is not seen. The reference is
// checked again because the tile may be destroyed during the first flip.
engine::Task<> CardPickerChestController::FlipAndChangeCard(engine::Ref<DeckViewerCardContainer> tile,
                                                            std::shared_ptr<const Card> card)
{
    co_await DeckViewerCardContainer::FlipAndSetVisible(tile, false, 540);
    if (DeckViewerCardContainer* self = tile.Get()) self->Bind(card);
    co_await DeckViewerCardContainer::FlipAndSetVisible(tile, true, 540);
}

// Static, with every argument taken by value: the coroutine's frame then owns the chosen cards and
// the result across its waits, and the controller is reached through a reference that can be
// tested.
engine::Task<> CardPickerChestController::PlayAnimationOnChosen(engine::Ref<CardPickerChestController> controller,
                                                                ExpeditionType kind, CardList chosen,
                                                                std::shared_ptr<IExpeditionResult> result)
{
    CardPickerChestController* self = controller.Get();
    if (!self) co_return;
    // Locks the tiles first, so the selection cannot change by click while the animation runs.
    for (const CardContainerWrapper& wrapper : self->containedCards)
        if (DeckViewerCardContainer* tile = wrapper.cardContainer.Get())
            if (MButton* button = tile->button.Get()) button->SetInteractable(false);
    // Good only until the first wait; later sounds ask the controller for its object again.
    const engine::GameObject* at = self->GetGameObject();

    if (kind == ExpeditionType::Explore) co_return;
    if (kind == ExpeditionType::Merge) {
        PlayBurst(self->mergeParticleSystem);
        AudioManager::PlaySound(self->playOnMerge, at);
        self->SetPicked(chosen, true);
        co_await GameTimeManager::Delay(1.0f, true);
        if (!(self = controller.Get())) co_return;
        if (DeckViewerCardContainer* merged = self->mergedCardResult.Get()) {
            // Placed at once and bound before it is activated, so the merged card appears finished
            // instead of sliding in or showing its previous face.
            merged->SetDesiredTranslatePositionAndScale(merged->GetTransform().GetPosition(), 1.0f, true);
            merged->Bind(ExpeditionManager::MergeCards(chosen));
            merged->GetGameObject()->SetActive(true);
        }
        co_await GameTimeManager::Delay(3.0f, true);
        co_return;
    }
    // Explore and Merge have returned by now, so this branch takes Destroy and any kind without a
    // branch of its own.
    if (kind != ExpeditionType::Upgrade) {
        AudioManager::PlaySound(self->playOnDestroy, at);
        self->SetPicked(chosen, true);
        co_await GameTimeManager::Delay(0.2f, true);
        if (!(self = controller.Get())) co_return;
        AudioManager::PlaySound(self->playOnDestroyParticles, self->GetGameObject());
        PlayBurst(self->destroyParticleSystem);
        co_await GameTimeManager::Delay(0.7f, true);
        co_return;
    }

    // Gives null for a missing result as well as for one of another type, and the animation then
    // ends here.
    const auto* upgrade = dynamic_cast<const UpgradeExpeditionResult*>(result.get());
    if (!upgrade) co_return;
    // Every card goes into the vase, picked or not, one at a time. The wrapper is fetched anew
    // each round and not used after the wait, since the list may have been refilled by then.
    for (std::size_t i = 0; i < self->containedCards.size(); ++i) {
        CardContainerWrapper& wrapper = self->containedCards[i];
        wrapper.isHidden = true;
        DeckViewerCardContainer* tile = wrapper.cardContainer.Get();
        if (tile) {
            RunLambdaOnUpdateController* runner = RunLambdaOnUpdateController::Instance();
            if (wrapper.Lambda && runner) runner->RemoveLambda(wrapper.Lambda);
            wrapper.Lambda = nullptr;
            if (self->upgradeCardTrailVfx) {
                engine::Ref<engine::GameObject> trail(self->upgradeCardTrailVfx(*tile->GetGameObject()));
                engine::Ref<DeckViewerCardContainer> follow(tile);
                // Keeps the trail on the moving card, one unit lower in z. It holds references, so
                // it does nothing once the trail or the tile is gone. The handle is stored for
                // Begin and OnDisable to remove.
                wrapper.Lambda = RunLambdaOnUpdate::AddLambda(trail.Get(), [trail, follow] {
                    engine::GameObject* t = trail.Get();
                    DeckViewerCardContainer* f = follow.Get();
                    engine::RectTransform* pivot = f ? f->translatePivot.Get() : nullptr;
                    if (t && pivot) t->GetTransform().localPosition = pivot->GetTransform().localPosition - glm::vec3(0, 0, 1);
                });
            }
            if (CardPickerVaseAnimator* vase = self->vaseAnimator.Get()) vase->SetFacing(tile->GetTransform().GetPosition());
        }
        AudioManager::PlaySound(self->vaseSuckCard, self->GetGameObject());
        co_await GameTimeManager::Delay(0.1f, true);
        if (!(self = controller.Get())) co_return;
    }
    if (CardPickerVaseAnimator* vase = self->vaseAnimator.Get()) vase->ResetFacing();
    PlayBurst(self->vaseChargeVfx);
    AudioManager::PlaySound(self->vaseCharge, self->GetGameObject());
    co_await GameTimeManager::Delay(0.8f, true);
    if (!(self = controller.Get())) co_return;
    // Awaited, so the bounce ends before the charge effect is cleared and the cards come out.
    co_await CardPickerVaseAnimator::Bounce(self->vaseAnimator, 1.5f);
    if (!(self = controller.Get())) co_return;
    if (engine::ParticleSystem* charge = self->vaseChargeVfx.Get()) charge->Clear();
    PlayBurst(self->upgradeVaseGlow);
    AudioManager::PlaySound(self->vaseUpgrade, self->GetGameObject());
    for (std::size_t i = 0; i < self->containedCards.size(); ++i) {
        CardContainerWrapper& wrapper = self->containedCards[i];
        DeckViewerCardContainer* tile = wrapper.cardContainer.Get();
        if (!tile) continue;
        const bool picked = IsPicked(chosen, *tile);
        // Only the picked cards come back out; the others stay in the vase.
        wrapper.isHidden = !picked;
        tile->SetSelected(false);
        if (!picked) continue;
        PlayBurst(self->upgradeParticle);
        AudioManager::PlaySound(self->vasePopCard, self->GetGameObject());
        // Looked up while the tile still shows the old card, which is the key; the flip binds the
        // new one. With no replacement the card comes out unchanged.
        const std::shared_ptr<const Card> replacement = upgrade->upgrades.Find(tile->GetBindedCard());
        engine::Ref<DeckViewerCardContainer> ref(tile);
        co_await GameTimeManager::Delay(0.1f, true);
        if (!(self = controller.Get())) co_return;
        // Not awaited, so the next card can pop out while this one is still turning.
        if (replacement) FlipAndChangeCard(ref, replacement);
    }
    co_await GameTimeManager::Delay(3.0f, true);
}

// The lambdas belong to a runner outside this object and would go on after it is disabled.
// Clearing each handle keeps a later Begin from removing it a second time.
void CardPickerChestController::OnDisable()
{
    RunLambdaOnUpdateController* runner = RunLambdaOnUpdateController::Instance();
    for (CardContainerWrapper& wrapper : containedCards) {
        if (wrapper.Lambda && runner) runner->RemoveLambda(wrapper.Lambda);
        wrapper.Lambda = nullptr;
    }
}
