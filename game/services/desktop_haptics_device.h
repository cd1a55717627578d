#pragma once

#include "game/services/i_haptics_device.h"

namespace eng {
class Trace;
}  // namespace eng

namespace dye {

// Haptics on a desktop, where there is nothing to feel: each pulse that would be felt is written
// to the trace as a "haptic" event with its type. It counts as having haptics, so the vibration
// fallback never applies; patterns play as their fallback type.
class DesktopHapticsDevice : public IHapticsDevice {
public:
    explicit DesktopHapticsDevice(eng::Trace& trace) : trace_(trace) {}

    void SetHapticsEnabled(bool enabled) override { enabled_ = enabled; }
    bool HapticsEnabled() const override { return enabled_; }

    void Play(HapticType type, bool fallbackToVibrate) override;
    void PlayWaveform(const HapticWaveform& waveform, HapticType fallback) override;

private:
    eng::Trace& trace_;
    bool enabled_ = true;
};

}  // namespace dye
