/*
 * Holds events in memory as serialized JSON lines and mirrors them to a file. The constructor
 * loads the file; Push adds to memory first, then either appends the line through a handle kept
 * open or has Compact rewrite everything. fileLines_ tracks the file's length and decides between
 * the two, and a failed write raises it to the threshold to force a rewrite on the next Push. If
 * the initial read fails, persistent_ goes false and Push stops short of the file.
 */
#include "engine/sdk/analytics_queue.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

// An event line as the queue writes it: an object with a text kind and a whole seq.
bool IsEvent(const nlohmann::json& parsed) {
    if (!parsed.is_object()) return false;
    const auto kind = parsed.find("kind");
    const auto seq = parsed.find("seq");
    // Negative and fractional numbers fail the last test, so Load can read seq as an unsigned
    // 64-bit value.
    return kind != parsed.end() && kind->is_string() && seq != parsed.end() && seq->is_number_unsigned();
}

std::string ListLines(const std::vector<std::size_t>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
    return text;
}

}  // namespace

// A limit of 0 is raised to 1; otherwise Push would drop the very event it had just added.
AnalyticsQueue::AnalyticsQueue(std::filesystem::path file, std::size_t limit)
    : file_(std::move(file)), limit_(std::max<std::size_t>(limit, 1)) {
    Load();
}

AnalyticsQueue::~AnalyticsQueue() { CloseAppend(); }

void AnalyticsQueue::Load() {
    file_.RemoveStrayTemp();
    std::string text;
    std::string error;
    const AtomicFile::ReadStatus status = file_.Read(text, error);
    if (status == AtomicFile::ReadStatus::Missing) return;
    if (status == AtomicFile::ReadStatus::Failed) {
        persistent_ = false;
        Log::Error(Path().string() + ": cannot be read (" + error +
                   "); analytics are kept in memory for this run and the file is left as it is");
        return;
    }
    std::vector<std::size_t> damaged;
    std::size_t number = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        // Empty lines are counted too, so the numbers in the warning match the file's real lines.
        ++number;
        const std::string_view line(text.data() + begin, end - begin);
        begin = end + 1;
        if (line.empty()) continue;
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        // Exceptions are turned off in the parse call, so bad JSON comes back as a discarded
        // value.
        if (parsed.is_discarded() || !IsEvent(parsed)) {
            damaged.push_back(number);
            continue;
        }
        // Continues after the highest seq read, whatever the order: lines with 9 and 7 make the
        // next event 10. Surplus lines count as well, since they are dropped only later.
        nextSeq_ = std::max(nextSeq_, parsed["seq"].get<std::uint64_t>() + 1);
        lines_.emplace_back(line);
    }
    fileLines_ = lines_.size() + damaged.size();
    const bool cut = !text.empty() && text.back() != '\n';
    const bool over = lines_.size() > limit_;
    while (lines_.size() > limit_) lines_.pop_front();
    if (!damaged.empty()) {
        Log::Warning(Path().string() + ": dropped " + std::to_string(damaged.size()) + " damaged line" +
                     (damaged.size() == 1 ? "" : "s") + " (line " + ListLines(damaged) + "), kept " +
                     std::to_string(lines_.size()) + " events");
    }
    // A cut last line would swallow the next append; damaged and surplus lines are dropped for good.
    if (cut || over || !damaged.empty()) Compact();
}

void AnalyticsQueue::Push(nlohmann::json event) {
    assert(event.is_object() && event.contains("kind") && event["kind"].is_string());
    event["seq"] = nextSeq_++;
    // Replacing bad UTF-8 keeps one odd parameter from losing the whole event.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    lines_.push_back(line);
    if (lines_.size() > limit_) lines_.pop_front();
    if (!persistent_) return;
    // With a limit of 100 the file may reach 125 lines, and the push that would add the 126th
    // rewrites it instead. The division is whole, so a limit below 4 leaves no slack.
    if (fileLines_ + 1 > limit_ + limit_ / 4) {
        Compact();
    } else {
        Append(line);
    }
}

std::vector<nlohmann::json> AnalyticsQueue::Events() const {
    std::vector<nlohmann::json> events;
    events.reserve(lines_.size());
    // Each line either passed the parse in Load or came from dump, so this parse needs no error
    // handling.
    for (const std::string& line : lines_) events.push_back(nlohmann::json::parse(line));
    return events;
}

void AnalyticsQueue::Append(const std::string& line) {
    if (!append_) append_ = std::fopen(Path().c_str(), "ab");
    bool written = append_ != nullptr;
    if (written) {
        written = std::fwrite(line.data(), 1, line.size(), append_) == line.size() && std::fputc('\n', append_) != EOF &&
                  std::fflush(append_) == 0;
    }
    if (written) {
        ++fileLines_;
        warnedWrite_ = false;
        return;
    }
    CloseAppend();
    // Logged once per streak of failures; the next successful append or rewrite arms the message
    // again.
    if (!warnedWrite_) Log::Error(Path().string() + ": cannot append an analytics event; it is kept in memory");
    warnedWrite_ = true;
    // The next push rewrites the file whole, this event included.
    fileLines_ = limit_ + limit_ / 4;
}

void AnalyticsQueue::Compact() {
    // Closed before the rewrite, since a handle left open could go on appending to a file that has
    // been replaced.
    CloseAppend();
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    std::string error;
    if (file_.Write(text, error)) {
        fileLines_ = lines_.size();
        warnedWrite_ = false;
        return;
    }
    if (!warnedWrite_) Log::Error(Path().string() + ": cannot rewrite the analytics queue (" + error + ")");
    warnedWrite_ = true;
    // Appending to what is there could glue onto a cut line: the next push tries the rewrite again.
    fileLines_ = limit_ + limit_ / 4;
}

void AnalyticsQueue::CloseAppend() {
    if (!append_) return;
    std::fclose(append_);
    // Cleared so that the next Append reopens the file and a repeated call does nothing.
    append_ = nullptr;
}

}  // namespace eng
