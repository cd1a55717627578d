#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace dye {

// Takes the animation triggers meant for a model and keeps them in order, until the model
// has a real animator to play them.
class AnimatorTriggerRecorder : public eng::Component {
public:
    void SetTrigger(std::string_view name);

    const std::vector<std::string>& Triggers() const { return triggers_; }
    int TriggerCount(std::string_view name) const;

private:
    std::vector<std::string> triggers_;
};

}  // namespace dye
