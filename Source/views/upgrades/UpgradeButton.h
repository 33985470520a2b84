#pragma once

#include <functional>
#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/upgrades/IUpgradeContainer.h"
#include "Source/upgrades/Upgrade.h"
#include "Source/views/upgrades/UpgradeData.h"
#include "Source/views/upgrades/UpgradeRunPrices.h"

// The button of one upgrade in one store: its icon and level badge, a lock while it cannot be
// bought and a checkmark once complete, and the tooltip through which the player buys it. Shift,
// Ctrl or both change how many levels it previews and prices.
class UpgradeButton : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override;

    std::shared_ptr<const UpgradeData> upgradeData;
    engine::Ref<MButton> button;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> checkmarkIcon;
    // The upgrade's name on the button, for buttons without an icon of their own.
    engine::Ref<engine::Label> nameLabel;

    // Binds the button to a row and a store and refreshes everything it shows. The store must
    // outlive the binding: the owner rebinds whenever the store may have been replaced.
    void Bind(UpgradeKey upgradeKey, IUpgradeContainer& upgradeContainer);
    // Marks the enabled state for recomputation on the next frame.
    void UpdateInteractability();
    // What the tooltip's action button runs: buys up to count levels, as many as the balance
    // allows. It does nothing once this button is gone or bound elsewhere, so a tooltip left open
    // over a replaced saved game never reaches the old store.
    std::function<void()> BuyUpgrade(UpgradeKey upgradeKey, IUpgradeContainer& upgradeContainer, int count);
    // The buy amount the modifier keys choose for the bound row.
    int GetDesiredBuyAmount() const;

    UpgradeKey GetUpgradeKey() const { return upgradeKey; }
    IUpgradeContainer* GetUpgradeContainer() const { return upgradeContainer; }
    int GetDesiredBuyAmountField() const { return desiredBuyAmount; }
    bool CanBuy() const { return canBuyUpgrade; }
    bool NeedsInteractabilityUpdate() const { return needUpdateInteractability; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RecomputeInteractability();
    void UnsubscribeCurrency();
    static bool ModifierKeyChanged();

    UpgradeKey upgradeKey = UpgradeKey::NumCardsInHand;
    IUpgradeContainer* upgradeContainer = nullptr;
    int desiredBuyAmount = 1;
    bool canBuyUpgrade = false;
    bool needUpdateInteractability = false;
    // Shift and Ctrl together scan the row's levels; the prices found stay for the next scans.
    mutable UpgradeRunPrices runPrices;

    engine::Event<>* currencyEvent = nullptr;
    engine::EventToken currencyToken = 0;
    engine::EventToken localeToken = 0;
};
