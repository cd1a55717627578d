#pragma once

#include "engine/core/component.h"

namespace dye {

// The common base of the touch tools: each starts from its reset state.
class BaseTool : public eng::Component {
public:
    virtual void Reset() {}

protected:
    // Overrides call the base first.
    void Awake() override { Reset(); }
};

}  // namespace dye
