/*
 * Starts the game on stores that hold extreme progress or money values and checks that it still
 * runs and keeps the rest of the store. Each case writes a store, runs the game for 60 frames,
 * reads the trace for the first level and a warning, then opens the store again. Rejected progress
 * must move to a separate key, while extreme money must stay as it was.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/platform/preference_store.h"
#include "game/inventory/inventory.h"
#include "tests/play/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using dye::Inventory;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A stored value no level or amount can hold must not stop the game from starting, nor cost the
// player anything else that was stored.
TEST(StoredValuesPlayTest, OutOfRangeValuesStartTheGameAndTheRestOfTheStoreSurvives) {
    // A progress of -1 is valid and means no level is completed yet, so -2 is the nearest negative
    // value to be rejected.
    struct {
        const char* name;
        int progress;
        int money;
        bool progressRejected;
    } const cases[] = {
        {"huge progress", kMax, 250, true},
        {"lowest progress", kMin, 250, true},
        {"negative progress", -2, 250, true},
        {"progress beyond the series", 100000, 250, true},
        {"huge money", -1, kMax, false},
        {"lowest money", -1, kMin, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto preferences = dir / "data" / std::string(eng::PreferenceStore::kFileName);
        std::filesystem::create_directories(preferences.parent_path());
        {
            eng::PreferenceStore store(preferences);
            store.SetInt(Inventory::kLastCompletedLevelKey, c.progress);
            store.SetInt(Inventory::kMoneyKey, c.money);
            store.SetString("other", "kept");
        }
        const auto run = dye::testing::RunGame(
            {"--headless", "--data-dir", (dir / "data").string(), "--frames", "60", "--fixed-dt", "0.0166667"}, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;

        // The -1 marks "none seen", so only the first level_setup line is kept.
        int firstLevel = -1;
        bool warned = false;
        for (const auto& line : run.trace) {
            if (firstLevel < 0 && line["event"] == "level_setup") firstLevel = line["level"];
            if (line["event"] == "log" && line["text"].get<std::string>().find("zadnjo_nivo") != std::string::npos) {
                warned = true;
            }
        }
        // Every row starts at level 0: rejected progress falls back to it, and -1 leads to it.
        EXPECT_EQ(firstLevel, 0);
        EXPECT_EQ(warned, c.progressRejected) << run.traceText;

        const eng::PreferenceStore after(preferences);
        EXPECT_EQ(after.GetInt(Inventory::kMoneyKey), c.money);
        EXPECT_EQ(after.GetString("other"), "kept");
        if (c.progressRejected) {
            EXPECT_FALSE(after.HasKey(Inventory::kLastCompletedLevelKey)) << "not read again at the next start";
            EXPECT_EQ(after.GetInt("zadnjo_nivo.damaged"), c.progress) << "kept aside, not lost";
        } else {
            // The default of 7 differs from the stored -1, so a lost key cannot pass.
            EXPECT_EQ(after.GetInt(Inventory::kLastCompletedLevelKey, 7), c.progress);
        }
    }
}

}  // namespace
