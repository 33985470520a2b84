/*
 * Adds up frame time and, once the interval is reached, clicks each active hand row once, however
 * far the frame overshot.
 */
#include "apps/game/AutoTapper.h"

#include "Engine/core/Application.h"
#include "Engine/core/Time.h"
#include "Source/game/CardHandController.h"

void AutoTapper::Update()
{
    sinceLastTap += engine::Time::DeltaTime();
    if (sinceLastTap < interval) return;
    sinceLastTap = 0;
    for (CardHandController* row :
         engine::Application::Current().GetSceneManager().FindActiveComponents<CardHandController>())
        row->OnPointerClick();
}
