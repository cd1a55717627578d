/*
 * Times a frame between BeginFrame and EndFrame and appends the result to the open file as one
 * line; with no file open, EndFrame does nothing.
 */
#include "engine/platform/frame_stats.h"

namespace eng {

FrameStats::~FrameStats() {
    if (file_) std::fclose(file_);
}

bool FrameStats::Open(const std::filesystem::path& path) {
    // Reopening closes the earlier file first; if fopen then fails, file_ is null and recording is
    // simply off.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void FrameStats::BeginFrame() {
    wallStart_ = std::chrono::steady_clock::now();
    cpuStart_ = std::clock();
}

void FrameStats::EndFrame(long frame, std::string_view label, int draws) {
    if (!file_) return;
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart_) / CLOCKS_PER_SEC;
    std::fprintf(file_, "{\"frame\":%ld,\"phase\":\"", frame);
    // Labels are class names; anything that would break the string is left out.
    for (const char c : label) {
        // Without the cast, a signed char would make UTF-8 bytes negative and drop them as control
        // characters.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) std::fputc(c, file_);
    }
    std::fprintf(file_, "\",\"wall_ms\":%.3f,\"cpu_ms\":%.3f,\"draws\":%d}\n", wallMs, cpuMs, draws);
}

}  // namespace eng
