#pragma once

#include <optional>
#include <string_view>

namespace dye {

class FluidSimulation;

// The device tier the dye simulation runs at. High is the simulation's own defaults; low
// halves the texture and shortens the pressure solve for weak GPUs and software renderers.
class FluidQuality {
public:
    enum class Tier { Low, High };

    static constexpr int kLowTextureSize = 256;
    static constexpr int kLowPoisonIterations = 20;

    // "low" or "high" (what --quality takes); nothing for any other text.
    static std::optional<Tier> Parse(std::string_view name);
    static std::string_view ToString(Tier tier);

    // Low for renderers that draw on the CPU (llvmpipe, softpipe, SwiftShader), high otherwise.
    static Tier ForRenderer(std::string_view rendererName);
    // The forced tier when one is given, else the renderer's.
    static Tier Choose(std::optional<Tier> forced, std::string_view rendererName);

    // Sets TextureSize and PoisonIterations; call before the simulation is created, which
    // is when it reads its TextureSize.
    static void Apply(Tier tier, FluidSimulation& simulation);
};

}  // namespace dye
