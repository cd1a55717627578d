#pragma once

namespace dye {
class ShirtWardrobe;
}  // namespace dye

namespace dye::testing {

// The game's shirt models without shaders: they simulate and draw nothing.
const ShirtWardrobe& SimulatedWardrobe();

}  // namespace dye::testing
