#pragma once

#include <glm/vec2.hpp>

namespace eng {

// Drawing that follows the cameras each frame: particles, then the screen-space canvases.
// The renderer calls Render with the screen framebuffer bound, the viewport covering it
// and the depth the last screen camera left; a pass binds its own materials.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;
    virtual void Render(glm::ivec2 targetSize) = 0;
};

}  // namespace eng
