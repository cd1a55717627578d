#pragma once

#include <glm/vec3.hpp>

#include "engine/gfx/image.h"
#include "game/content/customer_look.h"

namespace dye {

// Paints a customer's face into the texture space of her head (CharacterShapes::Ellipsoid of the
// given radii): skin, two big eyes with a highlight, brows, blush and a mouth. Features are laid
// out as seen from the front, so they keep their shapes on the curved head.
class FacePainter {
public:
    enum class Expression { Smile, Blink, Beam };

    FacePainter() = delete;

    static eng::Image Paint(const CustomerLook& look, glm::vec3 headRadii, Expression expression, int width = 512);
};

}  // namespace dye
