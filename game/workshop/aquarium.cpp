/*
 * Counts how many colliders of each shirt are inside the trigger volume and turns the first entry
 * and the last exit into effects. The first entry plays the splash, starts the wave and tints the
 * water; the last exit makes the shirt drip. Wave and tint are separate tweens on one water
 * material, each held so it can be killed before a new one replaces it or the tub is destroyed.
 */
#include "game/workshop/aquarium.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

namespace {

constexpr const char* kBaseColor1 = "_BaseColor1";
constexpr const char* kBaseColor2 = "_BaseColor2";
constexpr const char* kColorOveride = "_ColorOveride";
constexpr const char* kWaveSize = "_WaveSize";
constexpr float kDyedWater = 3.0f;

}  // namespace

void Aquarium::Awake() {
    if (WaterRenderer && WaterRenderer->SharedMaterial()) WaterMaterial = &WaterRenderer->GetMaterialInstance();
    if (WaterMaterial) restWaveSize_ = WaterMaterial->GetFloat(kWaveSize);
}

void Aquarium::OnDestroy() {
    KillWave();
    KillColor();
}

void Aquarium::Reset() {
    // A tint still running would write over the zero set below. The wave is left to finish.
    KillColor();
    if (WaterMaterial) WaterMaterial->SetFloat(kColorOveride, 0.0f);
}

void Aquarium::StartSplashWaves() {
    if (!WaterMaterial) return;
    // A wave that starts on top of a running one returns to the calm level, not to its crest.
    const bool waving = wave_ && wave_->IsActive();
    // This clears wave_, so whether it was running has to be read beforehand.
    KillWave();
    if (!waving) restWaveSize_ = WaterMaterial->GetFloat(kWaveSize);
    const eng::Ref<Aquarium> self(this);
    auto getter = [self] { return self && self->WaterMaterial ? self->WaterMaterial->GetFloat(kWaveSize) : 0.0f; };
    auto setter = [self](const float& value) {
        if (self && self->WaterMaterial) self->WaterMaterial->SetFloat(kWaveSize, value);
    };
    const float half = WavesDuration * 0.5f;
    eng::TweenManager& tweens = GetScene().Tweens();
    wave_ = tweens.CreateSequence();
    // With WavesDuration 0.9, the water rises to 0.12 in 0.45 seconds and falls back in another
    // 0.45.
    wave_->Append(tweens.To<float>(getter, setter, kSplashWaveSize, half));
    wave_->Append(tweens.To<float>(getter, setter, restWaveSize_, half));
    wave_->SetTarget(this);
}

void Aquarium::ColorWater(TShirtController& tShirtController) {
    const std::vector<glm::vec4>& colors = tShirtController.UsedColors;
    if (colors.empty() || !WaterMaterial) return;
    WaterMaterial->SetColor(kBaseColor1, colors[0]);
    // A shirt with a single colour sets the second one to zero, so no colour of an earlier shirt
    // stays behind.
    WaterMaterial->SetColor(kBaseColor2, colors.size() >= 2 ? colors[1] : glm::vec4(0.0f));
    KillColor();
    const eng::Ref<Aquarium> self(this);
    color_ = GetScene().Tweens().To<float>(
        [self] { return self && self->WaterMaterial ? self->WaterMaterial->GetFloat(kColorOveride) : 0.0f; },
        [self](const float& value) {
            if (self && self->WaterMaterial) self->WaterMaterial->SetFloat(kColorOveride, value);
        },
        kDyedWater, ColorWaterDuration);
    color_->SetTarget(this);
}

void Aquarium::OnTriggerEnter(eng::Collider& other) {
    OnTriggerNote("entered", other);
    TShirtController* shirt = ShirtOf(other);
    if (!shirt) return;
    ShirtInWater* entry = Find(*shirt);
    if (!entry) {
        inWater_.push_back({eng::Ref<TShirtController>(shirt), 0});
        entry = &inWater_.back();
    }
    // The old count is tested: for three colliders entering in turn it reads 0, 1, 2, and only the
    // first goes on to the effects.
    if (entry->colliders++ > 0) return;
    if (SplashParticles) SplashParticles->Play();
    StartSplashWaves();
    ColorWater(*shirt);
}

void Aquarium::OnTriggerExit(eng::Collider& other) {
    OnTriggerNote("left", other);
    TShirtController* shirt = ShirtOf(other);
    if (!shirt) return;
    ShirtInWater* entry = Find(*shirt);
    // The new count is tested: three colliders leaving give 2, 1, 0, and only the last goes on. An
    // exit without a recorded entry is ignored.
    if (!entry || --entry->colliders > 0) return;
    // Find returns a pointer into the vector, so subtracting data() gives the index; entry must
    // not be used after the erase.
    inWater_.erase(inWater_.begin() + (entry - inWater_.data()));
    shirt->ShowWashDrip(true);
}

TShirtController* Aquarium::ShirtOf(const eng::Collider& collider) {
    // Walks up the parents, since a collider may sit on a child of the object that holds the
    // controller.
    for (eng::Object* object = &collider.GetObject(); object; object = object->Parent()) {
        if (auto* shirt = object->GetComponent<TShirtController>()) return shirt;
    }
    return nullptr;
}

Aquarium::ShirtInWater* Aquarium::Find(const TShirtController& shirt) {
    // Shirts destroyed while in the water have no exit to wait for.
    std::erase_if(inWater_, [](const ShirtInWater& entry) { return !entry.shirt; });
    auto found = std::find_if(inWater_.begin(), inWater_.end(),
                              [&shirt](const ShirtInWater& entry) { return entry.shirt.Get() == &shirt; });
    return found == inWater_.end() ? nullptr : &*found;
}

void Aquarium::KillWave() {
    if (wave_) wave_->Kill(false);
    wave_.reset();
}

void Aquarium::KillColor() {
    if (color_) color_->Kill(false);
    color_.reset();
}

}  // namespace dye
