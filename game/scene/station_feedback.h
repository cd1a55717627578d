#pragma once

#include <string>
#include <string_view>

#include "game/services/haptic_type.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class HapticPlay;
class SoundPlay;
struct WorkshopContext;

// The sound and haptic players the stations hang their phases' and tools' feedback on, each on
// an object of its own under `parent`.
class StationFeedback {
public:
    StationFeedback() = delete;

    static SoundPlay* AddSound(const WorkshopContext& context, eng::Object* parent, const std::string& name,
                               std::string_view clip, float volume = 1.0f);
    static HapticPlay* AddHaptic(const WorkshopContext& context, eng::Object* parent, const std::string& name,
                                 HapticType type);
};

}  // namespace dye
