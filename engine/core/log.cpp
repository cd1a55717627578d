/*
 * Sends each line to stderr and then to the sinks in the order they were added. The sink list and
 * the echo switch are shared by the whole process, and LogCapture is a sink that registers itself
 * for its own lifetime.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

struct LogState {
    // Not owned: a sink has to be removed before it is destroyed.
    std::vector<LogSink*> sinks;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info: return "info";
        case LogSeverity::Warning: return "warning";
        case LogSeverity::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogSeverity::Info, text); }
void Log::Warning(std::string_view text) { Write(LogSeverity::Warning, text); }
void Log::Error(std::string_view text) { Write(LogSeverity::Error, text); }

void Log::Write(LogSeverity severity, std::string_view text) {
    LogState& state = State();
    if (state.echo) {
        // A string_view need not end in a zero byte, so the lengths are passed along with the
        // text.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(severity).size()), ToString(severity).data(),
                     static_cast<int>(text.size()), text.data());
    }
    // A sink must not add or remove sinks from OnLog, since that would change the list during this
    // loop.
    for (LogSink* sink : state.sinks) sink->OnLog(severity, text);
}

void Log::AddSink(LogSink* sink) { State().sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

// The text is copied because the view may not outlive the call.
void LogCapture::OnLog(LogSeverity severity, std::string_view text) { lines_.push_back({severity, std::string(text)}); }

bool LogCapture::Contains(LogSeverity severity, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.severity == severity && line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace eng
