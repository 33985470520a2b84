#include "Source/game/GameTimeDelay.h"

#include <utility>

#include "Engine/core/Clock.h"
#include "Engine/core/WaitScheduler.h"
#include "Engine/core/Waits.h"

GameTimeDelay::GameTimeDelay(float seconds, bool useUnscaledTime) : state(std::make_shared<State>())
{
    state->seconds = seconds;
    state->useUnscaledTime = useUnscaledTime;
    // The calling frame is the first one counted, whatever its duration.
    if (state->elapsed < state->seconds) {
        Count(*state);
        state->waiting = true;
    }
}

bool GameTimeDelay::Count(State& state)
{
    const engine::Clock& clock = engine::waits::CurrentClock();
    state.elapsed += state.useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    return state.elapsed < state.seconds;
}

void GameTimeDelay::Park(std::shared_ptr<State> state)
{
    // The callback owns the state, so a wait dropped at shutdown frees the awaiter with it.
    engine::waits::Scheduler().WaitFrame(engine::waits::CurrentClock(), engine::Continuation([state]() {
        if (state->elapsed < state->seconds) {
            Count(*state);
            Park(state);
            return;
        }
        engine::Continuation resume = std::move(state->resume);
        resume.Run();
    }));
}
