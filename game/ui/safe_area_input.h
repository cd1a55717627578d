#pragma once

#include <functional>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/rect.h"
#include "game/services/scene_singleton.h"

namespace dye {

// Pointer presses and releases that count only inside the device's safe area, so taps on
// notches and rounded corners do nothing.
class SafeAreaInput : public SceneSingleton<SafeAreaInput> {
public:
    // Answers whether a pointer is over a UI element; the UI toolkit plugs its event
    // system in here.
    using PointerOverUiTest = std::function<bool(int pointerId)>;

    // Screen pixels from the lower-left corner, taken from the platform when created.
    eng::Rect SafeArea;
    int FingerId = 0;

    // notOverUI: also require that the pointer is not over a UI element.
    bool MouseDown(bool notOverUI) const;
    bool MouseUp(bool notOverUI) const;
    // Pointer position in screen pixels, z = 0.
    glm::vec3 MousePosition() const;

    // Empty restores the default: never over UI.
    void SetPointerOverUiTest(PointerOverUiTest test) { pointerOverUi_ = std::move(test); }

protected:
    void Awake() override;

private:
    bool Counts(bool happened, bool notOverUI) const;

    PointerOverUiTest pointerOverUi_;
};

}  // namespace dye
