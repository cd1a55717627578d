#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct _Mix_Music;

namespace eng {

class AudioDevice;

// A streamed music file that plays in an endless loop and can be paused where it is. The mixer
// has one music stream: starting a track takes it from whichever track had it.
class MusicTrack {
public:
    // A missing or undecodable file logs an error naming it and gives an empty track, which still
    // keeps its playing and paused state but sounds nothing.
    static std::unique_ptr<MusicTrack> Load(std::shared_ptr<AudioDevice> device, const std::filesystem::path& path);

    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    const std::string& Name() const { return name_; }
    bool IsEmpty() const { return music_ == nullptr; }

    // From stopped: starts the loop from the beginning with a short fade-in. From paused: goes on
    // where it was paused. Playing: nothing changes.
    void Play();
    // Holds the loop where it is; a stopped track stays stopped.
    void Pause();
    void Stop();

    bool IsPlaying() const;
    bool IsPaused() const;

    // 0..1, kept across plays.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

private:
    enum class State { Stopped, Playing, Paused };

    MusicTrack(std::shared_ptr<AudioDevice> device, std::string name) : device_(std::move(device)), name_(std::move(name)) {}

    bool OwnsStream() const;
    bool Audible() const;

    std::shared_ptr<AudioDevice> device_;
    std::string name_;
    _Mix_Music* music_ = nullptr;
    State state_ = State::Stopped;
    float volume_ = 1.0f;
};

}  // namespace eng
