#pragma once

#include <memory>
#include <string>

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace dye {

class LevelPhaseProgress;
class UiTheme;

// The screens over the workshop: the strip of crafting steps at the top, and the screen a
// phase shows while it is current.
class GameHud {
public:
    static constexpr int kHudSortOrder = 10;
    static constexpr int kPhaseScreenSortOrder = 5;

    static LevelPhaseProgress* BuildPhaseStrip(eng::Scene& scene, eng::Object* parent,
                                               std::shared_ptr<const UiTheme> theme);
    // The title of a phase that is not built yet, and the hint that a tap moves on.
    static void BuildPlaceholderScreen(eng::Scene& scene, eng::Object* phase, const UiTheme& theme,
                                       const std::string& title);
};

}  // namespace dye
