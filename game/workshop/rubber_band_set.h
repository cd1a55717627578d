#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "game/content/band_placement.h"

namespace eng {
class AnimatorController;
class Material;
}  // namespace eng

namespace dye {

// The root of a shirt's set of rubber bands. Each band is a child object with its own animator
// (triggers "Tie", "Tighten", "Untie"), a deformed loop renderer and a mesh collider, placed
// where the tie's fold wants it; the bands are tied in child order.
class RubberBandSet : public eng::Component {
public:
    // A fresh set: one band per placement, named "Band 1", "Band 2", ... Each band draws with
    // `material` until it is tinted; colliders lie on `layer`.
    static eng::Template<RubberBandSet> Template(std::vector<BandPlacement> placements,
                                                 std::shared_ptr<eng::Material> material,
                                                 std::shared_ptr<const eng::AnimatorController> animation, int layer);

    // Sets "_Color" on the own material of every band renderer on an active object.
    void SetColor(glm::vec4 color);
};

}  // namespace dye
