#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/ParticleSystemEventManager.h"
#include "Source/characters/DamageType.h"
#include "Source/core/AudioConfig.h"
#include "Source/lib/BigDecimal.h"

class JokerCharacterManager;

// The scene's effects that carry amounts: coin blasts credit the balance and the slash, ranged and
// magic attacks (with their rune extras) damage the jester as their particles arrive, never at the
// call.
class VfxManager : public engine::Component {
public:
    // Never more coin particles than this in one blast, whatever the amount.
    static constexpr int MAX_COIN_PARTICLES = 40;
    // A whirlwind hits every WHIRLWIND_TICK_SEC for WHIRLWIND_LIFE_SEC, WHIRLWIND_TICKS hits in all.
    static constexpr float WHIRLWIND_TICK_SEC = 0.2f;
    static constexpr float WHIRLWIND_LIFE_SEC = 5.0f;
    static constexpr int WHIRLWIND_TICKS = 25;
    // One slash in a hundred is followed by a whirlwind once the rune is owned.
    static constexpr float WHIRLWIND_CHANCE = 0.01f;
    static constexpr int FIREBALL_DAMAGE_FACTOR = 10;

    // The scene's manager, set when it is created.
    static inline engine::Ref<VfxManager> instance;

    // The jester the attacks hit; the scene's jester when unset.
    engine::Ref<JokerCharacterManager> jokerCharacterManager;
    // Each is made as a child with a default particle system when none is set.
    engine::Ref<ParticleSystemEventManager> coinParticles;
    engine::Ref<ParticleSystemEventManager> slashParticles;
    engine::Ref<ParticleSystemEventManager> whirlwindParticles;
    engine::Ref<ParticleSystemEventManager> magicParticles;
    engine::Ref<ParticleSystemEventManager> fireballParticles;
    engine::Ref<ParticleSystemEventManager> rangedParticles;
    AudioConfig slashSpawnAudio, magicSpawnAudio, rangedSpawnAudio, fireballSpawnAudio;
    AudioConfig slashImpactAudio, magicImpactAudio, rangedImpactAudio, fireballImpactAudio;
    // Where the coins' arrival sound plays; the origin without one.
    engine::Ref<engine::GameObject> jar;

    // Emits min(40, whole coins of amount, at least 1) particles at spawnPos whose shares add up to
    // amount exactly; the shares are credited to Coins in one summed call per frame as the particles
    // end. With includeFloatingText, shows "+amount!" over the spawn point. Failures are logged.
    void SpawnCoinBlastVfxWithPayout(const glm::vec3& spawnPos, const BigDecimal& amount, bool includeFloatingText);
    // One slash particle carrying dmg as melee damage; now and then a whirlwind follows.
    void SpawnSlashVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg);
    // A volley of arrows that together carry dmg times the multishot multiplier as ranged damage.
    void SpawnRangedVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg);
    // One magic particle carrying dmg as magic damage; fireballs may follow.
    void SpawnMagicVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg);
    // A whirlwind at spawnPos dealing about dmg as melee hits over its life; its particle only shows it.
    void SpawnWhirlwindVfxWithDamage(const glm::vec3& spawnPos, const BigDecimal& dmg);

    // Through the scene's manager when there is one; otherwise the amount is credited at once, so a
    // payout is never lost for want of a scene.
    static void PayoutCoins(const glm::vec3& spawnPos, const BigDecimal& amount, bool includeFloatingText);

    // The number of coin particles a blast of amount emits.
    static int CoinParticleCount(const BigDecimal& amount);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum Effect { COIN, SLASH, WHIRLWIND, MAGIC, FIREBALL, RANGED, EFFECT_COUNT };

    // The effect's manager, made and wired on first use.
    ParticleSystemEventManager& Particles(Effect effect);
    engine::Ref<ParticleSystemEventManager>& Slot(Effect effect);
    void Wire(Effect effect, ParticleSystemEventManager& manager);
    JokerCharacterManager* Jester() const;
    void MaybeSpawnMeleeWhirlwind(const BigDecimal& baseDamage);
    void MaybeSpawnMagicFireball(const glm::vec3& spawnPos, const BigDecimal& baseDamage);
    // Hands every share in flight over at once, so nothing is lost when the app stops.
    void DeliverAll();

    // The manager each effect's deaths were wired to.
    std::array<engine::Ref<ParticleSystemEventManager>, EFFECT_COUNT> wired;
    engine::EventToken exitSaveToken{};
};
