/*
 * Spawns particle effects that carry coins or damage and applies those amounts when the particles
 * die. Each spawn gets its emitter through Particles, which creates it if needed and has Wire
 * attach the callback that credits coins or hurts the jester. The whirlwind differs: its damage
 * comes from a timer started at the spawn. On the save before exit, DeliverAll hands over what the
 * other effects still have in flight.
 */
#include "Source/VfxManager.h"

#include <exception>
#include <string>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Random.h"
#include "Engine/core/Transform.h"
#include "Source/CurrencyManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/RunLambdaOnUpdate.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/floatingtext/FloatingTextController.h"
#include "Source/upgrades/Upgrade.h"

namespace {

const BigDecimal MAX_COIN_PARTICLES_AMOUNT = VfxManager::MAX_COIN_PARTICLES;

// Seconds each effect's particles fly before they arrive; the whirlwind's only shows it spinning.
constexpr float EFFECT_LIFETIMES[] = {1.0f, 0.5f, VfxManager::WHIRLWIND_LIFE_SEC, 0.8f, 0.9f, 0.6f};
// Both tables are indexed by Effect, so their entries must keep the order of that enum.
constexpr const char* EFFECT_NAMES[] = {"CoinParticles",     "SlashParticles",    "WhirlwindParticles",
                                        "MagicParticles",    "FireballParticles", "RangedParticles"};

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume, const glm::vec3& position)
{
    AudioConfig config;
    config.audioClip = clip;
    config.volume = volume;
    AudioManager::PlaySound(config, position);
}

// Taking a pointer to member lets the clip be read only after the audio manager has been found;
// without one the result is null.
std::shared_ptr<engine::AudioClip> SharedClip(std::shared_ptr<engine::AudioClip> AudioClips::*clip)
{
    const AudioManager* audio = AudioManager::instance.Get();
    return audio ? audio->audioClips.*clip : nullptr;
}

// Looked up afresh at each spawn, so a rune upgrade counts from the next one.
int RuneLevel(UpgradeKey key) { return GlobalDataStore::ds.runeUpgrades.GetUpgradeLevel(key); }

// Every spawn is fire-and-forget: whatever it throws ends that spawn only, and is logged.
template <typename F>
void Guarded(const char* operation, F&& spawn)
{
    try {
        // Whatever ran before a throw stays in effect: if a sound fails after the emission, the
        // particles still deliver their amounts.
        spawn();
    } catch (...) {
        spdlog::error("Unhandled exception in {}: {}", operation, engine::ExceptionText(std::current_exception()));
    }
}

}  // namespace

// For example 0.4 gives one particle and 7.9 gives seven, while zero or less also gives one.
// Testing the cap first keeps the cast to int within range for huge amounts.
int VfxManager::CoinParticleCount(const BigDecimal& amount)
{
    if (amount > MAX_COIN_PARTICLES_AMOUNT) return MAX_COIN_PARTICLES;
    // Less than one whole coin still flies as one particle carrying all of it.
    const BigDecimal whole = amount.Floor();
    return whole < BigDecimal(1) ? 1 : static_cast<int>(whole);
}

void VfxManager::SpawnCoinBlastVfxWithPayout(const glm::vec3& spawnPos, const BigDecimal& amount,
                                             bool includeFloatingText)
{
    Guarded("SpawnCoinBlastVfxWithPayout", [&] {
        // For 7.9 coins seven particles fly, each worth about 1.13.
        Particles(COIN).EmitShares(CoinParticleCount(amount), spawnPos, amount);
        if (includeFloatingText) {
            const std::string text = LocalizationHelper::Exclamationize(
                "+" + CurrencyManager::FormatCurrencyWithSprite(amount, CurrencyType::Coins));
            const float length = glm::length(spawnPos);
            // At the origin there is no direction, so zero stands in for a division by zero.
            // Otherwise the text moves one unit towards the origin, less whatever part lies along
            // z: from (3, 4, 0) it goes to (2.4, 3.2, 0).
            const glm::vec3 u = length > 1e-5f ? spawnPos / length : glm::vec3(0.0f);
            FloatingTextController::Create(text, spawnPos - glm::vec3(u.x, u.y, 0.0f), engine::Color(1.0f), 48,
                                           glm::vec2(0.0f), 1200);
        }
        PlayClip(SharedClip(&AudioClips::earnCoinsSound), 0.2f, spawnPos);
    });
}

void VfxManager::SpawnSlashVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg)
{
    Guarded("SpawnSlashVfxWithDamage", [&] {
        Particles(SLASH).Emit(1, spawnPos, dmg);
        AudioManager::PlaySound(slashSpawnAudio, spawnPos);
        // The whirlwind comes on top of the slash, which keeps its full damage.
        MaybeSpawnMeleeWhirlwind(dmg);
    });
}

