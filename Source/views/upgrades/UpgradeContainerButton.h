#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/upgrades/IUpgradeContainer.h"

// The flat "Upgrades (n)" button, in the player's language: how many global upgrades the player
// can buy right now, dark while there are none and with a badge while there are some.
class UpgradeContainerButton : public engine::Component {
public:
    static constexpr float EMPTY_ALPHA = 225.0f / 255.0f;

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<MButton> button;

    void BindToUpgradeContainer(const IUpgradeContainer& store);
    static int GetNumUpgradesAvailable(const IUpgradeContainer& store);

protected:
    void Update() override;
};
