#pragma once

#include "game/services/haptic_type.h"
#include "game/services/haptic_waveform.h"

namespace dye {

// The platform's haptics: a global on/off switch, typed feedback and advanced patterns. While
// switched off nothing is felt, whatever is asked.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;

    virtual void SetHapticsEnabled(bool enabled) = 0;
    virtual bool HapticsEnabled() const = 0;

    // fallbackToVibrate: on hardware without haptics, a plain vibration instead.
    virtual void Play(HapticType type, bool fallbackToVibrate) = 0;
    // Plays the pattern once; hardware that cannot plays the fallback type.
    virtual void PlayWaveform(const HapticWaveform& waveform, HapticType fallback) = 0;
};

}  // namespace dye
