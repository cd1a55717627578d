#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/gfx/image.h"
#include "engine/gfx/render_texture.h"
#include "engine/physics/raycast_hit.h"
#include "game/workshop/tool_intensity_data.h"

namespace eng {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
class Object;
class RectTransform;
class Tween;
class UiImage;
}  // namespace eng

namespace dye {

class FluidSimulation;
class ICraftingHost;
class SoundPlay;
class TieDyeInventory;
class ToolController;
struct ToolTemplate;

// The dye bottle the player drags over the folded shirt. The finger places the bottle on a
// horizontal plane above the table; a ray straight down from the nozzle looks for the shirt.
// Once the nozzle has stayed over the shirt for InteractionStartDelay, drops fall, rate-limited
// by distance and time: each queues a colour splat and a push into the fluid simulation for
// every layer of folded cloth under the nozzle. The bottle moves and tilts smoothly, a ring
// under it counts the start delay down, and sound, haptics and the stream run while dye flows.
class FluidPaintTool : public eng::Component {
public:
    static constexpr float kContinuousHapticIntervalMs = 200.0f;
    // How far below a hit the ray to the next layer of cloth starts.
    static constexpr float kLayerStep = 0.00001f;
    static constexpr const char* kPaintingFile = "Painting.png";

    eng::Ref<dye::FluidSimulation> FluidSimulation;
    eng::Ref<dye::ICraftingHost> LevelController;
    // Where the selected bottle comes from; without one the tool holds no model.
    TieDyeInventory* Inventory = nullptr;
    // Trigger "Wobble" when the colour changes.
    eng::Ref<eng::Animator> Animator;
    // Parent of the bottle model; its local rotation tilts the bottle.
    eng::Ref<eng::Object> ModelRotationPivot;
    // The pointer under the bottle. The UI draws on the screen only, so the pointer's world
    // position is kept here and PaintPointer, the ring's rectangle in this screen canvas, is
    // pinned to where that position shows.
    eng::Ref<eng::Canvas> PaintPointerCanvas;
    eng::Ref<eng::RectTransform> PaintPointer;
    eng::Ref<eng::CanvasGroup> PaintPointerCanvasGroup;
    eng::Ref<eng::UiImage> PaintPointerFill;
    std::uint32_t PaintLayer = 0;
    float PaintRaycastRadius = 0.0f;
    dye::ToolIntensityData ToolIntensityData;
    float MinInteractionDistance = 0.0f;
    float DropInterval = 0.0f;
    float InteractionStopDelay = 0.0f;
    float InteractionStartDelay = 0.0f;
    float DistanceFromCamera = 0.0f;
    glm::vec3 PaintOffset{0.0f};
    glm::vec3 PaintPointerOffset{0.0f};
    float PaintPointerTransitionDuration = 0.1f;
    float MovementSmoothTime = 0.05f;
    float RotationSmoothTime = 0.1f;
    bool PaintEverywhere = false;
    float PaintDripDelay = 0.0f;
    eng::Event<> OnPaint;
    eng::Ref<SoundPlay> PaintStartSound;
    eng::Ref<SoundPlay> PaintContinuousSound;
    eng::Ref<SoundPlay> PaintStopSound;
    // Development aid: the pointer is never faded out.
    bool AlwaysShowTarget = false;

    void SetColor(glm::vec4 color);
    // Wipes the dye texture and the current shirt's used colours.
    void Clear();
    void SetPaintEverywhere(bool paintEverywhere) { PaintEverywhere = paintEverywhere; }
    // Null in a logic-only run.
    std::shared_ptr<eng::RenderTexture> GetFluidTexture() const;
    // A copy of the dye texture read back from the GPU, opaque; empty without one.
    eng::Image GetPaintedTexture() const;
    // Writes GetPaintedTexture() as kPaintingFile in the working directory; false (logged) when
    // there is nothing to write or the write fails.
    bool SavePainting() const;

    glm::vec4 GetPaintColor() const { return PaintColor; }
    bool IsInteracting() const { return isInteracting_; }
    bool IsDragging() const { return isDragging_; }
    bool IsOnTarget() const { return OnTarget; }
    dye::ToolController* GetToolController() const;
    // Where the pointer ring stands in the world.
    glm::vec3 GetPointerPosition() const { return pointerPosition_; }
    // Where a finger must press (pixels) for the nozzle to stand above target, by the geometry the
    // tool pours with; none without a camera or when the point is behind it.
    std::optional<glm::vec2> FingerFor(glm::vec3 target) const;

    // Critically damped smoothing of a rotation, component by component; deriv is the velocity
    // state. A frame of no length leaves rot and deriv as they are.
    static glm::quat SmoothDamp(glm::quat rot, glm::quat target, glm::vec4& deriv, float time, float deltaTime);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetupModel(const ToolTemplate* modelTemplate);
    void ClearModel();
    void LoadNewModel(const ToolTemplate& modelTemplate);
    void Move();
    void PlacePointer();
    void FadePointer(float alpha);
    void SetPointerAlpha(float alpha);
    void SetFill(float amount);
    void StopFlowFeedback();
    float BottlePlaneHeight(const eng::Camera& camera) const;
    // The pointer ring's and the nozzle's offsets from the point the bottle is held at.
    glm::vec3 PointerOffset(const dye::ToolController& placement) const;
    glm::vec3 NozzleOffset(const dye::ToolController& placement) const;
    std::optional<eng::RaycastHit> NozzleHit(glm::vec3 origin) const;
    void Drop(eng::RaycastHit hit, glm::vec3 direction);
    float Now() const;

    glm::vec4 PaintColor{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Ref<eng::Camera> Camera;
    // Where the last drop of this stroke fell; none before its first.
    std::optional<glm::vec3> LastHitPosition;
    float LastDrop = 0.0f;
    bool isInteracting_ = false;
    // When the nozzle came onto the shirt, and when dye last stopped flowing off it.
    std::optional<float> FirstInteractionTime;
    std::optional<float> FirstStopTime;
    glm::vec3 ToolTargetPosition{0.0f};
    glm::vec3 ToolMovementSpeed{0.0f};
    glm::vec3 PointerTargetPosition{0.0f};
    glm::vec3 PointerMovementSpeed{0.0f};
    glm::quat ModelTargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 ModelRotationSpeed{0.0f};
    bool isDragging_ = false;
    bool OnTarget = false;
    float OffTargetTime = 0.0f;
    eng::Ref<dye::ToolController> ToolController;
    eng::Ref<eng::Object> Model;

    glm::vec3 pointerPosition_{0.0f};
    std::shared_ptr<eng::Tween> pointerFade_;
};

}  // namespace dye
