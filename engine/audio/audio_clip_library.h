#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioClip;
class AudioDevice;

// The clips of one folder by name, each loaded once so that the same name is always the same
// clip (stopping or testing a sound compares clips).
class AudioClipLibrary {
public:
    AudioClipLibrary(std::shared_ptr<AudioDevice> device, std::filesystem::path directory);

    // "<directory>/<name>.wav". A name that is not plain lower-case letters, digits and '_' or a
    // missing file gives an empty clip, with one error naming it.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

    const std::filesystem::path& Directory() const { return directory_; }

private:
    std::shared_ptr<AudioDevice> device_;
    std::filesystem::path directory_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace eng
