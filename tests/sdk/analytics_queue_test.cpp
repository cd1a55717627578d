/*
 * Checks the analytics queue through its file, which holds one JSON event a line, and then the SDK
 * services that feed it. Opening another queue on the same path stands for the next run of the
 * game: it must rebuild events and numbering from disk alone. Events are told apart by their
 * rising seq, so most checks compare lists of these numbers. The captured log shows whether a load
 * found something to complain about.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/sdk/analytics_queue.h"
#include "tests/sdk/sdk_test.h"
#include "tests/support/temp_dir.h"

namespace eng::testing {
namespace {

std::vector<std::uint64_t> Seqs(const AnalyticsQueue& queue) {
    std::vector<std::uint64_t> seqs;
    for (const nlohmann::json& event : queue.Events()) seqs.push_back(event["seq"]);
    return seqs;
}

// Both ends are included. With last below first the list is empty, which the cut-file test relies
// on: Range(1, 0) stands for no events.
std::vector<std::uint64_t> Range(std::uint64_t first, std::uint64_t last) {
    std::vector<std::uint64_t> values;
    for (std::uint64_t value = first; value <= last; ++value) values.push_back(value);
    return values;
}

// Counts newlines, so a last line without one is not counted.
std::size_t LineCount(const std::filesystem::path& file) {
    const std::string text = ReadBytes(file);
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class AnalyticsQueueTest : public ::testing::Test {
protected:
    AnalyticsQueueTest() { Log::SetEcho(false); }

    std::filesystem::path File() const { return dir / AnalyticsQueue::kFileName; }

    LogCapture log;
    TempDir dir;
};

TEST_F(AnalyticsQueueTest, TheQueueKeepsTheNewestEventsUpToItsLimitOnDiskToo) {
    {
        AnalyticsQueue queue(File(), 8);
        for (int i = 0; i < 30; ++i) {
            queue.Push({{"kind", "analytics"}, {"name", "tap"}, {"index", i}});
            // For a limit of 8 this allows 8 + 2 = 10 lines: new events may be appended past the
            // limit for a while before the file is rewritten.
            EXPECT_LE(LineCount(File()), 8U + 8U / 4U) << "the file stays bounded between rewrites";
        }
        EXPECT_EQ(queue.Size(), 8U);
        // Thirty pushes are numbered 1 to 30 and the newest eight stay, 23 to 30. The index field
        // starts at 0, so the event with seq 23 has index 22.
        EXPECT_EQ(Seqs(queue), Range(23, 30));
        EXPECT_EQ(queue.Events().front()["index"], 22);
    }
    AnalyticsQueue reloaded(File(), 8);
    EXPECT_EQ(Seqs(reloaded), Range(23, 30));
    reloaded.Push({{"kind", "breadcrumb"}});
    EXPECT_EQ(Seqs(reloaded).back(), 31U) << "numbers go on rising across runs";

    // The file now ends in 31, so a limit of 3 leaves 29, 30 and 31. The line count shows that the
    // file is trimmed by the load itself, without waiting for a push.
    AnalyticsQueue smaller(File(), 3);
    EXPECT_EQ(Seqs(smaller), Range(29, 31)) << "a lower limit drops the oldest on load";
    EXPECT_EQ(LineCount(File()), 3U);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsQueueTest, DamagedLinesAreDroppedWithOneWarningAndTheRestKept) {
    WriteBytes(File(),
               "{\"kind\":\"analytics\",\"seq\":1}\n"
               "\x01garbage{{\n"
               "{\"kind\":\"progression\",\"seq\":2}\n"
               "[1,2,3]\n"
               "\n"
               "{\"seq\":9}\n"
               "{\"kind\":\"breadcrumb\",\"seq\":3}\n"
               "{\"kind\":\"analytics\",\"se");
    {
        AnalyticsQueue queue(File(), 100);
        EXPECT_EQ(Seqs(queue), (std::vector<std::uint64_t>{1, 2, 3}));
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_EQ(log.Lines()[0].severity, LogSeverity::Warning);
        EXPECT_NE(log.Lines()[0].text.find(File().string()), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find("line 2, 4, 6, 8"), std::string::npos) << log.Lines()[0].text;
        // Gets seq 4, as the reload below shows: the 9 on the dropped line has no say in the
        // numbering.
        queue.Push({{"kind", "analytics"}, {"name", "after"}});
    }
    // Leaves only what the second load logs, which should be nothing.
    log.Clear();
    AnalyticsQueue reloaded(File(), 100);
    EXPECT_EQ(Seqs(reloaded), (std::vector<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(reloaded.Events().back()["name"], "after");
    EXPECT_TRUE(log.Lines().empty()) << "the file was written back clean";
}

TEST_F(AnalyticsQueueTest, AFileCutAtAnyByteLoadsWithEveryWholeEventAndTakesNewOnes) {
    {
        AnalyticsQueue queue(File(), 100);
        for (int i = 0; i < 3; ++i) queue.Push({{"kind", "analytics"}, {"name", "ui_interaction"}, {"n", i}});
    }
    const std::string whole = ReadBytes(File());
    // The bound is included, so the run goes from an empty file to the untouched one.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const std::string kept = whole.substr(0, cut);
        WriteBytes(File(), kept);
        // Events whose line is complete, the newline aside.
        std::uint64_t whole_events = static_cast<std::uint64_t>(std::count(kept.begin(), kept.end(), '\n'));
        // A cut that loses only the newline leaves a complete event. Testing for a closing brace
        // is enough because these events hold no nested object, so a brace can only end a line.
        if (!kept.empty() && kept.back() == '}') ++whole_events;
        {
            AnalyticsQueue queue(File(), 100);
            EXPECT_EQ(Seqs(queue), Range(1, whole_events));
            // Pushed onto whatever the cut left behind. The new event must land on a line of its
            // own: joined to a broken tail it would be lost on reload, and the size would be one
            // short.
            queue.Push({{"kind", "breadcrumb"}});
        }
        AnalyticsQueue reloaded(File(), 100);
        EXPECT_EQ(reloaded.Size(), whole_events + 1);
    }
}

TEST_F(AnalyticsQueueTest, AQueueFileThatCannotBeReadIsLeftAloneAndEventsStayInMemory) {
    // A directory under the file's name can be neither read nor written as a file.
    std::filesystem::create_directory(File());
    AnalyticsQueue queue(File(), 10);
    EXPECT_TRUE(log.Contains(LogSeverity::Error, File().string()));
    queue.Push({{"kind", "analytics"}});
    EXPECT_EQ(queue.Size(), 1U);
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

class SdkAnalyticsTest : public SdkTest {};

TEST_F(SdkAnalyticsTest, EveryReportIsQueuedAndTracedWithItsFields) {
    LocalPublisherSdk* sdk = MakeSdk();
    IPublisherSdk& api = *sdk;
    const nlohmann::json params = {{"button_name", "tools_menu"}};
    api.GameProgression().MissionStarted(3, nullptr);
    api.GameProgression().MissionCompleted(3, {{"stars", 2}});
    api.GameProgression().MissionFailed(4, nullptr);
    api.GameProgression().MissionAbandoned(5, nullptr);
    api.Analytics().LogEvent(4, "ui_interaction", params);
    api.Attribution().LogEvent("level_up", nullptr);
    api.CrashReports().AddBreadcrumb("opened the shop");

    // In the order of the calls above. Reports made with null params are expected to carry an
    // empty object.
    const std::vector<nlohmann::json> expected = {
        {{"kind", "progression"}, {"name", "missionStarted"}, {"mission", 3}, {"params", nlohmann::json::object()}},
        {{"kind", "progression"}, {"name", "missionCompleted"}, {"mission", 3}, {"params", {{"stars", 2}}}},
        {{"kind", "progression"}, {"name", "missionFailed"}, {"mission", 4}, {"params", nlohmann::json::object()}},
        {{"kind", "progression"}, {"name", "missionAbandoned"}, {"mission", 5}, {"params", nlohmann::json::object()}},
        {{"kind", "analytics"}, {"target", 4}, {"name", "ui_interaction"}, {"params", params}},
        {{"kind", "attribution"}, {"name", "level_up"}, {"params", nlohmann::json::object()}},
        {{"kind", "breadcrumb"}, {"text", "opened the shop"}},
    };
    const std::vector<nlohmann::json> queued = sdk->Queue().Events();
    const std::vector<nlohmann::json> traced = trace.Events("analytics");
    ASSERT_EQ(queued.size(), expected.size());
    ASSERT_EQ(traced.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A copy, so that seq can be checked and taken out before the rest is compared whole.
        nlohmann::json event = queued[i];
        EXPECT_EQ(event["seq"], i + 1);
        event.erase("seq");
        EXPECT_EQ(event, expected[i]);
        // Only the expected keys are compared here, because a traced event may carry fields of its
        // own beside them.
        for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(traced[i][key], value) << key;
    }
    EXPECT_EQ(sdk->Queue().Path(), data / AnalyticsQueue::kFileName);
}

}  // namespace
}  // namespace eng::testing
