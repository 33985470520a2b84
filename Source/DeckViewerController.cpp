/*
 * Fills the deck popup with card tiles and keeps them on their layout slots while it is open.
 * Awake registers the popup as the shared instance and hides it; a caller then has Bind build the
 * tiles and activates the object. Disabling it runs the callback given to Bind and switches the
 * materials back to scaled time.
 */
#include "Source/DeckViewerController.h"

#include <algorithm>

#include "Engine/core/Material.h"
#include "Engine/core/Transform.h"
#include "Source/Card.h"

namespace {

// Lets materials that read it animate while the game clock is paused behind a popup.
constexpr const char* UNSCALED_TIME_PROPERTY = "_UseUnscaledTime";

void DestroyChildren(engine::GameObject& parent)
{
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i) parent.GetChild(i)->Destroy();
}

}  // namespace

void DeckViewerController::Awake()
{
    instance = engine::Ref<DeckViewerController>(this);
    GetGameObject()->SetActive(false);
}

void DeckViewerController::OnDestroy()
{
    // Another viewer may have registered since, and its reference must survive this one's
    // destruction.
    if (instance.Get() == this) instance.Reset();
}

bool DeckViewerController::BelongsToRow(const Card& card, const DeckViewerRowInfo& row)
{
    // A card without suits fails both tests and appears in no row.
    if (card.Suit.size() == 1)
        return !row.forWildcard && std::find(row.suits.begin(), row.suits.end(), card.Suit[0]) != row.suits.end();
    return card.Suit.size() > 1 && row.forWildcard;
}

void DeckViewerController::Bind(const CardList& cards, std::function<void()> close)
{
    onClose = std::move(close);
    containedCards.clear();
    for (const DeckViewerRowInfo& row : rows) {
        engine::GameObject* container = row.container.Get();
        if (!container) continue;
        DestroyChildren(*container);
        if (!cardContainerPrefab) continue;
        for (const auto& card : cards) {
            if (!card || !BelongsToRow(*card, row)) continue;
            DeckViewerCardContainer* tile = cardContainerPrefab(*container);
            if (!tile) continue;
            tile->Bind(card);
            containedCards.emplace_back(tile);
        }
    }
}

void DeckViewerController::Update()
{
    // The tiles sit exactly in their layout slots; only the picker animates them.
    for (const auto& ref : containedCards)
        if (DeckViewerCardContainer* tile = ref.Get())
            tile->SetDesiredTranslatePositionAndScale(tile->GetTransform().GetPosition(), 1.0f, true);
}

void DeckViewerController::OnEnable() { engine::Material::SetGlobalFloat(UNSCALED_TIME_PROPERTY, 1.0f); }

void DeckViewerController::OnDisable()
{
    if (onClose) {
        // A close callback runs once; the next opening brings its own.
        auto close = std::move(onClose);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing
        // so before the call keeps a new callback that close() may set through Bind.
        onClose = nullptr;
        close();
    }
    engine::Material::SetGlobalFloat(UNSCALED_TIME_PROPERTY, 0.0f);
}
