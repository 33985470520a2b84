/*
 * Polls the damage total every frame and shows the jester's remaining health, so it needs no
 * subscriptions.
 */
#include "Source/ui/goals/JesterHealthGoalController.h"

#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"

void JesterHealthGoalController::Update()
{
    const BigDecimal& damage = GlobalDataStore::ds.jokerDamageTaken;
    engine::FillImage* bar = filledBar.Get();
    engine::TextLabel* label = text.Get();
    // After the final dialog the label shows the total damage dealt instead of health, and the bar
    // stays empty.
    if (GlobalDataStore::ds.seenDialogs.count(CharacterDialogKey::JesterGameOver) > 0) {
        if (label) label->SetText(NumberFormatter::FormatBigInteger(damage));
        if (bar) bar->SetFillAmount(0.0f);
        return;
    }
    const BigDecimal remaining = GOAL - damage;
    if (label)
        label->SetText(NumberFormatter::FormatBigInteger(remaining) + " / " + NumberFormatter::FormatBigInteger(GOAL));
    // No damage gives a full bar, and damage of a quarter of GOAL gives 0.75.
    if (bar) bar->SetFillAmount(static_cast<float>(remaining / GOAL));
}
