#pragma once

#include <glm/vec4.hpp>

#include "engine/gfx/image.h"

namespace dye {

// The icons drawn flat, `size` pixels square on a transparent ground, in the soft look of the
// outfit icons: a dye is a drop of its colour, a band colour a rubber band looped in it. And the
// rim that makes a model's icon read on any panel.
class ItemIconPainter {
public:
    ItemIconPainter() = delete;

    static eng::Image Drop(glm::vec4 colour, int size);
    static eng::Image Band(glm::vec4 colour, int size);
    // The picture on a soft dark rim `rimPixels` wide round its outline and a small shadow below.
    static eng::Image WithRim(const eng::Image& picture, float rimPixels);
};

}  // namespace dye
