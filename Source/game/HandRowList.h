#pragma once

#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Source/game/CardHandController.h"

// The board's hand rows without a window: row i shows hand i of the live store, rows without a hand
// are hidden, and everything is rebound when the store is replaced, an upgrade is bought or the
// joker shop changes.
class HandRowList : public engine::Component {
public:
    // One row for every hand the game can have.
    static constexpr int MAX_ROWS = 9;

    // Binds row i to hand i and hides the rest.
    void Bind();
    // The rows in hand order, shown or not.
    const std::vector<engine::Ref<CardHandController>>& GetRows() const { return handControllers; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<CardHandController>> handControllers;
    engine::EventToken dataStoreChangedToken = 0;
    engine::EventToken upgradesChangedToken = 0;
    engine::EventToken shopStatusChangedToken = 0;
};
