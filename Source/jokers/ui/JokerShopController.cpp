/*
 * Keeps the shop's display in step with JokerShopManager and passes refreshes and purchases on to
 * it. Event handlers subscribed in OnEnable call Bind, which redraws offers, curtains and the
 * refresh price. Update polls what moves between events: progress, countdown and whether a refresh
 * is affordable. Awake has to run before the first Update, since it creates the notification
 * helper.
 */
#include "Source/jokers/ui/JokerShopController.h"

#include "Engine/core/Transform.h"
#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/components/FlashingObject.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/jokers/ui/JokerControllerShopContainer.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/widgets/GenericDialogConfig.h"
#include "Source/ui/widgets/GenericDialogController.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/TooltipManager.h"

void JokerShopController::Awake()
{
    const engine::Ref<JokerShopController> self(this);
    // The first callback treats progress from 1.0 on as complete, the second starts the flashing
    // and plays the sound, and the third stops the flashing.
    notificationHelper = std::make_unique<NotificationHelper<float>>(
        [](const float& progress) { return progress >= 1.0f; },
        [self](const float&) {
            JokerShopController* shop = self.Get();
            if (!shop) return;
            for (const auto& flash : shop->shopRefreshCompleteFlashingObjects)
                if (FlashingObject* f = flash.Get()) f->isFlashing = true;
            AudioManager::PlaySound(shop->shopRefreshCompleteAudio, shop->GetGameObject());
        },
        [self](const float&) {
            if (JokerShopController* shop = self.Get())
                for (const auto& flash : shop->shopRefreshCompleteFlashingObjects)
                    if (FlashingObject* f = flash.Get()) f->isFlashing = false;
        });
    if (engine::GameObject* parent = bounceScaleParent.Get()) {
        auto config = std::make_shared<BounceConfig<float>>();
        config->increaseScaleFactor = 1.05f;
        config->decreaseScaleFactor = 0.95f;
        // Taken before any bounce has run, so the bounce is measured from the parent's original
        // scale. Without a parent the helper stays null and Update skips it.
        config->baseScale = parent->GetTransform().localScale;
        bounceOnChangeHelper = std::make_unique<BounceOnChangeHelper<float>>(bounceSpringConfig, parent->GetTransform(), config);
    }
}

void JokerShopController::OnEnable()
{
    const engine::Ref<JokerShopController> self(this);
    // One handler serves shop, data store and locale changes. The locale matters because Bind
    // stores finished, localized text in the button.
    const auto rebind = [self] {
        if (JokerShopController* shop = self.Get()) shop->Bind();
    };
    shopChanged = JokerShopManager::instance.OnShopStatusChanged.Subscribe(rebind);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(rebind);
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe(rebind);
    if (MButton* button = refreshButton.Get())
        refreshClicked = button->onClick.Subscribe([self] {
            JokerShopController* shop = self.Get();
            if (!shop) return;
            JokerShopManager::instance.TryRefreshShop();
            shop->Bind();
            if (MButton* refresh = shop->refreshButton.Get()) AudioManager::PlaySound(shop->refreshShopAudio, refresh->GetGameObject());
        });
    slotClicks.clear();
    for (std::size_t i = 0; i < jokerSlots.size(); ++i) {
        JokerControllerShopContainer* slot = jokerSlots[i].Get();
        // The slot's index is captured and later passed on as the offer's index. A missing slot
        // still adds a 0, so that slotClicks[i] belongs to jokerSlots[i] when OnDisable
        // unsubscribes.
        slotClicks.push_back(slot ? slot->OnClick.Subscribe([self, i] {
            if (JokerShopController* shop = self.Get()) shop->Purchase(static_cast<int>(i));
        })
                                  : 0);
    }
    // Events raised while this was disabled were not heard, so the display is brought up to date
    // here.
    Bind();
}

void JokerShopController::OnDisable()
{
    JokerShopManager::instance.OnShopStatusChanged.Unsubscribe(shopChanged);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
    if (MButton* button = refreshButton.Get()) button->onClick.Unsubscribe(refreshClicked);
    // The second bound covers a slot list that has grown since OnEnable and so has more slots than
    // tokens.
    for (std::size_t i = 0; i < jokerSlots.size() && i < slotClicks.size(); ++i)
        if (JokerControllerShopContainer* slot = jokerSlots[i].Get()) slot->OnClick.Unsubscribe(slotClicks[i]);
    slotClicks.clear();
}

