#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/i_trigger_listener.h"

namespace eng {
class Material;
class MeshRenderer;
class ParticleSystem;
class Sequence;
class Tween;
}  // namespace eng

namespace dye {

class TShirtController;

// A tub of water that reacts to the shirt: when the shirt goes into its trigger volume the water
// splashes, makes a wave and takes the shirt's first two dye colours; when it comes out, the shirt
// drips. Water material: "_BaseColor1", "_BaseColor2", "_ColorOveride" (0 clean, 3 fully dyed),
// "_WaveSize". A shirt is in the water while any of its colliders is, so a shirt with several
// colliders (cloth and bands) splashes once per dip and drips once per lift.
class Aquarium : public eng::Component, public eng::ITriggerListener {
public:
    static constexpr float kSplashWaveSize = 0.12f;

    // Seconds for the water to take the dye colours.
    float ColorWaterDuration = 1.2f;
    // Seconds of the splash wave, half up and half down.
    float WavesDuration = 0.9f;
    eng::Ref<eng::ParticleSystem> SplashParticles;
    eng::Ref<eng::MeshRenderer> WaterRenderer;

    // Clean water.
    void Reset();
    void StartSplashWaves();
    // No used colours: the water stays as it is.
    void ColorWater(TShirtController& tShirtController);

    // The water renderer's own material; null without a water renderer.
    eng::Material* GetWaterMaterial() const { return WaterMaterial; }

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

protected:
    // Overrides call the base first.
    void Awake() override;
    void OnDestroy() override;
    // What a tub that reports itself writes to the log; nothing here.
    virtual void OnTriggerNote(std::string_view /*what*/, const eng::Collider& /*other*/) {}

private:
    // How many of each shirt's colliders are in the water.
    struct ShirtInWater {
        eng::Ref<TShirtController> shirt;
        int colliders = 0;
    };

    static TShirtController* ShirtOf(const eng::Collider& collider);
    ShirtInWater* Find(const TShirtController& shirt);
    void KillWave();
    void KillColor();

    eng::Material* WaterMaterial = nullptr;
    std::vector<ShirtInWater> inWater_;
    std::shared_ptr<eng::Sequence> wave_;
    std::shared_ptr<eng::Tween> color_;
    // The wave size the water rests at, read when no wave is running.
    float restWaveSize_ = 0.0f;
};

}  // namespace dye
