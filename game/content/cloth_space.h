#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dye {

// The flat shirt lies on the table in its own texture space: texture coordinate (u, v) sits at
// x = (u - 0.5) Width, z = (v - 0.5) Height in the shirt's local frame, y = 0, with the neck
// towards +z. Table positions are (x, z) pairs in that frame.
class ClothSpace {
public:
    static constexpr float kWidth = 2.4f;
    static constexpr float kHeight = 2.4f;

    static glm::vec2 ToTable(glm::vec2 uv) { return {(uv.x - 0.5f) * kWidth, (uv.y - 0.5f) * kHeight}; }
    static glm::vec2 ToUv(glm::vec2 table) { return {table.x / kWidth + 0.5f, table.y / kHeight + 0.5f}; }
    static glm::vec3 FlatPosition(glm::vec2 uv) {
        const glm::vec2 table = ToTable(uv);
        return {table.x, 0.0f, table.y};
    }
};

}  // namespace dye
