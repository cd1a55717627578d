#pragma once

#include <filesystem>

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace dye {

// The room the game is played in: the workshop table the crafting happens on, seen from
// above, and the wall and counter behind it that the customers stand in front of.
class WorkshopSet {
public:
    static eng::Object* Build(eng::Scene& scene, eng::Object* parent, const std::filesystem::path& shaderDir);
};

}  // namespace dye
