#include "Source/ui/widgets/MButton.h"

std::unique_ptr<engine::Component> MButton::Clone() const
{
    auto copy = std::make_unique<MButton>();
    copy->interactable = interactable;
    copy->label = label;
    return copy;
}

bool MButton::Click()
{
    if (!interactable || !IsActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}
