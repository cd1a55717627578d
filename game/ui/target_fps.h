#pragma once

#include "engine/core/component.h"

namespace dye {

// Asks the platform for a frame rate when the scene starts.
class TargetFPS : public eng::Component {
public:
    int Target = 60;

protected:
    void Start() override;
};

}  // namespace dye
