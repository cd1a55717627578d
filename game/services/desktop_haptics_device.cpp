#include "game/services/desktop_haptics_device.h"

#include <string>

#include "engine/core/trace.h"

namespace dye {

void DesktopHapticsDevice::Play(HapticType type, bool /*fallbackToVibrate*/) {
    if (!enabled_ || type == HapticType::None) return;
    // Built only for an open trace: continuous haptics pulse every few frames.
    if (trace_.IsOpen()) trace_.Write("haptic", {{"type", std::string(ToString(type))}});
}

void DesktopHapticsDevice::PlayWaveform(const HapticWaveform& /*waveform*/, HapticType fallback) {
    Play(fallback, false);
}

}  // namespace dye
