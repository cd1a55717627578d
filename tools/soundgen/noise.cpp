/*
 * Turns one 32-bit xorshift state into repeatable random numbers; every draw advances it by one
 * step, so the order of calls decides the values.
 */
#include "tools/soundgen/noise.h"

namespace dye::soundgen {

// Zero would map to itself, hence the constructor's substitute for seed 0.
std::uint32_t Noise::Step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Noise::Next() { return static_cast<float>(Uniform(-1.0, 1.0)); }

double Noise::Uniform(double low, double high) {
    // The top 24 bits, exactly representable.
    const double unit = static_cast<double>(Step() >> 8) / static_cast<double>(1u << 24);
    return low + (high - low) * unit;
}

}  // namespace dye::soundgen
