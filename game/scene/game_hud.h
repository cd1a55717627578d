#pragma once

#include <memory>

#include <glm/vec4.hpp>
#include <string>

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace dye {

class LevelPhaseProgress;
class MoneyHolder;
class ProgressBar;
class UiTheme;

// The screens over the workshop: the strip of crafting steps at the top, and the screen a
// phase shows while it is current.
class GameHud {
public:
    static constexpr int kHudSortOrder = 10;
    static constexpr int kPhaseScreenSortOrder = 5;
    // From the top of the reference screen: a phase's bar sits under the strip.
    static constexpr float kPhaseBarTop = 280.0f;

    static LevelPhaseProgress* BuildPhaseStrip(eng::Scene& scene, eng::Object* parent,
                                               std::shared_ptr<const UiTheme> theme);
    // A crafting phase's own progress bar, on its screen under the strip.
    static ProgressBar* BuildPhaseBar(eng::Scene& scene, eng::Object* screen, std::shared_ptr<const UiTheme> theme,
                                      const std::string& name, glm::vec4 color);
    // The player's money in the top corner, on a canvas of its own ("MoneyUI") over the phase
    // screens. Hidden until a screen that pays or spends shows it.
    static MoneyHolder* BuildMoneyDisplay(eng::Scene& scene, eng::Object* parent, const UiTheme& theme);
};

}  // namespace dye
