#pragma once

#include <cstdint>

namespace dye::soundgen {

// Seeded white noise and random choices (xorshift32): the same seed gives the same sound on
// every machine, which std::uniform_real_distribution does not promise.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    float Next();
    // Uniform in [low, high).
    double Uniform(double low, double high);

private:
    std::uint32_t Step();

    std::uint32_t state_;
};

}  // namespace dye::soundgen
