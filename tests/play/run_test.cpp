#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/play/game_process.h"

namespace {

using dye::testing::PhasesOf;
using dye::testing::RunGame;

// A tap in the middle of the screen every 1.2 seconds, then the back key.
std::filesystem::path WriteTapScript(const std::filesystem::path& dir, int taps) {
    nlohmann::json events = nlohmann::json::array();
    for (int i = 0; i < taps; ++i) {
        const double t = 1.0 + 1.2 * i;
        events.push_back({{"t", t}, {"type", "down"}, {"x", 270}, {"y", 480}});
        events.push_back({{"t", t + 0.05}, {"type", "up"}, {"x", 270}, {"y", 480}});
    }
    events.push_back({{"t", 1.0 + 1.2 * taps + 0.5}, {"type", "back"}});
    const auto path = dir / "taps.json";
    std::ofstream(path) << nlohmann::json{{"events", events}}.dump();
    return path;
}

nlohmann::json FirstSetup(const std::vector<nlohmann::json>& trace) {
    for (const auto& line : trace) {
        if (line["event"] == "level_setup") return line;
    }
    return nlohmann::json::object();
}

std::vector<std::string> BaseArguments(const std::filesystem::path& dir, int frames) {
    return {"--headless", "--data-dir", (dir / "data").string(), "--frames", std::to_string(frames), "--fixed-dt",
            "0.0166667"};
}

TEST(RunTest, FreshDataDirectorySetsUpLevelZeroAndEntersItsFirstPhase) {
    const TempDir dir;
    const auto run = RunGame(BaseArguments(dir, 300), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json setup = FirstSetup(run.trace);
    EXPECT_EQ(setup.value("level", -1), 0);
    EXPECT_EQ(setup.value("vip", true), false);
    EXPECT_EQ(setup.value("restart", true), false);
    EXPECT_EQ(PhasesOf(run.trace, "phase_enter"), std::vector<std::string>{"DayStartPhase"});
}

TEST(RunTest, TapsReachTheFoldWhereOnlyRubbingHelpsAndTheBackKeyOffersToQuit) {
    const TempDir dir;
    auto arguments = BaseArguments(dir, 900);
    arguments.insert(arguments.end(), {"--script", WriteTapScript(dir, 6).string()});
    const auto run = RunGame(arguments, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Level 0 has no customer screen: its customer is simply there.
    EXPECT_EQ(PhasesOf(run.trace, "phase_enter"), (std::vector<std::string>{"DayStartPhase", "FoldPhase"}));
    EXPECT_EQ(PhasesOf(run.trace, "phase_skip"), (std::vector<std::string>{"CustomerPhase"}));

    bool askedToQuitLevel = false;
    for (const auto& line : run.trace) {
        if (line["event"] != "popup") continue;
        askedToQuitLevel = line["message"] == "Are you sure you want to quit the level?" &&
                           line["buttons"] == nlohmann::json::array({"Yes", "No"});
    }
    EXPECT_TRUE(askedToQuitLevel) << run.traceText;
}

std::vector<std::string> WithAutoplay(std::vector<std::string> arguments, const std::string& seed = "5") {
    arguments.insert(arguments.end(), {"--autoplay", "--seed", seed});
    return arguments;
}

// Level 0 takes the bot about 2,500 frames at 60 per second, its two interstitials, the video it
// closes early on the result screen and a look at the settings screen included.
constexpr int kLevelZeroFrames = 2700;

TEST(RunTest, AutoplayCraftsLevelZeroInListOrderIntoTheNextLevel) {
    const TempDir dir;
    const auto run = RunGame(WithAutoplay(BaseArguments(dir, kLevelZeroFrames)), dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    // Level 0 skips its customer screen.
    const std::vector<std::string> level = {"DayStartPhase", "FoldPhase",   "TieRubberBandsPhase", "PaintPhase",
                                            "WashPhase",     "UnfoldPhase", "SelfiePhase",         "EndPhase",
                                            "DayEndPhase"};
    const std::vector<std::string> entered = PhasesOf(run.trace, "phase_enter");
    ASSERT_GT(entered.size(), level.size()) << run.traceText;
    EXPECT_EQ(std::vector<std::string>(entered.begin(), entered.begin() + level.size()), level);
    EXPECT_EQ(entered[level.size()], "DayStartPhase");
    EXPECT_EQ(PhasesOf(run.trace, "phase_skip").front(), "CustomerPhase");

    std::vector<int> setups;
    std::vector<std::string> interstitials;
    for (const auto& line : run.trace) {
        if (line["event"] == "level_setup") setups.push_back(line["level"]);
        if (line["event"] == "ad" && line["kind"] == "interstitial") interstitials.push_back(line["placement"]);
    }
    EXPECT_EQ(setups, (std::vector<int>{0, 1}));
    EXPECT_EQ(interstitials, (std::vector<std::string>{"restartPaint", "postPaint"}))
        << "the bot restarts its first painting once, and the wash offers an ad on entry";
}

TEST(RunTest, AutoplayCraftsTheVipLevelOnItsOwnShirtAndGoesOn) {
    // Level 3 announces a VIP customer; with a rewarded video ready she follows it.
    const TempDir dir;
    // Level 3 and its VIP variant, with the customer walking in and the bot starting each; this
    // seed's bot goes on from the result screen rather than playing the level again.
    auto arguments = WithAutoplay(BaseArguments(dir, 5000), "6");
    arguments.insert(arguments.end(), {"--level", "3"});
    const auto run = RunGame(arguments, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<std::string> setups;
    for (const auto& line : run.trace) {
        if (line["event"] == "level_setup") {
            setups.push_back(std::to_string(line["level"].get<int>()) + (line["vip"].get<bool>() ? " vip" : ""));
        }
    }
    ASSERT_EQ(setups, (std::vector<std::string>{"3", "3 vip", "4"})) << run.traceText;
    const std::vector<std::string> entered = PhasesOf(run.trace, "phase_enter");
    const auto vip = std::find(entered.begin(), entered.end(), "VipCustomerPhase");
    ASSERT_NE(vip, entered.end());
    EXPECT_EQ(std::vector<std::string>(vip, vip + 9),
              (std::vector<std::string>{"VipCustomerPhase", "VipOutiftChoicePhase", "FoldPhase", "TieRubberBandsPhase",
                                        "PaintPhase", "WashPhase", "UnfoldPhase", "VipRewardsPhase", "DayStartPhase"}));
}

TEST(RunTest, ProgressSurvivesTheRunAndTheStartOptionLeavesItAlone) {
    const TempDir dir;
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
    EXPECT_EQ(FirstSetup(RunGame(BaseArguments(dir, 5), dir).trace).value("level", -1), 1);
}

TEST(RunTest, SameSeedGivesTheSameBotAndTheSameTrace) {
    // Each run starts from its own fresh data directory, as the first run of a new player.
    const TempDir dir;
    auto runIn = [&](const std::string& name) { return RunGame(WithAutoplay(BaseArguments(dir / name, 900)), dir); };
    const auto first = runIn("first");
    const auto second = runIn("second");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_NE(first.traceText.find("PaintPhase"), std::string::npos) << "the runs reach the painting";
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
    EXPECT_EQ(rejected.exitCode, 2);
    EXPECT_NE(rejected.stderrText.find("--level"), std::string::npos) << rejected.stderrText;
}

TEST(RunTest, TiePatternsOptionWritesOnePictureForEveryOutfitAndTie) {
    const TempDir dir;
    const auto run = RunGame({"--tie-patterns", (dir / "patterns").string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "patterns")) {
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(pictures, 5 * 6);
    EXPECT_TRUE(std::filesystem::exists(dir / "patterns" / "tshirt_spiral.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "patterns" / "dress_half_fold.png"));
}

}  // namespace
