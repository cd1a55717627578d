#pragma once

#include "engine/core/component.h"

namespace dye {

// Keeps its rectangle on the part of the screen the game may use: the safe area, less the
// banner strip at its foot while a banner is shown. Its parent must span the whole screen,
// as a root canvas does.
class PlayAreaFitter : public eng::Component {
public:
    void Fit();

protected:
    void Awake() override { Fit(); }
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace dye
