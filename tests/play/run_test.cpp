/*
 * Runs the game headless through RunGame with command-line options, then judges each run by its
 * exit code, its error text and the JSON events of its trace. Small helpers build the arguments,
 * write the input script and series a run needs, and boil the trace down to level set-ups, phases
 * or money. Progress lives under the data directory handed to a run, so runs given the same
 * directory continue one another and runs given different ones are independent. The expected
 * orders hold for the seed and frame budget each test passes, so a change in the game's pacing can
 * call for new numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/play/game_process.h"

namespace {

using dye::testing::PhasesOf;
using dye::testing::RunGame;

// A tap in the middle of the screen every 1.2 seconds, then the back key.
std::filesystem::path WriteTapScript(const std::filesystem::path& dir, int taps) {
    // With 6 taps the presses fall at 1.0, 2.2 and so on to 7.0 seconds, each released 0.05 later,
    // and the back key comes at 1.0 + 7.2 + 0.5 = 8.7. A run must last longer than that for the
    // key to be seen.
    nlohmann::json events = nlohmann::json::array();
    for (int i = 0; i < taps; ++i) {
        const double t = 1.0 + 1.2 * i;
        events.push_back({{"t", t}, {"type", "down"}, {"x", 270}, {"y", 480}});
        events.push_back({{"t", t + 0.05}, {"type", "up"}, {"x", 270}, {"y", 480}});
    }
    events.push_back({{"t", 1.0 + 1.2 * taps + 0.5}, {"type", "back"}});
    const auto path = dir / "taps.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game is started on it.
    std::ofstream(path) << nlohmann::json{{"events", events}}.dump();
    return path;
}

// Gives an empty object when no level was set up, so a caller's value() falls back to its default
// and the expectation fails instead of the lookup throwing.
nlohmann::json FirstSetup(const std::vector<nlohmann::json>& trace) {
    for (const auto& line : trace) {
        if (line["event"] == "level_setup") return line;
    }
    return nlohmann::json::object();
}

// The step is fixed at a sixtieth of a second, so 300 frames are 5 seconds of game time however
// long the run really takes. Stored progress goes to the "data" folder under dir: reusing dir
// resumes the game, a new dir starts afresh.
std::vector<std::string> BaseArguments(const std::filesystem::path& dir, int frames) {
    return {"--headless", "--data-dir", (dir / "data").string(), "--frames", std::to_string(frames), "--fixed-dt",
            "0.0166667"};
}

TEST(RunTest, FreshDataDirectorySetsUpLevelZeroAndEntersItsFirstPhase) {
    const TempDir dir;
    const auto run = RunGame(BaseArguments(dir, 300), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json setup = FirstSetup(run.trace);
    // The defaults here are deliberately the wrong answers, -1 and true, so a field absent from
    // the event fails the check.
    EXPECT_EQ(setup.value("level", -1), 0);
    EXPECT_EQ(setup.value("vip", true), false);
    EXPECT_EQ(setup.value("restart", true), false);
    // The first level opens on the fold: no day screen, and her customer is simply there.
    EXPECT_EQ(PhasesOf(run.trace, "phase_skip"), (std::vector<std::string>{"DayStartPhase", "CustomerPhase"}));
    // Compares the whole list, so entering any further phase within the 300 frames fails too.
    EXPECT_EQ(PhasesOf(run.trace, "phase_enter"), std::vector<std::string>{"FoldPhase"});
}

TEST(RunTest, TapsOnTheFoldDoNothingAndTheBackKeyOffersToQuit) {
    const TempDir dir;
    // 900 frames are 15 seconds, which leaves room for the back key at 8.7.
    auto arguments = BaseArguments(dir, 900);
    arguments.insert(arguments.end(), {"--script", WriteTapScript(dir, 6).string()});
    const auto run = RunGame(arguments, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Only rubbing folds the shirt.
    EXPECT_EQ(PhasesOf(run.trace, "phase_enter"), (std::vector<std::string>{"FoldPhase"}));

    bool askedToQuitLevel = false;
    for (const auto& line : run.trace) {
        if (line["event"] != "popup") continue;
        // Each popup overwrites the flag, so the last popup in the trace decides the result.
        askedToQuitLevel = line["message"] == "Are you sure you want to quit the level?" &&
                           line["buttons"] == nlohmann::json::array({"Yes", "No"});
    }
    EXPECT_TRUE(askedToQuitLevel) << run.traceText;
}

std::vector<std::string> WithAutoplay(std::vector<std::string> arguments, const std::string& seed = "5") {
    arguments.insert(arguments.end(), {"--autoplay", "--seed", seed});
    return arguments;
}

// Level 0 takes the bot about 2,500 frames at 60 per second, with its interstitials and the video
// it closes early on the result screen.
constexpr int kLevelZeroFrames = 2700;

TEST(RunTest, AutoplayCraftsLevelZeroInListOrderIntoTheNextLevel) {
    const TempDir dir;
    const auto run = RunGame(WithAutoplay(BaseArguments(dir, kLevelZeroFrames)), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // Level 0 skips its day start and customer screen, and ends no day; level 1 opens on her.
    const std::vector<std::string> level = {"FoldPhase",   "TieRubberBandsPhase", "PaintPhase", "WashPhase",
                                            "UnfoldPhase", "SelfiePhase",         "EndPhase"};
    const std::vector<std::string> entered = PhasesOf(run.trace, "phase_enter");
    // Guards the iterator arithmetic and the index below: the seven phases of level 0 and at least
    // one more must have been entered.
    ASSERT_GT(entered.size(), level.size()) << run.traceText;
    EXPECT_EQ(std::vector<std::string>(entered.begin(), entered.begin() + level.size()), level);
    EXPECT_EQ(entered[level.size()], "CustomerPhase");
    const std::vector<std::string> skipped = PhasesOf(run.trace, "phase_skip");
    ASSERT_GE(skipped.size(), 4u);
    // The first two skips belong to level 0's opening, the third to its end and the fourth to the
    // opening of level 1.
    EXPECT_EQ(std::vector<std::string>(skipped.begin(), skipped.begin() + 4),
              (std::vector<std::string>{"DayStartPhase", "CustomerPhase", "DayEndPhase", "DayStartPhase"}));

    std::vector<int> setups;
    std::vector<std::string> interstitials;
    for (const auto& line : run.trace) {
        if (line["event"] == "level_setup") setups.push_back(line["level"]);
        // The event name is tested first because "kind" and "placement" are read only from ad
        // lines; a const JSON lookup needs its key to exist.
        if (line["event"] == "ad" && line["kind"] == "interstitial") interstitials.push_back(line["placement"]);
    }
    // Exact equality also shows that the bot's restart of its painting adds no set-up, and that
    // level 2 is not reached within the frame budget.
    EXPECT_EQ(setups, (std::vector<int>{0, 1}));
    EXPECT_EQ(interstitials, (std::vector<std::string>{"restartPaint", "postPaint"}))
        << "the bot restarts its first painting once, and the wash offers an ad on entry";
}

// A series that starts with a level announcing a VIP customer.
constexpr const char* kVipSeries = R"({"levels": {
    "host": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "required_colors": ["blue"],
             "vip_client_after_level": true, "vip_girl": "stella"},
    "next": {"outfit": "tank_top", "tie": "accordion", "girl": "zoe", "required_colors": ["red"]}},
  "days": [{"dont_show_day_ui": true, "levels": ["host", "next"]}]})";

// Writes kVipSeries into an assets directory under dir and points the game at it, so these tests
// do not depend on the shipped levels. The ads argument decides whether a rewarded video can be
// had, "ready" or "none".
std::vector<std::string> VipArguments(const std::filesystem::path& dir, int frames, const std::string& ads,
                                      const std::string& seed) {
    auto arguments = BaseArguments(dir, frames);
    arguments.insert(arguments.end(),
                     {"--assets-dir", dye::testing::AssetsWithSeries(dir, kVipSeries).string(), "--ads", ads, "--autoplay", "--seed", seed});
    return arguments;
}

// Level set-ups as "index" or "index vip", in order.
std::vector<std::string> Setups(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> setups;
    for (const auto& line : trace) {
        if (line["event"] != "level_setup") continue;
        // A VIP set-up carries the index of its host level, so the host, its VIP variant and the
        // level after read "0", "0 vip", "1".
        setups.push_back(std::to_string(line["level"].get<int>()) + (line["vip"].get<bool>() ? " vip" : ""));
    }
    return setups;
}

// Takes the same labels as Setups and gives the first match, or -1 when there is none. Callers
// assert the list of set-ups first, so -1 never becomes a bound for MoneyEarnedBetween.
int FrameOfSetup(const std::vector<nlohmann::json>& trace, const std::string& setup) {
    for (const auto& line : trace) {
        if (line["event"] == "level_setup" &&
            std::to_string(line["level"].get<int>()) + (line["vip"].get<bool>() ? " vip" : "") == setup) {
            return line["frame"];
        }
    }
    return -1;
}

// What the money display's changes added up to between two frames.
int MoneyEarnedBetween(const std::vector<nlohmann::json>& trace, int from, int to) {
    // Amounts are running totals, so the answer is the last total before `to` less the last one
    // before `from`, with 0 standing in until the first event. With totals of 100 at frame 10 and
    // 150 at frame 40, the range 20 to 41 gives 50, but 20 to 40 gives 0, as `to` itself is left
    // out.
    int before = 0;
    int after = 0;
    for (const auto& line : trace) {
        if (line["event"] != "money") continue;
        const int frame = line["frame"];
        if (frame < from) before = line["amount"];
        if (frame < to) after = line["amount"];
    }
    return after - before;
}

// The level, its VIP variant and the next level: about 2,000 frames of crafting, then 2,400 for
// the VIP customer walking in, her video, the choice, the crafting and the gift.
TEST(RunTest, AutoplayServesTheVipCustomerAfterHerLevelAndHerGiftPaysTheFirstVipReward) {
    const TempDir dir;
    // Seed 5 serves her; the bot watches her video through.
    const auto run = RunGame(VipArguments(dir, 5200, "ready", "5"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    ASSERT_EQ(Setups(run.trace), (std::vector<std::string>{"0", "0 vip", "1"})) << run.traceText;
    const std::vector<std::string> entered = PhasesOf(run.trace, "phase_enter");
    const auto vip = std::find(entered.begin(), entered.end(), "VipCustomerPhase");
    // If she never came, vip is the end iterator and the distance is 0, so the test stops here
    // before vip + 8 is formed.
    ASSERT_GE(std::distance(vip, entered.end()), 8) << run.traceText;
    EXPECT_EQ(std::vector<std::string>(vip, vip + 8),
              (std::vector<std::string>{"VipCustomerPhase", "VipOutiftChoicePhase", "FoldPhase", "TieRubberBandsPhase",
                                        "PaintPhase", "WashPhase", "UnfoldPhase", "VipRewardsPhase"}));

    std::vector<std::string> rewarded;
    int errors = 0;
    for (const auto& line : run.trace) {
        // The host level's result screen may offer a video of its own.
        if (line["event"] == "ad" && line["kind"] == "rewarded" && line["placement"] == "Vip") {
            rewarded.push_back(line["placement"].get<std::string>() + " " + line["result"].get<std::string>());
        }
        // Counts errors over the whole run, not just her part of it.
        if (line["event"] == "log" && line["severity"] == "error") ++errors;
    }
    EXPECT_EQ(rewarded, (std::vector<std::string>{"Vip rewarded"}));
    EXPECT_EQ(errors, 0) << run.traceText;

    // The first VIP customer of the series pays the base reward, and only at the end of her level.
    const nlohmann::json economy = nlohmann::json::parse(std::ifstream(dir / "assets" / "content" / "economy.json"));
    // The range opens at her set-up, which leaves out what the host level paid, and the + 1 takes
    // in money changes on the very frame that sets up level 1. The expected sum is read from the
    // assets the run used, so retuning the reward does not break the test.
    EXPECT_EQ(MoneyEarnedBetween(run.trace, FrameOfSetup(run.trace, "0 vip"), FrameOfSetup(run.trace, "1") + 1),
              economy["base_vip_reward"].get<int>());
}

TEST(RunTest, AutoplayDecliningTheVipCustomerGoesOnToTheNextNormalLevelAndEarnsNothing) {
    const TempDir dir;
    // Seed 9 goes on from the host's result screen and declines her.
    const auto run = RunGame(VipArguments(dir, 3300, "ready", "9"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Her set-up is traced even when she is declined, because her offer is itself a phase of the
    // VIP level.
    ASSERT_EQ(Setups(run.trace), (std::vector<std::string>{"0", "0 vip", "1"})) << run.traceText;
    const std::vector<std::string> entered = PhasesOf(run.trace, "phase_enter");
    const auto vip = std::find(entered.begin(), entered.end(), "VipCustomerPhase");
    ASSERT_NE(vip, entered.end());
    // Needed before the dereference below: she may be the last phase entered.
    ASSERT_NE(vip + 1, entered.end());
    EXPECT_NE(*(vip + 1), "VipOutiftChoicePhase");
    EXPECT_EQ(MoneyEarnedBetween(run.trace, FrameOfSetup(run.trace, "0 vip"), FrameOfSetup(run.trace, "1") + 1), 0);
    for (const auto& line : run.trace) {
        if (line["event"] == "ad") {
            EXPECT_NE(line["placement"], "Vip") << "declining shows no video";
        }
    }
}

TEST(RunTest, WithoutARewardedVideoTheNextLevelFollowsTheVipHostDirectly) {
    const TempDir dir;
    // Same seed as the run that serves her, so her absence comes from the missing video and not
    // from a choice of the bot.
    const auto run = RunGame(VipArguments(dir, kLevelZeroFrames, "none", "5"), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(Setups(run.trace), (std::vector<std::string>{"0", "1"})) << run.traceText;
    const std::vector<std::string> entered = PhasesOf(run.trace, "phase_enter");
    EXPECT_EQ(std::find(entered.begin(), entered.end(), "VipCustomerPhase"), entered.end());
}

TEST(RunTest, ProgressSurvivesTheRunAndTheStartOptionLeavesItAlone) {
    const TempDir dir;
    // Plays level 0 to its end so that dir holds stored progress; the later runs in this test all
    // reuse it.
    ASSERT_EQ(RunGame(WithAutoplay(BaseArguments(dir, kLevelZeroFrames)), dir).exitCode, 0);

    const auto resumed = RunGame(BaseArguments(dir, 5), dir);
    EXPECT_EQ(FirstSetup(resumed.trace).value("level", -1), 1) << "level 0 was completed in the first run";

    const auto saved = std::count_if(resumed.trace.begin(), resumed.trace.end(), [](const nlohmann::json& line) {
        return line["event"] == "prefs";
    });
    EXPECT_EQ(saved, 0) << "starting a run changes no stored value";

    auto jump = BaseArguments(dir, 5);
    jump.insert(jump.end(), {"--level", "4"});
    EXPECT_EQ(FirstSetup(RunGame(jump, dir).trace).value("level", -1), 4);
    // A plain run after the jump is what proves the point: had --level 4 been stored, this one
    // would open on 4 instead of 1.
    EXPECT_EQ(FirstSetup(RunGame(BaseArguments(dir, 5), dir).trace).value("level", -1), 1);
}

TEST(RunTest, SameSeedGivesTheSameBotAndTheSameTrace) {
    // Each run starts from its own fresh data directory, as the first run of a new player.
    const TempDir dir;
    auto runIn = [&](const std::string& name) { return RunGame(WithAutoplay(BaseArguments(dir / name, 900)), dir); };
    const auto first = runIn("first");
    const auto second = runIn("second");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    // Keeps the comparison below from passing on two short or empty traces.
    EXPECT_NE(first.traceText.find("PaintPhase"), std::string::npos) << "the runs reach the painting";
    // Compares the raw text, so one differing frame number or the order of two events is enough to
    // fail.
    EXPECT_EQ(first.traceText, second.traceText);
}

TEST(RunTest, StartLevelOptionPicksTheLevelAndRejectsOneOutsideTheSeries) {
    const TempDir dir;
    auto arguments = BaseArguments(dir, 10);
    arguments.insert(arguments.end(), {"--level", "2"});
    const auto run = RunGame(arguments, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(FirstSetup(run.trace).value("level", -1), 2);

    auto outside = BaseArguments(dir, 10);
    outside.insert(outside.end(), {"--level", "999"});
    const auto rejected = RunGame(outside, dir);
    // An index outside the series ends the run with exit code 2 and an error text naming the
    // option, rather than falling back to another level.
    EXPECT_EQ(rejected.exitCode, 2);
    EXPECT_NE(rejected.stderrText.find("--level"), std::string::npos) << rejected.stderrText;
}

TEST(RunTest, TiePatternsOptionWritesOnePictureForEveryOutfitAndTie) {
    const TempDir dir;
    const auto run = RunGame({"--tie-patterns", (dir / "patterns").string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "patterns")) {
        // Looks at the top folder only and skips files that are not pictures.
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    }
    // Five outfits times six ties makes 30 pictures; adding an outfit or a tie means changing
    // these factors.
    EXPECT_EQ(pictures, 5 * 6);
    EXPECT_TRUE(std::filesystem::exists(dir / "patterns" / "tshirt_spiral.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "patterns" / "dress_half_fold.png"));
}

}  // namespace
