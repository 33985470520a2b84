/*
 * Rewrites the label from the global elapsed time at each update; an unset label is skipped.
 */
#include "Source/ui/widgets/GameTimer.h"

#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/TimeFormatter.h"

void GameTimer::Update()
{
    if (engine::Label* text = timerText.Get())
        text->SetText(TimeFormatter::FormatTimeAsColonSeparated(GlobalDataStore::ds.totalElapsedGameTime));
}
