#pragma once

#include <glm/vec4.hpp>

#include "engine/core/random.h"

namespace eng {

// A start colour: one colour, or a random mix between a lower and an upper colour (one
// random fraction for all four channels, so picks lie on the line between the two).
// The single colour and the pair are kept apart: switching the mode keeps the values
// of the other mode, so their alphas can still be read and reused.
class ParticleColor {
public:
    enum class Mode { Single, RandomBetweenTwo };

    ParticleColor() = default;
    static ParticleColor Single(glm::vec4 color);
    static ParticleColor Between(glm::vec4 lower, glm::vec4 upper);

    Mode GetMode() const { return mode_; }
    glm::vec4 Color() const { return color_; }
    glm::vec4 Lower() const { return lower_; }
    glm::vec4 Upper() const { return upper_; }

    // Switch the mode and set that mode's colours.
    void SetColor(glm::vec4 color);
    void SetBetween(glm::vec4 lower, glm::vec4 upper);

    // A single colour draws no random number.
    glm::vec4 Pick(Random& random) const;

private:
    Mode mode_ = Mode::Single;
    glm::vec4 color_{1.0f};
    glm::vec4 lower_{1.0f};
    glm::vec4 upper_{1.0f};
};

}  // namespace eng
