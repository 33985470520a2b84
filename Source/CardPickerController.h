#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Engine/ui/Label.h"
#include "Source/DeckViewerCardContainer.h"
#include "Source/core/AudioConfig.h"
#include "Source/upgrades/ExpeditionType.h"

class Card;
class CardPickerChestController;
class DataStoreHand;
class IExpeditionResult;
class MButton;

// The full-screen popup in which the player claims a finished expedition: the cards it brought
// back as tiles, picked between a minimum and a maximum and confirmed, or all declined. It changes
// no saved state itself: it hands the picks to the caller and supplies the result animation.
class CardPickerController : public engine::Component {
public:
    using CardList = std::vector<std::shared_ptr<const Card>>;
    using RunAnimations = std::function<engine::Task<>(std::shared_ptr<IExpeditionResult>)>;
    using OnChosen = std::function<void(CardList selectedCards, RunAnimations runAnimations)>;
    using TileFactory = std::function<DeckViewerCardContainer*(engine::GameObject& parent)>;

    static inline engine::Ref<CardPickerController> instance;

    engine::Ref<engine::GameObject> container;
    TileFactory cardContainerPrefab;
    engine::Ref<MButton> discardButton, acceptButton, viewDeckButton;
    engine::Ref<engine::Label> titleText;
    engine::Ref<CardPickerChestController> cardPickerChestController;
    AudioConfig audioToPlayOnEnable;

    void Bind(std::shared_ptr<DataStoreHand> dataStoreHand, const CardList& cards, const std::string& acceptText,
              const std::string& chooseNoneText, const std::string& chooseNoneTextTooltip, const std::string& title,
              OnChosen onChosen, int minSelectable, int maxSelectable, ExpeditionType expeditionType);

    const std::vector<engine::Ref<DeckViewerCardContainer>>& GetActiveCardContainers() const
    {
        return activeCardContainers;
    }
    int GetSelectedCount() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateAcceptButtonState();
    void OnSelectionChanged() { UpdateAcceptButtonState(); }
    void Confirm();
    void ChooseNone();
    void ViewDeck();

    std::vector<engine::Ref<DeckViewerCardContainer>> activeCardContainers;
    std::shared_ptr<DataStoreHand> dataStoreHand;
    OnChosen onChosen;
    ExpeditionType expeditionType = ExpeditionType::Explore;
    int minSelectable = 1;
    int maxSelectable = 1;
};
