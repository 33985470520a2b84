#pragma once

#include <functional>
#include <memory>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"

class RunLambdaOnUpdateController;

// One per-frame callback: run every frame, or whenever more than tickRate seconds of scaled time
// have passed since its last run, optionally until destroyTimer seconds of scaled time have been
// counted down. -1 (exactly) means every frame for tickRate and no expiry for destroyTimer.
class RunLambdaOnUpdate : public std::enable_shared_from_this<RunLambdaOnUpdate> {
public:
    std::function<void()> lambda;
    float tickRate = -1.0f;
    float destroyTimer = -1.0f;
    float lastLambdaRun = 0.0f;
    // When set, the entry is dropped unrun once this object is destroyed, so a lambda never runs
    // after what it works on has gone.
    engine::Ref<engine::GameObject> owner;

    // Builds an entry owned by go (may be null) and hands it to the scene's controller. With
    // runImmediately false the first run waits a full tickRate. Without a controller the entry is
    // returned unregistered.
    static std::shared_ptr<RunLambdaOnUpdate> AddLambda(engine::GameObject* go, std::function<void()> lambda,
                                                        float tickRate = -1.0f, bool runImmediately = true,
                                                        float destroyTimer = -1.0f);

    // One frame of the entry; the controller calls it. A failure is logged and the entry removed.
    void Update(RunLambdaOnUpdateController& controller);

private:
    bool OwnerGone() const;
};
