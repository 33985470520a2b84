/*
 * Reads the current application's game clock, with a fallback for when there is none.
 */
#include "Source/Springs/SpringClock.h"

#include "Engine/core/Application.h"

float SpringClock::GameTime()
{
    engine::Application* application = engine::Application::TryCurrent();
    return application ? application->GetClock().Time() : 0.0f;
}
