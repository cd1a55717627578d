/*
 * Drives the dye bottle held over the shirt. Each Update projects the finger onto a horizontal
 * plane in front of the camera, casts down from the nozzle and, after a short delay over cloth,
 * lets drops fall. Update only sets target positions and a target tilt; Move eases the bottle,
 * pointer ring and pivot towards them. Drop notes the colour on the shirt and feeds colour and
 * impulse to the fluid simulation for each layer hit. Clearing, reading back and saving work on
 * that same simulation.
 */
#include "game/workshop/fluid_paint_tool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/rotation.h"
#include "engine/core/scene.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/transform.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/render_texture.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/inventory/tool_template.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound_play.h"
#include "game/ui/safe_area_input.h"
#include "game/workshop/fluid_simulation.h"
#include "game/workshop/i_crafting_host.h"
#include "game/workshop/t_shirt_controller.h"
#include "game/workshop/tool_controller.h"

namespace dye {
namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

// The camera's ray through a screen point (pixels from the lower-left corner).
Ray ScreenPointToRay(const eng::Camera& camera, glm::vec2 point, glm::vec2 screenSize) {
    const glm::mat4 inverse = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
    // Pixels become -1..1: on a 1920 by 1080 screen, (960, 540) gives (0, 0) and the lower-left
    // corner (-1, -1).
    const glm::vec2 ndc = point / screenSize * 2.0f - 1.0f;
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Both points need the perspective divide before they are subtracted. The ray therefore starts
    // on the near plane, not at the camera itself.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

// Where the ray meets the horizontal plane at the height, if it does ahead of its origin.
std::optional<glm::vec3> MeetPlane(const Ray& ray, float height) {
    // A level ray never meets the plane, and the division below would blow up.
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From height 5 with direction y -0.5, a plane at height 2 is (2 - 5) / -0.5 = 6 away. A
    // negative result lies behind the origin.
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance < 0.0f) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

// The placement values of a bottle, or a bare bottle's defaults when the tool holds none.
const ToolController& Placement(const ToolController* controller) {
    static const ToolController defaults;
    return controller ? *controller : defaults;
}

}  // namespace

// Damps the four components separately, then normalises, because the damped mix is in general no
// longer a unit quaternion. The caller keeps deriv between calls.
glm::quat FluidPaintTool::SmoothDamp(glm::quat rot, glm::quat target, glm::vec4& deriv, float time, float deltaTime) {
    // No time has passed, so nothing moves; this also guards the division by deltaTime below.
    if (deltaTime <= 0.0f) return rot;
    const glm::vec4 from(rot.x, rot.y, rot.z, rot.w);
    glm::vec4 to(target.x, target.y, target.z, target.w);
    // Of the two equal rotations, take the nearer.
    if (glm::dot(from, to) <= 0.0f) to = -to;
    glm::vec4 result;
    for (int i = 0; i < 4; ++i) result[i] = eng::SmoothDamp(from[i], to[i], deriv[i], time, deltaTime);
    const float length = glm::length(result);
    result = length > 0.0f ? result / length : from;
    // The rate is taken from the normalised result, so the next call continues from the turn
    // actually made.
    deriv = (result - from) / deltaTime;
    // The vector holds x, y, z, w, while this constructor takes w first.
    return glm::quat(result.w, result.x, result.y, result.z);
}

void FluidPaintTool::Start() { Camera = eng::Camera::Main(GetScene()); }

void FluidPaintTool::OnEnable() {
    // With no last hit, the first drop after enabling passes the rate limit whatever the distance
    // or time.
    LastHitPosition.reset();
    LastDrop = 0.0f;
    SetupModel(Inventory ? Inventory->GetSelectedBottle() : nullptr);
}

dye::ToolController* FluidPaintTool::GetToolController() const { return ToolController.Get(); }

float FluidPaintTool::Now() const { return static_cast<float>(GetScene().GetTime().TimeSinceStart()); }

void FluidPaintTool::SetColor(glm::vec4 color) {
    // Stored even when no bottle is held, since SetupModel passes it on to the next model.
    PaintColor = color;
    if (dye::ToolController* controller = ToolController.Get()) controller->SetColor(color);
    if (eng::Animator* animator = Animator.Get(); animator && animator->IsActiveAndEnabled()) animator->SetTrigger("Wobble");
}

void FluidPaintTool::Clear() {
    if (dye::FluidSimulation* simulation = FluidSimulation.Get()) simulation->Reset();
    if (!LevelController) return;
    if (TShirtController* shirt = LevelController->GetTShirtController()) shirt->UsedColors.clear();
}

std::shared_ptr<eng::RenderTexture> FluidPaintTool::GetFluidTexture() const {
    const dye::FluidSimulation* simulation = FluidSimulation.Get();
    return simulation ? simulation->GetFluidTexture() : nullptr;
}

eng::Image FluidPaintTool::GetPaintedTexture() const {
    eng::Image image;
    const dye::FluidSimulation* simulation = FluidSimulation.Get();
    const std::shared_ptr<eng::RenderTexture> texture = GetFluidTexture();
    // simulation needs no test of its own: GetFluidTexture returns a texture only when there is
    // one.
    if (!texture || !simulation->Graphics || !simulation->Graphics->ReadPixels(*texture, image)) return {};
    // Colour only: the painting has no transparency.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool FluidPaintTool::SavePainting() const {
    const eng::Image image = GetPaintedTexture();
    // GetPaintedTexture returns an empty image when there is no simulation, texture or graphics,
    // or when the read-back fails.
    if (!image.IsValid()) {
        eng::Log::Error("FluidPaintTool: no dye texture to save as " + std::string(kPaintingFile));
        return false;
    }
    try {
        eng::ImageCodec::WritePng(kPaintingFile, image);
    } catch (const std::exception& error) {
        // A failed write ends here as a log entry and a false result; the exception does not reach
        // the caller.
        eng::Log::Error(error.what());
        return false;
    }
    return true;
}

void FluidPaintTool::SetupModel(const ToolTemplate* modelTemplate) {
    ClearModel();
    if (modelTemplate) LoadNewModel(*modelTemplate);
    if (dye::ToolController* controller = ToolController.Get()) controller->SetColor(PaintColor);
}

void FluidPaintTool::ClearModel() {
    // The references go first: destroyed objects live on until the end of the frame, and Update
    // must not drive the old bottle meanwhile.
    ToolController = nullptr;
    Model = nullptr;
    eng::Object* pivot = ModelRotationPivot.Get();
    if (!pivot) return;
    // Destroy defers to the end of the frame; the list is copied so the walk stays valid anyway.
    const std::vector<eng::Object*> children = pivot->Children();
    for (eng::Object* child : children) GetScene().Destroy(child);
}

void FluidPaintTool::LoadNewModel(const ToolTemplate& modelTemplate) {
    // With nothing to build, the references stay null and Placement falls back to the default
    // values.
    if (!modelTemplate.Build) return;
    dye::ToolController* controller = GetScene().Instantiate(modelTemplate.Build, ModelRotationPivot.Get());
    ToolController = controller;
    Model = controller ? &controller->GetObject() : nullptr;
}

void FluidPaintTool::Update() {
    if (!Camera) Camera = eng::Camera::Main(GetScene());
    const SafeAreaInput* input = SafeAreaInput::Instance(GetScene());
    const eng::Camera* camera = Camera.Get();
    const dye::ToolController& placement = Placement(ToolController.Get());
    const float now = Now();

    // 1. Resting placement.
    if (eng::Object* model = Model.Get()) model->GetTransform().SetLocalScale(glm::vec3(placement.ModelScale));
    // Targets start afresh every frame, so without a camera or a meeting point they stay at these
    // values.
    ToolTargetPosition = glm::vec3(0.0f);
    PointerTargetPosition = glm::vec3(0.0f);
    ModelTargetRotation = eng::QuaternionFromEuler(placement.ModelStartRotation);

    // 2-3. The bottle plane and the rest position on it.
    const glm::vec2 screen = GetScene().GetInput().ScreenSize();
    float planeHeight = 0.0f;
    if (camera) {
        planeHeight = BottlePlaneHeight(*camera);
        // ModelStartPosition is a fraction of the screen: (0.5, 0.25) on 1000 by 2000 pixels means
        // pixel (500, 500).
        const Ray rest = ScreenPointToRay(*camera, placement.ModelStartPosition * screen, screen);
        if (const std::optional<glm::vec3> point = MeetPlane(rest, planeHeight)) ToolTargetPosition = *point;
    }

    // 4. Release ends the stroke at once.
    if (input && input->MouseUp(false)) {
        // Release skips the stop delay and the stop sound of step 11. It also returns before Move,
        // so the bottle holds still this frame; the next Update clears isInteracting_ in step 6
        // and eases it back to rest.
        StopFlowFeedback();
        isDragging_ = false;
        LastHitPosition.reset();
        LastDrop = 0.0f;
        if (eng::Canvas* canvas = PaintPointerCanvas.Get()) canvas->SetEnabled(false);
        SetPointerAlpha(0.0f);
        return;
    }
    // 5. Press on the play area.
    if (input && input->MouseDown(true)) {
        isDragging_ = true;
        if (eng::Canvas* canvas = PaintPointerCanvas.Get()) canvas->SetEnabled(true);
        SetPointerAlpha(1.0f);
        SetFill(0.0f);
    }
    // 6. Not dragging.
    if (!isDragging_ || !input) {
        isInteracting_ = false;
        FirstInteractionTime.reset();
        FirstStopTime.reset();
        OnTarget = false;
        Move();
        return;
    }

    // 7-8. Follow the finger.
    const glm::vec3 pointerOffset = PointerOffset(placement);
    if (camera) {
        // FingerOffset is a fraction of the screen too. If this ray misses the plane, the bottle
        // heads for its rest position from step 3.
        const glm::vec2 finger = glm::vec2(input->MousePosition()) + placement.FingerOffset * screen;
        if (const std::optional<glm::vec3> point = MeetPlane(ScreenPointToRay(*camera, finger, screen), planeHeight)) {
            ToolTargetPosition = *point;
            PointerTargetPosition = *point + pointerOffset;
        }
    }

    // 9. The nozzle ray.
    const glm::vec3 nozzle = ToolTargetPosition + NozzleOffset(placement);
    const std::optional<eng::RaycastHit> hit = NozzleHit(nozzle);
    const glm::quat pouring = eng::QuaternionFromEuler(placement.ModelDrawRotation);

    if (hit) {
        // 10. Over the shirt.
        OnTarget = true;
        ModelTargetRotation = pouring;
        // Move runs before isInteracting_ can change below, so the controller hears of the pouring
        // one frame after the delay has run out.
        Move();
        FirstStopTime.reset();
        if (!isInteracting_) {
            // The start delay counts from the first frame over the shirt. With a delay of 0.2 and
            // entry at 10.0, the ring is half full at 10.1 and dye flows once 10.2 has passed.
            if (!FirstInteractionTime) FirstInteractionTime = now;
            if (now - *FirstInteractionTime > InteractionStartDelay) {
                isInteracting_ = true;
                FadePointer(0.0f);
                if (SoundPlay* sound = PaintStartSound.Get()) sound->Play();
            }
            // A zero delay shows a full ring instead of dividing by zero.
            SetFill(InteractionStartDelay > 0.0f ? (now - *FirstInteractionTime) / InteractionStartDelay : 1.0f);
        }
    } else {
        // 11. Off the shirt.
        if (OnTarget) {
            OnTarget = false;
            // Stamped only on the frame the nozzle leaves, so the drip time below runs from that
            // moment.
            OffTargetTime = now;
        }
        // The bottle stays tilted for PaintDripDelay after leaving, then turns back to its
        // starting rotation.
        if (now < OffTargetTime + PaintDripDelay) ModelTargetRotation = pouring;
        Move();
        // Coming back after the flow has ended means waiting out the whole start delay again.
        // Coming back within InteractionStopDelay does not, as isInteracting_ is still set.
        FirstInteractionTime.reset();
        if (isInteracting_) {
            // The first frame off the shirt sets the time, which also keeps the stop sound to one
            // play.
            if (!FirstStopTime) {
                FirstStopTime = now;
                if (SoundPlay* sound = PaintStopSound.Get()) sound->Play();
            }
            if (now - *FirstStopTime > InteractionStopDelay) {
                isInteracting_ = false;
                LastHitPosition.reset();
                SetFill(0.0f);
                FadePointer(1.0f);
            }
        } else {
            SetFill(0.0f);
        }
    }

    // 12. Sound and haptics while dye flows.
    if (isInteracting_) {
        if (HapticManager* haptics = HapticManager::Instance(GetScene())) haptics->PlayingContinuous(kContinuousHapticIntervalMs);
        SoundPlay* continuous = PaintContinuousSound.Get();
        const SoundPlay* start = PaintStartSound.Get();
        // The continuous sound waits for the start sound to finish, and is started again whenever
        // it is found silent.
        if (continuous && !continuous->IsPlaying() && !(start && start->IsPlaying())) continuous->Play();
    } else {
        StopFlowFeedback();
    }

    // 13. The drop gate.
    if (!isInteracting_ || !hit || FirstStopTime || !hit->collider) return;
    // 14. The rate limit; the first drop of a stroke always falls.
    if (LastHitPosition && glm::distance(*LastHitPosition, hit->point) <= MinInteractionDistance &&
        now - LastDrop <= DropInterval) {
        // A drop is held back only when it is both near the last one and too soon after it. A
        // nozzle moving fast drops by distance; one held still drops each time DropInterval has
        // passed.
        return;
    }
    Drop(*hit, kDown);
}

// The reverse of steps 7 to 9: gives the finger position in pixels that brings the nozzle above
// the target. It must use the same offsets as Update, or the two drift apart.
std::optional<glm::vec2> FluidPaintTool::FingerFor(glm::vec3 target) const {
    const eng::Camera* camera = Camera ? Camera.Get() : eng::Camera::Main(GetScene());
    if (!camera) return std::nullopt;
    const dye::ToolController& placement = Placement(ToolController.Get());
    const glm::vec3 nozzle = NozzleOffset(placement);
    const std::optional<glm::vec2> held =
        camera->WorldToScreenPoint({target.x - nozzle.x, BottlePlaneHeight(*camera), target.z - nozzle.z});
    if (!held) return std::nullopt;
    return *held - placement.FingerOffset * GetScene().GetInput().ScreenSize();
}

float FluidPaintTool::BottlePlaneHeight(const eng::Camera& camera) const {
    const eng::Transform& view = camera.GetTransform();
    // Only the height of the point ahead counts: a camera at height 10 with forward y -0.8 and a
    // distance of 5 gives 6.
    return (view.Position() + DistanceFromCamera * view.Forward()).y;
}

glm::vec3 FluidPaintTool::PointerOffset(const dye::ToolController& placement) const {
    // The bottle's offset is two-dimensional and lies flat, so its y goes to world z.
    return PaintPointerOffset + glm::vec3(placement.PaintOffset.x, 0.0f, placement.PaintOffset.y);
}

glm::vec3 FluidPaintTool::NozzleOffset(const dye::ToolController& placement) const {
    const glm::vec3 pointer = PointerOffset(placement);
    // The pointer's height is dropped: the nozzle shares its x and z, while the tool's own
    // PaintOffset sets any height.
    return glm::vec3(pointer.x, 0.0f, pointer.z) + PaintOffset;
}

std::optional<eng::RaycastHit> FluidPaintTool::NozzleHit(glm::vec3 origin) const {
    eng::PhysicsWorld& world = GetScene().Service<eng::PhysicsWorld>();
    std::optional<eng::RaycastHit> hit = world.Raycast(origin, kDown, eng::PhysicsWorld::kUnlimited, PaintLayer);
    // The thin ray goes first, so a hit straight below the nozzle wins; the sphere only catches
    // cloth that the ray narrowly misses.
    if (!hit) hit = world.SphereCast(origin, PaintRaycastRadius, kDown, eng::PhysicsWorld::kUnlimited, PaintLayer);
    return hit;
}

void FluidPaintTool::Drop(eng::RaycastHit hit, glm::vec3 direction) {
    // 15. The drop.
    LastHitPosition = hit.point;
    LastDrop = Now();
    OnPaint.Invoke();
    if (LevelController) {
        if (TShirtController* shirt = LevelController->GetTShirtController()) {
            std::vector<glm::vec4>& used = shirt->UsedColors;
            // Each colour is listed once, in order of first use. Aquarium::ColorWater takes the
            // first two entries for the water.
            if (std::find(used.begin(), used.end(), PaintColor) == used.end()) used.push_back(PaintColor);
        }
    }
    // 16. Down through every layer of cloth under the nozzle.
    dye::FluidSimulation* simulation = FluidSimulation.Get();
    eng::PhysicsWorld& world = GetScene().Service<eng::PhysicsWorld>();
    std::optional<eng::RaycastHit> current = hit;
    while (current && current->collider) {
        if (simulation) {
            simulation->AddColor({current->textureCoord, ToolIntensityData.PaintRadius, PaintColor});
            simulation->AddImpulse(
                {current->textureCoord, ToolIntensityData.ImpulseRadius, ToolIntensityData.ImpulseStrength});
        }
        // Starts a little below the last hit so that the same surface is not found again. The loop
        // ends when nothing on PaintLayer lies further down.
        current = world.Raycast(current->point + kDown * kLayerStep, direction, eng::PhysicsWorld::kUnlimited, PaintLayer);
    }
}

void FluidPaintTool::Move() {
    const float dt = GetScene().GetTime().DeltaTime();
    const float now = Now();
    eng::Transform& transform = GetTransform();
    transform.SetPosition(eng::SmoothDamp(transform.Position(), ToolTargetPosition, ToolMovementSpeed, MovementSmoothTime, dt));
    pointerPosition_ = eng::SmoothDamp(pointerPosition_, PointerTargetPosition, PointerMovementSpeed, MovementSmoothTime, dt);
    PlacePointer();
    if (eng::Object* pivot = ModelRotationPivot.Get()) {
        eng::Transform& tilt = pivot->GetTransform();
        // SmoothDamp writes the turning rate back into ModelRotationSpeed, which must therefore
        // last from frame to frame.
        tilt.SetLocalRotation(SmoothDamp(tilt.LocalRotation(), ModelTargetRotation, ModelRotationSpeed, RotationSmoothTime, dt));
    }
    bool pouring = false;
    // PaintEverywhere only makes the bottle pour throughout the drag; drops still need a hit in
    // Update.
    if (PaintEverywhere && isDragging_) {
        pouring = true;
    } else if (isInteracting_ && (OnTarget || now < OffTargetTime + PaintDripDelay)) {
        // Without it, pouring needs a running interaction and goes on for PaintDripDelay after the
        // nozzle leaves the shirt.
        pouring = true;
    }
    if (dye::ToolController* controller = ToolController.Get()) controller->Move(OnTarget, pouring, transform.Position());
}

void FluidPaintTool::PlacePointer() {
    eng::RectTransform* ring = PaintPointer.Get();
    const eng::Camera* camera = Camera.Get();
    const eng::Canvas* canvas = PaintPointerCanvas.Get();
    if (!ring || !camera || !canvas) return;
    const std::optional<glm::vec2> point = camera->WorldToScreenPoint(pointerPosition_);
    if (!point) return;
    // On a 1080 by 1920 screen with a canvas scale of 2, pixel (740, 1160) is (200, 200) from the
    // middle and gives an anchored position of (100, 100).
    const glm::vec2 screen = GetScene().GetInput().ScreenSize();
    // The ring is anchored at the middle of the canvas, which covers the screen.
    ring->AnchoredPosition = (*point - screen * 0.5f) / std::max(canvas->ScaleFactor(), 1e-6f);
}

void FluidPaintTool::FadePointer(float alpha) {
    // Only fades are skipped; SetPointerAlpha still shows the ring on press and hides it on
    // release.
    if (AlwaysShowTarget) return;
    eng::CanvasGroup* group = PaintPointerCanvasGroup.Get();
    if (!group) return;
    // Two running fades would both write Alpha, so the old one goes before the new one starts.
    if (pointerFade_) pointerFade_->Kill(false);
    const eng::Ref<eng::CanvasGroup> target(group);
    pointerFade_ = GetScene().Tweens().To<float>([target] { return target ? target->Alpha : 0.0f; },
                                                 [target](const float& value) {
                                                     if (target) target->Alpha = value;
                                                 },
                                                 alpha, PaintPointerTransitionDuration);
}

void FluidPaintTool::SetPointerAlpha(float alpha) {
    if (pointerFade_) {
        // A fade left running would overwrite the value set below.
        pointerFade_->Kill(false);
        pointerFade_.reset();
    }
    if (eng::CanvasGroup* group = PaintPointerCanvasGroup.Get()) group->Alpha = alpha;
}

void FluidPaintTool::SetFill(float amount) {
    if (eng::UiImage* fill = PaintPointerFill.Get()) fill->FillAmount = amount;
}

// Runs on release and on every dragging frame without flow, so it is often called when nothing is
// playing.
void FluidPaintTool::StopFlowFeedback() {
    if (HapticManager* haptics = HapticManager::Instance(GetScene())) haptics->StopContinuous();
    if (SoundPlay* continuous = PaintContinuousSound.Get()) continuous->Stop();
}

}  // namespace dye
