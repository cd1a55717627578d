/*
 * Checks the --frame-stats option and the file that FrameStats writes, one JSON object per line
 * for each BeginFrame and EndFrame pair. ReadLines parses the file back, so the tests compare
 * values and do not depend on spacing or member order.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/command_line.h"
#include "engine/platform/frame_stats.h"
#include "tests/support/temp_dir.h"

namespace {

// A line that is not complete JSON makes parse throw, which fails the calling test. A file that
// cannot be opened gives an empty list, so callers check the count before indexing.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(FrameStatsTest, TheOptionNamesTheFileAndNeedsOne) {
    // The counts passed below, 3 here and 2 for the second array, are written by hand and must
    // follow the arrays if those change.
    const char* given[] = {"dyeworks", "--frame-stats", "stats.jsonl"};
    const auto parsed = eng::ParseCommandLine(3, given);
    ASSERT_TRUE(std::holds_alternative<eng::RunOptions>(parsed));
    EXPECT_EQ(std::get<eng::RunOptions>(parsed).frameStats, std::filesystem::path("stats.jsonl"));

    const char* missing[] = {"dyeworks", "--frame-stats"};
    const auto refused = eng::ParseCommandLine(2, missing);
    ASSERT_TRUE(std::holds_alternative<eng::CommandLineError>(refused));
    EXPECT_EQ(std::get<eng::CommandLineError>(refused).message, "--frame-stats: missing file");
    EXPECT_NE(std::string(eng::CommandLineUsage()).find("[--frame-stats FILE]"), std::string::npos);
}

TEST(FrameStatsTest, EachFrameIsOneJsonLineWithItsLabelTimesAndDraws) {
    const TempDir dir;
    {
        // Lives in its own scope so that the file is read back only after stats is destroyed; the
        // test does not rely on lines being flushed frame by frame.
        eng::FrameStats stats;
        ASSERT_TRUE(stats.Open(dir / "stats.jsonl"));
        const char* labels[] = {"FoldPhase", "", "Odd\"\\\nName"};
        for (long frame = 0; frame < 3; ++frame) {
            stats.BeginFrame();
            // Only the last frame sleeps, between its begin and its end. sleep_for blocks for at
            // least the time given, so 5 ms is a firm lower bound for wall time, but says nothing
            // about CPU time.
            if (frame == 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stats.EndFrame(frame, labels[frame], static_cast<int>(frame) * 7);
        }
    }
    const std::vector<nlohmann::json> lines = ReadLines(dir / "stats.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // What would break the JSON string is left out.
    const char* written[] = {"FoldPhase", "", "OddName"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["frame"], static_cast<long>(i));
        EXPECT_EQ(lines[i]["phase"], written[i]);
        EXPECT_GE(lines[i]["wall_ms"].get<double>(), 0.0);
        EXPECT_GE(lines[i]["cpu_ms"].get<double>(), 0.0);
        EXPECT_EQ(lines[i]["draws"], static_cast<int>(i) * 7);
    }
    EXPECT_GE(lines[2]["wall_ms"].get<double>(), 5.0) << "the wall time covers the whole frame";
}

TEST(FrameStatsTest, AFileThatCannotBeWrittenIsRefused) {
    const TempDir dir;
    eng::FrameStats stats;
    // Open does not create the parent folder, and a failed call leaves the object closed.
    EXPECT_FALSE(stats.Open(dir / "missing" / "stats.jsonl"));
    EXPECT_FALSE(stats.IsOpen());
}

}  // namespace
