/*
 * Update recounts the buyable global upgrades on each call and hands the count to the label, the
 * notice helper and the bounce helper. The notice callbacks switch the sparkling flag, which
 * Update reads right after binding to decide whether to emit particles. Start builds both helpers,
 * and a bind that finds them missing runs Start first.
 */
#include "Source/views/upgrades/UpgradeContainerButton3D.h"

#include "Engine/core/Time.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/upgrades/Upgrades.h"

std::unique_ptr<engine::Component> UpgradeContainerButton3D::Clone() const
{
    auto copy = std::make_unique<UpgradeContainerButton3D>();
    copy->availableText = availableText;
    copy->availableParticleSystem = availableParticleSystem;
    copy->bounceScaleParent = bounceScaleParent;
    copy->bounceSpringConfig = bounceSpringConfig;
    copy->audioConfigOnUpgradeAvailable = audioConfigOnUpgradeAvailable;
    return copy;
}

void UpgradeContainerButton3D::Start()
{
    // A sign built without a sound of its own chimes with the game's upgrade sound.
    AudioManager* audio = AudioManager::instance.Get();
    if (audio && !audioConfigOnUpgradeAvailable.audioClip && audioConfigOnUpgradeAvailable.audioFile.empty())
        audioConfigOnUpgradeAvailable.audioClip = audio->audioClips.earnUpgradeSound;
    // Resetting sparkleTime to zero makes the first sparkle come in the next pass through Update's
    // timer instead of after a leftover wait.
    notificationHelper = std::make_unique<NotificationHelper<float>>(
        [](const float& value) { return value > 0.0f; },
        [this](const float&) {
            sparkling = true;
            sparkleTime = 0.0f;
            AudioManager::PlaySound(audioConfigOnUpgradeAvailable, GetGameObject());
        },
        [this](const float&) { sparkling = false; });

    auto config = std::make_shared<BounceConfig<float>>();
    config->increaseScaleFactor = 1.05f;
    config->decreaseScaleFactor = 0.95f;
    engine::GameObject* parent = bounceScaleParent.Get();
    if (!parent) parent = GetGameObject();
    // The resting scale is read from the transform as it stands when Start runs, so the parent
    // must already have its final scale by then.
    config->baseScale = parent->GetTransform().localScale;
    bounceOnChangeHelper =
        std::make_unique<BounceOnChangeHelper<float>>(bounceSpringConfig, parent->GetTransform(), config);
}

void UpgradeContainerButton3D::BindToUpgradeContainer(const IUpgradeContainer& store)
{
    if (!notificationHelper) Start();
    const int available = Upgrades::GetNumUpgradesAvailable(store);
    if (engine::Label* label = availableText.Get()) {
        label->SetText(available != 0 ? LocalizationHelper::GetLocalizedString(
                                             "UPGRADE_AVAILABLE_COUNT", engine::LocalizationArgs{{"count", available}})
                                       : std::string());
        label->GetGameObject()->SetActive(available > 0);
    }
    notificationHelper->SetValue(static_cast<float>(available));
    // The bounce gets 1 or 0 rather than the count: going from 2 to 3 buyable upgrades passes 1
    // both times and is no change to it.
    bounceOnChangeHelper->OnUpdate(available > 0 ? 1.0f : 0.0f);
    bounceOnChangeHelper->Tick();
}

void UpgradeContainerButton3D::Update()
{
    BindToUpgradeContainer(GlobalDataStore::ds.globalUpgrades);
    engine::ParticleSystem* sparkles = availableParticleSystem.Get();
    if (!sparkling || !sparkles) return;
    // The sparkles run on as a steady trickle while the notice is shown.
    sparkleTime -= engine::Time::DeltaTime();
    if (sparkleTime > 0.0f) return;
    // The overshoot is dropped, so at 0.1 second frames a sparkle comes every 0.2 seconds, not
    // every 0.15.
    sparkleTime = SPARKLE_INTERVAL;
    sparkles->Emit(1, sparkles->GetGameObject()->GetTransform().GetPosition());
}
