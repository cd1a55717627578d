#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"

// A seeded scene on a fixed step of an eighth of a second (exact in binary, so counts
// and ages come out whole), and emitters built inactive, configured, then activated, the
// way the scene builder makes them.
class ParticleTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.125f;

    explicit ParticleTest(std::uint64_t seed = 7) : scene(seed) { scene.GetTime().SetFixedStep(kDt); }

    // An emitter that plays on awake with no emission of its own and long-lived, still
    // particles; configure() changes what the test needs before it wakes.
    template <class Configure>
    eng::ParticleSystem* MakeSystem(const std::string& name, Configure configure, eng::Object* parent = nullptr) {
        eng::Object* object = scene.CreateObject(name, parent);
        object->SetActive(false);
        auto* system = object->AddComponent<eng::ParticleSystem>();
        system->RateOverTime = 0.0f;
        system->StartLifetime = 100.0f;
        system->StartSpeed = 0.0f;
        configure(*system);
        object->SetActive(true);
        return system;
    }
    eng::ParticleSystem* MakeSystem(const std::string& name, eng::Object* parent = nullptr) {
        return MakeSystem(name, [](eng::ParticleSystem&) {}, parent);
    }

    void Frames(int count, float dt = kDt) {
        scene.GetTime().SetFixedStep(dt);
        for (int i = 0; i < count; ++i) scene.RunFrame(dt);
    }

    eng::Scene scene;
};
