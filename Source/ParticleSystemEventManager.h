#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Source/ParticleSystemManagerData.h"
#include "Source/lib/BigDecimal.h"

// Ties a share of an amount to every particle of one system and hands the shares of the particles
// that died to one callback, oldest first, once at least MIN_DELIVERY deaths have added up or the
// system has emptied.
class ParticleSystemEventManager : public engine::Component {
public:
    static constexpr std::int64_t MIN_DELIVERY = 3;

    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<ParticleSystemManagerData> subSystemData;
    // One share per main particle emitted and not yet delivered.
    std::deque<BigDecimal> particleQueue;
    std::function<void(const BigDecimal&)> onParticleDeath;
    bool doBatchCallbacks = false;
    // Main particles counted alive at the last delivery, plus those emitted since. Particles the
    // system had no room for count as dead at once, so their shares still arrive.
    std::int64_t numSpawnedParticles = 0;

    void Emit(int numParticles, const glm::vec3& position, const BigDecimal& value);
    // Emits numParticles particles whose shares add up to total exactly: the last one carries what
    // the rounded equal shares leave over.
    void EmitShares(int numParticles, const glm::vec3& position, const BigDecimal& total);
    void SetDeathEvent(std::function<void(const BigDecimal&)> callback, bool batch);

    // The delivery step, run once a frame after the particle systems have moved on.
    void DeliverDeaths();
    // Hands over every share still in flight at once and clears the particles that carried them,
    // so nothing is lost when the app stops before they land.
    void DeliverAll();

protected:
    void LateUpdate() override { DeliverDeaths(); }
};
