/*
 * Feeds JSON to LevelSeriesLoader and checks both the series it builds and the errors it raises.
 * An in-memory resolver turns outfit, tie, customer and item ids into the objects that levels
 * point to. Bad content raises a LevelContentError whose text gives the file, then the path of the
 * entry, then the fault. The last tests use LoadFile, once on a missing path and once on the
 * game's own series, whose totals are fixed here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/content/level_content_error.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level_series_loader.h"
#include "game/workshop/t_shirt_controller.h"

namespace {

using dye::InMemoryLevelContentResolver;
using dye::LevelContentError;
using dye::LevelSeries;
using dye::LevelSeriesLoader;

class LevelSeriesLoaderTest : public ::testing::Test {
protected:
    // The name passed along is just a label for messages and no file is opened, which is why
    // expected errors start with "levels.json".
    LevelSeries Parse(const std::string& text) const { return loader.Parse(text, "levels.json"); }

    // The message of the error the text raises; empty when it loads.
    std::string ErrorOf(const std::string& text) const {
        // Catches LevelContentError alone. Any other exception escapes and fails the test, so a
        // raw JSON parser error cannot pass as a content error.
        try {
            Parse(text);
        } catch (const LevelContentError& error) {
            return error.what();
        }
        return {};
    }

    InMemoryLevelContentResolver resolver;
    // Declared after resolver because members are built in order of declaration, and the loader is
    // constructed from the resolver.
    LevelSeriesLoader loader{resolver};
};

TEST_F(LevelSeriesLoaderTest, ReadsLevelsAndDaysAndResolvesTheirIds) {
    // Opened before parsing, so that it catches the warning logged while the text loads.
    eng::LogCapture log;
    // Two levels are defined, but "first" is named in both days, so the flat list holds three
    // entries: first, plain, first.
    LevelSeries series = Parse(R"({
        "levels": {
            "first": {"outfit": "dress", "tie": "bullseye", "girl": "ivy", "required_colors": ["teal", "red"],
                      "level_reward": "spiral", "vip_client_after_level": true, "vip_girl": "grace",
                      "tool_box_after_level": true},
            "plain": {"outfit": "tshirt", "tie": "crumple", "girl": "mia"}
        },
        "days": [{"dont_show_day_ui": true, "levels": ["first"]}, {"levels": ["plain", "first"]}]
    })");

    ASSERT_EQ(series.Days.size(), 2u);
    EXPECT_TRUE(series.Days[0].DontShowDayUI);
    EXPECT_FALSE(series.Days[1].DontShowDayUI);
    ASSERT_EQ(series.GetLevels().size(), 3u);

    const dye::Level& first = *series.GetLevel(0);
    EXPECT_EQ(first.Model, resolver.FindModel("dress", "bullseye"));
    EXPECT_EQ(first.Girl, resolver.FindCustomer("ivy"));
    EXPECT_EQ(first.VipGirl, resolver.FindCustomer("grace"));
    EXPECT_EQ(first.RequiredColors, (std::vector<std::string>{"teal", "red"}));
    EXPECT_EQ(first.LevelReward, "spiral");
    EXPECT_TRUE(first.VipClientAfterLevel);
    EXPECT_TRUE(first.ToolBoxAfterLevel);

    // This level gives just the three required fields, so the checks below pin the defaults: empty
    // text, null, false and an empty list.
    const dye::Level& plain = *series.GetLevel(1);
    EXPECT_EQ(plain.LevelReward, "");
    EXPECT_EQ(plain.VipGirl, nullptr);
    EXPECT_FALSE(plain.VipClientAfterLevel);
    EXPECT_TRUE(plain.RequiredColors.empty());

    EXPECT_EQ(series.GetLevel(2), &first) << "a level named twice is one asset";
    // The same object sits at flat indices 0 and 2, and looking it up by pointer gives the earlier
    // place. Playing a level twice is a warning, not an error.
    EXPECT_EQ(series.GetGlobalLevelIndex(&first), 0);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Warning, "levels.json: days[1].levels[1]: level 'first' is played more than once"));
}

TEST_F(LevelSeriesLoaderTest, FaultsNameTheFileTheEntryAndTheFault) {
    // A valid level shared by many rows, so that the fault lies in the days part and not in the
    // level itself.
    const std::string plain = R"("plain": {"outfit": "tshirt", "tie": "crumple", "girl": "mia"})";
    // Several rows also fix the order of the checks. With "nope" in day 0 and "x" in day 1, the
    // earlier one is reported. A faulty level next to an empty days list reports the level, so
    // levels are read before the series is found to be empty. In the row with "plain" twice before
    // "x", the index is 2, because repeated entries still count as places.
    struct {
        std::string text;
        // The expected start of the message, not all of it: for broken JSON, further text follows
        // the colon and is left unchecked.
        std::string message;
    } const cases[] = {
        {"{", "levels.json: not valid JSON: "},
        {"[]", "levels.json: expected an object"},
        {R"({"days": []})", "levels.json: missing field 'levels'"},
        {R"({"levels": {}, "days": [], "extra": 1})", "levels.json: unknown field 'extra'"},
        {R"({"levels": {)" + plain + R"(}, "days": [{"levels": ["plain", "nope"]}, {"levels": ["x"]}]})",
         "levels.json: days[0].levels[1]: unknown level 'nope'"},
        {R"({"levels": {)" + plain + R"(}, "days": [{"levels": ["plain"]}, {"levels": ["plain", "plain", "x"]}]})",
         "levels.json: days[1].levels[2]: unknown level 'x'"},
        {R"({"levels": {)" + plain + R"(}, "days": [{"levels": []}]})", "levels.json: days: the series holds no level"},
        {R"({"levels": {)" + plain + R"(}, "days": [{"dont_show_day_ui": 1, "levels": ["plain"]}]})",
         "levels.json: days[0].dont_show_day_ui: expected true or false"},
        {R"({"levels": {)" + plain + R"(}, "days": [{}]})", "levels.json: days[0]: missing field 'levels'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "knot", "girl": "mia"}}, "days": []})",
         "levels.json: levels.a: no T-shirt model for outfit 'tshirt' and tie 'knot'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "girl": "mia"}}, "days": []})", "levels.json: levels.a: missing field 'tie'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": "bob"}}, "days": []})",
         "levels.json: levels.a.girl: unknown customer 'bob'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": 3}}, "days": []})",
         "levels.json: levels.a.girl: expected a string"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "required_colors": ["red", "mauve"]}}, "days": []})",
         "levels.json: levels.a.required_colors[1]: unknown dye 'mauve'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "level_reward": "hat"}}, "days": []})",
         "levels.json: levels.a.level_reward: unknown item 'hat'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "vip_client_after_level": true}}, "days": []})",
         "levels.json: levels.a: vip_client_after_level is set but no vip_girl is given"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "vip_girl": "nobody"}}, "days": []})",
         "levels.json: levels.a.vip_girl: unknown customer 'nobody'"},
        {R"({"levels": {"a": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "vip_gril": "grace"}}, "days": []})",
         "levels.json: levels.a: unknown field 'vip_gril'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Text that loads without error gives an empty message, which cannot match the expected
        // start, so wrongly accepted content fails here too.
        const std::string message = ErrorOf(c.text);
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
    }
}

TEST_F(LevelSeriesLoaderTest, AMissingFileIsNamed) {
    // The folder does not exist either, so no stray file in the temporary directory can make this
    // load succeed.
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "dye_no_such_dir" / "levels.json";
    try {
        loader.LoadFile(missing);
        // Without this line, a load that raised nothing would slip past the catch and the test
        // would pass.
        FAIL() << "loaded a missing file";
    } catch (const LevelContentError& error) {
        // generic_string writes forward slashes on every platform, so the message is expected in
        // that form on Windows as well.
        EXPECT_EQ(std::string(error.what()), missing.generic_string() + ": cannot be read");
    }
}

TEST_F(LevelSeriesLoaderTest, TheGamesSeriesLoads) {
    // The path to the source tree comes from the environment. Started without it, the test stops
    // here with a hint instead of building a path from a null pointer.
    const char* source = std::getenv("DYE_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest, which names the source tree";
    LevelSeries series = loader.LoadFile(std::filesystem::path(source) / "assets/content/levels.json");

    // A warm-up without day screens, then the days the player counts.
    ASSERT_EQ(series.Days.size(), 11u);
    // Hiding this day keeps it out of the displayed count, so the day after it is the player's day
    // 1.
    EXPECT_TRUE(series.Days[0].DontShowDayUI);
    for (std::size_t day = 1; day < series.Days.size(); ++day) EXPECT_FALSE(series.Days[day].DontShowDayUI) << day;
    EXPECT_EQ(series.Days[0].Levels.size(), 2u);
    EXPECT_EQ(series.Days[1].Levels.size(), 3u);
    EXPECT_EQ(series.GetLevels().size(), 52u);

    // The totals go over the flat list, so a level placed in two days would count twice. They
    // describe the shipped levels.json, and a change to its flags or rewards has to be matched
    // here.
    int vip = 0;
    int toolBoxes = 0;
    int rewards = 0;
    for (const dye::Level* level : series.GetLevels()) {
        vip += level->VipClientAfterLevel ? 1 : 0;
        toolBoxes += level->ToolBoxAfterLevel ? 1 : 0;
        rewards += level->LevelReward.empty() ? 0 : 1;
        // The loader accepts a level without required colours, as the "plain" level above shows,
        // so this is a rule for the game's own content.
        EXPECT_FALSE(level->RequiredColors.empty());
    }
    EXPECT_EQ(vip, 9);
    EXPECT_EQ(toolBoxes, 10);
    EXPECT_EQ(rewards, 4);

    // The templates build what they name.
    eng::Scene scene;
    // Two warm-up levels and three in the next day take up indices 0 to 4, so this is the last
    // level of Days[1].
    const dye::Level& level = *series.GetLevel(4);
    dye::TShirtController* shirt = scene.Instantiate(level.Model->Build);
    ASSERT_NE(shirt, nullptr);
    // The built shirt must carry the same outfit and tie as the model that was looked up by them.
    // Otherwise a level would show a different shirt from the one it names.
    EXPECT_EQ(shirt->OutfitInventoryItem, level.Model->OutfitInventoryItem);
    EXPECT_EQ(shirt->TieInventoryItem, level.Model->TieInventoryItem);
    EXPECT_TRUE(shirt->TShirtAnimator);
    dye::GirlController* girl = scene.Instantiate(*level.Girl);
    ASSERT_NE(girl, nullptr);
}

}  // namespace
