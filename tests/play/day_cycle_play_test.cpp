/*
 * Lets the bot play through whole days and judges the run from the trace it leaves. The day-cycle
 * tests play until the third day begins, sort the recorded events into time order and group them
 * by level, then check the day screens, the tip video and the money paid. The disabled test plays
 * the full series twice and compares stored rewards with the series' levels, passing over tool
 * boxes the bot declined, and watches the memory of the process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/sdk/local_publisher_sdk.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/inventory/i_displayable_inventory_item.h"
#include "game/level/economy.h"
#include "game/level/economy_settings.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_series.h"
#include "game/scene/game_scene.h"
#include "tests/play/game_process.h"
#include "tests/support/trace_recorder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The first two days take the bot about 9,000 frames, a VIP customer about 1,500 more.
constexpr int kMaxFrames = 16000;
// Levels are counted from 0 across the days: the warm-up day has levels 0 and 1, the counted day
// 2, 3 and 4.
constexpr int kThirdDaysFirstLevel = 5;

// What one level of the run did with the day's phases.
struct LevelSeen {
    // One record is opened for each level_setup event, so a VIP customer gets a record of its own,
    // told apart by the vip flag.
    int level = -1;
    bool vip = false;
    std::vector<std::string> entered;
    std::vector<std::string> skipped;
};

// A fresh game played by the bot through its warm-up (no day screens) and its first counted
// day, logic only, with the given ad fill.
class DayCyclePlayTest : public ::testing::Test {
protected:
    // The scene and the game live only inside this call, so what the tests need later is copied
    // into the fixture's fields. It is meant to run once per test, since it appends to them.
    void PlayFirstTwoDays(eng::AdFill fill) {
        const TempDir data;
        eng::Scene scene{3};
        dye::testing::TraceRecorder trace{scene};
        dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
        options.adFill = fill;
        options.seed = 3;
        dye::GameScene game(scene, options);
        dye::AutoplayBot bot(scene, game.Controller(), 3);
        dye::LevelController& controller = game.Controller();
        double time = 0.0;
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            // The level pointer is tested first, as the index means nothing for this check until a
            // level is set up.
            if (controller.CurrentLevel && controller.GetCurrentGlobalLevelIndex() == kThirdDaysFirstLevel) break;
            time += kFrame;
            bot.Feed(time, scene.GetInput());
            scene.RunFrame(kFrame);
        }
        // On failure this returns with no events gathered, and the callers then stop or fail on
        // their own checks.
        ASSERT_EQ(controller.GetCurrentGlobalLevelIndex(), kThirdDaysFirstLevel) << "the bot did not finish two days";
        // Has to be asked here, while the scene that owns the economy is alive.
        dayOneBonus = dye::Economy::Instance(scene)->Settings->GetDayReward({2, 3, 4});

        for (const char* kind : {"level_setup", "phase_enter", "phase_skip", "ad", "money"}) {
            for (nlohmann::json& line : trace.Events(kind)) events.push_back(std::move(line));
        }
        // The events were gathered kind by kind, so they are put back in order of frame. Being
        // stable, the sort keeps the order of the kinds within a frame: a level_setup and a
        // phase_enter both at frame 900 stay in that order, and the phase is credited to the new
        // level.
        std::stable_sort(events.begin(), events.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            return a["frame"].get<long>() < b["frame"].get<long>();
        });
        for (const nlohmann::json& line : events) {
            if (line["event"] == "level_setup") levels.push_back({line["level"], line["vip"], {}, {}});
            // Events from before the first level have no record to go to.
            if (levels.empty()) continue;
            if (line["event"] == "phase_enter") levels.back().entered.push_back(line["phase"]);
            if (line["event"] == "phase_skip") levels.back().skipped.push_back(line["phase"]);
        }
    }

    // The normal levels of the two days that entered the phase.
    std::vector<int> LevelsEntering(const std::string& phase) const {
        std::vector<int> found;
        for (const LevelSeen& seen : levels) {
            // The trace can already hold the setup of level 5, where the run stops, so the upper
            // bound keeps it out.
            if (!seen.vip && seen.level < kThirdDaysFirstLevel && std::count(seen.entered.begin(), seen.entered.end(), phase) > 0) found.push_back(seen.level);
        }
        return found;
    }

    void ExpectTheDayScreensAtTheEdgesOfTheCountedDay() const {
        ASSERT_FALSE(levels.empty());
        const std::vector<std::string> atLevelZero = levels.front().skipped;
        // Compares the first two skipped phases, which must exist for this range to be valid.
        EXPECT_EQ(std::vector<std::string>(atLevelZero.begin(), atLevelZero.begin() + 2),
                  (std::vector<std::string>{"DayStartPhase", "CustomerPhase"}))
            << "level 0 opens on the fold";
        EXPECT_EQ(LevelsEntering("DayStartPhase"), std::vector<int>{2}) << "the warm-up day shows no day screens";
        EXPECT_EQ(LevelsEntering("DayEndPhase"), std::vector<int>{4});
        EXPECT_EQ(LevelsEntering("CustomerPhase"), (std::vector<int>{1, 2, 3, 4}));
    }

    std::vector<nlohmann::json> TipJarRequests() const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& line : events) {
            if (line["event"] == "ad" && line["placement"] == "TipJar") found.push_back(line);
        }
        return found;
    }

    // Money changes while the day end's panel was up.
    std::vector<int> MoneyChangesOnTheDayEnd() const {
        std::vector<int> changes;
        bool onDayEnd = false;
        int money = 0;
        for (const nlohmann::json& line : events) {
            if (line["event"] == "phase_enter") onDayEnd = line["phase"] == "DayEndPhase";
            if (line["event"] == "level_setup") onDayEnd = false;
            // The running amount is followed outside the day end too, so the first change there is
            // measured from the right base. With amounts 40 and 85 before the panel and 130 while
            // it is up, the result is 45 alone.
            if (line["event"] != "money") continue;
            const int now = line["amount"];
            if (onDayEnd) changes.push_back(now - money);
            money = now;
        }
        return changes;
    }

    std::vector<nlohmann::json> events;
    std::vector<LevelSeen> levels;
    int dayOneBonus = 0;
};

TEST_F(DayCyclePlayTest, WithVideosTheBotWatchesForTheDaysTipsAndIsPaidTheBonus) {
    PlayFirstTwoDays(eng::AdFill::Ready);
    ExpectTheDayScreensAtTheEdgesOfTheCountedDay();
    const std::vector<nlohmann::json> requests = TipJarRequests();
    ASSERT_EQ(requests.size(), 1u) << "one request for the one day end";
    EXPECT_EQ(requests[0]["kind"], "rewarded");
    EXPECT_EQ(requests[0]["result"], "rewarded");
    EXPECT_GT(dayOneBonus, 0);
    // One change equal to the bonus also rules out a second payment or a payment in parts.
    EXPECT_EQ(MoneyChangesOnTheDayEnd(), std::vector<int>{dayOneBonus});
}

TEST_F(DayCyclePlayTest, WithoutVideosTheTipsAreLeftAndNothingIsPaid) {
    PlayFirstTwoDays(eng::AdFill::None);
    ExpectTheDayScreensAtTheEdgesOfTheCountedDay();
    EXPECT_TRUE(TipJarRequests().empty()) << "the greyed button cannot be pressed";
    EXPECT_TRUE(MoneyChangesOnTheDayEnd().empty());
}

// Reads the resident memory of this process from Linux's status file. For "VmRSS:   51200 kB" the
// number starts after the six characters of the label, and stol skips the blanks and stops before
// the unit, giving 51200. Without that file or line the result is 0.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// The global levels whose tool box the bot passed up in the trace so far: it tapped the box's skip
// button, or closed the box's video before it paid.
std::set<int> BoxesPassedUp(const std::filesystem::path& trace) {
    std::set<int> passed;
    int level = -1;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) {
        // A cheap text test that saves parsing the many other lines. It has to let through
        // whatever the checks below look for: a new check on another event needs its word here as
        // well.
        if (line.find("\"level_setup\"") == std::string::npos && line.find("ToolBox") == std::string::npos) continue;
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "level_setup") level = event["level"];
        // The event kind is tested first because the name and placement keys belong to particular
        // kinds, and reading a missing key of a const JSON object is undefined.
        const bool skipped = event["event"] == "button" && event["name"] == "ToolBoxSkipButton";
        const bool unpaid = event["event"] == "ad" && event["placement"] == "ToolBox" && event["result"] != "rewarded";
        // Uses the level of the latest setup line, so the trace must be read in order from its
        // start.
        if (skipped || unpaid) passed.insert(level);
    }
    return passed;
}

// Every level's reward item of the series is in the stored inventory, and every tool box's item
// unless the bot passed that box up.
void ExpectEveryRewardOfTheSeriesStored(eng::Scene& scene, dye::GameScene& game, dye::LevelController& controller,
                                        const std::filesystem::path& trace) {
    const nlohmann::json stored = nlohmann::json::parse(game.Preferences().GetString("inventory", "[]"));
    const std::set<std::string> unlocked(stored.begin(), stored.end());
    const dye::EconomySettings& economy = *dye::Economy::Instance(scene)->Settings;
    const std::set<int> passedUp = BoxesPassedUp(trace);
    const std::vector<const dye::Level*>& levels = controller.LevelSeries->GetLevels();
    int boxes = 0;
    int claimed = 0;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const dye::Level& level = *levels[index];
        if (!level.LevelReward.empty()) {
            EXPECT_TRUE(unlocked.contains(level.LevelReward)) << level.Name << " reward " << level.LevelReward;
        }
        if (!level.ToolBoxAfterLevel) continue;
        // The count moves on for every flagged level, even when the box is then passed over, so
        // that rewards stay in step with the series. If levels 1, 2 and 3 have boxes and the bot
        // skipped the one at 2, level 3 still asks for index 2.
        const dye::IDisplayableInventoryItem* box = economy.GetBoxRewardForIndex(boxes++);
        if (!box || passedUp.contains(static_cast<int>(index))) continue;
        ++claimed;
        EXPECT_TRUE(unlocked.contains(box->GetUniqueId())) << level.Name << " tool box " << box->GetUniqueId();
    }
    std::printf("tool boxes: %d, claimed %d, passed up %zu\n", boxes, claimed, passedUp.size());
    // Guards against a run in which every box was passed up and nothing was compared.
    EXPECT_GT(claimed, 0);
}

// The whole series twice, logic only, with videos: too long for CI, so run by hand with
// --gtest_also_run_disabled_tests. It prints the frames of each lap and the memory at each day's
// start. The first lap fills the caches of shirt art (one per outfit and tie the series uses);
// the second must hold its memory flat.
TEST(WholeSeriesPlayTest, DISABLED_PlaysEveryDayAndStartsAgainAtLevelZeroInFlatMemory) {
    const TempDir data;
    eng::Scene scene{3};
    const std::filesystem::path trace = data / "series.jsonl";
    ASSERT_TRUE(scene.GetTrace().Open(trace));
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
    options.seed = 3;
    dye::GameScene game(scene, options);
    dye::AutoplayBot bot(scene, game.Controller(), 3);
    dye::LevelController& controller = game.Controller();
    const int last = static_cast<int>(controller.LevelSeries->GetLevels().size()) - 1;
    double time = 0.0;
    for (int lap = 1; lap <= 2; ++lap) {
        std::vector<long> memoryAtDayStart;
        // Starts as null in each lap, so the lap's first day is sampled too; after that a sample
        // is taken when the day pointer changes.
        const dye::LevelDay* day = nullptr;
        bool reachedLast = false;
        int frame = 0;
        for (; frame < 400000; ++frame) {
            if (controller.CurrentDay != day) {
                day = controller.CurrentDay;
                memoryAtDayStart.push_back(ResidentKilobytes());
            }
            // Remembers that the last level was reached. A lap also begins at level 0, so testing
            // for level 0 alone would end it on its first frame.
            reachedLast = reachedLast || controller.GetCurrentGlobalLevelIndex() == last;
            if (reachedLast && controller.GetCurrentGlobalLevelIndex() == 0) break;
            time += kFrame;
            bot.Feed(time, scene.GetInput());
            scene.RunFrame(kFrame);
        }
        ASSERT_TRUE(reachedLast && controller.GetCurrentGlobalLevelIndex() == 0)
            << "lap " << lap << " stopped at level " << controller.GetCurrentGlobalLevelIndex();
        // The stored level is still the last one, although play has gone back to level 0.
        EXPECT_EQ(game.Preferences().GetInt("zadnjo_nivo"), last);
        // Done after the first lap, while the trace holds a single pass through the series and a
        // passed-up box belongs to one visit of its level.
        if (lap == 1) ExpectEveryRewardOfTheSeriesStored(scene, game, controller, trace);
        std::string memory;
        for (long kilobytes : memoryAtDayStart) memory += " " + std::to_string(kilobytes / 1024);
        std::printf("lap %d: %d frames; resident MB at each day's start:%s\n", lap, frame, memory.c_str());
        if (lap == 2) {
            // Allows 2 MB of growth between the first and last day's start of the second lap: from
            // 300000 kB, the end must stay below 302048.
            EXPECT_LT(memoryAtDayStart.back(), memoryAtDayStart.front() + 2048) << "kilobytes";
        }
    }
}

}  // namespace
