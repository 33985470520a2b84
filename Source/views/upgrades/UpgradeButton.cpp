/*
 * Shows one upgrade of one store and sells its levels through a tooltip. Bind gathers level,
 * price, requirements and icon, and gives the tooltip an action that ends in BuyUpgrade. Update
 * rebinds when a modifier key goes down or up, and otherwise recomputes the enabled state once it
 * is marked stale; currency events only set that mark. The store is held as a bare pointer, so a
 * purchase first checks that the button is still bound to it and that the saved game still owns
 * it.
 */
#include "Source/views/upgrades/UpgradeButton.h"

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Input.h"
#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/RomanConverter.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using engine::Input;

// The maximum is worked out from the global upgrades on each call, for hand upgrades too, so it
// should not be cached as a constant of the row.
int MaxLevel(const Upgrade& row) { return row.maxLevel(GlobalDataStore::ds.globalUpgrades); }

// The row's name and a space, then the numeral of level for rows that have more than one level.
std::string NameWithLevel(const Upgrade& row, int level)
{
    const std::string name = row.name.GetLocalizedString() + " ";
    return MaxLevel(row) < 2 ? name : name + RomanConverter::ToRoman(level);
}

// Returns the manager's own event, whose address Bind keeps for unsubscribing later. Currencies
// without a case of their own fall back to the coins event.
engine::Event<>& CurrencyEvent(CurrencyType currency)
{
    CurrencyManager& currencies = CurrencyManager::Get();
    switch (currency) {
    case CurrencyType::PokerChips: return currencies.OnChipsChanged;
    case CurrencyType::Runes: return currencies.OnRunesChanged;
    default: return currencies.OnCoinsChanged;
    }
}

// Whether store is still a store of the live saved game, judged by its address alone: a hand
// dropped with a replaced saved game must not be bought into.
bool IsLiveStore(UpgradeKey key, const IUpgradeContainer* store)
{
    const UpgradeType type = Upgrades::Get(key).type;
    // Types other than Hand have one container each, so a single comparison settles them; hands
    // have to be searched for.
    if (type != UpgradeType::Hand) return store == Upgrades::GetUpgradeContainer(type);
    for (const auto& hand : GlobalDataStore::ds.hands)
        if (static_cast<const IUpgradeContainer*>(hand.get()) == store) return true;
    return false;
}

}  // namespace

// Copies only the references to the look. The binding and the event tokens stay behind, since a
// copied token would let the clone end this button's subscription; the clone shows nothing of its
// own until it is bound.
std::unique_ptr<engine::Component> UpgradeButton::Clone() const
{
    auto copy = std::make_unique<UpgradeButton>();
    copy->upgradeData = upgradeData;
    copy->button = button;
    copy->lockIcon = lockIcon;
    copy->checkmarkIcon = checkmarkIcon;
    copy->nameLabel = nameLabel;
    return copy;
}

