#pragma once

#include <memory>

namespace eng {
class Object;
class Scene;
class Shader;
}  // namespace eng

namespace dye {

class WorkMat;

// The room the game is played in: the workshop table the crafting happens on, seen from
// above, and the wall and counter behind it that the customers stand in front of.
// The table has a square opening under the shirt that the wash tubs drop into; the work mat lies
// over it as its lid and slides off it for the wash.
class WorkshopSet {
public:
    // Where the mat lies while the opening is in use: pushed back towards the wall, clear of every
    // tub's deck.
    static constexpr float kMatAwayZ = 4.0f;

    struct Parts {
        eng::Object* set = nullptr;
        // Its LevelController and WashPhase are for the game to set.
        WorkMat* workMat = nullptr;
    };

    // Every prop is drawn with the lit standard shader.
    static Parts Build(eng::Scene& scene, eng::Object* parent, std::shared_ptr<eng::Shader> standardShader);
};

}  // namespace dye
