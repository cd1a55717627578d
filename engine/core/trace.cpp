/*
 * Writes each event as one JSON line while a file is open, and receives log lines by registering
 * as a sink for that same time.
 */
#include "engine/core/trace.h"

#include <cmath>

namespace eng {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::filesystem::path& path) {
    // Reopening first drops the old file and its sink registration.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    Log::AddSink(this);
    return true;
}

void Trace::Close() {
    if (!file_) return;
    // Unregistered before the file closes, so no log line reaches a closed file.
    Log::RemoveSink(this);
    std::fclose(file_);
    file_ = nullptr;
}

void Trace::Write(std::string_view event, nlohmann::json fields) {
    if (!file_) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = time_.FrameCount();
    // Rounded so that a fixed-step run prints the same text on every machine.
    line["t"] = std::round(time_.TimeSinceStart() * 10000.0) / 10000.0;
    line["event"] = event;
    if (fields.is_object()) {
        // A field named like one of the three above replaces its value.
        for (auto& [key, value] : fields.items()) line[key] = std::move(value);
    }
    const std::string text = line.dump();
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void Trace::OnLog(LogSeverity severity, std::string_view text) {
    Write("log", {{"severity", ToString(severity)}, {"text", std::string(text)}});
}

}  // namespace eng
