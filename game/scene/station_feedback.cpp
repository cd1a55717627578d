/*
 * Creates an empty named child object under the given parent, puts one player component on it,
 * fills in that component's settings and returns it for the caller to keep and trigger.
 */
#include "game/scene/station_feedback.h"

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/scene/workshop_context.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"

namespace dye {

// The clip is looked up by name in the context's sounds here, at build time, and nothing is
// played.
SoundPlay* StationFeedback::AddSound(const WorkshopContext& context, eng::Object* parent, const std::string& name,
                                     std::string_view clip, float volume) {
    auto* sound = context.scene.CreateObject(name, parent)->AddComponent<SoundPlay>();
    sound->SoundData.Clip = context.sounds.Get(clip);
    sound->SoundData.Volume = volume;
    return sound;
}

HapticPlay* StationFeedback::AddHaptic(const WorkshopContext& context, eng::Object* parent, const std::string& name,
                                       HapticType type) {
    auto* haptic = context.scene.CreateObject(name, parent)->AddComponent<HapticPlay>();
    haptic->Haptic = type;
    return haptic;
}

}  // namespace dye
