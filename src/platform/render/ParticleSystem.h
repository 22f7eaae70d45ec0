#pragma once
// A burst or stream of small camera-facing quads (sparks, dust, coin glitter), simulated on game
// time. The particle store is sized once (maxParticles) so playing never allocates.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/RenderRegistry.h"

class ParticleSystem : public Component<ParticleSystem>, public RenderListEntry {
public:
    static constexpr const char* className = "ParticleSystem";

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    int maxParticles = 64;
    float duration = 1.0f;  // seconds of emission per play
    bool looping = false;
    bool playOnAwake = false;
    float emissionRate = 30.0f;  // particles per second while emitting
    int burst = 0;               // particles emitted at once when play starts
    float lifetime = 0.8f;
    glm::vec3 velocity{0.0f, 3.0f, 0.0f};
    float spread = 1.5f;  // random velocity added, up to this much per axis
    glm::vec3 gravity{0.0f, -6.0f, 0.0f};
    Color startColor{1.0f, 0.9f, 0.4f, 1.0f};
    Color endColor{1.0f, 0.6f, 0.2f, 0.0f};
    float startSize = 0.3f;
    float endSize = 0.05f;

    void Reflect(FieldVisitor& v) override;
    static void DeclareMethods(MethodTable<ParticleSystem>& table);

    void Play();
    void Stop();  // stops emitting; live particles fade out
    bool IsPlaying() const;
    const std::vector<Particle>& Particles() const { return particles; }
    int LiveCount() const { return liveCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> particles;
    int liveCount = 0;
    float elapsed = 0.0f;
    float emitDebt = 0.0f;
    bool emitting = false;
};
