#include "Source/views/upgrades/UpgradeStorePanel.h"

#include "Engine/core/GameObject.h"
#include "Source/ui/widgets/TooltipManager.h"

std::unique_ptr<engine::Component> UpgradeStorePanel::Clone() const
{
    auto copy = std::make_unique<UpgradeStorePanel>();
    copy->tree = tree;
    return copy;
}

void UpgradeStorePanel::Open()
{
    if (UpgradeStorePanel* other = openPanel.Get(); other && other != this) other->Close();
    openPanel = this;
    GetGameObject()->SetActive(true);
}

void UpgradeStorePanel::Close()
{
    // A tooltip of one of the tree's buttons must not outlive the tree on screen.
    TooltipManager::HideTooltip(nullptr);
    GetGameObject()->SetActive(false);
    if (openPanel.Get() == this) openPanel = nullptr;
}

bool UpgradeStorePanel::IsOpen() const { return GetGameObject()->IsActiveSelf(); }
