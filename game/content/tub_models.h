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
// ("tub_glass"). Each is a sink set into the work table: its rim lies on the table top at the
// model's origin and its water stands below. The root carries the AquariumController and the
// trigger volume of the water; below it hang the body, the water surface and the splash.
class TubModels {
public:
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
