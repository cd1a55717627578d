/*
 * Picks a tier from a forced choice or the renderer's name and writes that tier's sizes and
 * pressure pass count into a FluidSimulation. The functions keep no state; Choose feeds Apply,
 * whose sizes count only if set before the simulation's Awake copies them.
 */
#include "game/workshop/fluid_quality.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "game/workshop/fluid_simulation.h"

namespace dye {
namespace {

constexpr std::array<std::string_view, 3> kSoftwareRenderers{"llvmpipe", "softpipe", "swiftshader"};

}  // namespace

std::optional<FluidQuality::Tier> FluidQuality::Parse(std::string_view name) {
    // The match is exact and case-sensitive, so "High" gives nothing.
    if (name == "low") return Tier::Low;
    if (name == "high") return Tier::High;
    return std::nullopt;
}

std::string_view FluidQuality::ToString(Tier tier) { return tier == Tier::Low ? "low" : "high"; }

FluidQuality::Tier FluidQuality::ForRenderer(std::string_view rendererName) {
    std::string lower(rendererName);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view software : kSoftwareRenderers) {
        // A substring match, because renderer names can carry more text around the driver's name.
        if (lower.find(software) != std::string::npos) return Tier::Low;
    }
    return Tier::High;
}

FluidQuality::Tier FluidQuality::Choose(std::optional<Tier> forced, std::string_view rendererName) {
    return forced ? *forced : ForRenderer(rendererName);
}

void FluidQuality::Apply(Tier tier, FluidSimulation& simulation) {
    if (tier == Tier::Low) {
        simulation.TextureSize = kLowTextureSize;
        simulation.FlowTextureSize = kLowFlowTextureSize;
        simulation.PoisonIterations = kLowPoisonIterations;
    } else {
        simulation.TextureSize = FluidSimulation::kDefaultTextureSize;
        simulation.FlowTextureSize = kHighFlowTextureSize;
        simulation.PoisonIterations = kHighPoisonIterations;
    }
}

}  // namespace dye
