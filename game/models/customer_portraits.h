#pragma once

#include <filesystem>
#include <vector>

namespace eng {
class Renderer;
}  // namespace eng

namespace dye {

// The development view of the customers: every customer standing, waving, mid-walk and taking her
// selfie, and wearing each outfit dyed with a sample pattern, one PNG each
// ("<customer>_<pose>.png", "<customer>_wearing_<outfit>.png"), plus the whole line-up side by side
// ("lineup.png"). Needs a live GL context; draws with `renderer` and the shaders in `shaderDir`.
class CustomerPortraits {
public:
    CustomerPortraits() = delete;

    // Returns the files written. Throws std::runtime_error naming what could not be drawn or written.
    static std::vector<std::filesystem::path> Write(eng::Renderer& renderer, const std::filesystem::path& shaderDir,
                                                    const std::filesystem::path& directory);
};

}  // namespace dye
