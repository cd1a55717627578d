#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/scene.h"
#include "game/inventory/bottle_inventory_item.h"

namespace eng {
class AnimatorController;
class Material;
class Mesh;
class Shader;
}  // namespace eng

namespace dye {

class ToolController;

// The squeeze bottles the paint tool holds, made in code: lathed from profiles, each a
// see-through body that takes the dye colour with the dye sloshing inside, an untinted shoulder
// and nozzle cap, a squeeze animation on bool "IsInteracting" and a dye stream from the nozzle.
// The model's origin is the nozzle's tip, the body hanging below it along -y, so the bottle
// tilts around where the dye leaves it.
class BottleModels {
public:
    static constexpr std::array<std::string_view, 4> kBottles = {"bottle_classic", "bottle_squeezy", "bottle_tall",
                                                                 "bottle_round"};
    // Children of a model, by path from its root.
    static constexpr const char* kBodyPath = "Shape/Body";
    static constexpr const char* kLiquidPath = "Shape/Body/Liquid";
    static constexpr const char* kStreamPath = "Shape/Stream";
    // How far the body narrows while squeezed.
    static constexpr float kSqueezeScale = 0.88f;
    static constexpr float kSqueezeSeconds = 0.12f;
    // Share of the body's height, above its middle, that the dye stands at.
    static constexpr float kFillAboveMiddle = 0.12f;
    // The shoulder and nozzle cap, left untinted.
    static constexpr glm::vec4 kCapColor{0.97f, 0.95f, 0.9f, 1.0f};

    // Either shader may be null, for models that are only simulated: they then draw nothing.
    BottleModels(std::shared_ptr<eng::Shader> bodyShader, std::shared_ptr<eng::Shader> liquidShader);
    BottleModels(const BottleModels&) = delete;
    BottleModels& operator=(const BottleModels&) = delete;

    // A new model of the item's bottle; an id it does not know gets the classic shape (logged).
    ToolController* Build(eng::Scene& scene, const BottleInventoryItem& item) const;

    // The lathe profile of each bottle (radius, height) from the bottom up, and where the cap starts.
    struct Profile {
        std::vector<glm::vec2> body;
        std::vector<glm::vec2> cap;
    };
    static Profile ProfileFor(std::string_view id);

private:
    struct Look {
        std::shared_ptr<eng::Mesh> body;
        std::shared_ptr<eng::Mesh> liquid;
        std::shared_ptr<eng::Mesh> cap;
        float bodyHeight = 0.0f;
        float capTop = 0.0f;
    };

    Look looks_[kBottles.size()];
    std::shared_ptr<eng::Material> bodyMaterial_;
    std::shared_ptr<eng::Material> liquidMaterial_;
    std::shared_ptr<eng::Material> capMaterial_;
    std::shared_ptr<const eng::AnimatorController> squeeze_;
};

}  // namespace dye