// Scales the slash's damage by the rune's multiplier and starts the whirlwind near the jester's
// hands, or at the origin when there is no jester. Without the rune it returns before drawing a
// random number.
void VfxManager::MaybeSpawnMeleeWhirlwind(const BigDecimal& baseDamage)
{
    const int level = RuneLevel(UpgradeKey::RuneMeleeWhirlwind);
    if (level <= 0) return;
    if (engine::Random::Value() > WHIRLWIND_CHANCE) return;
    const BigDecimal damage = baseDamage * BigDecimal(static_cast<double>(
                                               JokerCharacterManager::GetRuneMeleeWhirlwindDamageMultiplierForUpgradeLevel(level)));
    const JokerCharacterManager* jester = Jester();
    SpawnWhirlwindVfxWithDamage(jester ? jester->GetRandomPosNearHands() : glm::vec3(0.0f), damage);
}

void VfxManager::SpawnWhirlwindVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg)
{
    Guarded("SpawnWhirlwindVfxWithDamage", [&] {
        // This amount leaves the queue unpaid when the particle dies, since Wire sets no callback
        // for this effect.
        Particles(WHIRLWIND).Emit(1, spawnPos, dmg);
        AudioManager::PlaySound(slashSpawnAudio, spawnPos);
        // The hits add up to dmg only if the timer fires exactly WHIRLWIND_TICKS times, so the
        // tick count, interval and lifetime must be changed together.
        const BigDecimal tickDamage = dmg / BigDecimal(WHIRLWIND_TICKS);
        // The timed lambda runs after this call has returned, so it holds a Ref and checks it at
        // every hit instead of capturing this.
        const engine::Ref<VfxManager> self(this);
        RunLambdaOnUpdate::AddLambda(
            GetGameObject(),
            [self, spawnPos, tickDamage] {
                VfxManager* live = self.Get();
                if (!live) return;
                AudioManager::PlaySound(live->slashImpactAudio, spawnPos);
                // The jester is looked up at each hit, so one that appears during the whirlwind
                // takes the remaining hits.
                if (JokerCharacterManager* jester = live->Jester()) {
                    jester->TakeDamage(tickDamage, DamageType::Melee, true);
                    jester->OnWhirlwindDamageTick();
                }
            },
            WHIRLWIND_TICK_SEC, true, WHIRLWIND_LIFE_SEC);
    });
}

void VfxManager::SpawnMagicVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg)
{
    Guarded("SpawnMagicVfxWithDamage", [&] {
        Particles(MAGIC).Emit(1, spawnPos, dmg);
        AudioManager::PlaySound(magicSpawnAudio, spawnPos);
        MaybeSpawnMagicFireball(spawnPos, dmg);
    });
}

void VfxManager::MaybeSpawnMagicFireball(const glm::vec3& spawnPos, const BigDecimal& baseDamage)
{
    const int level = RuneLevel(UpgradeKey::RuneMagicFireball);
    if (level <= 0) return;
    if (engine::Random::Value() > JokerCharacterManager::GetRuneMagicFireballChanceForUpgradeLevel(level)) return;
    const int count = 1 + JokerCharacterManager::GetRuneMagicFireballAdditionalSpawnCount();
    // Emit gives the value to each particle, so the damage is not split: with two additional
    // fireballs, three fly and each carries the full amount.
    Particles(FIREBALL).Emit(count, spawnPos, baseDamage * BigDecimal(FIREBALL_DAMAGE_FACTOR));
    AudioManager::PlaySound(fireballSpawnAudio, spawnPos);
}

void VfxManager::SpawnRangedVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg)
{
    Guarded("SpawnRangedVfxWithDamage", [&] {
        AudioManager::PlaySound(rangedSpawnAudio, spawnPos);
        const int arrows = JokerCharacterManager::GetCurrentRuneRangedMultishotArrowCount();
        const BigDecimal multiplier(
            static_cast<double>(JokerCharacterManager::GetCurrentRuneRangedMultishotTotalMultiplier()));
        // Here the total is split: 100 damage with a multiplier of 1.5 and three arrows gives 50
        // per arrow, 150 in all.
        Particles(RANGED).Emit(arrows, spawnPos, dmg * multiplier / BigDecimal(arrows));
    });
}

void VfxManager::PayoutCoins(const glm::vec3& spawnPos, const BigDecimal& amount, bool includeFloatingText)
{
    // A manager that is being destroyed counts as absent, so no coins are put on particles that
    // are about to go.
    if (VfxManager* manager = instance.Get(); manager && !manager->IsDestroying()) {
        manager->SpawnCoinBlastVfxWithPayout(spawnPos, amount, includeFloatingText);
        return;
    }
    // Without the effect the coins are credited at once, with neither text nor sound.
    CurrencyManager::Get().AddCurrency(amount, CurrencyType::Coins);
}

void VfxManager::Awake()
{
    instance = this;
    const engine::Ref<VfxManager> self(this);
    // The token is kept because OnDestroy needs it to end the subscription.
    exitSaveToken = AutoSaveManager::OnSavingForExit.Subscribe([self] {
        if (VfxManager* live = self.Get()) live->DeliverAll();
    });
}

