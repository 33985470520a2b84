/*
 * Copies source's fill amount to bar, leaving bar untouched when either reference is empty.
 */
#include "Source/environment/GoalBar.h"

void GoalBar::LateUpdate() {
    const engine::FillImage* fill = source.Get();
    if (engine::Image* image = bar.Get(); image && fill) image->SetFillAmount(fill->GetFillAmount());
}
