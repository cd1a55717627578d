#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogSeverity { Info, Warning, Error };

std::string_view ToString(LogSeverity severity);

// Receives every log line; the trace and tests subscribe through it.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void OnLog(LogSeverity severity, std::string_view text) = 0;
};

// The device log. Lines go to stderr (unless muted) and to every registered sink.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogSeverity severity, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    static void SetEcho(bool echoToStderr);
};

// Collects log lines while alive; for tests and tools that check what was reported.
class LogCapture : public LogSink {
public:
    struct Line {
        LogSeverity severity;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void OnLog(LogSeverity severity, std::string_view text) override;
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(LogSeverity severity, std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace eng
