#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/Card.h"
#include "Source/EvaluationResult.h"

// One best hand of the statistics screen: its text (hand name, score, multiplier), its joker and up
// to seven small cards, highest value first. The joker and card tiles are made once, at the first bind.
class StatsTopHandRowController : public engine::Component {
public:
    static constexpr int MAX_CARDS = 7;
    static constexpr float CARD_WIDTH = 64.0f;
    static constexpr float CARD_HEIGHT = 88.0f;
    static constexpr float CARD_GAP = 8.0f;
    static constexpr float JOKER_WIDTH = 150.0f;

    engine::Ref<engine::Label> handText;
    engine::Ref<engine::RectTransform> cardsContainer;

    void Bind(const EvaluationResult& evaluationResult);

    // Highest value first, then highest suit; a card without values or suits counts as the first.
    static std::vector<std::shared_ptr<const Card>> OrderCards(const EvaluationResult& result);
    // The short text of a card's face: its highest value and its suits' glyphs.
    static std::string CardFaceText(const Card& card);

    bool IsJokerShown() const;
    int ShownCardCount() const;
    int MadeCardCount() const { return static_cast<int>(cardContainers.size()); }

private:
    void Initialize();

    engine::Ref<engine::Label> jokerContainer;
    std::vector<engine::Ref<engine::Label>> cardContainers;
    bool isInitialized = false;
};
