#pragma once

#include <glm/vec3.hpp>

#include "engine/gfx/image.h"

namespace dye {

// The halo behind a VIP customer: a soft oval of warm light, brightest behind her chest and
// fading to nothing at its edge, with a few four-pointed sparkles round it. Straight alpha,
// `width` by `height` pixels, top row first.
class GlowPainter {
public:
    GlowPainter() = delete;

    static eng::Image Paint(glm::vec3 colour, int width, int height);
};

}  // namespace dye
