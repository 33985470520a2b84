/*
 * Draws one buff icon from the state it is given and supplies its tooltip. Bind keeps a copy of
 * that state, and BuildTooltip reads the copy, so the tooltip matches the last binding. A press
 * opens the tooltip, later bindings refresh it, and disabling the icon hides it, each time with
 * this game object as the owner.
 */
#include "Source/ui/runes/BuffController.h"

#include <algorithm>
#include <string>

#include "Engine/core/GameObject.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/runes/BuffData.h"
#include "Source/ui/widgets/TooltipManager.h"

void BuffController::Bind(const BuffIcon& icon) {
    bound = icon;
    // Null for a kind with no row in the table: the emblem then disappears, but the count and the
    // fill still update.
    const BuffInfo* info = BuffData::GetBuffInfo(icon.buffType);
    if (engine::Image* image = iconImage.Get()) {
        image->SetEnabled(info != nullptr);
        if (info) image->color = info->color;
    }
    if (engine::Label* glyph = iconGlyph.Get()) glyph->SetText(info ? info->glyph : std::string());
    // A count of 0 shows nothing.
    if (engine::Label* count = stackCountText.Get()) count->SetText(icon.stacks > 0 ? std::to_string(icon.stacks) : "");
    // 3 s left of 12 fill a quarter. A duration of 0 leaves the fill empty instead of dividing by
    // zero.
    if (engine::Image* fill = durationFillImage.Get())
        fill->SetFillAmount(icon.durationSeconds > 0 ? std::clamp(icon.remainingSeconds / icon.durationSeconds, 0.0f, 1.0f)
                                                     : 0.0f);
    // Refreshes a tooltip this icon already owns; binding never opens one.
    if (TooltipManager::IsOwner(GetGameObject()))
        TooltipManager::ShowTooltip(GetGameObject(), BuildTooltip(), tooltipAnchor.Get(), false, nullptr);
}

TooltipConfig BuffController::BuildTooltip() const {
    TooltipConfig config;
    if (const BuffInfo* info = BuffData::GetBuffInfo(bound.buffType))
        config.title = LocalizationHelper::GetLocalizedString(info->nameLocalizationKey);
    config.text = bound.tooltip + "\n" +
                  LocalizationHelper::GetLocalizedString("BUFF_STACKS_LABEL", {{"stacks", bound.stacks}}) + "\n" +
                  LocalizationHelper::GetLocalizedString("BUFF_REMAINING_DURATION_LABEL",
                                                         {{"duration", TimeFormatter::FormatTime(bound.remainingSeconds)}});
    return config;
}

void BuffController::OnPointerDown(engine::PointerEventData&) {
    TooltipManager::ShowTooltip(GetGameObject(), BuildTooltip(), tooltipAnchor.Get(), true, nullptr);
}

void BuffController::OnDisable() { TooltipManager::HideTooltip(GetGameObject()); }
