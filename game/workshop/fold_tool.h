#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "game/services/sound_play.h"
#include "game/workshop/base_tool.h"

namespace dye {

class ICraftingHost;

// Folds the current shirt by rubbing: every bit of finger path adds to the fold, whatever its
// direction, so small circles fold as well as long strokes. The path adds up over several
// presses until Reset.
class FoldTool : public BaseTool {
public:
    static constexpr float kHapticIntervalMilliseconds = 200.0f;

    eng::Ref<dye::ICraftingHost> LevelController;
    // Finger path, in screen heights, that folds the shirt completely.
    float FoldDistance = 0.0f;
    // Plays while the finger is down; a looping sound suits it.
    eng::Ref<dye::SoundPlay> FoldingSound;

    void Reset() override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StopFeedback();

    bool IsDragging = false;
    // In screen heights: pixels divided by the screen height.
    glm::vec2 PreviousMousePosition{0.0f};
    float DistanceDragged = 0.0f;
};

}  // namespace dye
