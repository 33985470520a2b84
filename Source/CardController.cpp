/*
 * Shows one card of a hand by driving a chain of nested pivots and the renderers below them.
 * MaybeInitialize builds the pivots where they are absent and should come before Bind, which fills
 * only what exists and does not rebuild for the same card object. Bind subscribes to the hand
 * slot, places the card on the hand's arc and refreshes its look. Tick then advances the hover
 * spring and copies the slot's lift, flip and highlight onto the pivots. Enabled views also
 * register themselves in a shared list that Active exposes.
 */
#include "Source/CardController.h"

#include <array>
#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/Card.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioManager.h"
#include "Source/data/DataStoreHandCard.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"

namespace {

// Indexed by the number of a Value, so the order must follow that enumeration.
constexpr std::array<std::string_view, VALUE_MAX + 1> SHORT_TEXTS = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A",
    "\u00DF", "\u00A9", "\u00F0", "\u00D0", "\u00C6", "\u00DE", "\u00A7", "\u00D8", "\u00BF",
};

// Localization keys indexed by the number of a Suit, under the same ordering rule.
constexpr std::array<std::string_view, SUIT_MAX + 1> SUIT_KEYS = {
    "SUIT_CLUBS", "SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_SPADES",
    "SUIT_BATONS", "SUIT_CUPS", "SUIT_COINS", "SUIT_SWORDS",
};

bool IsInRange(int number, int max) { return number >= 0 && number <= max; }

}  // namespace

std::string CardController::GetText(Suit suit)
{
    const int number = static_cast<int>(suit);
    if (!IsInRange(number, SUIT_MAX))
        return "";
    return LocalizationHelper::GetLocalizedString(std::string(SUIT_KEYS[number]));
}

// Only the court cards and the Ace have localized words; the other values fall back to their short
// text.
std::string CardController::GetFullText(Value value)
{
    switch (value) {
    case Value::Jack:
        return LocalizationHelper::GetLocalizedString("VALUE_JACK");
    case Value::Queen:
        return LocalizationHelper::GetLocalizedString("VALUE_QUEEN");
    case Value::King:
        return LocalizationHelper::GetLocalizedString("VALUE_KING");
    case Value::Ace:
        return LocalizationHelper::GetLocalizedString("VALUE_ACE");
    default:
        return GetText(value);
    }
}

std::string CardController::GetText(Value value)
{
    const int number = static_cast<int>(value);
    if (!IsInRange(number, VALUE_MAX))
        return "";
    return std::string(SHORT_TEXTS[number]);
}

namespace {

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }
glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

void SetShown(engine::GameObject* object, bool shown)
{
    // Acts only on a difference, so repeated calls with the same state cost no activation change.
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

// Takes a reference to an object or to a component; for a component its whole object is switched.
// A reference that no longer resolves is ignored.
template <typename T>
void SetShown(const engine::Ref<T>& ref, bool shown)
{
    if (T* live = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            SetShown(live, shown);
        else
            SetShown(live->GetGameObject(), shown);
    }
}

engine::GameObject* Pivot(engine::GameObject& parent, const char* name) { return parent.CreateChild(name); }

}  // namespace

