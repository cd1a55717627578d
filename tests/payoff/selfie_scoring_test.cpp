/*
 * Checks SelfieTool's scoring as a chain: ColorsScore gives the share of required colours that
 * were used, StarsFor turns the share into stars, and MoneyFor turns stars and the reward into
 * pay. All three are called as static functions, without a scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec4.hpp>

#include "game/phases/selfie_tool.h"

namespace {

using dye::SelfieTool;

const glm::vec4 kRed{0.91f, 0.22f, 0.24f, 1.0f};
const glm::vec4 kBlue{0.2f, 0.45f, 0.9f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.85f, 0.2f, 1.0f};
const glm::vec4 kGreen{0.3f, 0.8f, 0.4f, 1.0f};

TEST(SelfieScoringTest, ColoursStarsAndPayFollowTheRequest) {
    struct Case {
        const char* name;
        std::vector<glm::vec4> required;
        std::vector<glm::vec4> used;
        int reward;
        float colors;
        int stars;
        // Pay depends on the stars, not on the share: with no colour matched the share is 0, yet
        // two stars still earn 30 of 45.
        int money;
    } const cases[] = {
        {"nothing asked for", {}, {}, 100, 1.0f, 3, 100},
        {"every colour used", {kRed, kBlue}, {kBlue, kRed}, 90, 1.0f, 3, 90},
        {"two of three", {kRed, kBlue, kYellow}, {kRed, kBlue}, 100, 2.0f / 3.0f, 2, 67},
        {"extra colours count for nothing", {kRed, kBlue}, {kRed, kGreen, kYellow}, 60, 0.5f, 2, 40},
        {"none of them", {kRed}, {kGreen}, 45, 0.0f, 2, 30},
        {"a duplicate counts each time", {kRed, kRed, kBlue}, {kBlue}, 45, 1.0f / 3.0f, 2, 30},
        // Colours are compared exactly: a colour a hair off is another colour.
        {"nearly the colour", {kRed}, {kRed + glm::vec4(0.0f, 1e-6f, 0.0f, 0.0f)}, 45, 0.0f, 2, 30},
        // 2/3 of 75 is 50 exactly; 2/3 of 76 is 50.67 and rounds up.
        {"two thirds of 76", {kRed, kBlue}, {kRed}, 76, 0.5f, 2, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float colors = SelfieTool::ColorsScore(c.required, c.used);
        EXPECT_FLOAT_EQ(colors, c.colors);
        // Takes the computed share rather than the table's, so a rounding slip just below 1 would
        // show up here as a lost star.
        const int stars = SelfieTool::StarsFor(colors);
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(SelfieTool::MoneyFor(stars, c.reward), c.money);
    }
}

TEST(SelfieScoringTest, OnlyEveryColourEarnsTheThirdStar) {
    EXPECT_EQ(SelfieTool::StarsFor(1.0f), 3);
    // The third star has no tolerance at this scale: 0.9999 is still two.
    EXPECT_EQ(SelfieTool::StarsFor(0.9999f), 2);
    EXPECT_EQ(SelfieTool::StarsFor(0.0f), 2) << "there is no result below two stars";
}

}  // namespace
