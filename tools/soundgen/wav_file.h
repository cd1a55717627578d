#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/soundgen/sample_buffer.h"

namespace dye::soundgen {

// 16-bit PCM WAV files, the format every generated sound ships in.
class WavFile {
public:
    // Samples are clamped to -1..1 and rounded. False, with the reason in `error`, when the file
    // cannot be written.
    static bool Write(const std::filesystem::path& path, const SampleBuffer& buffer, std::string& error);
    // Reads what Write writes; nullopt, with the reason in `error`, for anything else.
    static std::optional<SampleBuffer> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace dye::soundgen
