/*
 * Builds what the painting works with: the dye simulation, a plane for drips, and the paint tool
 * with its bounce animation, sounds and on-screen pointer. The simulation is made first because
 * the tool points to it, and the tool's object stays inactive when Build returns. Heights and the
 * camera distance are derived from the default paint view and shared constants, so the bottle, the
 * pointer and the drip plane agree on where things are.
 */
#include "game/scene/paint_tool_rig.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "game/level/level_controller.h"
#include "game/models/shirt_wardrobe.h"
#include "game/scene/station_feedback.h"
#include "game/scene/workshop_context.h"
#include "game/scene/workshop_views.h"
#include "game/services/sound_play.h"
#include "game/ui/ui_builder.h"
#include "game/workshop/fluid_noise.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/fluid_simulation.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {
namespace {

constexpr glm::vec4 kPointerBack{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kPointerFill{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kPointerDot{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kWobbleSeconds = 0.35f;

// Depth-first search that includes the object itself and stops at the first match. It does not
// look at whether an object is active.
bool HasTagged(const eng::Object& object, std::string_view tag) {
    if (object.Tag() == tag) return true;
    for (const eng::Object* child : object.Children()) {
        if (HasTagged(*child, tag)) return true;
    }
    return false;
}

bool SceneHasTagged(const eng::Scene& scene, std::string_view tag) {
    for (const eng::Object* root : scene.Roots()) {
        if (HasTagged(*root, tag)) return true;
    }
    return false;
}

// A springy bounce of the bottle when a new dye is chosen.
std::shared_ptr<const eng::AnimatorController> ToolAnimation() {
    using Context = eng::AnimationClip::Context;
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Wobble", eng::AnimatorController::ParameterType::Trigger);
    const int idle = controller->AddState(
        "Idle", std::make_shared<const eng::AnimationClip>("Idle", 1.0f, true, [](const Context& c) {
            c.object.GetTransform().SetLocalScale(glm::vec3(1.0f));
        }));
    const int wobble = controller->AddState(
        "Wobble", std::make_shared<const eng::AnimationClip>("Wobble", kWobbleSeconds, false, [](const Context& c) {
            // A damped sine with one and a half swings. It is zero at phase 0 and 1, so the clip
            // starts and ends at scale 1 without a jump. At phase 1/6 the scale is about 1.072, at
            // 1/2 about 0.981; changing the 3 to a fraction would break the clean end.
            const float bounce =
                0.14f * std::exp(-4.0f * c.phase) * std::sin(3.0f * std::numbers::pi_v<float> * c.phase);
            c.object.GetTransform().SetLocalScale(glm::vec3(1.0f + bounce));
        }));
    // The trigger can start the bounce from whichever state is current. The way back has no
    // condition and waits for the clip to finish, at 1.0 of its length.
    controller->AddTransition(eng::AnimatorController::kAnyState, wobble, {{"Wobble"}});
    controller->AddTransition(wobble, idle, {}, 1.0f);
    return controller;
}

}  // namespace

// Length of the view axis from the default paint camera down to the bottle's height: the height
// difference divided by the sine of the pitch. A camera 2 units above the bottle and pitched 30
// degrees gives 2 / 0.5 = 4. The pitch must not be 0, and the camera has to be above kBottleHeight
// for a positive result.
float PaintToolRig::DistanceFromCamera() {
    const ZoomData view = WorkshopViews::Paint();
    return (view.Position.y - kBottleHeight) / std::sin(glm::radians(view.Rotation.x));
}

PaintToolRig::Parts PaintToolRig::Build(const WorkshopContext& context, std::shared_ptr<eng::Graphics> graphics,
                                        FluidQuality::Tier tier) {
    eng::Scene& scene = context.scene;
    eng::Scene::BuildScope scope(scene);
    Parts parts;

    auto* simulation = scene.CreateObject("FluidSimulation", context.root)->AddComponent<FluidSimulation>();
    // The tier is applied with or without graphics; shaders and noise are set up only when there
    // are graphics to use them.
    FluidQuality::Apply(tier, *simulation);
    if (graphics) {
        simulation->LoadShaders(context.shaderDir);
        simulation->NoiseTexture = FluidNoise::CreateTexture();
        simulation->VelocityLongevity = kVelocityLongevity;
        simulation->Graphics = std::move(graphics);
    }
    parts.simulation = simulation;

    // Only one drip plane is wanted, so a tagged one already in the scene is kept, at its own
    // height. The pointer offset further down uses kDripPlaneHeight in either case.
    if (!SceneHasTagged(scene, TShirtController::kDripPlaneTag)) {
        eng::Object* plane = scene.CreateObject("DripPlane", context.root);
        plane->SetTag(TShirtController::kDripPlaneTag);
        plane->GetTransform().SetLocalPosition({0.0f, kDripPlaneHeight, 0.0f});
    }

    eng::Object* toolObject = scene.CreateObject("FluidPaintTool", context.root);
    // Switched off before any component is added, and nothing in Build switches it on again: that
    // is left to whoever starts the painting.
    toolObject->SetActive(false);
    auto* tool = toolObject->AddComponent<FluidPaintTool>();
    tool->FluidSimulation = simulation;
    tool->LevelController = context.levelController;
    tool->Inventory = context.inventory;
    auto* animator = toolObject->AddComponent<eng::Animator>();
    animator->SetController(ToolAnimation());
    tool->Animator = animator;
    // A separate child, so turning it leaves the tool object and the pointer canvas unturned.
    tool->ModelRotationPivot = scene.CreateObject("ModelRotationPivot", toolObject);

    // A mask with a single bit, which limits the tool's raycasts to the shirt's paint layer.
    tool->PaintLayer = eng::PhysicsWorld::LayerBit(ShirtWardrobe::kPaintLayer);
    tool->PaintRaycastRadius = kPaintRaycastRadius;
    // Filled by position: paint radius, impulse strength, impulse radius. Keep this order.
    tool->ToolIntensityData = {kPaintRadius, kImpulseStrength, kImpulseRadius};
    tool->MinInteractionDistance = kMinInteractionDistance;
    tool->DropInterval = kDropInterval;
    tool->InteractionStopDelay = kInteractionStopDelay;
    tool->InteractionStartDelay = kInteractionStartDelay;
    tool->DistanceFromCamera = DistanceFromCamera();
    // The ring lies on the shirt under the nozzle.
    tool->PaintPointerOffset = {0.0f, kDripPlaneHeight - kBottleHeight, 0.0f};
    tool->PaintPointerTransitionDuration = kPaintPointerTransitionDuration;
    tool->PaintDripDelay = kPaintDripDelay;
    tool->PaintStartSound = StationFeedback::AddSound(context, toolObject, "PaintStartSound", "squeeze");
    tool->PaintContinuousSound = StationFeedback::AddSound(context, toolObject, "PaintContinuousSound", "squeeze");
    tool->PaintStopSound = StationFeedback::AddSound(context, toolObject, "PaintStopSound", "tap");

    // The pointer: a faint disc with a filling ring and a dot where the drops fall.
    eng::RectTransform* canvas = UiBuilder::MakeRootCanvas(scene, "PaintPointerCanvas", kPointerSortOrder, toolObject);
    // The pointer is drawn where the player is pressing, so the group must neither react to input
    // nor block it. It starts fully transparent.
    auto* group = canvas->GetObject().AddComponent<eng::CanvasGroup>();
    group->Alpha = 0.0f;
    group->Interactable = false;
    group->BlocksRaycasts = false;
    eng::RectTransform* ring = UiBuilder::MakeRect(scene, "PaintPointer", &canvas->GetObject(),
                                                   glm::vec2(kPointerDiameter));
    // The back and the fill share this disc at the same size, so a full fill covers the back
    // exactly.
    const std::shared_ptr<eng::Sprite> disc = eng::ShapeSprites::Circle(kPointerDiameter);
    UiBuilder::AddImage(ring->GetObject(), disc, kPointerBack, eng::ImageType::Simple);
    eng::RectTransform* fillRect = UiBuilder::MakeStretched(scene, "Fill", &ring->GetObject());
    eng::UiImage* fill = UiBuilder::AddImage(fillRect->GetObject(), disc, kPointerFill, eng::ImageType::Filled);
    // The fill sweeps around the centre from the top: an amount of 0.25 shows a quarter of the
    // disc, and 0 shows none.
    fill->Method = eng::FillMethod::Radial360;
    fill->Origin = eng::FillOrigin::Top;
    fill->FillAmount = 0.0f;
    eng::RectTransform* dot = UiBuilder::MakeRect(scene, "Dot", &ring->GetObject(), glm::vec2(kPointerDiameter * 0.22f));
    UiBuilder::AddImage(dot->GetObject(), eng::ShapeSprites::Circle(kPointerDiameter * 0.22f), kPointerDot,
                        eng::ImageType::Simple);
    auto* canvasComponent = canvas->GetObject().GetComponent<eng::Canvas>();
    // Hidden twice at the start, by the disabled canvas and by the zero alpha, so showing the
    // pointer takes both enabling the canvas and raising the alpha.
    canvasComponent->SetEnabled(false);
    tool->PaintPointerCanvas = canvasComponent;
    tool->PaintPointer = ring;
    tool->PaintPointerCanvasGroup = group;
    tool->PaintPointerFill = fill;

    parts.tool = tool;
    return parts;
}

}  // namespace dye