void UpgradeButton::Bind(UpgradeKey key, IUpgradeContainer& store)
{
    upgradeKey = key;
    upgradeContainer = &store;
    HandsManager& hands = HandsManager::Get();
    const Upgrade& row = Upgrades::Get(key);
    // The level the desired amount leads to. Below, current < target means there is something left
    // to buy, and current >= target counts as complete.
    const int target = hands.GetUpgradeLevel(key, store, desiredBuyAmount);

    // The new row may cost another currency, so the old subscription must end before currencyEvent
    // and its token are overwritten; otherwise it could no longer be removed.
    UnsubscribeCurrency();
    currencyEvent = &CurrencyEvent(row.costCurrency);
    // Captures this directly, which holds only because the next Bind or OnDestroy removes the
    // subscription.
    currencyToken = currencyEvent->Subscribe([this] { UpdateInteractability(); });

    const int current = store.GetUpgradeLevel(key);
    MButton* mButton = button.Get();
    if (engine::Image* background = mButton ? mButton->buttonBackgroundImage.Get() : nullptr) {
        const engine::Sprite* icon = upgradeData ? upgradeData->GetIcon(key) : nullptr;
        if (icon)
            background->SetSprite(*icon);
        else
            background->ClearSprite();
        // Without an icon the name on the button stands in for it.
        background->GetGameObject()->SetActive(icon != nullptr);
    }
    if (nameLabel) nameLabel->SetText(row.name.GetLocalizedString());

    const std::string unlockedText = LocalizationHelper::GetLocalizedString("UPGRADE_BUTTON_UNLOCKED");
    const std::string costLabel = LocalizationHelper::GetLocalizedString("UPGRADE_BUTTON_COST");
    const std::string requiresLabel = LocalizationHelper::GetLocalizedString("UPGRADE_BUTTON_REQUIRES");

    CurrencyAndValue price{CurrencyType::Coins, BigDecimal(0)};
    std::string costText = unlockedText;
    // A price too large to compute (levels far past the table, from a damaged save) can never be
    // paid: it shows as endless and offers no purchase.
    bool priced = true;
    if (current < target) {
        const std::optional<CurrencyAndValue> runPrice = hands.TryGetNewUpgradeCost(key, store, desiredBuyAmount);
        priced = runPrice.has_value();
        if (runPrice) price = *runPrice;
        costText = runPrice ? CurrencyManager::FormatCurrencyWithSprite(price) : std::string("\u221E");
    }

    std::vector<std::string> required;
    for (const UpgradeDependency& dependency : row.dependencies) {
        const Upgrade& requiredRow = Upgrades::Get(dependency.upgrade);
        std::string entry = requiredRow.name.GetLocalizedString();
        // Rows with a single level are listed by name alone; a requirement of level 3 in a longer
        // row ends in III.
        if (MaxLevel(requiredRow) >= 2) entry += " " + RomanConverter::ToRoman(dependency.level);
        required.push_back(std::move(entry));
    }
    const std::string colon = LocalizationHelper::GetColon();
    std::string requirement;
    if (!required.empty())
        requirement = "\n<b>" + requiresLabel + "</b>" + colon + " " + LocalizationHelper::Listify(required);

    // Only Bind refreshes this field, while RecomputeInteractability keeps reading it, so a change
    // in what may be bought shows up after a rebind.
    canBuyUpgrade = hands.CanBuyUpgrade(key, store);
    const bool buyable = canBuyUpgrade && current < target && priced;

    TooltipConfig config;
    config.title = NameWithLevel(row, target);
    config.text = row.tooltip(target) + "\n" + requirement + "\n<b>" + costLabel + "</b>" + colon + " " + costText;
    if (buyable)
        config.subText = "<i><size=27>" + LocalizationHelper::GetLocalizedString("TAP_TO_UPGRADE") +
                         "</size></i>\n<i><size=27>" + LocalizationHelper::GetLocalizedString("HOLD_TO_BUY_MULTIPLE") +
                         "</size></i>";
    config.UseActionButton = buyable;
    // The count comes from the tooltip when its button is used, not from desiredBuyAmount.
    // BuyUpgrade only returns a function, and the last pair of parentheses runs it.
    config.ButtonAction = [self = engine::Ref<UpgradeButton>(this), key, store = &store](int count) {
        if (UpgradeButton* owner = self.Get()) owner->BuyUpgrade(key, *store, count)();
    };
    config.Price = price;

    if (mButton) {
        mButton->SetTooltip(config, true);
        mButton->SetBadge(std::to_string(current) + "/" + std::to_string(MaxLevel(row)));
        // Pressing only opens the tooltip: buying goes through its action button.
        mButton->onHoldTriggered = nullptr;
        mButton->onClick.Clear();
    }
    // The enabled state is left to RecomputeInteractability, which also weighs the balance.
    needUpdateInteractability = true;

    // Lock and checkmark exclude each other. At level 5 with target 5 the check shows whatever
    // canBuyUpgrade says; at level 4 with target 5 the lock shows if the upgrade cannot be bought,
    // and otherwise neither does.
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(current < target && !canBuyUpgrade);
    if (engine::GameObject* check = checkmarkIcon.Get()) check->SetActive(current >= target);
}

void UpgradeButton::UpdateInteractability() { needUpdateInteractability = true; }

std::function<void()> UpgradeButton::BuyUpgrade(UpgradeKey key, IUpgradeContainer& store, int count)
{
    return [self = engine::Ref<UpgradeButton>(this), key, store = &store, count] {
        UpgradeButton* owner = self.Get();
        // These tests compare store by address only, and they must all pass before it is
        // dereferenced for the purchase.
        if (!owner || owner->upgradeContainer != store || owner->upgradeKey != key || !IsLiveStore(key, store)) return;
        // A purchase that did not go through ends here, without a currency update or a vibration.
        if (!HandsManager::Get().MaybeBuyUpgrade(key, *store, count, true)) return;
        // The purchase's announcement may have rebuilt the owner's views, this button among them.
        if (UpgradeButton* alive = self.Get()) alive->RecomputeInteractability();
        CurrencyManager::Get().ForceCurrencyUpdate();
        Managers::VibrationManager::HapticVibrate();
    };
}

