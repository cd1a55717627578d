#pragma once

#include <memory>
#include <string_view>

#include "game/services/desktop_haptics_device.h"
#include "game/services/haptic_type.h"
#include "game/services/haptic_waveform.h"
#include "game/services/i_haptics_device.h"
#include "game/services/scene_singleton.h"

namespace eng {
class PreferenceStore;
}  // namespace eng

namespace dye {

// Haptic feedback of the whole scene: one-off pulses of a given type, and one shared continuous
// haptic that pulses at a fixed interval while a tool is in use. The "haptic" preference
// switches the device's haptics on or off.
class HapticManager : public SceneSingleton<HapticManager> {
public:
    static constexpr std::string_view KeyHaptic = "haptic";

    // Type of each pulse of the continuous haptic.
    HapticType ContinuousHapticType = HapticType::Selection;
    // On hardware without haptics, fall back to a plain vibration.
    bool DefaultToRegularVibrate = false;
    // The platform's haptics; empty means a desktop device on the scene's trace.
    IHapticsDevice* Device = nullptr;
    eng::PreferenceStore* Preferences = nullptr;

    void Play(HapticType type);
    // Starts (or retimes) the continuous haptic; there is one for all users, so the last start
    // sets the interval and any stop ends it.
    void PlayingContinuous(float delayMilliseconds);
    void StopContinuous();
    bool IsHapticEnabled() const { return hapticEnabled_; }
    void SetHapticEnabled(bool enable);
    // Plays the pattern once, falling back to Selection.
    void PlayAdvance(const HapticWaveform& waveForm);

    bool IsPlayingContinuous() const { return playingContinuous_; }
    float ContinuousDelay() const { return continuousDelay_; }
    double LastContinuousTimestamp() const { return lastContinuousTimestamp_; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<DesktopHapticsDevice> desktop_;
    IHapticsDevice* device_ = nullptr;
    bool hapticEnabled_ = true;
    bool playingContinuous_ = false;
    float continuousDelay_ = 0.0f;
    double lastContinuousTimestamp_ = 0.0;
};

}  // namespace dye