void VfxManager::Start()
{
    // Creates and wires every effect up front, so emitters already assigned to a slot have their
    // callbacks before the first spawn.
    for (int effect = 0; effect < EFFECT_COUNT; ++effect) Particles(static_cast<Effect>(effect));
}

void VfxManager::OnDestroy()
{
    AutoSaveManager::OnSavingForExit.Unsubscribe(exitSaveToken);
    // Another manager may have registered itself in its own Awake since; its entry must survive
    // this one's destruction.
    if (instance == engine::Ref<VfxManager>(this)) instance.Reset();
}

void VfxManager::DeliverAll()
{
    // Goes through Slot, not Particles, so that saving doesn't create emitters that were missing.
    for (int effect = 0; effect < EFFECT_COUNT; ++effect)
        if (ParticleSystemEventManager* manager = Slot(static_cast<Effect>(effect)).Get()) manager->DeliverAll();
}

// Returns a reference so that Particles can fill an empty slot. RANGED shares the final return
// with EFFECT_COUNT, which is a count and not an effect.
engine::Ref<ParticleSystemEventManager>& VfxManager::Slot(Effect effect)
{
    switch (effect) {
    case COIN: return coinParticles;
    case SLASH: return slashParticles;
    case WHIRLWIND: return whirlwindParticles;
    case MAGIC: return magicParticles;
    case FIREBALL: return fireballParticles;
    case RANGED:
    case EFFECT_COUNT: break;
    }
    return rangedParticles;
}

// Builds a child object with a particle system and its event manager when the slot is empty. The
// comparison with wired sets the callback once per emitter, and again if the slot has come to hold
// a different one.
ParticleSystemEventManager& VfxManager::Particles(Effect effect)
{
    engine::Ref<ParticleSystemEventManager>& slot = Slot(effect);
    if (!slot) {
        engine::GameObject* object = GetGameObject()->CreateChild(EFFECT_NAMES[effect]);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        system->startLifetime = EFFECT_LIFETIMES[effect];
        auto* manager = object->AddComponent<ParticleSystemEventManager>();
        manager->particleSystem = system;
        slot = manager;
    }
    ParticleSystemEventManager& manager = *slot;
    if (!(wired[effect] == slot)) Wire(effect, manager);
    return manager;
}

// The assigned jester takes precedence over the global instance. Both can be missing, so callers
// must check for null.
JokerCharacterManager* VfxManager::Jester() const
{
    if (JokerCharacterManager* jester = jokerCharacterManager.Get()) return jester;
    return JokerCharacterManager::instance.Get();
}

void VfxManager::Wire(Effect effect, ParticleSystemEventManager& manager)
{
    const engine::Ref<VfxManager> self(this);
    // Recorded before the early returns, so the whirlwind also counts as wired and isn't processed
    // again at each spawn.
    wired[effect] = &manager;
    if (effect == COIN) {
        manager.SetDeathEvent(
            [self](const BigDecimal& sum) {
                // The coins are credited before the manager is looked up, so they arrive even if
                // it is gone; only the position of the sound depends on it. Batching makes this
                // one credit and one sound per delivery.
                CurrencyManager::Get().AddCurrency(sum, CurrencyType::Coins);
                const VfxManager* live = self.Get();
                const engine::GameObject* jarObject = live ? live->jar.Get() : nullptr;
                PlayClip(SharedClip(&AudioClips::coinImpactSound), 0.1f,
                         jarObject ? jarObject->GetTransform().GetPosition() : glm::vec3(0.0f));
            },
            true);
        return;
    }
    // The whirlwind's particle carries nothing: its damage comes from its timed hits.
    if (effect == WHIRLWIND) return;
    // Fireballs deal magic damage like the magic effect and differ only in their impact sound.
    const DamageType type = effect == SLASH ? DamageType::Melee : effect == RANGED ? DamageType::Ranged : DamageType::Magic;
    // A pointer to member is captured rather than a copy, so the sound settings are read from the
    // live manager at impact.
    AudioConfig VfxManager::*impact = effect == SLASH    ? &VfxManager::slashImpactAudio
                                      : effect == RANGED ? &VfxManager::rangedImpactAudio
                                      : effect == MAGIC  ? &VfxManager::magicImpactAudio
                                                         : &VfxManager::fireballImpactAudio;
    manager.SetDeathEvent(
        [self, type, impact](const BigDecimal& sum) {
            VfxManager* live = self.Get();
            JokerCharacterManager* jester = live ? live->Jester() : nullptr;
            // The shares have already left the queue, so without a manager or a jester this damage
            // is dropped.
            if (!jester) return;
            jester->TakeDamage(sum, type, true);
            AudioManager::PlaySound(live->*impact, jester->GetGameObject());
        },
        true);
}
