/*
 * Builds per-frame callback entries and runs one frame of each when the controller calls Update.
 * An entry never erases itself: a lost owner, a spent countdown or an exception only queues it
 * with the controller, which drops it after the pass.
 */
#include "Source/lib/RunLambdaOnUpdate.h"

#include <exception>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/core/Time.h"
#include "Source/lib/RunLambdaOnUpdateController.h"

std::shared_ptr<RunLambdaOnUpdate> RunLambdaOnUpdate::AddLambda(engine::GameObject* go, std::function<void()> lambda,
                                                                float tickRate, bool runImmediately,
                                                                float destroyTimer) {
    auto entry = std::make_shared<RunLambdaOnUpdate>();
    entry->lambda = std::move(lambda);
    entry->tickRate = tickRate;
    entry->destroyTimer = destroyTimer;
    entry->owner = go;
    // Otherwise lastLambdaRun stays 0: with tickRate 2 at time 10, the test 10 > 0 + 2 already
    // holds, while starting from 10 delays the first run until past 12.
    if (!runImmediately) entry->lastLambdaRun = engine::Time::TimeSinceStart();
    if (RunLambdaOnUpdateController* controller = RunLambdaOnUpdateController::Instance())
        controller->AddLambda(entry);
    return entry;
}

void RunLambdaOnUpdate::Update(RunLambdaOnUpdateController& controller) {
    if (OwnerGone()) {
        controller.RemoveLambda(shared_from_this());
        return;
    }
    try {
        if (tickRate == -1.0f) {
            lambda();
        } else if (engine::Time::TimeSinceStart() > lastLambdaRun + tickRate) {
            lambda();
            // Counts from the current time, not the due time, so intervals missed in a long frame
            // are not made up.
            lastLambdaRun = engine::Time::TimeSinceStart();
        }
        if (destroyTimer != -1.0f) {
            destroyTimer -= engine::Time::DeltaTime();
            if (destroyTimer <= 0.0f) controller.RemoveLambda(shared_from_this());
        }
    } catch (...) {
        spdlog::info("Encountered exception in a lambda method. Deleting the lambda. ${}",
                     engine::ExceptionText(std::current_exception()));
        controller.RemoveLambda(shared_from_this());
    }
}

bool RunLambdaOnUpdate::OwnerGone() const {
    // An entry made without an owner must not be taken for one whose object has gone.
    if (owner == engine::Ref<engine::GameObject>()) return false;
    const engine::GameObject* object = owner.Get();
    return !object || object->IsDestroying();
}
