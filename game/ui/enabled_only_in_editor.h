#pragma once

#include "engine/core/component.h"

namespace dye {

// Marks a development-only object: it hides itself as soon as it is created.
class EnabledOnlyInEditor : public eng::Component {
protected:
    void Awake() override;
};

}  // namespace dye
