/*
 * Holds a start colour as one value or a pair and picks from whichever the mode selects.
 */
#include "engine/particles/particle_color.h"

namespace eng {

ParticleColor ParticleColor::Single(glm::vec4 color) {
    ParticleColor made;
    made.color_ = color;
    made.lower_ = color;
    made.upper_ = color;
    return made;
}

ParticleColor ParticleColor::Between(glm::vec4 lower, glm::vec4 upper) {
    ParticleColor made;
    made.SetBetween(lower, upper);
    // Color() then reads the lower end instead of the default white, although the mode is the
    // pair.
    made.color_ = lower;
    return made;
}

void ParticleColor::SetColor(glm::vec4 color) {
    mode_ = Mode::Single;
    color_ = color;
}

void ParticleColor::SetBetween(glm::vec4 lower, glm::vec4 upper) {
    mode_ = Mode::RandomBetweenTwo;
    lower_ = lower;
    upper_ = upper;
}

glm::vec4 ParticleColor::Pick(Random& random) const {
    if (mode_ == Mode::Single) return color_;
    // One draw of 0.5 between reds 0.2 and 0.6 gives 0.4.
    const float t = random.Value();
    return lower_ + (upper_ - lower_) * t;
}

}  // namespace eng
