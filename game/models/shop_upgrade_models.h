#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/gfx/image.h"

namespace eng {
class Object;
class Scene;
class Shader;
}  // namespace eng

namespace dye {

class ShopItem;

// The workshop upgrades the shop sells, made in code, one model per level: wall shelves that fill
// with dye jars ("shop_shelves_1".."5"), potted plants that grow into a corner garden
// ("shop_plants_*"), hanging lamps that end in a string of coloured bulbs ("shop_lamps_*") and wall
// art that ends with the workshop's sign ("shop_decor_*"). Every model is laid out in the shop
// corner's own space: x across the back wall, y up from the floor, -z out of the wall into the room.
// A level's model is the whole category at that level, so a newer level replaces the one before.
class ShopUpgradeModels {
public:
    struct Model {
        eng::Object* root = nullptr;
        // The middle of what the model adds, in corner space: where the reveal looks.
        glm::vec3 focus{0.0f};
    };

    // Without a shader the models draw nothing.
    explicit ShopUpgradeModels(std::shared_ptr<eng::Shader> shader) : shader_(std::move(shader)) {}

    // Null root for an id that is no level of these categories.
    Model Build(eng::Scene& scene, const ShopItem& level, eng::Object* corner) const;

    // The level's icon, `pixels` square, drawn on the CPU from its own model as the catalogue's items
    // are; for ItemIcons. A level without a model gets a blank picture.
    eng::Image PaintIcon(const ShopItem& level, int pixels) const;

    // "shop_shelves_3" -> ("shelves", 3); level 0 for anything else.
    static std::pair<std::string, int> CategoryAndLevel(const std::string& id);

private:
    std::shared_ptr<eng::Shader> shader_;
};

}  // namespace dye
