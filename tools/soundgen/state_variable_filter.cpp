/*
 * Derives coefficients from cutoff and resonance, then filters one sample at a time through two
 * states carried between calls; until Set runs, low and band stay zero.
 */
#include "tools/soundgen/state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dye::soundgen {

void StateVariableFilter::Set(double cutoffHz, double q) {
    // Held below half the sample rate, where the tangent would blow up.
    const double nyquistSafe = std::clamp(cutoffHz, 10.0, sampleRate_ * 0.45);
    const double g = std::tan(std::numbers::pi * nyquistSafe / sampleRate_);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Output StateVariableFilter::Process(float input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(input - k_ * v1 - v2)};
}

}  // namespace dye::soundgen
