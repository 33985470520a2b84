#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"

// The game scene's autosave: loads the save when it is created, then saves every 30 s of scaled
// time, when the app is paused and when it quits.
class AutoSaveManager : public engine::Component {
public:
    static constexpr float AUTO_SAVE_INTERVAL = 30;

    // The component of the game scene, for callers that save through it; absent once destroyed.
    static engine::Ref<AutoSaveManager> instance;

    // Raised just before the saves at pause and quit, so that amounts still on their way (coins in
    // flight) are credited into the store that is written.
    static inline engine::Event<> OnSavingForExit;

    // A synchronous save now (the settings screen's save-and-quit); the interval starts again.
    void AutoSave();

    // The scaled time since app start at the last save through this component.
    float lastSaveTime = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void CreditInFlight();
    void SaveStep(bool writeAsync);
};
