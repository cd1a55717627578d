#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {
class Mesh;
}  // namespace eng

namespace dye {

// Round tub parts turned from a profile: points (radius, height) swept around the y axis. The
// profile runs so that its left side faces out of the part (up the outside, over the rim, down the
// inside). Each of the `segments` slices around may take its own colour, which is how staves and
// painted bands are drawn.
class TubLathe {
public:
    // The colour of a slice around (0..segments-1) at the profile point's index.
    using Colouring = std::function<glm::vec4(int slice, int point)>;

    static std::shared_ptr<eng::Mesh> Turn(const std::vector<glm::vec2>& profile, int segments,
                                           const Colouring& colour);
    // A flat disc facing up at height y, uv0 spanning 0..1 across its diameter.
    static std::shared_ptr<eng::Mesh> Disc(float radius, float y, int segments);
    // A plate `height` thick standing on y = 0: a square of halfSize with a round hole of radius.
    // segments must be a multiple of 8, so that the square's corners fall on slice edges.
    static std::shared_ptr<eng::Mesh> Collar(float radius, float halfSize, float height, int segments,
                                             glm::vec4 colour);
};

}  // namespace dye
