#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/ParticleSystemEventManager.h"
#include "Source/lib/BigDecimal.h"

// The scene's effects that carry amounts: a coin blast credits its payout to the balance as its
// particles reach the jar, never at the call.
class VfxManager : public engine::Component {
public:
    // Never more coin particles than this in one blast, whatever the amount.
    static constexpr int MAX_COIN_PARTICLES = 40;

    // The scene's manager, set when it is created.
    static inline engine::Ref<VfxManager> instance;

    // Made as a child with a default particle system when none is set.
    engine::Ref<ParticleSystemEventManager> coinParticles;
    // Where the coins' arrival sound plays; the origin without one.
    engine::Ref<engine::GameObject> jar;

    // Emits min(40, whole coins of amount, at least 1) particles at spawnPos, each carrying an equal
    // share; the shares are credited to Coins in one summed call per frame as the particles end. With
    // includeFloatingText, shows "+amount!" over the spawn point. Failures are logged, never thrown.
    void SpawnCoinBlastVfxWithPayout(const glm::vec3& spawnPos, const BigDecimal& amount, bool includeFloatingText);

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
    ParticleSystemEventManager& CoinParticles();
    void WireCoinParticles(ParticleSystemEventManager& manager);

    // The coin manager whose deaths credit the balance.
    engine::Ref<ParticleSystemEventManager> wiredCoinParticles;
    engine::EventToken exitSaveToken{};
};
