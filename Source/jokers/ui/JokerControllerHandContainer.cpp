/*
 * Runs a joker slot by turning pointer events, activation and binding into targets for three
 * springs, which the per-frame update advances and writes to the transforms. A press opens the
 * tooltip, and a later click on the same slot is passed on as an event. A drag projects the
 * pointer onto the slot's plane, and its end looks for a nearby hand row and reports it before the
 * joker springs home. The springs are created lazily, so entry points that need them initialize
 * first or return early. Swapping and selling are left to the event listeners.
 */
#include "Source/jokers/ui/JokerControllerHandContainer.h"

#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Physics.h"
#include "Engine/ui/PointerEventData.h"
#include "Source/CardData.h"
#include "Source/CurrencyManager.h"
#include "Source/core/AudioManager.h"
#include "Source/game/CardHandController.h"
#include "Source/jokers/DataStoreJoker.h"
#include "Source/jokers/IJoker.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/jokers/Jokers.h"
#include "Source/jokers/ui/JokerController.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/widgets/TooltipConfig.h"
#include "Source/ui/widgets/TooltipManager.h"

namespace {

// Every layer but "Ignore Raycast", as a ray cast without a mask sees them.
constexpr unsigned DEFAULT_RAYCAST_LAYERS = ~(1u << 2);

}  // namespace

std::string JokerControllerHandContainer::GetTooltipText(const IJoker& joker,
                                                         const std::optional<IDataStoreJokerStoredData>& data)
{
    // One buffer is reused by all calls to save allocations, so this must not be called from two
    // threads at once.
    static std::vector<std::string> pieces;
    pieces.clear();
    pieces.push_back("<b><size=36>" + joker.GetLocalizedName(data) + "</size></b>");
    pieces.push_back(CardData::RarityToText(joker.Rarity()));
    pieces.push_back(joker.GetLocalizedTooltipText(data));
    // An empty piece leaves a blank line between the description and the selling part.
    pieces.emplace_back();
    pieces.push_back(LocalizationHelper::GetLocalizedString(
        "SELL_PRICE",
        {{"amount", CurrencyManager::FormatCurrencyWithSprite(JokerShopManager::instance.GetJokerSellPrice())}}));
    pieces.push_back("<i><size=18>" + LocalizationHelper::GetLocalizedString("CLICK_TO_SELL") + "</i></size>");
    pieces.push_back("<i><size=18>" + LocalizationHelper::GetLocalizedString("DRAG_TO_MOVE_JOKER") + "</i></size>");
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) text += (i ? "\n" : "") + pieces[i];
    return text;
}

// Safe to call repeatedly: only the first call does anything. Binding, enabling or a pointer event
// may come before Start, so those paths call it too.
void JokerControllerHandContainer::MaybeInitialize()
{
    if (isInitialized) return;
    isInitialized = true;
    if (engine::RectTransform* p = pivot.Get()) p->GetTransform().localPosition = glm::vec3(0.0f);
    homeLocalPosition = glm::vec3(0.0f);
    translateSpring = std::make_unique<Vector3Spring>(homeLocalPosition, homeLocalPosition, translateSpringConfig);
    scaleSpring = std::make_unique<Spring>(1.0f, 1.0f, scaleSpringConfig);
    activateSpring = std::make_unique<Spring>(0.0f, 0.0f, activateSpringConfig);
}

// The joker is kept as a plain pointer and must outlive its use here. The record is copied, so the
// tooltip shows it as it was at the last bind, and a changed record needs a new bind.
void JokerControllerHandContainer::Bind(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& jokerData,
                                        bool instant)
{
    MaybeInitialize();
    bindedJoker = &joker;
    dataStoreJokerStoredData = jokerData;
    if (JokerController* view = jokerController.Get()) view->Bind(joker);
    SetTargetPosition(homeLocalPosition, instant);
}

