#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "game/workshop/base_tool.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class ICraftingHost;

// The vertical drag of the wash: moving the finger down pushes the shirt holder from its
// starting height towards EndY, moving it up lifts it back. It notes reaching the bottom and,
// after that, coming back up to TopEndY; only Reset clears those.
class MoveTool : public BaseTool {
public:
    eng::Ref<eng::Object> TShirtHolder;
    // Gives the holder's starting position.
    eng::Ref<dye::ICraftingHost> LevelController;
    // World height of the holder at the bottom of the dip.
    float EndY = 0.0f;
    // World height that counts as having come back up.
    float TopEndY = 0.0f;
    // Vertical finger travel, in screen heights, from start to bottom.
    float MoveDistance = 0.0f;

    bool HasReachedEnd() const { return hasReachedEnd_; }
    bool HasReachedStartingBack() const { return hasReachedStartingBack_; }

    void Reset() override;

protected:
    void Update() override;

private:
    bool IsDragging = false;
    // In screen heights.
    glm::vec2 PreviousMousePosition{0.0f};
    // 0 at the start, 1 at the bottom.
    float CurrentPosition01 = 0.0f;
    bool hasReachedEnd_ = false;
    bool hasReachedStartingBack_ = false;
};

}  // namespace dye