void CardController::MaybeInitialize()
{
    if (isInitialized) return;
    isInitialized = true;
    // The pivots nest so that each motion composes with the ones outside it: the arc, the lift, the
    // hover scale, the tilt of a turn and the turn itself.
    if (!handPosRotatePivot) {
        engine::GameObject* arc = Pivot(*GetGameObject(), "HandPosRotatePivot");
        engine::GameObject* lift = Pivot(*arc, "TranslatePivot");
        engine::GameObject* scale = Pivot(*lift, "ScalePivot");
        engine::GameObject* tilt = Pivot(*scale, "RotatePivot");
        engine::GameObject* turn = Pivot(*tilt, "FlipPivot");
        handPosRotatePivot = arc;
        translatePivot = lift;
        scalePivot = scale;
        rotatePivot = tilt;
        flipPivot = turn;
        // The background, symbols and effects all hang below the innermost pivot, so they take
        // part in every motion together.
        backgroundRenderer = turn->CreateChild("Background")->AddComponent<engine::Renderer>();
        for (int i = 0; i < SUIT_SYMBOLS; ++i) {
            engine::GameObject* symbol = turn->CreateChild("Suit" + std::to_string(i));
            symbol->SetActive(false);
            suitRenderers.emplace_back(symbol->AddComponent<engine::Renderer>());
        }
        engine::GameObject* values = turn->CreateChild("ValueVfx");
        values->SetActive(false);
        valueVfx = values;
        highlightVfx = turn->CreateChild("HighlightVfx");
    }
    hoverSpring = std::make_shared<Spring>(1.0f, 1.0f, SpringConfig::Create(600, 20, 1, 0.1f, 1e-5f));
    SetShown(highlightVfx, false);
    // Matches the effect just hidden, so the first highlighted update counts as a change and shows
    // it.
    cachedHighlightVfxState = false;
}

// The tokens belong to the slot currently held, so this has to run before that pointer is
// replaced.
void CardController::Unsubscribe()
{
    if (!dataStoreHandCard) return;
    dataStoreHandCard->OnCardChanged.Unsubscribe(cardChangedToken);
    dataStoreHandCard->OnCardFlipBegin.Unsubscribe(cardFlipToken);
}

void CardController::Bind(std::shared_ptr<const Card> card, std::shared_ptr<DataStoreHandCard> slot, int index,
                          int size)
{
    Unsubscribe();
    dataStoreHandCard = std::move(slot);
    handIndex = index;
    handSize = size;
    if (dataStoreHandCard) {
        // The callbacks hold a reference that can be checked rather than a bare this, so an event
        // arriving after the view is gone does nothing.
        const engine::Ref<CardController> self(this);
        cardChangedToken = dataStoreHandCard->OnCardChanged.Subscribe([self](const std::shared_ptr<const Card>& changed) {
            if (CardController* live = self.Get()) live->HandleCardChange(changed);
        });
        cardFlipToken = dataStoreHandCard->OnCardFlipBegin.Subscribe([self] {
            if (CardController* live = self.Get()) live->HandleCardFlip();
        });
    }

    if (engine::GameObject* arc = handPosRotatePivot.Get()) {
        engine::Transform& transform = arc->GetTransform();
        // A hand size of zero means no arc: the card lies straight at the origin. The arc formula
        // would put index 0 of size 0 half a place to the right.
        if (handSize == 0) {
            transform.localPosition = glm::vec3(0.0f);
            transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        } else {
            transform.localPosition = glm::vec3(0.0f, GetHeightForHandPos(handIndex, handSize), 0.0f);
            transform.localRotation = AboutZ(GetRotationDegForHandPos(handIndex, handSize));
        }
    }

    // Materials and texts change only with the card object; the same card bound again keeps them.
    if (card != bindedCard && card) RebuildVisuals(*card);
    UpdateWithCoreData();
    // Assigned last, because the comparison above needs the card bound before.
    bindedCard = std::move(card);
}

