#pragma once

#include <glm/vec2.hpp>

namespace eng {

enum class PlatformEventType { PointerDown, PointerMove, PointerUp, Back, Quit, Resize };

// What the window reports each frame, free of SDL types. Pointer positions are
// drawable pixels with the origin at the lower-left corner, as eng::Input reads them.
struct PlatformEvent {
    PlatformEventType type = PlatformEventType::Quit;
    glm::vec2 position{0.0f};  // pointer events
    glm::ivec2 size{0};        // Resize: the new drawable size
};

}  // namespace eng