void JokerShopController::Bind()
{
    JokerShopManager& shop = JokerShopManager::instance;
    const JokerShopStatus status = shop.GetStatus();
    if (MButton* button = refreshButton.Get())
        button->SetText(LocalizationHelper::GetLocalizedString(
            "JOKER_SHOP_REFRESH_BUTTON_TEXT", {{"cost", CurrencyManager::FormatCurrencyWithSprite(shop.GetRefreshCost())}}));
    // Outside ShopReady the offer list is empty, which hides every slot in the loop below.
    const std::vector<JokerType> offers = status == JokerShopStatus::ShopReady ? shop.GetCurrentShop() : std::vector<JokerType>();
    if (engine::GameObject* open = openCurtain.Get()) open->SetActive(status == JokerShopStatus::ShopReady);
    if (engine::GameObject* closed = closedCurtain.Get()) closed->SetActive(status == JokerShopStatus::ShopRefreshing);
    for (std::size_t i = 0; i < jokerSlots.size(); ++i) {
        JokerControllerShopContainer* slot = jokerSlots[i].Get();
        if (!slot) continue;
        // Empty offers keep their place instead of being closed up, so slot i still buys offer i.
        // With offers {A, None, B} and four slots, slots 0 and 2 show and slots 1 and 3 are
        // hidden.
        const bool shown = i < offers.size() && offers[i] != JokerType::None;
        slot->GetGameObject()->SetActive(shown);
        if (shown) slot->Bind(offers[i], std::nullopt);
    }
}

void JokerShopController::Update()
{
    JokerShopManager& shop = JokerShopManager::instance;
    const float progress = shop.GetRefreshProgressPct();
    const bool refreshing = shop.GetStatus() == JokerShopStatus::ShopRefreshing;
    if (engine::Image* bar = refreshProgressImage.Get()) bar->SetFillAmount(progress);
    if (engine::Label* text = refreshText.Get())
        text->SetText(refreshing ? TimeFormatter::FormatTime(shop.GetRefreshRemainingSec()) : std::string());
    // Checked each frame rather than in Bind, so a change in money counts without an event.
    if (MButton* button = refreshButton.Get())
        button->SetInteractable(!refreshing && CurrencyManager::Get().HasGte(shop.GetRefreshCost()));
    notificationHelper->SetValue(progress);
    if (bounceOnChangeHelper) {
        // Progress is reduced to two values, so 0.4 and 0.99 both give 0 and the helper sees a
        // change only when completion flips, not on every step of the bar.
        bounceOnChangeHelper->OnUpdate(progress >= 1.0f ? 1.0f : 0.0f);
        bounceOnChangeHelper->Tick();
    }
}

std::string JokerShopController::GetFailureText(BuyJokerResult result)
{
    switch (result) {
        case BuyJokerResult::FailHandsFull: return LocalizationHelper::GetLocalizedString("BUY_FAILURE_JOKER_HANDS_FULL");
        case BuyJokerResult::FailNotEnoughMoney:
            return LocalizationHelper::GetLocalizedString(
                "BUY_FAILURE_NOT_ENOUGH_CURRENCY", {{"currency", CurrencyManager::GetSprite(JokerShopManager::BUY_CURRENCY)}});
        case BuyJokerResult::FailInternal: return LocalizationHelper::GetLocalizedString("UNKNOWN_ERROR");
        // Results without a message of their own give empty text; Purchase returns before asking
        // for the text of Success.
        default: return "";
    }
}

void JokerShopController::Purchase(int slotIndex)
{
    Managers::VibrationManager::HapticVibrate();
    const BuyJokerResult result = JokerShopManager::instance.MaybeBuyJoker(slotIndex);
    // Nothing is redrawn here after a purchase; the slots change when one of the subscribed events
    // runs Bind.
    if (result == BuyJokerResult::Success) return;
    GenericDialogConfig config;
    config.title = LocalizationHelper::GetLocalizedString("BUY_FAILURE_TITLE");
    config.body = GetFailureText(result);
    // Both buttons are off because the dialog only states the reason and offers no choice.
    config.enablePrimaryButton = false;
    config.enableSecondaryButton = false;
    GenericDialogController::Show(&config);
}
