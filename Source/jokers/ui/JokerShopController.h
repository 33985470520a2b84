#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"
#include "Source/jokers/BuyJokerResult.h"
#include "Source/lib/BounceOnChangeHelper.h"
#include "Source/ui/widgets/NotificationHelper.h"

class FlashingObject;
class JokerControllerShopContainer;
class MButton;

// The joker shop's stand: the offers behind an open curtain while the shop is ready, the closed
// curtain and the countdown while it refreshes, the refresh button with its price, and purchases
// that put a joker into the first free hand or say why they cannot.
class JokerShopController : public engine::Component {
public:
    std::vector<engine::Ref<JokerControllerShopContainer>> jokerSlots;
    engine::Ref<MButton> refreshButton;
    engine::Ref<engine::Image> refreshProgressImage;
    engine::Ref<engine::Label> refreshText;
    engine::Ref<engine::GameObject> openCurtain, closedCurtain;
    AudioConfig refreshShopAudio, shopRefreshCompleteAudio;
    std::vector<engine::Ref<FlashingObject>> shopRefreshCompleteFlashingObjects;
    engine::Ref<engine::GameObject> bounceScaleParent;
    std::shared_ptr<SpringConfig> bounceSpringConfig = SpringConfig::Create(300, 12, 1, 0.1f, 1e-4f);

    // The dialog text of a refused purchase.
    static std::string GetFailureText(BuyJokerResult result);
    // Buys offer i, or shows why not.
    void Purchase(int slotIndex);
    void Bind();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<NotificationHelper<float>> notificationHelper;
    std::unique_ptr<BounceOnChangeHelper<float>> bounceOnChangeHelper;
    std::vector<engine::EventToken> slotClicks;
    engine::EventToken shopChanged = 0, refreshClicked = 0, dataStoreChanged = 0, localeChanged = 0;
};
