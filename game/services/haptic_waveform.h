#pragma once

#include <vector>

namespace dye {

// An advanced haptic pattern: alternating off and on durations, each with its strength.
struct HapticWaveform {
    // Milliseconds of each step.
    std::vector<long> Pattern;
    // 0 (still) to 255 (strongest), one per step.
    std::vector<int> Amplitudes;
};

}  // namespace dye
