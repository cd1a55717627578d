#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/particles/life_curve.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_burst.h"
#include "engine/particles/particle_collision.h"
#include "engine/particles/particle_color.h"
#include "engine/particles/particle_range.h"
#include "engine/particles/particle_shape.h"

namespace eng {

// An emitter and its particles, simulated in world space in the scene's LateUpdate
// with the scene's frame time and random numbers, so a seeded fixed-step run repeats.
//
// A played system runs in cycles of Duration seconds: RateOverTime particles a second,
// plus each burst when the cycle reaches its time. A looping system starts the next
// cycle; one that does not loop stops emitting at the end of its cycle and stops
// playing once its last particle has died. Stop ends emission at once (optionally
// clearing what is alive); live particles always keep moving, also after Stop and
// after Emit on a stopped system. When a played system has stopped and its last
// particle has died, Stopped is raised and OnStop applied.
//
// Systems on the objects below this one are its children: Play, Stop and Clear with
// children reach every active one of them.
//
// Activating the object plays the system when PlayOnAwake is set; deactivating it stops
// the system and clears its particles (without the stop action).
class ParticleSystem : public Component {
public:
    enum class Blend { Alpha, Additive };
    enum class Sprite { SoftRound, Flake };
    // Billboard: camera-facing quads. Stretched: drawn long along the velocity.
    enum class RenderMode { Billboard, Stretched };
    enum class StopAction { None, Disable, Destroy };

    static constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

    // Cycle and start values.
    float Duration = 5.0f;
    bool Looping = true;
    bool PlayOnAwake = true;
    ParticleRange StartLifetime{5.0f};
    ParticleRange StartSpeed{5.0f};
    ParticleRange StartSize{1.0f};
    ParticleRange StartRotation{0.0f};    // degrees
    ParticleRange AngularVelocity{0.0f};  // degrees per second
    ParticleColor StartColor;
    float GravityModifier = 0.0f;
    // Speed lost per second as a share of the speed (air resistance).
    float Drag = 0.0f;
    int MaxParticles = 1000;

    // Emission and shape.
    float RateOverTime = 10.0f;
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape;

    // Over each particle's life, multiplying its start values.
    ParticleCurve SizeOverLifetime;
    ParticleGradient ColorOverLifetime;

    ParticleCollision Collision;

    StopAction OnStop = StopAction::None;
    Event<> Stopped;

    // Drawing, by the ParticleRenderer pass.
    Blend Blending = Blend::Alpha;
    Sprite SpriteType = Sprite::SoftRound;
    RenderMode Rendering = RenderMode::Billboard;
    // Width over height of each quad.
    float Aspect = 1.0f;
    // Stretched: length = size x LengthScale + speed x VelocityScale.
    float LengthScale = 1.0f;
    float VelocityScale = 0.0f;

    // Starts a new cycle unless the system is emitting already, in which case it goes on
    // as it was (so calling it every frame is harmless). Does nothing while inactive.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Count particles now at the emitter, playing or not, within MaxParticles; nothing
    // while inactive.
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    std::size_t ParticleCount() const { return particles_.size(); }
    std::span<const Particle> Particles() const { return particles_; }
    // Seconds into the current cycle.
    float CycleTime() const { return static_cast<float>(cycleTime_); }

    // A particle's size and colour now, over-life curves applied.
    float SizeOf(const Particle& particle) const;
    glm::vec4 ColorOf(const Particle& particle) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class Action { Play, Stop, StopAndClear, Clear };

    void Apply(Action action, bool withChildren);
    static void ApplyBelow(const Object& object, Action action);
    void Run(Action action);

    void Step(float dt);
    void MoveParticles(float dt);
    void Reflect(Particle& particle, glm::vec3 normal, float depth, float normalAcceleration) const;
    int CountEmissions(float dt);
    void EmitNow(int count);
    void Reserve();
    void FinishIfDone();

    std::vector<Particle> particles_;
    double cycleTime_ = 0.0;
    double emissionCredit_ = 0.0;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;
};

}  // namespace eng
