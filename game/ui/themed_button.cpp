#include "game/ui/themed_button.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound.h"

namespace dye {
namespace {

// The punch's offset, as a share of its strength, at linear progress t: half-swings out and
// back, each smaller than the one before, the backward ones scaled by the elasticity, so it
// peaks at full strength on the first swing and settles exactly at rest.
float PunchWave(float t, int vibrato, float elasticity) {
    const int halves = 2 * std::max(vibrato, 1);
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(halves);
    const int half = static_cast<int>(position);
    if (half >= halves) return 0.0f;
    const float amplitude = 1.0f - static_cast<float>(half) / static_cast<float>(halves);
    const float side = half % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return std::sin(std::numbers::pi_v<float> * (position - static_cast<float>(half))) * amplitude * side;
}

}  // namespace

void ThemedButton::Awake() {
    eng::Button* button = GetObject().GetComponent<eng::Button>();
    if (!button) {
        eng::Log::Error("ThemedButton on '" + Name() + "' has no Button on its object; presses give no feedback");
        return;
    }
    button_ = button;
    button->Transition = eng::ButtonTransition::None;
    button->OnClick.AddListener([self = eng::Ref<ThemedButton>(this)] {
        if (self) self->Click();
    });
}

void ThemedButton::OnDestroy() {
    if (punch_) punch_->Kill(false);
    punch_.reset();
}

bool ThemedButton::IsPunching() const { return punch_ && punch_->IsActive(); }

void ThemedButton::Click() {
    const dye::ThemedButtonData* theme = ThemedButtonData.get();
    if (!theme) {
        eng::Log::Error("ThemedButton on '" + Name() + "' has no ThemedButtonData");
    } else {
        // A press during a punch first puts the rest scale back, so quick taps never leave
        // the button at a mid-punch size.
        if (punch_) punch_->Kill(false);
        eng::Transform& transform = GetTransform();
        const glm::vec3 rest = transform.LocalScale();
        const glm::vec3 strength = theme->PunchStrength;
        const int vibrato = theme->PunchVibrato;
        const float elasticity = theme->PunchElasticity;
        auto punch = GetScene().Tweens().To<float>(
            [] { return 0.0f; },
            [&transform, rest, strength, vibrato, elasticity](const float& t) {
                transform.SetLocalScale(rest + strength * PunchWave(t, vibrato, elasticity));
            },
            1.0f, theme->PunchDuration);
        punch->SetEase(eng::Ease::Linear);
        punch->SetTarget(&transform);
        punch->OnKill([&transform, rest] { transform.SetLocalScale(rest); });
        punch_ = punch;
    }

    const dye::HapticType haptic = OverrideHaptic ? HapticType
                                   : theme        ? theme->DefaultHapticType
                                                  : dye::HapticType::None;
    if (HapticManager* haptics = HapticManager::Instance(GetScene()); haptics && haptic != dye::HapticType::None)
        haptics->Play(haptic);

    const dye::SoundData* sound = OverrideSound ? &SoundData : theme ? &theme->DefaultSound : nullptr;
    if (Sound* sounds = Sound::Instance(GetScene()); sounds && sound && sound->Clip) sounds->Play(*sound);
}

}  // namespace dye
