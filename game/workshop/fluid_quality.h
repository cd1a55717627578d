#pragma once

#include <optional>
#include <string_view>

namespace dye {

class FluidSimulation;

// The device tier the dye simulation runs at: the dye's size, and the flow's on a grid of half
// that. High has the simulation's own dye size; low halves it for weak GPUs and software
// renderers. Each tier's pressure passes reach as far across the cloth as the simulation's
// default solve on a flow of the dye's own size (a quarter of the passes per halving of the
// grid), so the dye spreads the same.
class FluidQuality {
public:
    enum class Tier { Low, High };

    static constexpr int kLowTextureSize = 256;
    static constexpr int kLowFlowTextureSize = 128;
    static constexpr int kLowPoisonIterations = 5;
    static constexpr int kHighFlowTextureSize = 256;
    static constexpr int kHighPoisonIterations = 12;

    // "low" or "high" (what --quality takes); nothing for any other text.
    static std::optional<Tier> Parse(std::string_view name);
    static std::string_view ToString(Tier tier);

    // Low for renderers that draw on the CPU (llvmpipe, softpipe, SwiftShader), high otherwise.
    static Tier ForRenderer(std::string_view rendererName);
    // The forced tier when one is given, else the renderer's.
    static Tier Choose(std::optional<Tier> forced, std::string_view rendererName);

    // Sets TextureSize, FlowTextureSize and PoisonIterations; call before the simulation is created, which
    // is when it reads its TextureSize.
    static void Apply(Tier tier, FluidSimulation& simulation);
};

}  // namespace dye
