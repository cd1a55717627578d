#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/zoom_data.h"

namespace eng {
class Camera;
class Tween;
}  // namespace eng

namespace dye {

// A camera view a phase moves the main camera to.
class Zoomable : public eng::Component {
public:
    bool HasCustomZoom = false;
    dye::ZoomData ZoomData;

    // To the custom view, or back to the camera's starting one.
    std::shared_ptr<eng::Tween> Zoom(float duration);
    std::shared_ptr<eng::Tween> Zoom(const dye::ZoomData& zoomData, float duration);

protected:
    void Awake() override;
    void Start() override;

private:
    void CacheOriginalZoom();

    eng::Ref<eng::Camera> mainCamera_;
    dye::ZoomData originalZoomData_;
    bool hasOriginalZoom_ = false;
};

}  // namespace dye
