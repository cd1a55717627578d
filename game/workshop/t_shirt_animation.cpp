/*
 * Builds the state machine that poses the shirt's cloth. The clips share one pose helper, which
 * reads the fold from "Progress" and writes both fold and scale, so a state change leaves nothing
 * behind from the state before. Triggers start the short one-shot states, and the bool "IsTighten"
 * decides whether the shirt comes to rest at full size or cinched. The one-shot curves are shaped
 * to end on the scale of the state that follows, so the hand-over shows no jump.
 */
#include "game/workshop/t_shirt_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec3.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/transform.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "game/content/fold_deformer.h"

namespace dye {

namespace {

using Context = eng::AnimationClip::Context;
using Mode = eng::AnimatorController::ConditionMode;
using Type = eng::AnimatorController::ParameterType;

constexpr float kPi = std::numbers::pi_v<float>;
// The cinched bundle: a little flatter and narrower.
constexpr glm::vec3 kTightScale{0.98f, 0.94f, 0.98f};

// Shows `fold` on the cloth and scales it; squash in y keeps its volume in x and z.
void Pose(const Context& context, float fold, glm::vec3 scale) {
    // Without a renderer at the cloth path nothing is posed; with a deformer of another type the
    // scale is still applied but the fold is not.
    auto* cloth = context.animator.Bound<eng::DeformedMeshRenderer>(TShirtAnimation::kClothPath);
    if (!cloth) return;
    if (auto* deformer = dynamic_cast<FoldDeformer*>(cloth->GetDeformer())) deformer->SetProgress(fold);
    cloth->GetTransform().SetLocalScale(scale);
}

float Progress(const Context& context) { return context.animator.GetFloat("Progress"); }

// The sides are 1/sqrt(height), so side * height * side stays 1: a height of 0.81 gives sides of
// about 1.11. The floor of 0.1 avoids dividing by zero and stops the sides at about 3.16.
glm::vec3 Squash(float height) {
    const float side = 1.0f / std::sqrt(std::max(height, 0.1f));
    return {side, height, side};
}

// Runs from 0 at t = 0 to 1 at t = 1 but passes 1 on the way: at t = 0.5 it is about 1.088.
// Callers must therefore accept values above 1.
float EaseOutBack(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

std::shared_ptr<const eng::AnimationClip> Clip(const char* name, float length, bool loop, eng::AnimationClip::Pose pose) {
    return std::make_shared<const eng::AnimationClip>(name, length, loop, std::move(pose));
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> TShirtAnimation::Build() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Progress", Type::Float);
    controller->AddParameter("Wobble", Type::Trigger);
    controller->AddParameter("Tighten", Type::Trigger);
    controller->AddParameter("Release", Type::Trigger);
    controller->AddParameter("IsTighten", Type::Bool);

    const int idle = controller->AddState("Idle", Clip("Idle", 1.0f, true, [](const Context& c) {
        Pose(c, Progress(c), glm::vec3(1.0f));
    }));
    // A landing: squashed at once, then a few dying bounces.
    const int wobble = controller->AddState("Wobble", Clip("Wobble", kWobbleSeconds, false, [](const Context& c) {
        // Phase 0 gives 0.14, a height of 0.86 at the moment of landing. The last factor brings
        // the bounce to exactly 0 at phase 1, which the exponential alone would not.
        const float bounce = 0.14f * std::exp(-4.5f * c.phase) * std::cos(3.0f * kPi * c.phase) * (1.0f - c.phase);
        // The same bool picks the exit from this state, so the bounce settles on the scale that
        // the next state holds.
        const glm::vec3 rest = c.animator.GetBool("IsTighten") ? kTightScale : glm::vec3(1.0f);
        Pose(c, Progress(c), Squash(1.0f - bounce) * rest);
    }));
    const int tighten = controller->AddState("Tighten", Clip("Tighten", kTightenSeconds, false, [](const Context& c) {
        const float t = EaseOutBack(c.phase);
        Pose(c, Progress(c), glm::vec3(1.0f) + (kTightScale - glm::vec3(1.0f)) * t);
    }));
    const int tight = controller->AddState("Tight", Clip("Tight", 1.0f, true, [](const Context& c) {
        Pose(c, Progress(c), kTightScale);
    }));
    // Springs open from the folded pose, overshooting a little past flat and back.
    const int release = controller->AddState("Release", Clip("Release", kReleaseSeconds, false, [](const Context& c) {
        // Falls from 1 to 0, and the clamp cuts off the part where the easing passes 1, so the
        // fold never goes below flat. Taking the larger of this and "Progress" ends the clip on
        // the requested fold.
        const float opened = std::clamp(1.0f - EaseOutBack(c.phase), 0.0f, 1.0f);
        const float bounce = 0.08f * std::sin(kPi * c.phase) * (1.0f - c.phase);
        Pose(c, std::max(Progress(c), opened), Squash(1.0f + bounce));
    }));

    controller->AddTransition(idle, wobble, {{"Wobble", Mode::If}});
    controller->AddTransition(tight, wobble, {{"Wobble", Mode::If}});
    // These two exits wait for the full clip and test opposite values of one bool, so exactly one
    // of them applies.
    controller->AddTransition(wobble, tight, {{"IsTighten", Mode::If}}, 1.0f);
    controller->AddTransition(wobble, idle, {{"IsTighten", Mode::IfNot}}, 1.0f);
    controller->AddTransition(idle, tighten, {{"Tighten", Mode::If}});
    controller->AddTransition(tighten, tight, {}, 1.0f);
    controller->AddTransition(tight, release, {{"Release", Mode::If}});
    controller->AddTransition(idle, release, {{"Release", Mode::If}});
    // The tight state lasts only while the bool is set; firing "Tighten" without it cinches the
    // shirt and then drops it back to idle.
    controller->AddTransition(tight, idle, {{"IsTighten", Mode::IfNot}});
    controller->AddTransition(release, idle, {}, 1.0f);
    return controller;
}

}  // namespace dye
