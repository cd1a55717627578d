#pragma once

#include "engine/core/random.h"

namespace eng {

// A start value: a constant, or uniform between two constants. A constant draws no
// random number, so making a value constant does not shift the other values' sequence.
struct ParticleRange {
    float Min = 1.0f;
    float Max = 1.0f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : Min(value), Max(value) {}  // NOLINT(google-explicit-constructor)
    constexpr ParticleRange(float min, float max) : Min(min), Max(max) {}

    float Pick(Random& random) const { return Min == Max ? Min : random.Range(Min, Max); }
};

}  // namespace eng
