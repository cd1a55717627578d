#pragma once

#include "engine/core/component.h"

namespace dye {

// The game is played with one finger: the first one is the only one seen.
class DisableMultitouch : public eng::Component {
protected:
    void Awake() override;
};

}  // namespace dye
