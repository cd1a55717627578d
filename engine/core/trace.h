#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

// JSON-lines record of what happened in a run, one object per line with the frame
// and time it happened at. Closed traces accept and drop events, so callers never check.
class Trace : public LogSink {
public:
    explicit Trace(const Time& time) : time_(time) {}
    ~Trace() override;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Opens (truncates) the file and starts recording log lines too. False on failure.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    void Write(std::string_view event, nlohmann::json fields = nlohmann::json::object());
    void OnLog(LogSeverity severity, std::string_view text) override;

private:
    const Time& time_;
    std::FILE* file_ = nullptr;
};

}  // namespace eng
