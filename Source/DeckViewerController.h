#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/DeckViewerCardContainer.h"
#include "Source/DeckViewerRowInfo.h"

class Card;

// The full-screen popup that lists every card of a deck in rows by suit. It only shows cards.
class DeckViewerController : public engine::Component {
public:
    using CardList = std::vector<std::shared_ptr<const Card>>;
    // Makes one tile under a row's container.
    using TileFactory = std::function<DeckViewerCardContainer*(engine::GameObject& parent)>;

    static inline engine::Ref<DeckViewerController> instance;

    std::vector<DeckViewerRowInfo> rows;
    TileFactory cardContainerPrefab;

    // Fills the rows with the deck's cards, in deck order; the caller then shows the viewer.
    void Bind(const CardList& cards, std::function<void()> onClose);
    // Whether a card goes into a row: one suit the row lists, or several suits for the wildcard row.
    static bool BelongsToRow(const Card& card, const DeckViewerRowInfo& row);

    const std::vector<engine::Ref<DeckViewerCardContainer>>& GetContainedCards() const { return containedCards; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::function<void()> onClose;
    std::vector<engine::Ref<DeckViewerCardContainer>> containedCards;
};
