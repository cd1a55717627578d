/*
 * Turns the baked mesh of the folded shirt into a camera pose and hands it to Zoomable as a custom
 * zoom. One pass does it all: world bounds, camera distance, camera position, then the bottle's
 * distance and scale, which depend on that position. If the shirt, its fold or renderer, the
 * Zoomable or the vertices are missing, it returns early and changes neither view nor bottle.
 */
#include "game/phases/paint_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

void PaintFraming::OnEnable() {
    const TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!shirt || !shirt->Fold || !shirt->Fold->Renderer || !Zoomable) return;
    const eng::Transform& cloth = shirt->Fold->Renderer->GetObject().GetTransform();
    shirt->Fold->Renderer->BakeMesh(bundle_);
    if (bundle_.Positions().empty()) return;
    // The bounds start inverted, so the first vertex sets both corners.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    const glm::vec3 origin = cloth.Position();
    const glm::quat turn = cloth.Rotation();
    for (const glm::vec3& local : bundle_.Positions()) {
        const glm::vec3 world = origin + turn * local;
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    const glm::vec3 size = high - low;
    const glm::vec3 middle = (low + high) * 0.5f;

    const float pitch = glm::radians(Pitch);
    // Both axes are unit vectors without an x part, since the view never turns sideways; at a
    // pitch of 0 they would be +z and +y.
    const glm::vec3 forward(0.0f, -std::sin(pitch), std::cos(pitch));
    const glm::vec3 up(0.0f, std::cos(pitch), std::sin(pitch));
    const glm::vec2 screen = GetScene().GetInput().ScreenSize();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 0.5625f;
    // Half the view's height at distance 1; at distance d the view is 2 * halfHeight * d tall.
    const float halfHeight = std::tan(glm::radians(FieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect;
    // Seen from above at an angle, the bundle's depth shows foreshortened and its height leans in.
    const float across = size.x;
    const float upright = size.z * std::sin(pitch) + size.y * std::cos(pitch);
    // Each quotient is the distance at which the bundle takes exactly its share, so the larger one
    // respects both shares. At 38 degrees halfHeight is about 0.344, so an upright extent of 1.2
    // with a share of 0.35 needs about 4.98. The clamp has the last word over the shares.
    const float distance = std::clamp(std::max(across / (WidthShare * 2.0f * halfWidth),
                                               upright / (HeightShare * 2.0f * halfHeight)),
                                      MinDistance, MaxDistance);
    // Lowering the camera across its view raises the bundle on the screen.
    const float raise = (ScreenHeight * 2.0f - 1.0f) * halfHeight * distance;
    const glm::vec3 position = middle - forward * distance - up * raise;
    Zoomable->HasCustomZoom = true;
    Zoomable->ZoomData = ZoomData(position.x, position.y, position.z, Pitch, 0.0f, 0.0f, FieldOfView);

    if (!PaintTool) return;
    // Measured along the line of sight, not straight down, hence the division by the sine: a
    // camera 4 above the bottle's level at 58 degrees gives about 4.72. Pitch has to stay above 0.
    const float bottleDistance = (position.y - TableHeight - BottleHeight) / std::sin(pitch);
    PaintTool->DistanceFromCamera = bottleDistance;
    if (PaintTool->ModelRotationPivot) {
        PaintTool->ModelRotationPivot->GetTransform().SetLocalScale(
            glm::vec3(BottleScale * bottleDistance / ReferenceDistance));
    }
}

}  // namespace dye