void JokerControllerHandContainer::Bind(JokerType jokerType, const std::optional<IDataStoreJokerStoredData>& jokerData,
                                        bool instant)
{
    Bind(Jokers::GetJoker(jokerType), jokerData, instant);
}

void JokerControllerHandContainer::Bind(const DataStoreJoker& joker, bool instant)
{
    Bind(joker.jokerType, joker.jokerData, instant);
}

void JokerControllerHandContainer::AnimateToHomeFromWorldPosition(const glm::vec3& worldStartPosition)
{
    MaybeInitialize();
    engine::RectTransform* p = pivot.Get();
    if (!p) return;
    engine::Transform* parent = p->GetTransform().GetParent();
    glm::vec3 local = parent ? parent->InverseTransformPoint(worldStartPosition) : worldStartPosition;
    // Keeps the flight in the rest plane, whatever the depth of the starting point.
    local.z = homeLocalPosition.z;
    // The order matters: the jump fixes where the flight begins, and the second call then only
    // changes where the spring is heading.
    SetTargetPosition(local, true);
    SetTargetPosition(homeLocalPosition, false);
}

void JokerControllerHandContainer::SetTargetPosition(const glm::vec3& position, bool instant)
{
    engine::RectTransform* p = pivot.Get();
    if (!isInitialized || !p) return;
    if (instant) {
        translateSpring->Instant(position);
        // Written at once as well, so the pivot does not show its old position until the next
        // update.
        p->GetTransform().localPosition = position;
    } else {
        translateSpring->To(position, 0);
    }
}

void JokerControllerHandContainer::SetActivated(bool isActivated)
{
    MaybeInitialize();
    activateSpring->To(isActivated ? 1.0f : 0.0f, 0);
    if (engine::GameObject* object = activatedObject.Get()) object->SetActive(isActivated);
    // Plays on every call with true, even if the slot is already activated.
    if (isActivated) AudioManager::PlaySound(activateAudioConfig, GetGameObject());
}

