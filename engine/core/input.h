#pragma once

#include <glm/vec2.hpp>

#include "engine/core/rect.h"

namespace eng {

// The one pointer and the back key as the scene sees them this frame. Positions are
// screen pixels with the origin at the lower-left corner. Fed by the platform window,
// a script or a bot; read by everything else.
class Input {
public:
    // Clears this frame's edges; called by the frame loop before new events arrive.
    void BeginFrame() {
        pointerWentDown_ = false;
        pointerWentUp_ = false;
        backKeyDown_ = false;
    }

    void PointerDown(glm::vec2 position) {
        position_ = position;
        pointerHeld_ = true;
        pointerWentDown_ = true;
    }
    void PointerMove(glm::vec2 position) { position_ = position; }
    void PointerUp(glm::vec2 position) {
        position_ = position;
        pointerHeld_ = false;
        pointerWentUp_ = true;
    }
    void BackKey() { backKeyDown_ = true; }

    bool PointerWentDown() const { return pointerWentDown_; }
    bool PointerWentUp() const { return pointerWentUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    glm::vec2 PointerPosition() const { return position_; }
    bool BackKeyDown() const { return backKeyDown_; }

    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
    glm::vec2 ScreenSize() const { return screenSize_; }
    void SetSafeArea(Rect area) { safeArea_ = area; }
    Rect SafeArea() const { return safeArea_; }

    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    bool MultiTouchEnabled() const { return multiTouchEnabled_; }

private:
    glm::vec2 position_{0.0f};
    bool pointerHeld_ = false;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool backKeyDown_ = false;
    bool multiTouchEnabled_ = true;
    glm::vec2 screenSize_{540.0f, 960.0f};
    Rect safeArea_{0.0f, 0.0f, 540.0f, 960.0f};
};

}  // namespace eng
