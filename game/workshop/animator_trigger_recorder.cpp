/*
 * Appends every trigger name in call order, repeats included, and counts one name by scanning the
 * list.
 */
#include "game/workshop/animator_trigger_recorder.h"

#include <algorithm>

namespace dye {

void AnimatorTriggerRecorder::SetTrigger(std::string_view name) { triggers_.emplace_back(name); }

int AnimatorTriggerRecorder::TriggerCount(std::string_view name) const {
    return static_cast<int>(std::count(triggers_.begin(), triggers_.end(), name));
}

}  // namespace dye
