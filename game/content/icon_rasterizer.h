#pragma once

#include <limits>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/image.h"

namespace eng {
class Mesh;
}  // namespace eng

namespace dye {

// Draws a model's own meshes on the CPU into a small picture on a transparent ground, so an item's
// icon is painted from its model on any thread and without a GPU: an orthographic view fitted to
// the parts, the scene's soft light from the upper left and front, opaque parts depth-tested, the
// see-through ones blended over them from far to near.
class IconRasterizer {
public:
    struct Part {
        const eng::Mesh* mesh = nullptr;
        glm::mat4 toWorld{1.0f};
        // Multiplies the mesh's vertex colours; an alpha below 1 draws the part see-through.
        glm::vec4 colour{1.0f};
        // World height above which the part is not drawn (the surface of a liquid).
        float clipAbove = std::numeric_limits<float>::max();
    };

    // The view looks `pitch` degrees down onto the model, turned `yaw` degrees round y.
    IconRasterizer(float pitch, float yaw);

    // The mesh must outlive Paint.
    void Add(const Part& part) { parts_.push_back(part); }

    // `size` pixels square; the parts fill it but for `margin` (a share of the side) all round.
    eng::Image Paint(int size, float margin) const;

private:
    glm::mat4 view_;
    std::vector<Part> parts_;
};

}  // namespace dye
