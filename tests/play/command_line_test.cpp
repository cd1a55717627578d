/*
 * Starts the game as a separate process with bad arguments or scripts and expects exit code 2 and
 * a single line on stderr that names the culprit.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/play/game_process.h"

namespace {

using dye::testing::PhasesOf;
using dye::testing::RunGame;

TEST(CommandLineTest, BadArgumentsAndScriptsFailWithOneLineNamingThem) {
    const TempDir dir;
    // Valid JSON with an event type the game does not know; the next file does not parse at all.
    // Both streams are temporaries, closed at the end of their statement, so the process finds
    // complete files.
    std::ofstream(dir / "broken.json") << "{\"events\": [{\"t\": 1, \"type\": \"tap\", \"x\": 1, \"y\": 2}]}";
    std::ofstream(dir / "notjson.json") << "{events";
    struct Case {
        std::vector<std::string> arguments;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {{"--frames", "abc"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--fixed-dt"}, "--fixed-dt"},
        {{"--bogus"}, "--bogus"},
        {{"--level", "x"}, "--level"},
        {{"--quality", "medium"}, "--quality"},
        {{"--quality"}, "--quality"},
        {{"--consent", "maybe"}, "--consent"},
        {{"--script", (dir / "missing.json").string()}, "missing.json"},
        {{"--script", (dir / "broken.json").string()}, "unknown type 'tap'"},
        {{"--script", (dir / "notjson.json").string()}, "notjson.json"},
        {{}, "--headless: needs --frames"},
    };
    for (const Case& c : cases) {
        // No row passes a valid --frames, so its own mistake has to be reported ahead of the
        // missing one. The empty row leaves just that complaint.
        std::vector<std::string> arguments = {"--headless", "--data-dir", (dir / "data").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunGame(arguments, dir);
        EXPECT_EQ(run.exitCode, 2) << c.mentions;
        EXPECT_NE(run.stderrText.find(c.mentions), std::string::npos) << run.stderrText;
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    }
}

}  // namespace
