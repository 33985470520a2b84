/*
 * Binds a joker to its card and gives the button the tooltip text that the hand container builds,
 * skipping either reference when it yields null.
 */
#include "Source/jokers/ui/JokerControllerStatsContainer.h"

#include "Source/jokers/ui/JokerController.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "Source/ui/widgets/MButton.h"

void JokerControllerStatsContainer::Bind(const IJoker& joker, const std::optional<IDataStoreJokerStoredData>& jokerData)
{
    if (JokerController* view = jokerController.Get()) view->Bind(joker);
    if (MButton* tooltipButton = button.Get())
        tooltipButton->SetTooltip(JokerControllerHandContainer::GetTooltipText(joker, jokerData), true);
}