void CardController::RebuildVisuals(const Card& card)
{
    // An empty list falls back to Two or Club, so text and colour still have something to look up.
    // The suit symbols follow the list itself and stay hidden.
    const Value value = card.Value.empty() ? Value::Two : card.Value[0];
    const Suit suit = card.Suit.empty() ? Suit::Club : card.Suit[0];

    const std::shared_ptr<engine::Material> background = cardData->GetBackgroundMaterial(card.Rarity);
    if (engine::Renderer* renderer = backgroundRenderer.Get()) {
        if (background) renderer->SetMaterial(background);
        SetShown(renderer->GetGameObject(), background != nullptr);
    }
    for (const CardRarityData& data : cardRarityData) SetShown(data.toEnable, data.rarity == card.Rarity);
    SetShown(valueVfx, card.Value.size() > 1);

    const bool wildcard = card.Suit.size() > 1;
    for (std::size_t i = 0; i < suitRenderers.size(); ++i) {
        engine::Renderer* renderer = suitRenderers[i].Get();
        if (!renderer) continue;
        // Symbol i stands for the i-th suit: a card with two suits shows symbols 0 and 1 with
        // wildcard materials and hides the rest.
        const bool shown = card.Suit.size() > i;
        if (shown)
            renderer->SetMaterial(wildcard ? cardData->GetWildcardMaterial(card.Suit[i])
                                           : cardData->GetBaseMaterial(card.Suit[i]));
        SetShown(renderer->GetGameObject(), shown);
    }

    // Several values are shortened to first and last: Two, Five and Nine read "2-9".
    valueText = card.Value.size() > 1 ? GetText(value) + "-" + GetText(card.Value[card.Value.size() - 1]) : GetText(value);
    valueTextColor = cardData->GetColor(suit).value_or(engine::Color(1.0f));
    // A power is written only when it has both an amount and a type.
    const bool powered = card.CardPower != BigDecimal(0) && card.CardPowerType != CardPowerType::None;
    cardPowerText = powered ? NumberFormatter::FormatBigInteger(card.CardPower) : "";
    cardPowerTypeSprite = cardData->GetCardPowerTypeSprite(card.CardPowerType);
    cardPowerTypeRendererEnabled = cardPowerTypeSprite != nullptr;
}

// Sets only the spring's target; Tick moves the scale towards it. Before MaybeInitialize there is
// no spring and the call does nothing.
void CardController::SetDesiredScale(float newScale)
{
    if (hoverSpring) hoverSpring->To(newScale, 0.0f);
}

float CardController::GetHoverScale() const { return hoverSpring ? hoverSpring->Get() : 1.0f; }

void CardController::Tick()
{
    if (hoverSpring) {
        hoverSpring->Tick(engine::Time::DeltaTime());
        if (engine::GameObject* scale = scalePivot.Get()) scale->GetTransform().localScale = glm::vec3(hoverSpring->Get());
    }
    UpdateWithCoreData();
}

void CardController::UpdateWithCoreData()
{
    const DataStoreHandCard* slot = dataStoreHandCard.get();
    // Without a slot or a spring the amounts are zero, which gives the resting pose.
    const float t = slot && slot->translateSpring ? slot->translateSpring->Get() : 0.0f;
    const bool highlighted = slot && slot->isHighlighted;
    const float f = slot && slot->flipSpring ? slot->flipSpring->Get() : 0.0f;

    if (engine::GameObject* lift = translatePivot.Get()) {
        engine::Transform& transform = lift->GetTransform();
        // A lift of 20 raises the card by 20 units, enlarges it to 1.1 and turns it by 1 degree.
        transform.localScale = glm::vec3(1.0f + t * 0.1f / 20.0f);
        transform.localPosition = glm::vec3(0.0f, t, 0.0f);
        transform.localRotation = AboutZ(t / 20.0f);
    }
    // Halfway through a flip, at 90 degrees, this is 0.25: the card tilts by 11.25 degrees and
    // shrinks to 0.75. At 0 and 180 both effects vanish.
    const float s = GetFlipScale(f);
    if (engine::GameObject* tilt = rotatePivot.Get()) tilt->GetTransform().localRotation = AboutZ(s * 45.0f);
    if (engine::GameObject* turn = flipPivot.Get()) {
        turn->GetTransform().localRotation = AboutY(-f);
        turn->GetTransform().localScale = glm::vec3(1.0f - s);
    }
    MaybeHidePowerText(f);
    if (highlighted != cachedHighlightVfxState) {
        cachedHighlightVfxState = highlighted;
        SetShown(highlightVfx, highlighted);
    }
}

