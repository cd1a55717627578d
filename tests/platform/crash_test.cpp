// A writer process is killed with SIGKILL at random moments; after each kill the store must load with every
// change whose call had returned. The writer reports each returned call through a pipe, which outlives it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::PreferenceStore;
using Contents = PreferenceStore::Contents;

constexpr int kSlots = 8;
constexpr int kTrials = 300;
constexpr auto kLongestLife = std::chrono::microseconds(25000);

std::string IntKey(int slot) { return "count_" + std::to_string(slot); }
std::string StringKey(int slot) { return "note_" + std::to_string(slot); }
constexpr std::string_view kFlagKey = "flag";

// Long enough that the file takes a few blocks, so kills land inside writes as well as between them.
std::string NoteFor(long step) {
    return "note " + std::to_string(step) + ' ' + std::string(300, static_cast<char>('a' + step % 26));
}

// Step n of the writer's endless script. Steps are idempotent, so a writer restarted at a step that
// already reached the disk leaves the same state.
template <typename Target>
void ApplyStep(Target& target, long step) {
    const int slot = static_cast<int>((step / 3) % kSlots);
    switch (step % 3) {
        case 0: target.SetInt(IntKey(slot), static_cast<int>(step)); break;
        case 1: target.SetString(StringKey(slot), NoteFor(step)); break;
        default:
            if ((step / 3) % 2 == 0) {
                target.SetInt(kFlagKey, static_cast<int>(step));
            } else {
                target.DeleteKey(kFlagKey);
            }
    }
}

struct Model {
    Contents contents;
    void SetInt(std::string_view key, int value) { contents.ints.insert_or_assign(std::string(key), value); }
    void SetString(std::string_view key, std::string_view value) {
        contents.strings.insert_or_assign(std::string(key), std::string(value));
    }
    void DeleteKey(std::string_view key) {
        contents.ints.erase(std::string(key));
        contents.strings.erase(std::string(key));
    }
};

// What the store holds under every key the script can touch, read through the public interface.
Contents Observe(const PreferenceStore& store) {
    Contents seen;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (store.HasKey(IntKey(slot))) seen.ints[IntKey(slot)] = store.GetInt(IntKey(slot));
        if (store.HasKey(StringKey(slot))) seen.strings[StringKey(slot)] = store.GetString(StringKey(slot));
    }
    if (store.HasKey(kFlagKey)) seen.ints[std::string(kFlagKey)] = store.GetInt(kFlagKey);
    return seen;
}

// Values of `done` that the store holds neither as they were when the last call returned nor as the
// call in flight at the kill would have left them.
int LostValues(const Contents& done, const Contents& inFlight, const Contents& seen) {
    const auto lost = [](const auto& doneValues, const auto& inFlightValues, const auto& seenValues) {
        int count = 0;
        for (const auto& [key, value] : doneValues) {
            const auto found = seenValues.find(key);
            const auto landed = inFlightValues.find(key);
            const bool kept = found != seenValues.end() && found->second == value;
            const bool replaced = landed == inFlightValues.end()
                                      ? found == seenValues.end()
                                      : found != seenValues.end() && found->second == landed->second;
            count += !kept && !replaced;
        }
        return count;
    };
    return lost(done.ints, inFlight.ints, seen.ints) + lost(done.strings, inFlight.strings, seen.strings);
}

[[noreturn]] void RunWriter(const std::filesystem::path& file, long firstStep, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    eng::Log::SetEcho(false);
    PreferenceStore store(file);
    for (long step = firstStep;; ++step) {
        ApplyStep(store, step);
        if (::write(reportFd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) ::_exit(1);
    }
}

// Runs one writer until `life` has passed, kills it and returns the last step it reported done (or -1).
long RunAndKill(const std::filesystem::path& file, long firstStep, std::chrono::microseconds life) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(fds[0]);
        RunWriter(file, firstStep, fds[1]);
    }
    ::close(fds[1]);

    long last = -1;
    long buffer[512];
    const auto readReports = [&] {
        const ssize_t count = ::read(fds[0], buffer, sizeof buffer);
        // The writer's 8-byte reports are atomic in the pipe, so a read never splits one.
        for (ssize_t i = 0; i < count / static_cast<ssize_t>(sizeof(long)); ++i) last = buffer[i];
        return count;
    };
    const auto deadline = std::chrono::steady_clock::now() + life;
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) break;
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(nanos / 1000000000), static_cast<long>(nanos % 1000000000)};
        pollfd ready{fds[0], POLLIN, 0};
        if (::ppoll(&ready, 1, &timeout, nullptr) > 0 && readReports() <= 0) break;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (readReports() > 0) {
    }
    ::close(fds[0]);
    return last;
}

TEST(PreferenceCrash, NoReturnedWriteIsLostToAKillAtAnyMoment) {
    TempDir dir;
    const std::filesystem::path file = dir / "preferences.json";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> life(0, kLongestLife.count());

    Model done;  // the script applied up to the last reported step
    long lastReported = -1;
    int losses = 0;
    int inconsistentLoads = 0;
    int damagedLoads = 0;
    int killsMidWrite = 0;
    int unreportedWritesFound = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const long last = RunAndKill(file, lastReported + 1, std::chrono::microseconds(life(random)));
        for (long step = lastReported + 1; step <= last; ++step) ApplyStep(done, step);
        lastReported = std::max(lastReported, last);
        // The step in flight at the kill may have reached the disk without being reported.
        Model inFlight = done;
        ApplyStep(inFlight, lastReported + 1);

        killsMidWrite += std::filesystem::exists(dir / "preferences.json.tmp");
        eng::LogCapture capture;
        const PreferenceStore store(file);
        damagedLoads += capture.Contains(eng::LogSeverity::Error, "");
        const Contents seen = Observe(store);
        if (seen == inFlight.contents && seen != done.contents) {
            ++unreportedWritesFound;
        } else if (seen != done.contents) {
            ++inconsistentLoads;
            losses += LostValues(done.contents, inFlight.contents, seen);
            ADD_FAILURE() << "trial " << trial << ": the store after step " << lastReported
                          << " matches neither that step nor the next";
        }
    }
    std::printf("crash test: %d trials, %ld steps reported done, %d kills inside a write, %d unreported writes "
                "found on disk, %d damaged loads, %d inconsistent loads, %d lost values\n",
                kTrials, lastReported + 1, killsMidWrite, unreportedWritesFound, damagedLoads, inconsistentLoads,
                losses);
    RecordProperty("trials", kTrials);
    RecordProperty("losses", losses);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(inconsistentLoads, 0);
    EXPECT_EQ(damagedLoads, 0);
    EXPECT_GT(lastReported, kTrials) << "the writer must get real work done between kills";
}

}  // namespace
