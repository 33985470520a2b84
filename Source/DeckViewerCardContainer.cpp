/*
 * Shows one card as a tile and moves it with three springs. Bind fills in the face, tooltip and
 * card view; the position setter and FlipAndSetVisible give the springs new targets, and Update
 * steps them and writes the results to the pivots. MaybeInitialize creates the springs and runs
 * first wherever they are given targets, so a tile can be bound or placed before its Start.
 * curRotation is the angle the flip is heading for, while flipSpring holds the angle shown now.
 */
#include "Source/DeckViewerCardContainer.h"

#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"
#include "Engine/ui/Canvas.h"
#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/CardData.h"
#include "Source/HandEvaluator.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/TooltipConfig.h"

namespace {

std::string FormatFloat(float value)
{
    char text[32];
    // %g drops trailing zeros, so 1.5 prints as "1.5" and 2 as "2" rather than "2.000000".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The printed face: the values over the suit symbols, each in its suit's colour.
std::string FaceText(const Card& card)
{
    // Values are joined by slashes, while suit symbols follow each other without a separator.
    std::string values, suits;
    for (Value value : card.Value) values += (values.empty() ? "" : "/") + CardController::GetText(value);
    for (Suit suit : card.Suit) suits += CardData::Default().GetRichGlyph(suit);
    return values + "\n" + suits;
}

}  // namespace

std::string DeckViewerCardContainer::GetCardTitle(const Card& card)
{
    std::vector<std::string> values;
    values.reserve(card.Value.size());
    for (Value value : card.Value)
        values.push_back(CardController::GetFullText(value));
    std::vector<std::string> suits;
    suits.reserve(card.Suit.size());
    for (Suit suit : card.Suit)
        suits.push_back(CardController::GetText(suit));
    return LocalizationHelper::GetLocalizedString(
        "CARD_TOOLTIP_TITLE",
        {{"values", LocalizationHelper::Listify(values)}, {"suits", LocalizationHelper::Listify(suits)}});
}

std::vector<std::string> DeckViewerCardContainer::GetTooltipLines(const Card& card)
{
    std::vector<std::string> lines;
    if (card.Rarity != CardRarity::None)
        lines.push_back(LocalizationHelper::GetLocalizedString(
            "CARD_TOOLTIP_RARITY", {{"rarity", CardData::RarityToText(card.Rarity)},
                                    {"multiplier", FormatFloat(HandEvaluator::GetRarityMultiplier(card.Rarity))}}));
    if (card.CardPowerType != CardPowerType::None) {
        // A power type without a colour of its own is written in white.
        const engine::Color color = CardData::GetColor(card.CardPowerType).value_or(engine::Color(1.0f));
        const std::string type =
            "<color=#" + engine::ColorToHex(color) + ">" + CardData::Default().GetLocalizedString(card.CardPowerType) + "</color>";
        lines.push_back(LocalizationHelper::GetLocalizedString("CARD_TOOLTIP_POWER_TYPE", {{"type", type}}));
        lines.push_back(LocalizationHelper::GetLocalizedString(
            "CARD_TOOLTIP_POWER", {{"power", NumberFormatter::FormatBigInteger(card.CardPower)}}));
    }
    lines.push_back(LocalizationHelper::GetLocalizedString(
        "CARD_TOOLTIP_VALUE_SCORE", {{"score", FormatFloat(HandEvaluator::GetValueScore(card))}}));
    lines.push_back(LocalizationHelper::GetLocalizedString(
        "CARD_TOOLTIP_SUIT_SCORE", {{"score", FormatFloat(HandEvaluator::GetSuitScore(card))}}));
    return lines;
}

void DeckViewerCardContainer::MaybeInitialize()
{
    if (isInitialized) return;
    isInitialized = true;
    translateSpring = std::make_unique<Vector3Spring>(glm::vec3(0.0f), glm::vec3(0.0f), translateSpringConfig);
    scaleSpring = std::make_unique<Spring>(1.0f, 1.0f, scaleSpringConfig);
    // Both angles are curRotation, so a new tile starts at rest instead of turning into place.
    flipSpring = std::make_unique<Spring>(curRotation, curRotation, flipSpringConfig);
}

// The controller's card takes precedence; boundCard answers only for a tile without a controller.
// The result is a reference, so a caller that needs the card beyond the next Bind must copy the
// pointer.
const std::shared_ptr<const Card>& DeckViewerCardContainer::GetBindedCard() const
{
    if (const CardController* view = cardController.Get()) return view->GetBindedCard();
    return boundCard;
}

// Rebinding leaves the springs alone, so position, scale and turn carry over from the previous
// card. A null card empties the face, the title and the tooltip lines.
void DeckViewerCardContainer::Bind(std::shared_ptr<const Card> card)
{
    MaybeInitialize();
    boundCard = card;
    if (CardController* view = cardController.Get()) {
        // The view is kept disabled, so Bind initialises it by hand instead of relying on its own
        // start-up.
        view->MaybeInitialize();
        view->Bind(card, nullptr, 0, 0);
    }
    tooltipPieces = card ? GetTooltipLines(*card) : std::vector<std::string>();
    if (engine::Label* face = faceText.Get()) face->SetText(card ? FaceText(*card) : std::string());
    if (MButton* tileButton = button.Get()) {
        TooltipConfig config;
        config.title = card ? GetCardTitle(*card) : std::string();
        for (std::size_t i = 0; i < tooltipPieces.size(); ++i) config.text += (i ? "\n" : "") + tooltipPieces[i];
        tileButton->SetTooltip(config, true);
    }
    SetSelected(false);
}

void DeckViewerCardContainer::SetSelected(bool selected)
{
    isSelected = selected;
    if (engine::GameObject* mark = selectedIndicator.Get()) mark->SetActive(selected);
}

void DeckViewerCardContainer::SetDesiredTranslatePositionAndScale(const glm::vec3& pos, float scale, bool instant)
{
    MaybeInitialize();
    if (instant) {
        translateSpring->Instant(pos);
        scaleSpring->Instant(scale);
    } else {
        translateSpring->To(pos, 0);
        scaleSpring->To(scale, 0);
    }
}

// The exact comparison works for turns in multiples of 180, which a float holds without rounding:
// 0, 360 and -360 are face up, 180 is not. It reads the target, so the answer changes as soon as a
// flip is requested.
bool DeckViewerCardContainer::IsFaceUp() const { return std::fmod(curRotation, 360.0f) == 0.0f; }

// Folds the angle to its distance from the nearest flat position, 0 to 90. For 135 the distance is
// 45, giving -200 * 45 / 90 - 2 = -102; -45 first becomes 135 and gives the same depth.
float DeckViewerCardContainer::FlipDepth(float flip)
{
    float g = std::fmod(flip, 180.0f);
    if (g < 0) g += 180.0f;
    const float folded = g <= 90.0f ? g : 180.0f - g;
    return -200.0f * folded / 90.0f - 2.0f;
}

void DeckViewerCardContainer::Update()
{
    if (!isInitialized) return;
    // Unscaled time keeps tiles moving while the game clock is paused.
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    translateSpring->Tick(deltaTime);
    scaleSpring->Tick(deltaTime);
    flipSpring->Tick(deltaTime);
    if (engine::RectTransform* pivot = translatePivot.Get()) {
        const glm::vec3 at = translateSpring->Get();
        engine::Transform& moved = pivot->GetTransform();
        // Depth comes from the tile itself, which is why the z of a requested position has no
        // effect.
        moved.SetPosition({at.x, at.y, GetTransform().GetPosition().z});
        moved.localScale = glm::vec3(scaleSpring->Get());
    }
    const float flip = flipSpring->Get();
    if (engine::GameObject* turning = flipPivot.Get()) {
        engine::Transform& turned = turning->GetTransform();
        turned.localRotation = glm::angleAxis(glm::radians(flip), glm::vec3(0.0f, 1.0f, 0.0f));
        // The lift toward the viewer reads only in depth; a screen overlay has none and would clip it.
        if (!onOverlay) {
            const engine::Canvas* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>(true);
            onOverlay = canvas && canvas->IsScreenSpace() ? 1 : 0;
        }
        turned.localPosition.z = *onOverlay ? 0.0f : FlipDepth(flip);
    }
    // fmod keeps the sign, so negative angles are shifted into 0 to 360: -30 becomes 330 and shows
    // the front, while 120 shows the back.
    float facing = std::fmod(flip, 360.0f);
    if (facing < 0) facing += 360.0f;
    powerTextShown = facing <= 90.0f || facing >= 270.0f;
}

// Static and given a Ref because the tile can be destroyed during a wait; the pointer is fetched
// again after each one before it is used.
engine::Task<> DeckViewerCardContainer::FlipAndSetVisible(engine::Ref<DeckViewerCardContainer> tile, bool isVisible,
                                                          float numDegreesToFlip)
{
    DeckViewerCardContainer* self = tile.Get();
    if (!self) co_return;
    self->MaybeInitialize();
    // Adds a turn only if the target side differs, so repeating a request just waits for the turn
    // under way. From 0, hiding with 180 sets 180; hiding again leaves it there.
    if (isVisible != self->IsFaceUp()) self->curRotation += numDegreesToFlip;
    self->flipSpring->To(self->curRotation, 0);
    const float start = engine::Time::TimeSinceStart();
    while (true) {
        self = tile.Get();
        if (!self) co_return;
        // An extra step on top of the tile's own, so the turn is quick.
        const bool resting = !self->flipSpring->Tick(engine::Time::DeltaTime());
        // Reaching the limit ends only the wait; Update still carries the turn to its end.
        if (resting || engine::Time::TimeSinceStart() - start >= FLIP_WAIT_LIMIT_SEC) co_return;
        co_await engine::WaitForNextFrame();
    }
}
