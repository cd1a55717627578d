#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/content/accordion_fold.h"
#include "game/content/outfit_outline.h"
#include "game/content/tie_fold.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/scene/game_scene.h"
#include "game/workshop/fluid_paint_tool.h"
#include "tests/play/game_process.h"
#include "tests/support/headless_gpu.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

glm::vec3 HexColor(const std::string& hex) {
    const auto channel = [&](int i) { return static_cast<float>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
    return {channel(0), channel(1), channel(2)};
}

struct Reveal {
    std::string outfit;
    std::string tie;
    std::vector<glm::vec3> colors;
    eng::Image dye;

    // The texel at a texture coordinate, 0..1 per channel.
    glm::vec3 At(glm::vec2 uv) const {
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(dye.width)), 0, dye.width - 1);
        const int y = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(dye.height)), 0, dye.height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(dye.width) + x) * 4U;
        return glm::vec3(dye.pixels[i], dye.pixels[i + 1], dye.pixels[i + 2]) / 255.0f;
    }

    // Which of the level's colours dyed this place (its index), or -1 for cloth left white: the
    // colour whose tint on white points the same way.
    int ColorAt(glm::vec2 uv) const {
        const glm::vec3 tint = glm::vec3(1.0f) - At(uv);
        if (std::max({tint.r, tint.g, tint.b}) < 0.25f) return -1;
        int best = -1;
        float bestCosine = -1.0f;
        for (std::size_t c = 0; c < colors.size(); ++c) {
            const glm::vec3 own = glm::vec3(1.0f) - colors[c];
            const float cosine = glm::dot(tint, own) / (glm::length(tint) * glm::length(own) + 1e-6f);
            if (cosine > bestCosine) {
                bestCosine = cosine;
                best = static_cast<int>(c);
            }
        }
        return best;
    }
};

// The whole game on the GPU, played by the bot through the pointer from the flat shirt to the
// reveal of the given level; the dye texture as the opened shirt shows it.
// The two shirts the tests read, so they do not hang on the shipped series.
constexpr const char* kRevealSeries = R"({"levels": {
    "accordion": {"outfit": "tshirt", "tie": "accordion", "girl": "mia", "required_colors": ["red", "yellow"]},
    "bullseye": {"outfit": "tank_top", "tie": "bullseye", "girl": "zoe", "required_colors": ["green", "yellow", "red"]}},
  "days": [{"dont_show_day_ui": true, "levels": ["accordion", "bullseye"]}]})";

Reveal PlayToTheReveal(int levelIndex) {
    HeadlessGpu gpu(std::filesystem::path(DYE_ASSETS_DIR) / "shaders");
    const TempDir data;
    eng::Scene scene{5};
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
    options.graphics = std::make_shared<eng::Graphics>(options.assetsDir / "shaders");
    options.quality = dye::FluidQuality::Tier::Low;
    options.adFill = eng::AdFill::None;
    options.assetsDir = dye::testing::AssetsWithSeries(data, kRevealSeries);
    options.startLevel = levelIndex;
    dye::GameScene game(scene, options);
    dye::AutoplayBot bot(scene, game.Controller(), 7);

    auto phaseName = [&] {
        const dye::LevelPhase* phase = game.Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : std::string();
    };
    double time = 0.0;
    for (int frame = 0; frame < 60 * 90 && phaseName() != "SelfiePhase"; ++frame) {
        time += kFrame;
        bot.Feed(time, scene.GetInput());
        scene.RunFrame(kFrame);
    }
    Reveal reveal;
    EXPECT_EQ(phaseName(), "SelfiePhase") << "the bot did not reach the reveal";
    const dye::Level& level = *game.Controller().CurrentLevel;
    reveal.outfit = level.Model->OutfitInventoryItem;
    reveal.tie = level.Model->TieInventoryItem;
    const nlohmann::json items =
        nlohmann::json::parse(std::ifstream(std::filesystem::path(DYE_ASSETS_DIR) / "content" / "items.json"));
    for (const std::string& dye : level.RequiredColors) {
        for (const auto& paint : items["paints"]) {
            if (paint["dye"] == dye) reveal.colors.push_back(HexColor(paint["color"]));
        }
    }
    reveal.dye = game.Controller().FluidPaintTool->GetPaintedTexture();
    return reveal;
}

