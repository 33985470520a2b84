#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"
#include "Source/ui/buffs/BuffIcon.h"
#include "Source/ui/widgets/TooltipConfig.h"

// One buff icon over the jester: the kind's emblem, its stack count, a fill that drains as the
// newest stack runs out, and a tooltip that follows the time left while it is open.
class BuffController : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Label> iconGlyph;
    engine::Ref<engine::Image> durationFillImage;
    engine::Ref<engine::Label> stackCountText;
    engine::Ref<engine::RectTransform> tooltipAnchor;

    void Bind(const BuffIcon& icon);
    const BuffIcon& GetBound() const { return bound; }
    // The tooltip: the kind's name over its description, the stacks and the time left.
    TooltipConfig BuildTooltip() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    BuffIcon bound;
};