void JokerControllerHandContainer::Update()
{
    if (!isInitialized) return;
    // Scaled time: the slot freezes with the game clock.
    const float deltaTime = engine::Time::DeltaTime();
    translateSpring->Tick(deltaTime);
    scaleSpring->Tick(deltaTime);
    activateSpring->Tick(deltaTime);
    if (engine::RectTransform* p = pivot.Get()) {
        p->GetTransform().localPosition = translateSpring->Get();
        p->GetTransform().localScale = glm::vec3(scaleSpring->Get());
    }
    if (engine::GameObject* spin = activatePivot.Get()) {
        const float a = activateSpring->Get();
        // With the default maximums, an activation of 0.5 gives scale 1.25 and one full turn; 1
        // gives scale 1.5 and two turns, so the card ends facing forward.
        spin->GetTransform().localScale = glm::vec3(1.0f + (activationMaxScale - 1.0f) * a);
        spin->GetTransform().localRotation =
            glm::angleAxis(glm::radians(a * activationMaxRotation), glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

void JokerControllerHandContainer::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const
{
    AudioConfig config;
    config.audioClip = clip;
    config.twoD = true;
    AudioManager::PlaySound(config, GetGameObject());
}

void JokerControllerHandContainer::OnPointerDown(engine::PointerEventData&)
{
    MaybeInitialize();
    // A press during a drag must not replace the drag's scale or open a tooltip.
    if (isDragging) return;
    scaleSpring->To(0.9f, 0);
    isHovered = isHovering = true;
    if (bindedJoker) {
        TooltipConfig config;
        config.text = GetTooltipText(*bindedJoker, dataStoreJokerStoredData);
        TooltipManager::ShowTooltip(GetGameObject(), config, pivot.Get(), true, nullptr);
        // Pressing again while the tooltip is open would otherwise leave two subscriptions, with
        // only the newer token remembered.
        TooltipManager::OnTooltipClosedForOwner.Unsubscribe(tooltipClosedToken);
        // Captures a Ref and checks it on each call, so the callback does not rely on the slot
        // still existing.
        tooltipClosedToken = TooltipManager::OnTooltipClosedForOwner.Subscribe(
            [self = engine::Ref<JokerControllerHandContainer>(this)](engine::GameObject* owner) {
                if (JokerControllerHandContainer* slot = self.Get()) slot->HandleTooltipClosed(owner);
            });
    }
    if (AudioManager* audio = AudioManager::instance.Get()) PlayClip(audio->audioClips.clickSound);
}

void JokerControllerHandContainer::HandleTooltipClosed(engine::GameObject*)
{
    isHovered = isHovering = false;
    // During a drag the enlarged scale stays, and OnEndDrag restores it.
    if (!isDragging) scaleSpring->To(1.0f, 0);
    TooltipManager::OnTooltipClosedForOwner.Unsubscribe(tooltipClosedToken);
    // Zero marks that no subscription is held.
    tooltipClosedToken = 0;
}

void JokerControllerHandContainer::OnPointerUp(engine::PointerEventData&)
{
    if (isDragging || !isInitialized) return;
    // Rests slightly enlarged while this slot owns the tooltip, otherwise at normal size.
    scaleSpring->To(TooltipManager::IsOwner(GetGameObject()) ? 1.1f : 1.0f, 0);
    if (AudioManager* audio = AudioManager::instance.Get()) PlayClip(audio->audioClips.clickSound);
}

void JokerControllerHandContainer::OnPointerClick(engine::PointerEventData&)
{
    // The press has already made this slot the tooltip's owner, so current ownership cannot tell a
    // first tap from a second; the old owner is asked for instead.
    if (isDragging || !TooltipManager::IsOldOwner(GetGameObject())) return;
    TooltipManager::HideTooltip(nullptr);
    OnClick.Invoke();
}

// Entering only makes sure the springs exist. The hover flags are set by a press, and leaving does
// not clear them.
void JokerControllerHandContainer::OnPointerEnter(engine::PointerEventData&) { MaybeInitialize(); }

void JokerControllerHandContainer::OnPointerExit(engine::PointerEventData&) {}

void JokerControllerHandContainer::OnBeginDrag(engine::PointerEventData& eventData)
{
    MaybeInitialize();
    isHovered = isHovering = false;
    // Set before the tooltip is hidden, so that a close callback sees the drag and leaves the 1.5
    // scale alone.
    isDragging = true;
    scaleSpring->To(1.5f, 0);
    TooltipManager::HideTooltip(GetGameObject());
    // Restarts the spring from where the pivot is now, so a joker caught on its way home is picked
    // up in place.
    if (engine::RectTransform* p = pivot.Get()) translateSpring->Instant(p->GetTransform().localPosition);
    UpdateDragTarget(eventData, true);
}

void JokerControllerHandContainer::OnDrag(engine::PointerEventData& eventData)
{
    // Ignores drag events that arrive after OnDisable has cancelled the drag.
    if (isDragging) UpdateDragTarget(eventData, false);
}

// Intersects the pointer's ray with the plane through the pivot, facing along the parent's z axis.
// From z = -10 looking along +z at a plane at z = 0, facing is 1 and distance 10. The hit is then
// converted to the parent's space, where the pivot's position is expressed.
void JokerControllerHandContainer::UpdateDragTarget(const engine::PointerEventData& eventData, bool first)
{
    engine::RectTransform* p = pivot.Get();
    engine::Transform* parent = p ? p->GetTransform().GetParent() : nullptr;
    if (!p || !parent) return;
    const engine::Ray ray = engine::Camera::Main().ScreenPointToRay(glm::vec3(eventData.position, 0.0f));
    const glm::vec3 planePoint = p->GetTransform().GetPosition();
    // Subtracting two transformed points cancels the parent's translation and leaves only its
    // direction.
    const glm::vec3 normal = glm::normalize(parent->TransformPoint({0, 0, 1}) - parent->TransformPoint({0, 0, 0}));
    const float facing = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero, so the last target is kept.
    if (std::fabs(facing) < 1e-6f) return;
    const float distance = glm::dot(planePoint - ray.origin, normal) / facing;
    // A negative distance means the plane lies behind the ray's start.
    if (!std::isfinite(distance) || distance < 0.0f) return;
    const glm::vec3 l = parent->InverseTransformPoint(ray.GetPoint(distance));
    // Remembers where the card was gripped, so it does not jump to centre on the pointer. Pivot x
    // 2 and pointer x 1.5 give 0.5; a pointer later at 3 puts the card at 3.5.
    if (first) dragLocalOffset = p->GetTransform().localPosition - l;
    glm::vec3 target{l.x + dragLocalOffset.x, l.y + dragLocalOffset.y, homeLocalPosition.z};
    if (isDragging) target += dragCameraOffset;
    // The first target is applied at once, and later ones are followed by the spring.
    SetTargetPosition(target, first);
}

void JokerControllerHandContainer::OnEndDrag(engine::PointerEventData&)
{
    if (!isDragging) return;
    isDragging = false;
    // Searches from where the card was dropped, before it is sent home. Listeners run inside this
    // call and already see the drag as ended; a flight they start with
    // AnimateToHomeFromWorldPosition keeps the same home target below.
    DropSearch();
    scaleSpring->To(isHovered ? 1.1f : 1.0f, 0);
    SetTargetPosition(homeLocalPosition, false);
    if (AudioManager* audio = AudioManager::instance.Get()) PlayClip(audio->audioClips.cardMoveSound);
}

void JokerControllerHandContainer::DropSearch()
{
    engine::RectTransform* p = pivot.Get();
    // Takes off the offset that dragging added. The search starts from the pivot's actual
    // position, which may still trail the pointer.
    const glm::vec3 origin = (p ? p->GetTransform().GetPosition() : GetTransform().GetPosition()) - dragCameraOffset;
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        engine::Ray{origin, {0.0f, 0.0f, 1.0f}}, dragDetectionRadius, engine::Physics::INFINITE_DISTANCE,
        DEFAULT_RAYCAST_LAYERS);
    CardHandController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        // The collider may sit on a child of the row, so the parents are searched too.
        auto* row = hit.collider->GetGameObject()->GetComponentInParent<CardHandController>();
        if (!row) continue;
        // Measured to the row's own position, not to the hit point, so several colliders of one
        // row tie and the first stays.
        const float distance = glm::distance(row->GetTransform().GetPosition(), origin);
        if (distance < nearestDistance) {
            nearest = row;
            nearestDistance = distance;
        }
    }
    // Raised even when no row was found, so listeners must accept null.
    OnDragStop.Invoke(nearest);
}

void JokerControllerHandContainer::OnDisable()
{
    TooltipManager::HideTooltip(GetGameObject());
    TooltipManager::OnTooltipClosedForOwner.Unsubscribe(tooltipClosedToken);
    tooltipClosedToken = 0;
    // A drag cut short here ends without OnDragStop, because OnEndDrag returns once the flag is
    // cleared.
    isHovered = isDragging = isHovering = false;
    if (!isInitialized) return;
    // Settles the springs and the pivot together, so the slot does not reappear halfway through a
    // movement.
    translateSpring->Instant(homeLocalPosition);
    scaleSpring->Instant(1.0f);
    if (engine::RectTransform* p = pivot.Get()) {
        p->GetTransform().localPosition = homeLocalPosition;
        p->GetTransform().localScale = glm::vec3(1.0f);
    }
}

void JokerControllerHandContainer::OnEnable()
{
    // Needed before the springs are used below, as enabling can come before Start.
    MaybeInitialize();
    SetTargetPosition(homeLocalPosition, true);
    scaleSpring->Instant(1.0f);
    if (engine::RectTransform* p = pivot.Get()) p->GetTransform().localScale = glm::vec3(1.0f);
}
