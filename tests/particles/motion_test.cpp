/*
 * Checks how emitted particles move: free flight under gravity and drag, collisions with a plane,
 * and where each emitter shape puts and aims its particles. A test configures a system, emits by
 * hand, runs a set number of fixed steps and compares the particles with values worked out from
 * physics or geometry. Tests with a single setup use the fixture's scene, while those that loop
 * over cases build a new scene per case so that no particle or step length carries over. Emitting
 * by hand matters because many checks read the first particle or an exact count.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "tests/particles/particle_fixture.h"

namespace {

class MotionTest : public ParticleTest {
protected:
    // Fires one particle straight along direction (world) from position.
    eng::ParticleSystem* Thrower(glm::vec3 position, glm::vec3 direction, float speed, float gravity) {
        // Playing on awake has to be switched off inside the callback, because MakeSystem
        // activates the object right after it returns. An angle of 0 removes the spread, so a test
        // can work out the path exactly.
        auto* system = MakeSystem("thrower", [&](eng::ParticleSystem& s) {
            s.PlayOnAwake = false;
            s.Shape.Type = eng::ParticleShape::Kind::Point;
            s.Shape.Direction = direction;
            s.Shape.Angle = 0.0f;
            s.StartSpeed = speed;
            s.GravityModifier = gravity;
        });
        // Moving the emitter after activation is fine here: nothing has been emitted yet, and the
        // test calls Emit later.
        system->GetTransform().SetPosition(position);
        return system;
    }

    // Without angles the plane's up stays world +y, which makes it a floor at the given height.
    eng::Object* Plane(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
        eng::Object* plane = scene.CreateObject("DripPlane");
        plane->GetTransform().SetPosition(position);
        plane->GetTransform().SetEulerAngles(eulerDegrees);
        return plane;
    }
};

TEST_F(MotionTest, GravityGivesTheSameParabolaAtAnyFrameRate) {
    struct Case {
        float gravity;
        float dt;
    };
    const glm::vec3 start{0.0f, 2.0f, 0.0f};
    const glm::vec3 velocity{3.0f, 4.0f, 0.0f};
    for (const Case c : std::vector<Case>{{1.0f, 1.0f / 60.0f}, {1.0f, 1.0f / 20.0f}, {0.5f, 0.125f}, {0.0f, 0.1f}}) {
        eng::Scene local(3);
        eng::Object* object = local.CreateObject("thrower");
        object->GetTransform().SetPosition(start);
        auto* system = object->AddComponent<eng::ParticleSystem>();
        // The component joins an object that is already active, so it is stopped before being set
        // up. The count of 1 checked below then leaves room for the emitted particle alone.
        system->Stop();
        system->Shape.Type = eng::ParticleShape::Kind::Point;
        system->Shape.Angle = 0.0f;
        // The direction has length 5 and the start speed is also 5. The velocity check passes only
        // if the direction's length is ignored; multiplying the two would give a speed of 25.
        system->Shape.Direction = velocity;
        system->StartSpeed = glm::length(velocity);
        system->StartLifetime = 10.0f;
        system->GravityModifier = c.gravity;
        system->Emit(1);
        local.GetTime().SetFixedStep(c.dt);
        // Rounds to whole frames: 72, 24 and 12 frames give 1.2 s, but 1.2 / 0.125 = 9.6 becomes
        // 10 frames, or 1.25 s. That is why t is computed back from the frame count.
        const int frames = static_cast<int>(std::lround(1.2f / c.dt));
        for (int i = 0; i < frames; ++i) local.RunFrame(c.dt);
        const float t = static_cast<float>(frames) * c.dt;
        // The closed form is compared within a millimetre, so the integration must be exact for
        // constant acceleration. A plain Euler step would be off by half of g * t * dt, about 0.38
        // m in the case with half gravity and steps of 0.125 s.
        const glm::vec3 expected = start + velocity * t + 0.5f * eng::ParticleSystem::kGravity * c.gravity * t * t;
        ASSERT_EQ(system->ParticleCount(), 1U);
        const eng::Particle& particle = system->Particles()[0];
        EXPECT_NEAR(glm::distance(particle.position, expected), 0.0f, 1e-3f)
            << "gravity " << c.gravity << " dt " << c.dt;
        const glm::vec3 expectedVelocity = velocity + eng::ParticleSystem::kGravity * c.gravity * t;
        EXPECT_NEAR(glm::distance(particle.velocity, expectedVelocity), 0.0f, 1e-3f);
    }
}

TEST_F(MotionTest, DragSlowsParticlesDown) {
    auto* system = Thrower({0, 0, 0}, {1, 0, 0}, 4.0f, 0.0f);
    system->Drag = 2.0f;
    system->Emit(1);
    // Eight steps make one second. Exponential decay at drag 2 would leave 4 * e^-2 = 0.54, and a
    // factor of 0.75 per step would leave 0.40; the bounds accept both, so the test does not fix
    // the formula.
    Frames(8);
    const float speed = glm::length(system->Particles()[0].velocity);
    EXPECT_LT(speed, 4.0f * 0.5f);
    EXPECT_GT(speed, 0.0f);
}

TEST_F(MotionTest, AKillPlaneRemovesDropsInTheFrameTheyCrossIt) {
    auto* system = Thrower({0, 1, 0}, {1, 0, 0}, 0.0f, 1.0f);
    // OnHit is left at its default, so this also pins removal as the default response. The exact
    // fall gives y = 0.31 after three frames and -0.23 after four.
    system->Collision.Plane = Plane({0, 0, 0});
    system->Emit(1);
    // Falling 1 m takes sqrt(2 / 9.81) = 0.4515 s: alive after 3 frames of 1/8 s, gone after 4.
    Frames(3);
    ASSERT_EQ(system->ParticleCount(), 1U);
    EXPECT_GT(system->Particles()[0].position.y, 0.0f);
    Frames(1);
    EXPECT_EQ(system->ParticleCount(), 0U);
}

// Height goes with the square of speed, so peakShare is (bounce * (1 - dampen)) squared. Keeping
// half the speed, by either setting, regains 0.5 * 0.5 = 0.25 of the 1 m drop.
TEST_F(MotionTest, ABouncePlaneSendsDropsBackWithTheirSpeedDampened) {
    struct Case {
        float bounce;
        float dampen;
        float peakShare;  // height regained after the bounce, as a share of the drop
    };
    for (const Case c : std::vector<Case>{{1.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 0.25f}, {0.5f, 0.0f, 0.25f}}) {
        eng::Scene local(5);
        // Small steps keep the sampled peak within the 0.01 tolerance. RunFrame is passed 0 below,
        // so time advances by this fixed step.
        local.GetTime().SetFixedStep(1.0f / 240.0f);
        eng::Object* plane = local.CreateObject("table");
        auto* system = local.CreateObject("drops")->AddComponent<eng::ParticleSystem>();
        system->Stop();
        system->GetTransform().SetPosition({0, 1, 0});
        system->Shape.Type = eng::ParticleShape::Kind::Point;
        system->StartSpeed = 0.0f;
        system->StartLifetime = 10.0f;
        system->GravityModifier = 1.0f;
        system->Collision.Plane = plane;
        system->Collision.OnHit = eng::ParticleCollision::Response::Bounce;
        system->Collision.Bounce = c.bounce;
        system->Collision.Dampen = c.dampen;
        system->Emit(1);
        float lowest = 1.0f;
        float peakAfter = 0.0f;
        bool bounced = false;
        // Two seconds cover the fall (0.45 s) and the longest climb back, which peaks at about 0.9
        // s. Later bounces in the same window do not rise above the first, so the maximum is still
        // the first peak.
        for (int i = 0; i < 240 * 2; ++i) {
            local.RunFrame(0.0f);
            const eng::Particle& particle = system->Particles()[0];
            lowest = std::min(lowest, particle.position.y);
            // The peak is tracked only after the velocity has turned upward; otherwise the
            // starting height of 1 m would hide the rebound.
            if (particle.velocity.y > 0.0f) bounced = true;
            if (bounced) peakAfter = std::max(peakAfter, particle.position.y);
        }
        EXPECT_TRUE(bounced);
        EXPECT_GE(lowest, 0.0f) << "never below the plane";
        EXPECT_NEAR(peakAfter, c.peakShare, 0.01f) << "bounce " << c.bounce << " dampen " << c.dampen;
    }
}

TEST_F(MotionTest, APlaneFacesAlongItsObjectsUpAndLeavesWhatIsBehindItAlone) {
    // A wall at x = 1 turned to face -x: the plane's up is the object's rotated +y.
    eng::Object* wall = Plane({1, 0, 0}, {0, 0, 90});
    ASSERT_NEAR(wall->GetTransform().Up().x, -1.0f, 1e-5f);
    auto* toward = Thrower({0, 0, 0}, {1, 0, 0}, 4.0f, 0.0f);
    toward->Collision.Plane = wall;
    // Bouncing keeps the particle alive so its state can be read. At speed 4 it meets the wall
    // after 0.25 s and is on its way back when the half second ends; without the wall it would be
    // at x = 2.
    toward->Collision.OnHit = eng::ParticleCollision::Response::Bounce;
    toward->Emit(1);
    auto* behind = Thrower({2, 0, 0}, {1, 0, 0}, 4.0f, 0.0f);
    // This one keeps the default response, so a false hit would remove it. Starting at x = 2 on
    // the back of the wall, it should travel 4 * 0.5 = 2 m undisturbed.
    behind->Collision.Plane = wall;
    behind->Emit(1);
    Frames(4);
    EXPECT_LT(toward->Particles()[0].velocity.x, 0.0f);
    EXPECT_LT(toward->Particles()[0].position.x, 1.0f);
    EXPECT_NEAR(behind->Particles()[0].position.x, 4.0f, 1e-5f);
}

TEST_F(MotionTest, ADestroyedPlaneStopsCollisions) {
    auto* system = Thrower({0, 1, 0}, {1, 0, 0}, 0.0f, 1.0f);
    eng::Object* plane = Plane({0, 0, 0});
    // The plane is assigned before it is destroyed, so the system is left referring to an object
    // that goes away. After one second of free fall the drop is at 1 - 4.9 = -3.9, well past where
    // the plane was.
    system->Collision.Plane = plane;
    scene.Destroy(plane);
    system->Emit(1);
    Frames(8);
    ASSERT_EQ(system->ParticleCount(), 1U);
    EXPECT_LT(system->Particles()[0].position.y, -1.0f);
}

TEST_F(MotionTest, ShapesPlaceAndAimParticlesInTheEmittersSpace) {
    using Kind = eng::ParticleShape::Kind;
    // The emitter is turned so local +y points along world +z, and scaled by 2.
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    const glm::vec3 worldAxis = turn * glm::vec3(0, 1, 0);
    const glm::vec3 origin{1.0f, 2.0f, 3.0f};

    struct Case {
        Kind kind;
        float angle;
    };
    const std::vector<Case> cases{{Kind::Point, 0.0f}, {Kind::Cone, 30.0f}, {Kind::Sphere, 0.0f}, {Kind::Box, 10.0f}};
    for (const Case c : cases) {
        eng::Scene local(11);
        eng::Object* object = local.CreateObject("shape");
        object->GetTransform().SetPosition(origin);
        object->GetTransform().SetRotation(turn);
        object->GetTransform().SetLocalScale(glm::vec3(2.0f));
        auto* system = object->AddComponent<eng::ParticleSystem>();
        system->Stop();
        system->Shape.Type = c.kind;
        system->Shape.Angle = c.angle;
        system->Shape.Radius = 0.5f;
        system->Shape.Size = {1.0f, 0.2f, 0.4f};
        system->StartSpeed = 1.0f;
        // No frame is run after this, so positions and velocities are read exactly as the shape
        // produced them, before any motion. The scene's seed makes the random draws repeatable.
        system->Emit(300);
        float widest = 0.0f;
        for (const eng::Particle& particle : system->Particles()) {
            const glm::vec3 offset = particle.position - origin;
            const glm::vec3 direction = particle.velocity;
            // The emitter's scale of 2 must not reach the speed.
            ASSERT_NEAR(glm::length(direction), 1.0f, 1e-4f);
            // Undoes the rotation and then the scale, so the result can be compared with Radius
            // and Size as they were set. A cone particle 1 m from the origin in the world is at
            // 0.5 here.
            const glm::vec3 inEmitter = glm::inverse(turn) * offset / 2.0f;
            switch (c.kind) {
                case Kind::Point:
                    EXPECT_NEAR(glm::length(offset), 0.0f, 1e-5f);
                    EXPECT_NEAR(glm::dot(direction, worldAxis), 1.0f, 1e-5f);
                    break;
                case Kind::Cone:
                    EXPECT_NEAR(glm::dot(offset, worldAxis), 0.0f, 1e-4f) << "on the disc across the axis";
                    EXPECT_LE(glm::length(inEmitter), 0.5f + 1e-4f);
                    EXPECT_GE(glm::dot(direction, worldAxis), std::cos(glm::radians(30.0f)) - 1e-4f);
                    // Rounding can push the dot product just above 1, where acos would return NaN,
                    // hence the clamp.
                    widest = std::max(widest, std::acos(std::min(1.0f, glm::dot(direction, worldAxis))));
                    break;
                case Kind::Sphere:
                    EXPECT_LE(glm::length(inEmitter), 0.5f + 1e-4f);
                    // Close to the centre the outward direction is ill-defined, and normalizing a
                    // zero offset gives NaN, so those particles skip the check.
                    if (glm::length(offset) > 1e-3f) {
                        EXPECT_NEAR(glm::dot(glm::normalize(offset), direction), 1.0f, 1e-3f) << "straight out";
                    }
                    break;
                case Kind::Box:
                    // Size holds full edge lengths, so the limits are half of 1.0, 0.2 and 0.4.
                    EXPECT_LE(std::abs(inEmitter.x), 0.5f + 1e-4f);
                    EXPECT_LE(std::abs(inEmitter.y), 0.1f + 1e-4f);
                    EXPECT_LE(std::abs(inEmitter.z), 0.2f + 1e-4f);
                    EXPECT_GE(glm::dot(direction, worldAxis), std::cos(glm::radians(10.0f)) - 1e-4f);
                    break;
            }
        }
        if (c.kind == Kind::Cone) {
            // The checks inside the loop are upper limits on the angle, which a cone with no
            // spread would also pass. This asks that at least one of the 300 directions leans more
            // than 25 of the allowed 30 degrees.
            EXPECT_GT(widest, glm::radians(25.0f)) << "the spread is used";
        }
    }
}

}  // namespace
