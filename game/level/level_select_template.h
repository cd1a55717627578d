#pragma once

#include <memory>

#include "engine/core/scene.h"

namespace dye {

class LevelSelect;
class UiTheme;

// The development level menu: a dimmed screen with a panel holding a scrolling column of level
// buttons and a close button. The scene sets the level controller.
class LevelSelectTemplate {
public:
    // Above the phase screens, the HUD and the hints, below the game's dialogs.
    static constexpr int kSortOrder = 90;

    LevelSelectTemplate() = delete;

    static eng::Template<LevelSelect> Make(std::shared_ptr<const UiTheme> theme, int sortOrder = kSortOrder);
};

}  // namespace dye
