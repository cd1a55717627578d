#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/play/game_process.h"
#include "tests/support/headless_gpu.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Level 7: the spiral fold, asked for in purple and teal.
constexpr int kLevel = 7;

glm::vec3 HexColor(const std::string& hex) {
    const auto channel = [&](int i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(1), channel(2)};
}

// The colours the level asks for, as the content files give them.
std::vector<glm::vec3> RequestedColors() {
    const std::filesystem::path content = std::filesystem::path(DYE_ASSETS_DIR) / "content";
    const nlohmann::json levels = nlohmann::json::parse(std::ifstream(content / "levels.json"));
    const nlohmann::json items = nlohmann::json::parse(std::ifstream(content / "items.json"));
    std::vector<std::string> dyes;
    int index = 0;
    for (const auto& [id, level] : levels["levels"].items()) {
        if (index++ == kLevel) dyes = level["required_colors"].get<std::vector<std::string>>();
    }
    std::vector<glm::vec3> colors;
    for (const std::string& dye : dyes) {
        for (const auto& paint : items["paints"]) {
            if (paint["dye"] == dye) colors.push_back(HexColor(paint["color"]));
        }
    }
    return colors;
}

// How far a texel is from the white cloth, 0 to 1.
float Tint(glm::vec3 texel) { return 1.0f - std::min({texel.r, texel.g, texel.b}); }

// A texel dyed by a mix of the colours lies near the segment between two of them, or near one,
// once the white it was mixed with is taken out: its chroma direction matches.
bool MatchesRequest(glm::vec3 texel, const std::vector<glm::vec3>& colors) {
    const glm::vec3 tint = glm::vec3(1.0f) - texel;
    for (std::size_t a = 0; a < colors.size(); ++a) {
        for (std::size_t b = a; b < colors.size(); ++b) {
            for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
                const glm::vec3 mix = glm::vec3(1.0f) - (colors[a] * (1.0f - t) + colors[b] * t);
                const float cosine = glm::dot(tint, mix) / (glm::length(tint) * glm::length(mix) + 1e-6f);
                if (cosine > 0.97f) return true;
            }
        }
    }
    return false;
}

// The whole game on the GPU, played by the bot through the pointer from the flat shirt to the
// reveal.
TEST(CraftedPatternPlayTest, TheUnfoldedShirtShowsTheTiesPatternInTheRequestedColours) {
    HeadlessGpu gpu(std::filesystem::path(DYE_ASSETS_DIR) / "shaders");
    const TempDir data;
    eng::Scene scene{11};
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
    options.graphics = std::make_shared<eng::Graphics>(options.assetsDir / "shaders");
    options.quality = dye::FluidQuality::Tier::Low;
    options.startLevel = kLevel;
    dye::GameScene game(scene, options);
    // A seed that uses every requested dye.
    dye::AutoplayBot bot(scene, game.Controller(), 4);

    auto phaseName = [&] {
        const dye::LevelPhase* phase = game.Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : std::string();
    };
    double time = 0.0;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 60 * 60 && phaseName() != "SelfiePhase"; ++frame) {
        time += kFrame;
        bot.Feed(time, scene.GetInput());
        scene.RunFrame(kFrame);
        if (seen.empty() || seen.back() != phaseName()) seen.push_back(phaseName());
    }
    ASSERT_EQ(phaseName(), "SelfiePhase") << "the bot did not reach the selfie";
    EXPECT_EQ(seen, (std::vector<std::string>{"CustomerPhase", "FoldPhase", "TieRubberBandsPhase", "PaintPhase",
                                              "WashPhase", "UnfoldPhase", "SelfiePhase"}));

    const dye::FluidPaintTool& tool = *game.Controller().FluidPaintTool;
    const eng::Image dyed = tool.GetPaintedTexture();
    ASSERT_TRUE(dyed.IsValid());

    const std::vector<glm::vec3> requested = RequestedColors();
    ASSERT_EQ(requested.size(), 2u);
    // A 4 x 4 grid over the cloth's texture: the fold stacks far-apart places of the flat shirt
    // under the nozzle, so a few strokes over the bundle reach most of the grid. Strokes over a
    // flat shirt would dye one band of it, a blank texture none of it.
    constexpr int kCells = 4;
    std::array<int, kCells * kCells> dyedPerCell{};
    std::array<int, kCells * kCells> texelsPerCell{};
    int dyedTexels = 0;
    int matching = 0;
    for (int y = 0; y < dyed.height; ++y) {
        for (int x = 0; x < dyed.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(dyed.width) + x) * 4U;
            const glm::vec3 texel = glm::vec3(dyed.pixels[i], dyed.pixels[i + 1], dyed.pixels[i + 2]) / 255.0f;
            const int cell = (y * kCells / dyed.height) * kCells + x * kCells / dyed.width;
            ++texelsPerCell[cell];
            if (Tint(texel) < 0.2f) continue;
            ++dyedTexels;
            ++dyedPerCell[cell];
            matching += MatchesRequest(texel, requested);
        }
    }
    int reachedCells = 0;
    for (int cell = 0; cell < kCells * kCells; ++cell) reachedCells += dyedPerCell[cell] * 50 > texelsPerCell[cell];
    const double dyedShare = static_cast<double>(dyedTexels) / (dyed.width * dyed.height);
    EXPECT_GE(reachedCells, 9) << "dye in " << reachedCells << " of 16 cells";
    EXPECT_GT(dyedShare, 0.1);
    EXPECT_LT(dyedShare, 0.9) << "tie-dye leaves white where the bands and folds kept the dye out";
    EXPECT_GT(matching, dyedTexels * 9 / 10) << matching << " of " << dyedTexels << " dyed texels match the request";

    const dye::TShirtController& shirt = *game.Controller().TShirtController;
    EXPECT_EQ(shirt.UsedColors.size(), requested.size());
}

}  // namespace
