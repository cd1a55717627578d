#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"

namespace eng {

// The events an SDK holds until it can send them: one JSON object a line in a file of the data directory,
// each with its "kind" and a "seq" number that keeps rising across runs. At most `limit` events are kept,
// the oldest dropped first.
//
// A new event is appended and flushed to the system at once, so killing the process loses nothing that
// was pushed; the file is rewritten whole (atomically) only when it has grown a quarter past the limit.
// A kill in the middle of an append leaves a cut last line, which the next load drops.
//
// Loading drops lines that are not such events with one warning naming the file and the lines, keeps
// every other line, and rewrites the file clean. A file that cannot be read is left alone: the queue then
// lives in memory for the run, with an error naming the file. Main thread only.
class AnalyticsQueue {
public:
    static constexpr std::string_view kFileName = "sdk_queue.jsonl";

    AnalyticsQueue(std::filesystem::path file, std::size_t limit);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    const std::filesystem::path& Path() const { return file_.Path(); }
    std::size_t Size() const { return lines_.size(); }
    std::size_t Limit() const { return limit_; }

    // Adds "seq" to the event (an object with a text "kind") and queues it.
    void Push(nlohmann::json event);
    // The queued events, oldest first.
    std::vector<nlohmann::json> Events() const;

private:
    void Load();
    void Append(const std::string& line);
    void Compact();
    void CloseAppend();

    AtomicFile file_;
    std::size_t limit_;
    std::deque<std::string> lines_;
    std::uint64_t nextSeq_ = 1;
    std::size_t fileLines_ = 0;
    std::FILE* append_ = nullptr;
    bool persistent_ = true;
    bool warnedWrite_ = false;
};

}  // namespace eng
