#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace eng {

// The per-frame timings of --frame-stats: one JSON object a line,
//   {"frame":N,"phase":"...","wall_ms":W,"cpu_ms":C,"draws":D}
// with the label the game gives the frame (its current phase), the wall time from the frame's
// start until its drawing completed, the CPU time the process spent meanwhile on all its
// threads (a software renderer's included, so it can exceed the wall time), and the meshes the
// cameras drew.
class FrameStats {
public:
    FrameStats() = default;
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // Truncates the file; false when it cannot be written.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return file_ != nullptr; }

    void BeginFrame();
    // Writes the line of the frame begun last; call once its drawing has completed.
    void EndFrame(long frame, std::string_view label, int draws);

private:
    std::FILE* file_ = nullptr;
    std::chrono::steady_clock::time_point wallStart_{};
    std::clock_t cpuStart_ = 0;
};

}  // namespace eng
