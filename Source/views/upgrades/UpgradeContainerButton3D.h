#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"
#include "Source/lib/BounceOnChangeHelper.h"
#include "Source/ui/widgets/NotificationHelper.h"
#include "Source/upgrades/IUpgradeContainer.h"

// The sign in the scene that announces buyable global upgrades: it shows their count, sparkles
// while there are some, and pops and chimes when they first become available.
class UpgradeContainerButton3D : public engine::Component {
public:
    // Seconds between two sparkles while upgrades are available.
    static constexpr float SPARKLE_INTERVAL = 0.15f;

    std::unique_ptr<engine::Component> Clone() const override;

    engine::Ref<engine::Label> availableText;
    engine::Ref<engine::ParticleSystem> availableParticleSystem;
    engine::Ref<engine::GameObject> bounceScaleParent;
    std::shared_ptr<SpringConfig> bounceSpringConfig = std::make_shared<SpringConfig>();
    AudioConfig audioConfigOnUpgradeAvailable;

    void BindToUpgradeContainer(const IUpgradeContainer& store);
    bool IsSparkling() const { return sparkling; }
    const BounceOnChangeHelper<float>* GetBounce() const { return bounceOnChangeHelper.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<BounceOnChangeHelper<float>> bounceOnChangeHelper;
    std::unique_ptr<NotificationHelper<float>> notificationHelper;
    bool sparkling = false;
    float sparkleTime = 0.0f;
};
