#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"
#include "Source/lib/BounceOnChangeHelper.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/NotificationHelper.h"

// The rune panel: the rune balance, the collectors owned, the running mission's progress and the
// button that buys the next collector; it draws attention (a badge, a chime, a bounce) while rune
// upgrades can be bought.
class RuneUIController : public engine::Component {
public:
    engine::Ref<engine::Label> runeCountText;
    engine::Ref<engine::Label> runeCollectorCountText;
    engine::Ref<engine::Label> runeProgressText;
    engine::Ref<engine::Image> runeProgressFill;
    engine::Ref<MButton> buyCollectorButton;
    // Shown while rune upgrades can be bought.
    engine::Ref<engine::GameObject> notificationBadge;
    engine::Ref<engine::Label> notificationBadgeText;
    AudioConfig notifAudioConfig;
    engine::Ref<engine::GameObject> bounceScaleParent;
    std::shared_ptr<SpringConfig> bounceSpringConfig = SpringConfig::Create(500, 18, 1, 0.1f, 1e-4f);

    // The mission fill: 1 - remaining / duration, full without collectors.
    static float MissionFill(float remaining, float duration);
    void RefreshCollectors();
    void OnBuyPressed();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<BounceOnChangeHelper<int>> bounceOnChangeHelper;
    std::unique_ptr<NotificationHelper<int>> notificationHelper;
    engine::EventToken dataStoreChanged = 0;
    engine::EventToken runesChanged = 0;
    engine::EventToken localeChanged = 0;
};
