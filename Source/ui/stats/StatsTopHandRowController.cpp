/*
 * Shows one scored hand as a line of text followed by a joker tile and card tiles. Bind is the
 * entry point: it has Initialize create a fixed set of tiles on first use, then fills, positions
 * or hides those same tiles for each hand it is given. Visibility is kept in the tiles' own active
 * flags, which IsJokerShown and ShownCardCount read back. The joker tile therefore has to be
 * settled before the cards are placed, since their starting offset depends on it.
 */
#include "Source/ui/stats/StatsTopHandRowController.h"

#include <algorithm>
#include <array>

#include "Engine/core/GameObject.h"
#include "Source/CardData.h"
#include "Source/data/DataStoreHandText.h"
#include "Source/jokers/Jokers.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

// Indexed by the number of a Value, so the order has to follow that enum: 0 gives 2, 9 gives J and
// 12 gives A. CardFaceText shows a question mark for 22 and above.
constexpr std::array<const char*, 22> VALUE_TEXTS = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A",
    "\u00DF", "\u00A9", "\u00F0", "\u00D0", "\u00C6", "\u00DE", "\u00A7", "\u00D8", "\u00BF",
};

// The search starts from T{}, which is also the result for an empty list.
template <typename T, typename List>
T Highest(const List& list) {
    T best{};
    for (const T item : list) best = std::max(best, item);
    return best;
}

}  // namespace

// Sorts a copy, leaving the result's own cards in their order. A card with several values or suits
// is ranked by its highest: one holding both 3 and K sorts as a K. Equal values are ordered by
// highest suit, and full ties keep their original order.
std::vector<std::shared_ptr<const Card>> StatsTopHandRowController::OrderCards(const EvaluationResult& result) {
    std::vector<std::shared_ptr<const Card>> cards(result.involvedCards.begin(), result.involvedCards.end());
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
        const Value va = Highest<Value>(a->Value), vb = Highest<Value>(b->Value);
        if (va != vb) return va > vb;
        return Highest<Suit>(a->Suit) > Highest<Suit>(b->Suit);
    });
    return cards;
}

// Only the highest value is printed, matching the sort in OrderCards, but every suit of the card
// gets its glyph on the second line.
std::string StatsTopHandRowController::CardFaceText(const Card& card) {
    const auto value = static_cast<std::size_t>(Highest<Value>(card.Value));
    std::string text = value < VALUE_TEXTS.size() ? VALUE_TEXTS[value] : "?";
    text += "\n";
    for (const Suit suit : card.Suit) text += CardData::Default().GetRichGlyph(suit);
    return text;
}

// Bind calls this each time, so the flag is what prevents a second set of tiles. All tiles start
// at x 0 and get their places in Bind.
void StatsTopHandRowController::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    engine::RectTransform* container = cardsContainer.Get();
    // Without a container the tiles go directly under the row's own object.
    engine::GameObject* under = container ? container->GetGameObject() : GetGameObject();
    engine::RectTransform* joker =
        ScreenKit::Rect("Joker", under, {0, 0.5f}, {0, 0.5f}, {0, 0}, {JOKER_WIDTH, CARD_HEIGHT});
    ScreenKit::Card(joker, {0.45f, 0.16f, 0.45f, 1.0f});
    engine::Label* jokerName = ScreenKit::Text(ScreenKit::Fill("Name", joker->GetGameObject(), 6.0f), 22.0f,
                                               engine::TextAnchor::MiddleCenter);
    // The label is kept rather than its tile, here and for the cards below. Other methods reach
    // the tile through GetParent, so each label has to stay a direct child of its tile.
    jokerContainer = jokerName;
    for (int i = 0; i < MAX_CARDS; ++i) {
        engine::RectTransform* tile = ScreenKit::Rect("Card" + std::to_string(i), under, {0, 0.5f}, {0, 0.5f},
                                                      {0, 0}, {CARD_WIDTH, CARD_HEIGHT});
        ScreenKit::Card(tile, {0.98f, 0.95f, 0.87f, 1.0f});
        engine::Label* face = ScreenKit::Text(ScreenKit::Fill("Face", tile->GetGameObject(), 4.0f), 26.0f,
                                              engine::TextAnchor::MiddleCenter, {0.15f, 0.10f, 0.20f, 1.0f});
        face->bold = true;
        face->wrap = false;
        cardContainers.emplace_back(face);
    }
}

void StatsTopHandRowController::Bind(const EvaluationResult& evaluationResult) {
    Initialize();
    if (engine::Label* text = handText.Get()) text->SetText(DataStoreHandText::GetHandText(evaluationResult));
    if (engine::Label* joker = jokerContainer.Get()) {
        // A missing joker and one of type None both hide the tile. This has to run before the
        // offset below is computed, because IsJokerShown reads the flag set here.
        const bool shown = evaluationResult.joker && evaluationResult.joker->jokerType != JokerType::None;
        joker->GetGameObject()->GetParent()->SetActive(shown);
        if (shown)
            joker->SetText(Jokers::GetJoker(evaluationResult.joker->jokerType).GetLocalizedName(evaluationResult.joker->jokerData));
    }
    // The cards follow the joker, or take its place when there is none.
    const float start = IsJokerShown() ? JOKER_WIDTH + CARD_GAP : 0.0f;
    const auto cards = OrderCards(evaluationResult);
    // Goes over tiles, not cards: tiles left over are hidden, and cards beyond the last tile are
    // not shown.
    for (std::size_t i = 0; i < cardContainers.size(); ++i) {
        engine::Label* face = cardContainers[i].Get();
        if (!face) continue;
        engine::GameObject* tile = face->GetGameObject()->GetParent();
        const bool shown = i < cards.size();
        tile->SetActive(shown);
        if (!shown) continue;
        face->SetText(CardFaceText(*cards[i]));
        // Only x changes. Card 2 lands two card widths and two gaps to the right of the start.
        if (auto* rect = tile->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.x = start + static_cast<float>(i) * (CARD_WIDTH + CARD_GAP);
    }
}

bool StatsTopHandRowController::IsJokerShown() const {
    const engine::Label* joker = jokerContainer.Get();
    // Reads the tile's own flag, so the answer does not depend on whether the screen around it is
    // open.
    return joker && joker->GetGameObject()->GetParent()->IsActiveSelf();
}

// Counts visible tiles, so the result is 0 before the first Bind and never exceeds the number of
// tiles.
int StatsTopHandRowController::ShownCardCount() const {
    int shown = 0;
    for (const auto& card : cardContainers)
        if (const engine::Label* face = card.Get(); face && face->GetGameObject()->GetParent()->IsActiveSelf()) ++shown;
    return shown;
}
