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
    const bool emptied = alive == 0 && (numSpawnedParticles > 0 || !particleQueue.empty());
    if (!emptied && deaths < MIN_DELIVERY) return;
    // Once the system is empty every share still queued belongs to a particle that is gone (the
    // count and the queue can fall out of step when particles are removed behind our back), so the
    // whole queue goes: a share is never kept back nor, the queue being the only source, paid twice.
    const std::int64_t taken = emptied ? static_cast<std::int64_t>(particleQueue.size()) : deaths;
    // Shares leave the queue whether or not a callback listens, so it never outgrows the particles.
    if (doBatchCallbacks) {
        BigDecimal sum = 0;
        std::int64_t count = 0;
        for (; count < taken && !particleQueue.empty(); ++count) {
            sum += particleQueue.front();
            particleQueue.pop_front();
        }
        if (onParticleDeath && count > 0) onParticleDeath(sum);
    } else {
        for (std::int64_t i = 0; i < taken && !particleQueue.empty(); ++i) {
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
