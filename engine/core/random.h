#pragma once

#include <cstdint>

namespace eng {

// Seeded generator (PCG32) with its own range mapping, so a seed gives the same
// sequence on every platform and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rot = static_cast<std::uint32_t>(old >> 59U);
        return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
    }

    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8U) * (1.0f / 16777216.0f); }

    // Uniform float in [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // Uniform int in [min, max); min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint32_t>(max - min);
        return min + static_cast<int>(Next() % span);
    }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
};

}  // namespace eng
