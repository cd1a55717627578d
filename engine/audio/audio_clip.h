#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioDevice;

// One decoded sound (WAV or OGG), named after its file. A clip that could not be loaded is
// empty: it has a name but no sound, and plays nothing.
class AudioClip {
public:
    // A missing or undecodable file logs an error naming it and gives an empty clip.
    static std::shared_ptr<const AudioClip> Load(std::shared_ptr<AudioDevice> device, const std::filesystem::path& path);
    // An empty clip of that name, for a sound that was never found.
    static std::shared_ptr<const AudioClip> Empty(std::string name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file's name without its extension ("tap" for ".../tap.wav").
    const std::string& Name() const { return name_; }
    bool IsEmpty() const { return chunk_ == nullptr; }
    // Seconds the clip plays once; 0 when empty.
    double Duration() const { return duration_; }

private:
    friend class ChannelPool;

    AudioClip(std::shared_ptr<AudioDevice> device, std::string name) : device_(std::move(device)), name_(std::move(name)) {}

    std::shared_ptr<AudioDevice> device_;
    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    double duration_ = 0.0;
};

}  // namespace eng
