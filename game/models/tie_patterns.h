#pragma once

#include <filesystem>
#include <vector>

#include "engine/gfx/image.h"

namespace dye {

struct TShirtTemplate;

// The tie's pattern as the dyer's sample squeeze leaves it: the model is folded, a fixed set of dye
// drops for its tie falls through the baked collider (each drop splats at every layer it crosses,
// as the paint tool's ray walk does), and the dyed texture is returned, white where no dye fell,
// `size` pixels square, top row first. Builds its own scene: safe on any thread.
eng::Image DyeTiePattern(const TShirtTemplate& model, int size);

// The development view of the ties: that pattern on the shirt shown unfolded, inside the outfit's
// outline on a pale ground, `size` pixels square, top row first.
eng::Image PaintTiePattern(const TShirtTemplate& model, int size);

// One PNG per outfit and tie, "<outfit>_<tie>.png", `size` pixels square, into `directory` (made
// if missing). Returns the files written. Throws std::runtime_error naming the directory or file
// that could not be written.
std::vector<std::filesystem::path> WriteTiePatterns(const std::filesystem::path& directory, int size = 512);

}  // namespace dye
