#pragma once

#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Source/game/CardHandController.h"

// The hand rows on the board: row i shows hand i of the live store, rows without a hand are hidden,
// and the shown rows fill a grid of one to three columns centred on the list. Everything is rebound
// when the store is replaced, an upgrade is bought or the joker shop changes.
class HandsController : public engine::Component {
public:
    // One row for every hand the game can have.
    static constexpr int MAX_ROWS = 11;

    float gridWidthWorldUnits = 75;
    float gridHeightWorldUnits = 60;
    float handWidthWorldUnits = 25;
    float handHeightWorldUnits = 9;
    // Set to rebind once at the next frame.
    bool reBind = false;

    // Binds row i to hand i, hides the rest and lays the shown rows out.
    void Bind();
    // The rows in hand order, shown or not.
    const std::vector<engine::Ref<CardHandController>>& GetRows() const { return handControllers; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Layout(int count);

    std::vector<engine::Ref<CardHandController>> handControllers;
    engine::EventToken dataStoreChangedToken = 0;
    engine::EventToken upgradesChangedToken = 0;
    engine::EventToken shopStatusChangedToken = 0;
};
