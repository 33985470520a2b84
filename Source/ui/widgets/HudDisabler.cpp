/*
 * Registers with a controller found among its parents while enabled and leaves the list when
 * disabled, refreshing the display after each change. With two panels open, closing one leaves one
 * entry, so the display stays hidden.
 */
#include "Source/ui/widgets/HudDisabler.h"

#include <algorithm>

#include "Engine/core/GameObject.h"
#include "Source/ui/widgets/HudDisablerController.h"

void HudDisabler::Awake()
{
    _hudDisablerController = GetGameObject()->GetComponentInParent<HudDisablerController>(true);
}

void HudDisabler::OnEnable()
{
    HudDisablerController* controller = _hudDisablerController.Get();
    if (!controller) return;
    controller->HudDisablers.emplace_back(this);
    controller->UpdateHud();
}

void HudDisabler::OnDisable()
{
    HudDisablerController* controller = _hudDisablerController.Get();
    if (!controller) return;
    auto& list = controller->HudDisablers;
    const auto found = std::find(list.begin(), list.end(), engine::Ref<HudDisabler>(this));
    if (found != list.end()) list.erase(found);
    controller->UpdateHud();
}
