#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/core/RoutineHandle.h"
#include "Source/game/GameManager.h"

// The game-loop host in the game scene: owns the flip loop, ticks it every frame with the live
// store, re-fits the card slots when the store is replaced or an upgrade is bought, and runs the
// once-a-second currency updater.
class GameManagerSingleton : public engine::Component {
public:
    GameManagerSingleton();

    // The flip loop of the current host; null while there is none.
    static std::shared_ptr<GameManager> GetGameManager();

    // Made with the host, before any of its lifecycle steps run.
    const std::shared_ptr<GameManager> gameManager;

    // The current host, set when it is created.
    static inline engine::Ref<GameManagerSingleton> instance;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventToken dataStoreChangedToken = 0;
    engine::EventToken upgradesChangedToken = 0;
    engine::RoutineHandle currencyUpdater;
};
