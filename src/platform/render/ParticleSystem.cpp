/*
 * Simulates particles in a pool whose first liveCount slots are alive. Awake sizes the pool, Play
 * restarts the emission clock and fires the burst, and each Update emits by rate, then ages and
 * moves what is live. Stopping ends emission only, so particles already out finish their lifetime.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/RenderRegistry.h"

void ParticleSystem::Reflect(FieldVisitor& v) {
    v.Field("maxParticles", maxParticles);
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnAwake", playOnAwake);
    v.Field("emissionRate", emissionRate);
    v.Field("burst", burst);
    v.Field("lifetime", lifetime);
    v.Field("velocity", velocity);
    v.Field("spread", spread);
    v.Field("gravity", gravity);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("startSize", startSize);
    v.Field("endSize", endSize);
}

void ParticleSystem::DeclareMethods(MethodTable<ParticleSystem>& table) {
    table.Add("Play", &ParticleSystem::Play);
    table.Add("Stop", &ParticleSystem::Stop);
    table.Add("IsPlaying", &ParticleSystem::IsPlaying);
}

void ParticleSystem::Awake() {
    // Comes before Play, because Emit is bounded by the pool's size and a burst into an empty pool
    // would be lost. A negative maxParticles gives an empty pool.
    particles.assign(static_cast<size_t>(std::max(maxParticles, 0)), Particle{});
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    GetWorld().Services().Get<RenderRegistry>().particles.Add(this);
}

void ParticleSystem::OnDisable() {
    GetWorld().Services().Get<RenderRegistry>().particles.Remove(this);
}

void ParticleSystem::Play() {
    elapsed = 0.0f;
    emitDebt = 0.0f;
    emitting = true;
    Emit(burst);
}

void ParticleSystem::Stop() {
    emitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return emitting || liveCount > 0;
}

void ParticleSystem::Emit(int count) {
    glm::vec3 origin = GetTransform().Position();
    // Once the pool is full, the rest of the request is dropped, not queued.
    for (int i = 0; i < count && liveCount < static_cast<int>(particles.size()); ++i) {
        Particle& particle = particles[liveCount++];
        particle.position = origin;
        particle.velocity =
            velocity + glm::vec3(Random::Range(-spread, spread), Random::Range(-spread, spread),
                                 Random::Range(-spread, spread));
        particle.age = 0.0f;
        particle.lifetime = lifetime * Random::Range(0.7f, 1.0f);
    }
}

void ParticleSystem::Update() {
    float dt = Time().deltaTime;
    if (emitting) {
        elapsed += dt;
        emitDebt += emissionRate * dt;
        // Whole particles are emitted and the fraction carried over: at 30 a second and steps of
        // 0.05 s the debt is 1.5, giving 1, then 2.0, giving 2.
        int count = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(count);
        Emit(count);
        if (elapsed >= duration) {
            if (looping) {
                // A loop restarts the clock only; the burst belongs to Play and is not repeated.
                elapsed = 0.0f;
            } else {
                emitting = false;
            }
        }
    }
    // Live particles stay packed at the front: a dead one swaps with the last live one.
    for (int i = 0; i < liveCount;) {
        Particle& particle = particles[i];
        particle.age += dt;
        if (particle.age >= particle.lifetime) {
            // The index stays put, so the particle moved into this slot is still aged this frame.
            particle = particles[--liveCount];
            continue;
        }
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
        ++i;
    }
}
