#include "Engine/ui/ContentSizeFitter.h"

#include "Engine/ui/LayoutUtility.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(RectTransform& rect) const {
    if (horizontalFit == FitMode::PreferredSize) rect.SetWidth(LayoutUtility::PreferredSize(rect).x);
    // Height follows the width it now has, so wrapped text is as tall as its lines.
    if (verticalFit == FitMode::PreferredSize) rect.SetHeight(LayoutUtility::PreferredHeight(rect, rect.GetSize().x));
}

}  // namespace engine
