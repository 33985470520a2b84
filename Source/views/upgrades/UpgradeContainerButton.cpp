/*
 * Shows how many upgrades a store has available, as a caption and a badge. Update binds to the
 * global upgrades every frame, so the count needs no events, and binding another store by hand
 * lasts only until the next Update.
 */
#include "Source/views/upgrades/UpgradeContainerButton.h"

#include <string>

#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

std::unique_ptr<engine::Component> UpgradeContainerButton::Clone() const
{
    auto copy = std::make_unique<UpgradeContainerButton>();
    copy->button = button;
    return copy;
}

void UpgradeContainerButton::BindToUpgradeContainer(const IUpgradeContainer& store)
{
    MButton* mButton = button.Get();
    if (!mButton) return;
    const int available = GetNumUpgradesAvailable(store);
    // The count reads the same in every language; the caption is not translated.
    mButton->SetText("Upgrades (" + std::to_string(available) + ")");
    // The normal colour is a black tint of EMPTY_ALPHA when nothing is available, and fully
    // transparent otherwise.
    mButton->colors.normal = available == 0 ? engine::Color{0, 0, 0, EMPTY_ALPHA} : engine::Color{0, 0, 0, 0};
    mButton->SetBadge(available > 0 ? std::to_string(available) : std::string());
}

int UpgradeContainerButton::GetNumUpgradesAvailable(const IUpgradeContainer& store)
{
    return Upgrades::GetNumUpgradesAvailable(store);
}

void UpgradeContainerButton::Update() { BindToUpgradeContainer(GlobalDataStore::ds.globalUpgrades); }
