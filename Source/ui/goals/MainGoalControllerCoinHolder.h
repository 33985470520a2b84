#pragma once

#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Engine/ui/TextLabel.h"
#include "Source/lib/BigDecimal.h"
#include "Source/lib/TaskQueue.h"

// The display of the first goal of the game, the lifetime coins that open the ascension phase: the
// balance, the lifetime total against the goal, and a holder that gains one coin per percent of the
// goal, one coin every 0.2 s of game time.
class MainGoalControllerCoinHolder : public engine::Component {
public:
    static inline const BigDecimal GOAL = 1000000000;
    // Seconds of game time between two coins appearing.
    static constexpr float COIN_SPAWN_INTERVAL_SEC = 0.2f;

    int maxCoins = 100;
    engine::Ref<engine::TextLabel> currentText;
    engine::Ref<engine::TextLabel> totalText;
    // The coins of the holder, all inactive at first; at least maxCoins of them.
    std::vector<engine::Ref<engine::GameObject>> presetuppedCoinPrefabs;
    TaskQueue spawnCoinTaskQueue;
    // Coins shown or on their way.
    int curNumCoins = 0;
    // The next coin object to show.
    int index = 0;

    void UpdateDisplay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<void> SpawnCoins(engine::Ref<MainGoalControllerCoinHolder> holder, int count);
    void ShowCoin();

    engine::EventToken coinsChangedToken = 0;
    engine::EventToken dataStoreChangedToken = 0;
    engine::EventToken localeChangedToken = 0;
};
