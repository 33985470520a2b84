#include "Source/VfxManager.h"

#include <exception>
#include <string>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Transform.h"
#include "Source/CurrencyManager.h"
#include "Source/core/AudioConfig.h"
#include "Source/core/AudioManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/floatingtext/FloatingTextController.h"

namespace {

const BigDecimal MAX_COIN_PARTICLES_AMOUNT = VfxManager::MAX_COIN_PARTICLES;

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume, const glm::vec3& position) {
    AudioConfig config;
    config.audioClip = clip;
    config.volume = volume;
    AudioManager::PlaySound(config, position);
}

std::shared_ptr<engine::AudioClip> SharedClip(std::shared_ptr<engine::AudioClip> AudioClips::*clip) {
    const AudioManager* audio = AudioManager::instance.Get();
    return audio ? audio->audioClips.*clip : nullptr;
}

}  // namespace

int VfxManager::CoinParticleCount(const BigDecimal& amount) {
    if (amount > MAX_COIN_PARTICLES_AMOUNT) return MAX_COIN_PARTICLES;
    // Less than one whole coin still flies as one particle carrying all of it.
    const BigDecimal whole = amount.Floor();
    return whole < BigDecimal(1) ? 1 : static_cast<int>(whole);
}

void VfxManager::SpawnCoinBlastVfxWithPayout(const glm::vec3& spawnPos, const BigDecimal& amount,
                                             bool includeFloatingText) {
    try {
        const int n = CoinParticleCount(amount);
        CoinParticles().EmitShares(n, spawnPos, amount);
        if (includeFloatingText) {
            const std::string text =
                LocalizationHelper::Exclamationize("+" + CurrencyManager::FormatCurrencyWithSprite(amount, CurrencyType::Coins));
            const float length = glm::length(spawnPos);
            const glm::vec3 u = length > 1e-5f ? spawnPos / length : glm::vec3(0.0f);
            FloatingTextController::Create(text, spawnPos - glm::vec3(u.x, u.y, 0.0f), engine::Color(1.0f), 48,
                                           glm::vec2(0.0f), 1200);
        }
        PlayClip(SharedClip(&AudioClips::earnCoinsSound), 0.2f, spawnPos);
    } catch (...) {
        spdlog::error("Unhandled exception in SpawnCoinBlastVfxWithPayout: {}",
                      engine::ExceptionText(std::current_exception()));
    }
}

void VfxManager::PayoutCoins(const glm::vec3& spawnPos, const BigDecimal& amount, bool includeFloatingText) {
    if (VfxManager* manager = instance.Get(); manager && !manager->IsDestroying()) {
        manager->SpawnCoinBlastVfxWithPayout(spawnPos, amount, includeFloatingText);
        return;
    }
    CurrencyManager::Get().AddCurrency(amount, CurrencyType::Coins);
}

void VfxManager::Awake() {
    instance = this;
    const engine::Ref<VfxManager> self(this);
    exitSaveToken = AutoSaveManager::OnSavingForExit.Subscribe([self] {
        if (VfxManager* live = self.Get(); live && live->coinParticles) live->coinParticles->DeliverAll();
    });
}

void VfxManager::Start() { CoinParticles(); }

void VfxManager::OnDestroy() {
    AutoSaveManager::OnSavingForExit.Unsubscribe(exitSaveToken);
    if (instance == engine::Ref<VfxManager>(this)) instance.Reset();
}

ParticleSystemEventManager& VfxManager::CoinParticles() {
    if (!coinParticles) {
        engine::GameObject* object = GetGameObject()->CreateChild("CoinParticles");
        auto* system = object->AddComponent<engine::ParticleSystem>();
        auto* manager = object->AddComponent<ParticleSystemEventManager>();
        manager->particleSystem = system;
        coinParticles = manager;
    }
    ParticleSystemEventManager& manager = *coinParticles;
    if (!(wiredCoinParticles == coinParticles)) WireCoinParticles(manager);
    return manager;
}

void VfxManager::WireCoinParticles(ParticleSystemEventManager& manager) {
    const engine::Ref<VfxManager> self(this);
    manager.SetDeathEvent(
        [self](const BigDecimal& sum) {
            CurrencyManager::Get().AddCurrency(sum, CurrencyType::Coins);
            const VfxManager* live = self.Get();
            const engine::GameObject* jarObject = live ? live->jar.Get() : nullptr;
            PlayClip(SharedClip(&AudioClips::coinImpactSound), 0.1f,
                     jarObject ? jarObject->GetTransform().GetPosition() : glm::vec3(0.0f));
        },
        true);
    wiredCoinParticles = &manager;
}
