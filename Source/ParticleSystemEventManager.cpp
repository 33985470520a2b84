#include "Source/ParticleSystemEventManager.h"

#include <utility>

void ParticleSystemEventManager::Emit(int numParticles, const glm::vec3& position, const BigDecimal& value) {
    if (numParticles <= 0) return;
    if (engine::ParticleSystem* system = particleSystem.Get())
        system->Emit(static_cast<std::size_t>(numParticles), position);
    numSpawnedParticles += numParticles;
    for (const ParticleSystemManagerData& data : subSystemData)
        if (engine::ParticleSystem* sub = data.subSystem.Get(); sub && data.numToEmit > 0)
            sub->Emit(static_cast<std::size_t>(data.numToEmit), position);
    for (int i = 0; i < numParticles; ++i) particleQueue.push_back(value);
}

void ParticleSystemEventManager::EmitShares(int numParticles, const glm::vec3& position, const BigDecimal& total) {
    if (numParticles <= 0) return;
    const BigDecimal share = total / BigDecimal(numParticles);
    Emit(numParticles, position, share);
    particleQueue.back() = total - share * BigDecimal(numParticles - 1);
}

void ParticleSystemEventManager::SetDeathEvent(std::function<void(const BigDecimal&)> callback, bool batch) {
    onParticleDeath = std::move(callback);
    doBatchCallbacks = batch;
}

void ParticleSystemEventManager::DeliverDeaths() {
    const engine::ParticleSystem* system = particleSystem.Get();
    const auto alive = static_cast<std::int64_t>(system ? system->ParticleCount() : 0);
    const std::int64_t deaths = numSpawnedParticles - alive;
    const bool emptied = numSpawnedParticles > 0 && alive == 0;
    if (!emptied && deaths < MIN_DELIVERY) return;
    // Shares leave the queue whether or not a callback listens, so it never outgrows the particles.
    if (doBatchCallbacks) {
        BigDecimal sum = 0;
        for (std::int64_t i = 0; i < deaths && !particleQueue.empty(); ++i) {
            sum += particleQueue.front();
            particleQueue.pop_front();
        }
        if (onParticleDeath) onParticleDeath(sum);
    } else {
        for (std::int64_t i = 0; i < deaths && !particleQueue.empty(); ++i) {
            const BigDecimal share = std::move(particleQueue.front());
            particleQueue.pop_front();
            if (onParticleDeath) onParticleDeath(share);
        }
    }
    numSpawnedParticles = alive;
}

void ParticleSystemEventManager::DeliverAll() {
    if (engine::ParticleSystem* system = particleSystem.Get()) system->Clear();
    numSpawnedParticles = 0;
    if (particleQueue.empty()) return;
    BigDecimal sum = 0;
    for (const BigDecimal& share : particleQueue) sum += share;
    particleQueue.clear();
    if (onParticleDeath) onParticleDeath(sum);
}