// Changes of colour along a line of the texture, counting only runs of at least `minimum` samples
// so that a ragged edge is not counted as several.
int ColorChanges(const Reveal& reveal, glm::vec2 from, glm::vec2 to, int samples, int minimum) {
    std::vector<int> runs;
    int current = -2;
    int length = 0;
    for (int i = 0; i <= samples; ++i) {
        const int color = reveal.ColorAt(from + (to - from) * (static_cast<float>(i) / static_cast<float>(samples)));
        if (color == current) {
            ++length;
        } else {
            if (length >= minimum && (runs.empty() || runs.back() != current)) runs.push_back(current);
            current = color;
            length = 1;
        }
    }
    if (length >= minimum && (runs.empty() || runs.back() != current)) runs.push_back(current);
    return std::max(0, static_cast<int>(runs.size()) - 1);
}

// The T-shirt's accordion, in red and yellow. The bot lays each colour in a strip along
// the folded pleats, so across the opened shirt the colours alternate pleat by pleat; a blob of
// each colour would change colour once or twice along the same line.
TEST(RevealPatternPlayTest, TheAccordionsStripesAlternateAtLeastOncePerPleat) {
    const Reveal reveal = PlayToTheReveal(0);
    ASSERT_EQ(reveal.tie, "accordion");
    ASSERT_EQ(reveal.colors.size(), 2u);
    ASSERT_TRUE(reveal.dye.IsValid());
    const dye::OutfitOutline outline = dye::OutfitOutline::ForOutfit(reveal.outfit);
    const auto fold = dye::TieFold::ForTie("accordion", outline);
    const auto& accordion = dynamic_cast<const dye::AccordionFold&>(*fold);
    const int samples = reveal.dye.width;
    const int minimum = std::max(2, samples / 128);
    std::vector<int> changes;
    for (const float v : {0.3f, 0.4f, 0.5f, 0.6f}) {
        changes.push_back(ColorChanges(reveal, {accordion.Left(), v}, {accordion.Right(), v}, samples, minimum));
    }
    std::sort(changes.begin(), changes.end());
    EXPECT_GE(changes[changes.size() / 2], dye::AccordionFold::kPleats)
        << "colour changes across the body, fewest to most: " << changes[0] << " " << changes[1] << " " << changes[2]
        << " " << changes[3];
}

// The tank top's bullseye, in green, yellow and red. The bot lays the colours one after
// another along the tube, so each colour soaks a whole ring round the centre at its own distance:
// at some radius it covers most of the way round, and the rings of the colours lie apart. A blob
// round the centre would be one disc of one colour; blobs beside each other cover only part of
// any circle.
TEST(RevealPatternPlayTest, TheBullseyesColoursEachSoakAWholeRingAtItsOwnRadius) {
    const Reveal reveal = PlayToTheReveal(1);
    ASSERT_EQ(reveal.tie, "bullseye");
    ASSERT_EQ(reveal.colors.size(), 3u);
    ASSERT_TRUE(reveal.dye.IsValid());
    const dye::OutfitOutline outline = dye::OutfitOutline::ForOutfit(reveal.outfit);
    const auto fold = dye::TieFold::ForTie("bullseye", outline);
    ASSERT_TRUE(fold->Seam().has_value());
    const glm::vec2 centre = *fold->Seam();

    constexpr int kAngles = 72;
    const float step = 1.0f / static_cast<float>(reveal.dye.width);
    std::vector<float> bestCover(reveal.colors.size(), 0.0f);
    std::vector<float> bestRadius(reveal.colors.size(), 0.0f);
    for (float radius = 2.0f * step; radius < 0.45f; radius += step) {
        std::vector<int> hits(reveal.colors.size(), 0);
        int inside = 0;
        for (int a = 0; a < kAngles; ++a) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(a) / kAngles;
            const glm::vec2 uv = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
            if (outline.Distance(uv) > -0.01f) continue;
            ++inside;
            const int color = reveal.ColorAt(uv);
            if (color >= 0) ++hits[static_cast<std::size_t>(color)];
        }
        // The tank top's narrow body leaves the outer circles on the cloth only in part.
        if (inside < kAngles / 3) continue;
        for (std::size_t c = 0; c < hits.size(); ++c) {
            const float cover = static_cast<float>(hits[c]) / static_cast<float>(inside);
            if (cover > bestCover[c]) {
                bestCover[c] = cover;
                bestRadius[c] = radius;
            }
        }
    }
    for (std::size_t c = 0; c < bestCover.size(); ++c) {
        EXPECT_GT(bestCover[c], 0.6f) << "colour " << c << " covers at most " << bestCover[c] << " of a circle, at radius "
                                      << bestRadius[c];
        for (std::size_t d = 0; d < c; ++d) {
            EXPECT_GT(std::abs(bestRadius[c] - bestRadius[d]), 0.02f)
                << "colours " << d << " and " << c << " ring the same radius " << bestRadius[c];
        }
    }
}

}  // namespace
