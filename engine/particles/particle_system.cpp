/*
 * Emits, moves and retires the particles of one system. Every LateUpdate runs Step, which moves
 * the live particles, then, while emitting, turns the elapsed time into a number of births, and
 * last checks whether the system has finished. Play, Stop and Clear reach Run through Apply, for
 * this system and optionally those below it. emitting_ allows timed births, playing_ outlasts it
 * when a cycle runs out while particles remain, and stopPending_ means a Stopped event is still
 * owed.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/enabled_set.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {
namespace {

// A zero-length cycle would loop forever within one frame.
constexpr double kShortestCycle = 1e-3;
// Frame times are floats: 0.7f is a hair under 0.7, and a rate that should give a whole
// particle must not lose it to that.
constexpr double kCreditSlack = 1e-4;

}  // namespace

void ParticleSystem::Play(bool withChildren) { Apply(Action::Play, withChildren); }

void ParticleSystem::Stop(bool withChildren, bool clear) {
    Apply(clear ? Action::StopAndClear : Action::Stop, withChildren);
}

void ParticleSystem::Clear(bool withChildren) { Apply(Action::Clear, withChildren); }

void ParticleSystem::Apply(Action action, bool withChildren) {
    Run(action);
    if (!withChildren) return;
    for (const Object* child : GetObject().Children()) ApplyBelow(*child, action);
}

// Walks the hierarchy itself rather than collecting into a list: the bottle's stream is
// played or stopped every frame.
void ParticleSystem::ApplyBelow(const Object& object, Action action) {
    // An inactive object ends the walk for its whole subtree. Run raises no event, so no listener
    // can change the lists being walked.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && !system->IsDestroyed()) {
            system->Run(action);
        }
    }
    for (const Object* child : object.Children()) ApplyBelow(*child, action);
}

void ParticleSystem::Run(Action action) {
    switch (action) {
        case Action::Play:
            // Playing an emitting system does nothing, so a call every frame does not restart its
            // cycle. A stopped one starts over and keeps the particles still in flight.
            if (!IsActiveAndEnabled() || emitting_) return;
            cycleTime_ = 0.0;
            emissionCredit_ = 0.0;
            emitting_ = true;
            playing_ = true;
            stopPending_ = true;
            return;
        case Action::Stop:
            // stopPending_ stays set, so Stopped still fires from FinishIfDone once the last
            // particle has died.
            emitting_ = false;
            playing_ = false;
            return;
        case Action::StopAndClear:
            emitting_ = false;
            playing_ = false;
            particles_.clear();
            return;
        case Action::Clear:
            particles_.clear();
            return;
    }
}

void ParticleSystem::Emit(int count) {
    // Works without Play. Particles sent out this way owe no Stopped event of their own, since
    // only Play sets stopPending_.
    if (count > 0 && IsActiveAndEnabled()) EmitNow(count);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * SizeOverLifetime.Evaluate(particle.NormalizedAge());
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * ColorOverLifetime.Evaluate(particle.NormalizedAge());
}

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
    GetScene().Service<EnabledSet<ParticleSystem>>().Add(this);
    if (PlayOnAwake) Run(Action::Play);
}

void ParticleSystem::OnDisable() {
    GetScene().Service<EnabledSet<ParticleSystem>>().Remove(this);
    emitting_ = false;
    playing_ = false;
    // Disabling cancels the owed event, so Stopped is not raised for it later.
    stopPending_ = false;
    particles_.clear();
}

void ParticleSystem::LateUpdate() { Step(GetScene().GetTime().DeltaTime()); }

void ParticleSystem::Step(float dt) {
    if (dt > 0.0f) {
        // Moving comes before emitting, so newborn particles spend their first frame at their
        // start point with age 0. With a dt of 0 nothing moves, but the finish check still runs.
        MoveParticles(dt);
        if (emitting_) {
            const int count = CountEmissions(dt);
            if (count > 0) EmitNow(count);
        }
    }
    FinishIfDone();
}

// Sends back out a particle that ended its step depth (< 0) behind the plane. The part of the
// step below the plane is mirrored, scaled like the speed, and the speed is taken where
// the particle really crossed, not at the bottom of the step: otherwise every bounce
// would gain height under gravity.
void ParticleSystem::Reflect(Particle& particle, glm::vec3 normal, float depth, float normalAcceleration) const {
    const float bounce = std::max(0.0f, Collision.Bounce);
    const float into = glm::dot(particle.velocity, normal);
    // With depth -0.1 and bounce 0.5 the height is 0.05, and a shift of 0.15 along the normal
    // leaves the particle 0.05 in front.
    const float height = -depth * bounce;
    particle.position += normal * (height - depth);
    if (into < 0.0f) {
        // Uses v² = v0² + 2as along the normal. With into -5, acceleration -10 and depth -0.1 the
        // speed at the plane is sqrt(25 - 2) = 4.80; at bounce 1 the climb back to 0.1 leaves
        // sqrt(23 - 2) = 4.58.
        const float atPlane = std::sqrt(std::max(0.0f, into * into - 2.0f * normalAcceleration * depth));
        const float outward = bounce * atPlane;
        const float atHeight = std::sqrt(std::max(0.0f, outward * outward + 2.0f * normalAcceleration * height));
        // Subtracting into cancels the inward speed and leaves atHeight along the normal; speed
        // along the plane is untouched until Dampen scales everything.
        particle.velocity += normal * (atHeight - into);
    }
    particle.velocity *= 1.0f - Collision.Dampen;
}

void ParticleSystem::MoveParticles(float dt) {
    const glm::vec3 acceleration = kGravity * GravityModifier;
    // Exact for constant acceleration, so without drag a trajectory does not depend on the
    // frame rate.
    const glm::vec3 fall = 0.5f * acceleration * dt * dt;
    // Stays above 0 and at most 1 for a dt of 0 or more, so strong drag cannot reverse the
    // velocity: Drag 2 over 0.5 s keeps half.
    const float keep = Drag > 0.0f ? 1.0f / (1.0f + Drag * dt) : 1.0f;

    const Object* plane = Collision.Plane.Get();
    glm::vec3 planePoint{0.0f};
    glm::vec3 planeNormal{0.0f, 1.0f, 0.0f};
    if (plane) {
        planePoint = plane->GetTransform().Position();
        const glm::vec3 up = plane->GetTransform().Up();
        if (glm::length(up) > 0.0f) planeNormal = glm::normalize(up);
    }
    const bool kill = Collision.OnHit == ParticleCollision::Response::Kill;

    std::size_t i = 0;
    while (i < particles_.size()) {
        Particle& particle = particles_[i];
        particle.age += dt;
        bool dead = particle.age >= particle.lifetime;
        if (!dead) {
            const glm::vec3 before = particle.position;
            particle.position += particle.velocity * dt + fall;
            particle.velocity = (particle.velocity + acceleration * dt) * keep;
            particle.rotation += particle.angularVelocity * dt;
            if (plane) {
                const float was = glm::dot(before - planePoint, planeNormal);
                const float now = glm::dot(particle.position - planePoint, planeNormal);
                // A particle exactly on the plane counts as in front, so it collides as soon as it
                // sinks.
                if (was >= 0.0f && now < 0.0f) {
                    if (kill) {
                        dead = true;
                    } else {
                        Reflect(particle, planeNormal, now, glm::dot(acceleration, planeNormal));
                    }
                }
            }
        }
        if (dead) {
            // Overwrites the dead particle with the last one, which avoids shifting the rest but
            // does not keep their order. i stays put so that the particle moved here gets its own
            // step.
            particle = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
}

int ParticleSystem::CountEmissions(float dt) {
    const double duration = std::max(static_cast<double>(Duration), kShortestCycle);
    const double rate = std::max(0.0f, RateOverTime);
    double remaining = dt;
    double count = 0.0;
    // Splits the step at cycle ends. With a looping Duration of 1, cycleTime_ 0.8 and dt 0.5 it
    // covers 0.8 to 1, then 0 to 0.3, and takes the bursts in both pieces.
    while (remaining > 0.0 && emitting_) {
        const double start = cycleTime_;
        const bool cycleEnds = start + remaining >= duration;
        const double end = cycleEnds ? duration : start + remaining;
        // The last step of a cycle that does not loop also takes a burst set at its very end.
        const bool takesEnd = cycleEnds && !Looping;
        for (const ParticleBurst& burst : Bursts) {
            const double at = burst.Time;
            // The start counts and the end does not, so a burst on the border between two steps
            // fires once.
            if (at >= start && (at < end || (takesEnd && at <= end))) count += std::max(0, burst.Count);
        }
        emissionCredit_ += rate * (end - start);
        remaining = cycleEnds ? remaining - (end - start) : 0.0;
        cycleTime_ = end;
        if (cycleEnds) {
            if (Looping) {
                cycleTime_ = 0.0;
            } else {
                emitting_ = false;
            }
        }
    }
    const double whole = std::floor(emissionCredit_ + kCreditSlack);
    // The fraction carries over: 2.5 births give 2 now and leave 0.5. When the slack rounded up,
    // the credit goes slightly negative and the next step pays it back.
    emissionCredit_ -= whole;
    count += whole;
    // Capped while still a double, so a huge rate or dt cannot overflow the int. The excess is
    // dropped, not carried over.
    return static_cast<int>(std::min(count, static_cast<double>(std::max(MaxParticles, 0))));
}

void ParticleSystem::Reserve() {
    const auto wanted = static_cast<std::size_t>(std::max(MaxParticles, 0));
    if (particles_.capacity() < wanted) particles_.reserve(wanted);
}

void ParticleSystem::EmitNow(int count) {
    // Repeated here because MaxParticles may have grown since Awake.
    Reserve();
    const auto limit = static_cast<std::size_t>(std::max(MaxParticles, 0));
    if (particles_.size() >= limit) return;
    // count must be positive, as both callers ensure: a negative one would turn into a huge
    // unsigned number. Births beyond the limit are lost.
    count = static_cast<int>(std::min(static_cast<std::size_t>(count), limit - particles_.size()));

    const Transform& transform = GetTransform();
    const glm::mat4 localToWorld = transform.LocalToWorld();
    const glm::quat rotation = transform.Rotation();
    Random& random = GetScene().GetRandom();
    for (int n = 0; n < count; ++n) {
        const ParticleShape::Sample sample = Shape.Pick(random);
        Particle particle;
        particle.position = glm::vec3(localToWorld * glm::vec4(sample.position, 1.0f));
        // Only the rotation acts on the direction, so the transform's scale changes where
        // particles start but not how fast they leave.
        particle.velocity = glm::normalize(rotation * sample.direction) * StartSpeed.Pick(random);
        particle.lifetime = StartLifetime.Pick(random);
        particle.startSize = StartSize.Pick(random);
        particle.rotation = StartRotation.Pick(random);
        particle.angularVelocity = AngularVelocity.Pick(random);
        particle.startColor = StartColor.Pick(random);
        particles_.push_back(particle);
    }
}

void ParticleSystem::FinishIfDone() {
    if (emitting_ || !particles_.empty()) return;
    playing_ = false;
    if (!stopPending_) return;
    // Cleared before the event, so a listener that calls Play can set it again for the next run.
    stopPending_ = false;
    Stopped.Invoke();
    // A listener may have played it again.
    if (emitting_ || !particles_.empty()) return;
    switch (OnStop) {
        case StopAction::None: break;
        case StopAction::Disable: GetObject().SetActive(false); break;
        case StopAction::Destroy: GetScene().Destroy(&GetObject()); break;
    }
}

}  // namespace eng
