#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// A file that is only ever replaced whole. Whatever moment a crash or power cut strikes, the path holds
// either the previous contents or the new ones in full, and a Write that returned true survives both.
// Writes go to a temporary file beside it that is flushed to the disk and then renamed over the old one.
class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };

    explicit AtomicFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    // Where an unfinished write lives; its contents are never part of the file.
    const std::filesystem::path& TempPath() const { return tempPath_; }

    // On failure returns false with the fault in `error`; the old file is then untouched.
    bool Write(std::string_view contents, std::string& error) const;

    // Missing means nothing is at the path; Failed sets `error` (not a regular file, read error).
    ReadStatus Read(std::string& contents, std::string& error) const;

    // Deletes a temporary file left by a write that never finished. True when there was one.
    bool RemoveStrayTemp() const;

    // Renames the file to "<name>.<tag>-YYYYMMDD-HHMMSS" in local time, with "-2", "-3"... added when that
    // name is taken, so that a file the caller cannot use is kept for a person to look at.
    bool MoveAside(std::string_view tag, std::filesystem::path& movedTo, std::string& error,
                   std::chrono::system_clock::time_point when = std::chrono::system_clock::now()) const;

private:
    std::filesystem::path path_;
    std::filesystem::path tempPath_;
};

}  // namespace eng
