#include "game/services/haptic_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/services/preference_switch.h"

namespace dye {
namespace {

// Game time is a sum of float frame steps, so an interval of a whole number of frames comes out a
// hair long or short; a microsecond of slack keeps it from firing a frame early.
constexpr double kSlackMilliseconds = 0.001;

}  // namespace

void HapticManager::Awake() {
    if (!RegisterInstance()) return;
    device_ = Device;
    if (device_ == nullptr) {
        desktop_ = std::make_unique<DesktopHapticsDevice>(GetScene().GetTrace());
        device_ = desktop_.get();
    }
    if (Preferences == nullptr) {
        eng::Log::Error("HapticManager on '" + Name() + "' is missing Preferences; haptics stay on and are not saved");
    }
    hapticEnabled_ = PreferenceSwitch::Read(Preferences, KeyHaptic);
    device_->SetHapticsEnabled(hapticEnabled_);
}

void HapticManager::Play(HapticType type) {
    if (device_ != nullptr) device_->Play(type, DefaultToRegularVibrate);
}

void HapticManager::PlayingContinuous(float delayMilliseconds) {
    playingContinuous_ = true;
    continuousDelay_ = delayMilliseconds;
}

void HapticManager::StopContinuous() { playingContinuous_ = false; }

void HapticManager::SetHapticEnabled(bool enable) {
    hapticEnabled_ = enable;
    PreferenceSwitch::Write(Preferences, KeyHaptic, enable);
    if (device_ != nullptr) device_->SetHapticsEnabled(enable);
}

void HapticManager::PlayAdvance(const HapticWaveform& waveForm) {
    if (device_ != nullptr) device_->PlayWaveform(waveForm, HapticType::Selection);
}

void HapticManager::Update() {
    if (!playingContinuous_) return;
    const double now = GetScene().GetTime().TimeSinceStart();
    if ((now - lastContinuousTimestamp_) * 1000.0 <= continuousDelay_ + kSlackMilliseconds) return;
    lastContinuousTimestamp_ = now;
    device_->Play(ContinuousHapticType, false);
}

}  // namespace dye
