/*
 * Runs the game on autoplay and checks that mission starts and completions are reported in level
 * order. The levels set up in the trace give the expected sequence, which is compared with the
 * traced analytics events, and the first two logged echoes are checked word for word. The queue
 * file left in the data directory must then hold the same progression.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/sdk/analytics_queue.h"
#include "tests/play/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

using Mission = std::pair<std::string, int>;

// Keeps the order of the events and drops other kinds. A missing name or mission becomes "" or 0,
// which no expected pair contains, so an incomplete event shows up as a mismatch.
std::vector<Mission> Progression(const std::vector<nlohmann::json>& events) {
    std::vector<Mission> missions;
    for (const auto& event : events) {
        if (event.value("kind", "") == "progression") missions.emplace_back(event.value("name", ""), event.value("mission", 0));
    }
    return missions;
}

TEST(MissionAnalyticsPlayTest, AnAutoplayRunReportsEachLevelsMissionInOrderAndQueuesIt) {
    const TempDir dir;
    const auto data = dir / "data";
    const auto run = dye::testing::RunGame({"--headless", "--autoplay", "--data-dir", data.string(), "--fixed-dt",
                                            "0.0166667", "--frames", "3000", "--seed", "3", "--ads", "random"},
                                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<nlohmann::json> traced;
    std::vector<int> setups;
    std::vector<std::string> echoes;
    for (const auto& line : run.trace) {
        const std::string event = line.value("event", "");
        if (event == "analytics") traced.push_back(line);
        if (event == "level_setup") setups.push_back(line.value("level", -1));
        const std::string text = line.value("text", "");
        if (event == "log" && text.rfind("MavroAnalyticsService:: GameProgressionEvent: ", 0) == 0) echoes.push_back(text);
    }
    ASSERT_GE(setups.size(), 2U) << "the run did not reach a second level";
    // Level N is mission N + 1; each level played far enough reports its start, and its end before the next.
    std::vector<Mission> expected;
    // Setups of levels 0 and 1 give started 1, completed 1, started 2.
    for (std::size_t i = 0; i < setups.size(); ++i) {
        if (i > 0) expected.emplace_back("missionCompleted", setups[i - 1] + 1);
        expected.emplace_back("missionStarted", setups[i] + 1);
    }
    const std::vector<Mission> missions = Progression(traced);
    // The last expected start is left out because the run may stop before that level has reported
    // it; in the example only the first two pairs are compared.
    ASSERT_GE(missions.size(), expected.size() - 1);
    EXPECT_EQ(std::vector<Mission>(missions.begin(), missions.begin() + static_cast<std::ptrdiff_t>(expected.size() - 1)),
              std::vector<Mission>(expected.begin(), expected.end() - 1));
    ASSERT_GE(echoes.size(), 2U);
    EXPECT_EQ(echoes[0], "MavroAnalyticsService:: GameProgressionEvent: missionStarted, parameters: {\"missionID\":1}");
    EXPECT_EQ(echoes[1], "MavroAnalyticsService:: GameProgressionEvent: missionCompleted, parameters: {\"missionID\":1}");

    // What was sent is still queued on the device after the run, in the same order.
    std::vector<nlohmann::json> queued;
    std::ifstream queue(data / eng::AnalyticsQueue::kFileName);
    for (std::string line; std::getline(queue, line);) {
        if (!line.empty()) queued.push_back(nlohmann::json::parse(line));
    }
    // The whole sequence is compared here, including any events past the expected prefix.
    EXPECT_EQ(Progression(queued), missions);
    std::filesystem::remove_all(dir);
}

}  // namespace