void CardController::MaybeHidePowerText(float flipAmount)
{
    if (!bindedCard || bindedCard->CardPower == BigDecimal(0) || bindedCard->CardPowerType == CardPowerType::None)
        return;
    // Whole turns are dropped first: 450 becomes 90 and the text shows, while 120 hides it.
    const float a = std::fmod(flipAmount, 360.0f);
    // Only while the face is towards the viewer.
    const bool visible = a >= 270.0f || a <= 90.0f;
    if (visible == cachedPowerTextVisible) return;
    cachedPowerTextVisible = visible;
    cardPowerTextAlpha = visible ? 1.0f : 0.0f;
}

void CardController::HandleCardChange(const std::shared_ptr<const Card>& card)
{
    // Rebinds to the same slot and place with the new card. The slot pointer is passed by value,
    // so the slot stays alive while Bind drops and renews the subscriptions.
    Bind(card, dataStoreHandCard, handIndex, handSize);
}

void CardController::HandleCardFlip()
{
    AudioConfig config;
    if (const AudioManager* audio = AudioManager::instance.Get()) config.audioClip = audio->audioClips.cardMoveSound;
    config.twoD = true;
    config.volume = 0.1f;
    AudioManager::PlaySound(config, GetGameObject());
}

void CardController::OnDestroy() { Unsubscribe(); }

namespace {
// Holds plain pointers without owning them; OnEnable adds a view and OnDisable removes it.
// Enabling or disabling a view changes this vector, so do not do that while iterating over it.
std::vector<CardController*>& ActiveViews()
{
    static std::vector<CardController*> views;
    return views;
}
}  // namespace

const std::vector<CardController*>& CardController::Active() { return ActiveViews(); }

void CardController::OnEnable() { ActiveViews().push_back(this); }

void CardController::OnDisable() { std::erase(ActiveViews(), this); }

// Distance in card places, negative on the left: in a hand of five, index 0 gives -2 and index 2
// gives 0; in a hand of four, index 1 gives -0.5.
float CardController::GetArrayDistFromCenter(int index, int length)
{
    return static_cast<float>(index) - static_cast<float>(length - 1) * 0.5f;
}

// How far the arc has dropped at x from its top. With radius 10, factor 1 and x 6 it is 10 - 8 =
// 2. The factor times x squared must not exceed the radius squared, or the root is not a number.
float CardController::GetEllipsisPoint(float x, float radius, float factor)
{
    return radius - std::sqrt(radius * radius - factor * x * x);
}

// The upward normal of the same curve, scaled so that y is 1 instead of to unit length. For the
// numbers above it is (0.75, 1). Here the root must also not be zero.
glm::vec2 CardController::GetNormalOnEllipsis(float x, float radius, float factor)
{
    return {factor * x / std::sqrt(radius * radius - factor * x * x), 1.0f};
}

// Negated so the middle of the hand is highest, at 0, and the outer cards sit lower.
float CardController::GetHeightForHandPos(int index, int length)
{
    return -GetEllipsisPoint(GetArrayDistFromCenter(index, length) * cardPosSize, handWidth, ellipsisFactor);
}

float CardController::GetRotationDegForHandPos(int index, int length)
{
    const glm::vec2 normal =
        GetNormalOnEllipsis(GetArrayDistFromCenter(index, length) * cardPosSize, handWidth, ellipsisFactor);
    // Only the normal's direction counts, so its length is irrelevant. Straight up is 90 degrees
    // and gives no rotation; (0.75, 1) is about 53.1 degrees and gives about -36.9.
    return glm::degrees(std::atan2(normal.y, normal.x)) - 90.0f;
}

// Rises from 0 to 0.25 over the first quarter turn and falls back to 0 over the second, repeating
// every half turn: 135 folds to 45 and gives 0.125.
float CardController::GetFlipScale(float flipAmount)
{
    const float g = std::fmod(flipAmount, 180.0f);
    const float fold = g < 90.0f ? g : 180.0f - g;
    return fold / 90.0f * 0.25f;
}
