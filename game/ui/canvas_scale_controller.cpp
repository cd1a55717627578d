/*
 * Works out the scaler's match again on every update, so a change of screen shape is followed; an
 * aspect of 0.45 gives 0, one of 0.75 gives 1.
 */
#include "game/ui/canvas_scale_controller.h"

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_scaler.h"

namespace dye {

void CanvasScaleController::Apply() {
    if (!Camera) Camera = eng::Camera::Main(GetScene());
    if (!Scaler) Scaler = GetObject().GetComponent<eng::CanvasScaler>();
    if (!Camera || !Scaler) return;
    Scaler->MatchWidthOrHeight = MatchFor(Camera->Aspect());
}

}  // namespace dye
