#pragma once

#include "engine/core/component.h"
#include "game/ui/zoom_data.h"

namespace dye {

// Sits on the main camera and remembers where it stood when the scene started.
class MainCameraZoomable : public eng::Component {
public:
    dye::ZoomData ZoomData;

protected:
    void Awake() override;
};

}  // namespace dye
