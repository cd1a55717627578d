#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/scene.h"

namespace eng {
class AnimatorController;
}  // namespace eng

namespace dye {

class Level;
class LevelControls;
class Tutorial;
class UiTheme;

// The object trees of the level controls and the hints, each with
// its own root canvas, in the look of a UiTheme.
class LevelUiTemplates {
public:
    // Above the phase screens and the HUD, below the game's dialogs.
    static constexpr int kLevelControlsSortOrder = 20;
    static constexpr int kTutorialSortOrder = 30;

    static constexpr float kControlsButtonDiameter = 210.0f;
    // Where the buttons stand when shown: anchored x from the centre line, height of their
    // centres above the foot of the play area (the safe area above the banner).
    static constexpr float kResetButtonX = -370.0f;
    static constexpr float kConfirmButtonX = 370.0f;
    static constexpr float kControlsBottom = 130.0f;
    // Hidden buttons wait beyond the side of the widest screen the canvas meets: 1440 units on a
    // 3:4 tablet, 1920 on a square one.
    static constexpr float kControlsHideDistance = 1100.0f;

    static constexpr float kHandHeight = 300.0f;
    static constexpr float kTapRingDiameter = 180.0f;
    // Fingertip paths, anchored at the screen's centre. Taps and swipes count anywhere, so their
    // hints stand to the lower right, clear of the bundle in the middle.
    static constexpr glm::vec2 kFoldFrom{60.0f, -460.0f};
    static constexpr glm::vec2 kFoldTo{60.0f, 120.0f};
    static constexpr glm::vec2 kTapAt{310.0f, -330.0f};
    static constexpr float kSwipeX = 310.0f;
    static constexpr float kSwipeTop = 330.0f;
    static constexpr float kSwipeBottom = -330.0f;

    LevelUiTemplates() = delete;

    // A round reset button in the lower left and a round confirm button in the lower right,
    // both hidden beside the screen once created.
    static eng::Template<LevelControls> MakeLevelControls(std::shared_ptr<const UiTheme> theme,
                                                          int sortOrder = kLevelControlsSortOrder);
    // The four hand hints, all hidden, under one group that never catches a touch. The scene
    // sets the preference store.
    static eng::Template<Tutorial> MakeTutorial(int sortOrder = kTutorialSortOrder);

    // Looping "Play" states of the hints; the animated object has "Hand" (and, for the tap,
    // "Ring") images below it.
    static std::shared_ptr<const eng::AnimatorController> FoldHintAnimation();
    static std::shared_ptr<const eng::AnimatorController> TapHintAnimation();
    static std::shared_ptr<const eng::AnimatorController> SwipeHintAnimation(bool down);
};

}  // namespace dye
