/*
 * Forwards each call to the scene's Sound, looked up anew every time, so no pointer is held that
 * could outlive it.
 */
#include "game/services/sound_play.h"

#include "game/services/sound.h"

namespace dye {

void SoundPlay::Play() {
    if (Sound* sound = Sound::Instance(GetScene())) sound->Play(SoundData);
}

void SoundPlay::Stop() {
    if (Sound* sound = Sound::Instance(GetScene())) sound->Stop(SoundData);
}

bool SoundPlay::IsPlaying() const {
    const Sound* sound = Sound::Instance(GetScene());
    return sound != nullptr && sound->IsPlaying(SoundData);
}

}  // namespace dye
