#pragma once

#include <optional>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/jokers/IDataStoreJokerStoredData.h"

class IJoker;
class JokerController;
class MButton;

// A joker in the statistics screen: the joker card with a button that carries its tooltip.
class JokerControllerStatsContainer : public engine::Component {
public:
    engine::Ref<JokerController> jokerController;
    engine::Ref<MButton> button;

    void Bind(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& jokerData);
};
