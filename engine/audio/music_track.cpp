/*
 * Plays looping music through the mixer's single stream, combining each track's own state with the
 * device's record of which track holds the stream. Play claims the stream, Stop gives it up, and a
 * track that lost it to another is not told: its state stays as it was, but the queries report
 * neither playing nor paused. Mixer calls are made only when Audible() holds, while the state
 * changes either way.
 */
#include "engine/audio/music_track.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// Starting mid-waveform would click; a short fade also eases the loop in.
constexpr int kFadeInMilliseconds = 400;

}  // namespace

std::unique_ptr<MusicTrack> MusicTrack::Load(std::shared_ptr<AudioDevice> device, const std::filesystem::path& path) {
    std::unique_ptr<MusicTrack> track(new MusicTrack(device, path.stem().string()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Music '" + path.string() + "' is missing; it plays nothing");
        return track;
    }
    if (!device || !device->IsMixerOpen()) return track;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 hands the file to SDL_mixer, which closes it even when loading fails.
    track->music_ = file != nullptr ? Mix_LoadMUS_RW(file, 1) : nullptr;
    if (track->music_ == nullptr) {
        Log::Error("Music '" + path.string() + "' cannot be decoded (" + std::string(Mix_GetError()) +
                   "); it plays nothing");
    }
    return track;
}

MusicTrack::~MusicTrack() {
    // The stream is halted before the music is freed, and the device must not keep a pointer to a
    // track that is gone.
    Stop();
    if (device_ && device_->CurrentMusic() == this) device_->SetCurrentMusic(nullptr);
    if (music_ != nullptr) Mix_FreeMusic(music_);
}

// With no device there is no stream to compete for, so each track counts as its owner.
bool MusicTrack::OwnsStream() const { return !device_ || device_->CurrentMusic() == this; }

bool MusicTrack::Audible() const { return music_ != nullptr && device_ && device_->IsMixerOpen(); }

void MusicTrack::Play() {
    // A track paused before another took the stream skips this block and starts again from the
    // beginning, because its position in the stream is lost.
    if (OwnsStream()) {
        if (state_ == State::Playing) return;
        if (state_ == State::Paused) {
            if (Audible()) Mix_ResumeMusic();
            state_ = State::Playing;
            return;
        }
    }
    if (device_) device_->SetCurrentMusic(this);
    if (Audible()) {
        // The mixer's music volume is shared, so the previous track's level has to be replaced
        // before this one starts.
        Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
        Mix_FadeInMusic(music_, -1, kFadeInMilliseconds);
    }
    state_ = State::Playing;
}

void MusicTrack::Pause() {
    if (state_ != State::Playing || !OwnsStream()) return;
    if (Audible()) Mix_PauseMusic();
    state_ = State::Paused;
}

void MusicTrack::Stop() {
    // A track that lost the stream only resets its own state; halting here would silence the
    // current owner.
    if (state_ != State::Stopped && OwnsStream()) {
        if (Audible()) Mix_HaltMusic();
        if (device_) device_->SetCurrentMusic(nullptr);
    }
    state_ = State::Stopped;
}

bool MusicTrack::IsPlaying() const { return state_ == State::Playing && OwnsStream(); }

bool MusicTrack::IsPaused() const { return state_ == State::Paused && OwnsStream(); }

void MusicTrack::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Without the stream the value is only stored, and Play applies it when the track next starts.
    if (OwnsStream() && Audible()) Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

}  // namespace eng
