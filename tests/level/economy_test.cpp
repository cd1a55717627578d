/*
 * Checks the economy arithmetic on hand-built settings, then the JSON loader that fills the same
 * settings, and finally the content files in the source tree. The arithmetic tests work from a
 * handful of small values, so expected numbers can be derived from the inputs. The loader tests
 * share a fixture with a one-item catalogue, because box rewards are written as item ids that have
 * to resolve against a catalogue. Loader failures are compared as text, so a changed message needs
 * a matching change in the table here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/level_content_error.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/level/economy_settings.h"
#include "game/level/economy_settings_loader.h"
#include "game/level/level.h"
#include "tests/support/source_dir.h"

namespace {

using dye::EconomySettings;
using dye::Level;

// A level pays 100 plus 10 per index, so level 7 gives 100 + 7 * 10 = 170. The formula test's
// expected numbers are worked out from these values, so the two must change together.
EconomySettings Settings() {
    EconomySettings settings;
    settings.BaseLevelReward = 100;
    settings.StepLevelReward = 10;
    settings.DayEndMultiplier = 1.5f;
    settings.BaseVipReward = 50;
    settings.BaseStepVipReward = 10;
    settings.StepVipReward = 5;
    return settings;
}

TEST(EconomySettingsTest, LevelDayAndVipRewardsFollowTheirFormulas) {
    const EconomySettings settings = Settings();
    EXPECT_EQ(settings.GetLevelReward(0), 100);
    EXPECT_EQ(settings.GetLevelReward(7), 170);
    // 140 + 150 + 160 = 450, times 1.5.
    EXPECT_EQ(settings.GetDayReward({4, 5, 6}), 675);
    // An empty day sums to 0 and the multiplier leaves it there; the base reward is not paid on
    // its own.
    EXPECT_EQ(settings.GetDayReward({}), 0);
    EXPECT_EQ(settings.GetVipReward(0), 50);
    // Index 0 pays the base alone, and 80 equals 50 + 2 * (10 + 5).
    EXPECT_EQ(settings.GetVipReward(2), 80);
}

// The products 2.5 and 4.5 go down to 2 and 4, while 3.5 and 5.5 go up to 4 and 6. Rounding halves
// up would give 3 for 2.5, and truncating would give 3 for 3.5, so the table tells these methods
// apart. The products 1.2 and 1.8 cover ordinary rounding to the nearest.
TEST(EconomySettingsTest, TheDayBonusRoundsAHalfToTheEvenNeighbour) {
    struct Case {
        int base;
        float multiplier;
        int expected;
    };
    // One level 0 paying `base`: S = base.
    const Case cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {9, 0.5f, 4}, {11, 0.5f, 6}, {3, 0.4f, 1}, {3, 0.6f, 2}};
    for (const Case& c : cases) {
        EconomySettings settings;
        // The step reward can stay unset because level index 0 multiplies it by zero.
        settings.BaseLevelReward = c.base;
        settings.DayEndMultiplier = c.multiplier;
        EXPECT_EQ(settings.GetDayReward({0}), c.expected) << c.base << " x " << c.multiplier;
    }
}

TEST(EconomySettingsTest, TheBoxOfALevelCountsTheToolBoxLevelsUpToIt) {
    std::vector<std::unique_ptr<Level>> owned;
    std::vector<const Level*> levels;
    for (int i = 0; i < 8; ++i) {
        owned.push_back(std::make_unique<Level>());
        // Boxes follow levels 2 and 5, so the inclusive count is 0 for levels 0 and 1, 1 for
        // levels 2 to 4, and 2 from level 5 on. The reward sits at the count minus one, and a
        // count of 0 gives null.
        owned.back()->ToolBoxAfterLevel = i == 2 || i == 5;
        levels.push_back(owned.back().get());
    }
    dye::ItemCatalogue catalogue;
    const auto& first = catalogue.AddBottle("bottle_a", "icon_a");
    const auto& second = catalogue.AddBand("band_b", "icon_b");
    EconomySettings settings = Settings();
    settings.BoxRewards = {&first, &second};

    struct Case {
        int level;
        const dye::IDisplayableInventoryItem* expected;
    };
    // Past the end counts every level, as the last one does.
    const Case cases[] = {{0, nullptr}, {1, nullptr}, {2, &first},  {4, &first},
                          {5, &second}, {7, &second}, {100, &second}};
    for (const Case& c : cases) EXPECT_EQ(settings.GetNextBoxReward(levels, c.level), c.expected) << c.level;

    // Two boxes now share one reward. Level 5 counts two boxes and so asks for index 1, which is
    // past the end and yields null instead of repeating the last reward.
    settings.BoxRewards = {&first};
    EXPECT_EQ(settings.GetNextBoxReward(levels, 4), &first);
    EXPECT_EQ(settings.GetNextBoxReward(levels, 5), nullptr);
    EXPECT_EQ(settings.GetBoxRewardForIndex(0), &first);
    EXPECT_EQ(settings.GetBoxRewardForIndex(1), nullptr);
    EXPECT_EQ(settings.GetBoxRewardForIndex(-1), nullptr);
}

class EconomySettingsLoaderTest : public ::testing::Test {
protected:
    EconomySettingsLoaderTest() { catalogue.AddBottle("bottle_tall", "icon_bottle_tall"); }

    // Returns an empty string when parsing succeeds. Only LevelContentError is caught, so an
    // exception of another type fails the test.
    std::string ErrorOf(const std::string& text) const {
        try {
            dye::EconomySettingsLoader(catalogue).Parse(text, "economy.json");
        } catch (const dye::LevelContentError& error) {
            return error.what();
        }
        return {};
    }

    dye::ItemCatalogue catalogue;
};

const char* const kValid =
    R"({"base_level_reward": 40, "step_level_reward": 5, "day_end_multiplier": 0.5, "base_vip_reward": 150,
        "base_step_vip_reward": 25, "step_vip_reward": 15, "box_rewards": ["bottle_tall"]})";

TEST_F(EconomySettingsLoaderTest, ReadsEveryFieldAndResolvesTheBoxes) {
    const EconomySettings settings = dye::EconomySettingsLoader(catalogue).Parse(kValid, "economy.json");
    EXPECT_EQ(settings.BaseLevelReward, 40);
    EXPECT_EQ(settings.StepLevelReward, 5);
    EXPECT_FLOAT_EQ(settings.DayEndMultiplier, 0.5f);
    EXPECT_EQ(settings.GetVipReward(1), 190);
    ASSERT_EQ(settings.BoxRewards.size(), 1u);
    EXPECT_EQ(settings.BoxRewards[0]->GetUniqueId(), "bottle_tall");
}

TEST_F(EconomySettingsLoaderTest, RejectsBadEntriesNamingFileEntryAndFault) {
    const std::string valid = kValid;
    // Changes the first occurrence only, and the text must occur in kValid: a failed find would
    // make std::string::replace throw.
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = valid;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // The quotes around step_vip_reward stop it matching inside base_step_vip_reward. That rename
    // also leaves a required field missing, yet the unknown name is the fault expected. 9999999999
    // does not fit a 32-bit int and must be refused, not wrapped.
    const Case cases[] = {
        {"{", "economy.json: not valid JSON"},
        {"[]", "economy.json: expected an object"},
        {replace("\"base_level_reward\": 40, ", ""), "economy.json: missing field 'base_level_reward'"},
        {replace("40", "-1"), "economy.json: base_level_reward: expected 0 or more"},
        {replace("40", "4.5"), "economy.json: base_level_reward: expected a whole number"},
        {replace("40", "9999999999"), "economy.json: base_level_reward: expected 0 or more"},
        {replace("0.5", "\"half\""), "economy.json: day_end_multiplier: expected a number"},
        {replace("0.5", "-0.5"), "economy.json: day_end_multiplier: expected a finite number"},
        {replace("\"bottle_tall\"", "\"bottle_gold\""), "economy.json: box_rewards[0]: unknown item 'bottle_gold'"},
        {replace("\"bottle_tall\"", "7"), "economy.json: box_rewards[0]: expected an item id"},
        {replace("\"step_vip_reward\"", "\"step_vip_rewards\""), "economy.json: unknown field 'step_vip_rewards'"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // A prefix match, so a message may carry further detail. An empty error, meaning the text
        // was accepted, fails here too.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error << "\nfor: " << c.text;
    }
}

TEST(ShippedEconomyTest, LoadsAgainstTheShippedCatalogue) {
    const std::filesystem::path content = dye::testing::SourceDir() / "assets" / "content";
    // The catalogue has to be loaded first, since the economy's box rewards are looked up in it.
    const dye::ItemCatalogue catalogue = dye::ItemCatalogueLoader::LoadFile(content / "items.json");
    const EconomySettings settings = dye::EconomySettingsLoader(catalogue).LoadFile(content / "economy.json");
    EXPECT_GT(settings.GetLevelReward(0), 0);
    EXPECT_FALSE(settings.BoxRewards.empty());
}

}  // namespace
