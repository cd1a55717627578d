#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace eng {
class Scene;
class Shader;
}  // namespace eng

namespace dye {

class AquariumController;
class AquariumInventoryItem;

// The washing-tub models, made in code: a round plastic basin ("tub_plastic"), a barrel-staved
// wooden tub ("tub_wooden"), an enamel bowl with a rolled blue rim ("tub_enamel") and a glass tank
// ("tub_glass"). Each is a sink dropped into the square opening of the work table: its body hangs
// through the opening, a flat deck round its rim covers the opening's edges and lies on the table
// top at the model's origin, and its water stands below. The root carries the AquariumController
// and the trigger volume of the water; below it hang the body, the deck, the water surface and
// the splash.
class TubModels {
public:
    // Half the side of the table's square opening: every body fits through it.
    static constexpr float kOpeningHalfSize = 1.66f;
    // Half the side of every deck, which overlaps the table round the opening.
    static constexpr float kDeckHalfSize = 1.8f;
    static constexpr float kDeckTop = 0.012f;
    // Heights in the model's space.
    static constexpr float kRimTop = 0.09f;
    static constexpr float kWaterY = -0.3f;
    static constexpr float kBottomY = -0.95f;

    // The shaders may be null, for models that are only simulated: they then draw nothing.
    TubModels(std::shared_ptr<eng::Shader> bodyShader, std::shared_ptr<eng::Shader> waterShader);

    // An unknown tub id is logged and gets the plastic basin.
    AquariumController* Build(eng::Scene& scene, const AquariumInventoryItem& item) const;

private:
    std::shared_ptr<eng::Shader> bodyShader_;
    std::shared_ptr<eng::Shader> waterShader_;
};

}  // namespace dye