// Shift alone gives 10, Ctrl alone 100 and neither 1. Both together give the longest run the
// balance pays for, or 1 while no store is bound.
int UpgradeButton::GetDesiredBuyAmount() const
{
    const bool shift = Input::GetKey(Input::KEY_LEFT_SHIFT) || Input::GetKey(Input::KEY_RIGHT_SHIFT);
    const bool ctrl = Input::GetKey(Input::KEY_LEFT_CTRL) || Input::GetKey(Input::KEY_RIGHT_CTRL);
    if (shift && !ctrl) return 10;
    if (ctrl && !shift) return 100;
    // Past the two tests above, shift and ctrl are equal, so shift alone tells both keys from
    // neither.
    if (!shift || !upgradeContainer) return 1;

    const Upgrade& row = Upgrades::Get(upgradeKey);
    // At level 7 of 20 this is 13, the cap on the run searched for below.
    const int left = MaxLevel(row) - upgradeContainer->GetUpgradeLevel(upgradeKey);
    if (left <= 1) return 1;
    // The longest run the balance pays for. Each level is priced once, and only as the balance
    // reaches it, rather than every run being priced afresh.
    const BigDecimal money = CurrencyManager::Get().GetValue(row.costCurrency);
    const int affordable = runPrices.GetAffordableCount(upgradeKey, *upgradeContainer, money, left);
    // Never below 1, so a balance too small for the next level still previews that level and its
    // price.
    return affordable < 1 ? 1 : affordable;
}

void UpgradeButton::OnEnable()
{
    // Label and tooltip hold finished strings, so a new language needs a full Bind to rebuild
    // them.
    localeToken = engine::Localization::OnSelectedLocaleChanged().Subscribe([this] {
        if (upgradeContainer) Bind(upgradeKey, *upgradeContainer);
    });
}

void UpgradeButton::OnDisable() { engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeToken); }

// Bind makes the currency subscription, not OnEnable. Ending it in OnDisable would leave a
// re-enabled button deaf to its balance until the next Bind.
void UpgradeButton::OnDestroy() { UnsubscribeCurrency(); }

void UpgradeButton::Update()
{
    if (ModifierKeyChanged()) {
        // Must precede Bind, which reads the amount for its target level and price.
        desiredBuyAmount = GetDesiredBuyAmount();
        if (upgradeContainer) Bind(upgradeKey, *upgradeContainer);
        RecomputeInteractability();
    } else if (needUpdateInteractability) {
        RecomputeInteractability();
    }
}

void UpgradeButton::RecomputeInteractability()
{
    MButton* mButton = button.Get();
    if (upgradeContainer && mButton) {
        // Priced afresh instead of reusing Bind's result, because the store's level may have risen
        // since, as after a purchase.
        const std::optional<CurrencyAndValue> price =
            HandsManager::Get().TryGetNewUpgradeCost(upgradeKey, *upgradeContainer, desiredBuyAmount);
        // The price is tested first, so an empty one disables the button and is never
        // dereferenced.
        mButton->SetInteractable(price && CurrencyManager::Get().HasGte(*price) && canBuyUpgrade);
    }
    // Cleared even when nothing is bound, so Update does not retry every frame; Bind sets the mark
    // again.
    needUpdateInteractability = false;
}

// Can be called repeatedly: once the pointer is null, a further call has nothing to unsubscribe.
void UpgradeButton::UnsubscribeCurrency()
{
    if (currencyEvent) currencyEvent->Unsubscribe(currencyToken);
    currencyEvent = nullptr;
    currencyToken = 0;
}

bool UpgradeButton::ModifierKeyChanged()
{
    // Only the frame of a press or release counts, so a held key does not rebind every frame.
    // Releases matter because they change the amount too.
    for (std::string_view key :
         {Input::KEY_LEFT_SHIFT, Input::KEY_RIGHT_SHIFT, Input::KEY_LEFT_CTRL, Input::KEY_RIGHT_CTRL})
        if (Input::GetKeyDown(key) || Input::GetKeyUp(key)) return true;
    return false;
}
