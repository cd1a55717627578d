#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/content/outfit_outline.h"

namespace eng {
class Mesh;
}  // namespace eng

namespace dye {

// Wraps an outfit's flat cloth round a customer's body, keeping every point's texture coordinate:
// the body of the shirt round her torso (the flat shirt's front on her front, its mirror on her
// back), each sleeve round its arm. So the dye lands on her where it lay on the flat shirt. A sleeve
// that reaches past the elbow on the flat shirt reaches her wrist (her arms are longer for her size
// than a shirt's), and every sleeve rises over the round of her shoulder.
class GarmentWrap {
public:
    // The body it is fitted to. The torso is a surface of revolution (flattened in z by depth) in
    // its own bone's frame; arms hang from their shoulder joints along -y with the elbow below.
    struct Body {
        std::vector<glm::vec2> torsoProfile;  // (radius, height), from the bottom up to the neck
        float depth = 1.0f;
        float armpitHeight = 0.0f;
        float armRadius = 0.05f;
        float upperArmLength = 0.2f;
        float forearmLength = 0.19f;
        // How far the cloth stands off the skin.
        float clearance = 0.01f;
        // World units per texture unit of the flat shirt.
        float scale = 0.6f;
    };

    // Side 0 is her right arm (towards -x), side 1 her left. A piece the outfit does not have
    // (a tank top's sleeves, a short sleeve's forearm) is null.
    struct Pieces {
        std::shared_ptr<eng::Mesh> torso;
        std::array<std::shared_ptr<eng::Mesh>, 2> upperSleeve;
        std::array<std::shared_ptr<eng::Mesh>, 2> lowerSleeve;
    };

    static constexpr int kCells = 96;

    GarmentWrap() = delete;

    static Pieces Build(const OutfitOutline& outline, const Body& body);
};

}  // namespace dye
