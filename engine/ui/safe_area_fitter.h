#pragma once

#include "engine/core/component.h"

namespace eng {

// Keeps its rectangle on the screen's safe area (clear of notches and rounded corners):
// anchors at the safe area's fractions of the screen, no offsets. Its parent must span
// the whole screen, as a root canvas does.
class SafeAreaFitter : public Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace eng
