#pragma once

namespace dye {

// How hard the paint tool drops dye: the size of each splat and the push it gives the fluid.
// Radii are in texture-coordinate units.
struct ToolIntensityData {
    float PaintRadius = 0.0f;
    float ImpulseStrength = 0.0f;
    float ImpulseRadius = 0.0f;

    bool operator==(const ToolIntensityData&) const = default;
};

}  // namespace dye
