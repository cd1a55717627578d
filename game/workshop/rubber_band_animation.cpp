/*
 * Builds the state machine of one band, in which each clip is a function that computes the whole
 * pose from its phase and hands it to Pose. Nothing is carried from one frame to the next, so a
 * clip has to end on the values its following state holds, or the band would jump. Triggers start
 * the moving states, and those pass on by themselves when they have played through.
 */
#include "game/workshop/rubber_band_animation.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "game/content/band_loop_deformer.h"

namespace dye {

namespace {

using Context = eng::AnimationClip::Context;
using Mode = eng::AnimatorController::ConditionMode;
using Type = eng::AnimatorController::ParameterType;

// Where a waiting band hangs above its place, stretched.
constexpr float kWaitingRise = 0.4f;
// Height the band has gained when it vanishes, at the end of the untying.
constexpr float kFlingRise = 0.7f;

struct BandPose {
    bool visible;
    float slack;
    float squeeze;
    float rise;
};

// Every clip sets all four values, so nothing from the state before lingers. A renderer with
// another kind of deformer still gets its visibility.
void Pose(const Context& context, BandPose pose) {
    auto* renderer = context.animator.Bound<eng::DeformedMeshRenderer>();
    if (!renderer) return;
    renderer->Visible = pose.visible;
    if (auto* band = dynamic_cast<BandLoopDeformer*>(renderer->GetDeformer())) {
        band->SetSlack(pose.slack);
        band->SetSqueeze(pose.squeeze);
        band->SetRise(pose.rise);
    }
}

// Fast at first, then slowing: halfway through the time it is at 0.75.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Runs from 0 to 1 but passes 1 on the way: at 0.5 it is already about 1.09. The band is therefore
// squeezed a little too far before it settles at 1.
float EaseOutBack(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

int AddState(eng::AnimatorController& controller, const char* name, float length, bool loop,
             eng::AnimationClip::Pose pose) {
    return controller.AddState(name, std::make_shared<const eng::AnimationClip>(name, length, loop, std::move(pose)));
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> RubberBandAnimation::Build() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Tie", Type::Trigger);
    controller->AddParameter("Tighten", Type::Trigger);
    controller->AddParameter("Untie", Type::Trigger);

    auto& c = *controller;
    const int waiting = AddState(c, "Waiting", 1.0f, true, [](const Context& x) {
        Pose(x, {false, 1.0f, 0.0f, kWaitingRise});
    });
    const int tying = AddState(c, "Tying", kTieSeconds, false, [](const Context& x) {
        // Slack and rise both fall to 0 as t reaches 1, which is the pose of "Tied".
        const float t = EaseOut(x.phase);
        Pose(x, {true, 1.0f - t, 0.0f, kWaitingRise * (1.0f - t)});
    });
    const int tied = AddState(c, "Tied", 1.0f, true, [](const Context& x) { Pose(x, {true, 0.0f, 0.0f, 0.0f}); });
    const int tightening = AddState(c, "Tightening", kTightenSeconds, false, [](const Context& x) {
        Pose(x, {true, 0.0f, EaseOutBack(x.phase), 0.0f});
    });
    const int tight = AddState(c, "Tight", 1.0f, true, [](const Context& x) { Pose(x, {true, 0.0f, 1.0f, 0.0f}); });
    const int untying = AddState(c, "Untying", kUntieSeconds, false, [](const Context& x) {
        const float t = EaseOut(x.phase);
        // The squeeze is gone after a third of the clip, while the rise starts slowly and speeds
        // up. At phase 0.5 the slack is 0.75, the squeeze 0 and the rise 0.175. The band is hidden
        // from 0.95 on, just before the clip ends.
        Pose(x, {x.phase < 0.95f, t, 1.0f - std::min(1.0f, x.phase * 3.0f), kFlingRise * x.phase * x.phase});
    });
    const int gone = AddState(c, "Gone", 0.0f, true, [](const Context& x) { Pose(x, {false, 1.0f, 0.0f, kFlingRise}); });

    c.AddTransition(waiting, tying, {{"Tie", Mode::If}});
    // No condition, only the end of the clip: 1 is a full play of the state being left.
    c.AddTransition(tying, tied, {}, 1.0f);
    c.AddTransition(tied, tightening, {{"Tighten", Mode::If}});
    c.AddTransition(tightening, tight, {}, 1.0f);
    c.AddTransition(tied, untying, {{"Untie", Mode::If}});
    c.AddTransition(tight, untying, {{"Untie", Mode::If}});
    // A band that was never tied goes straight from hidden to gone, without showing the fling.
    // "Gone" has no way out.
    c.AddTransition(waiting, gone, {{"Untie", Mode::If}});
    c.AddTransition(untying, gone, {}, 1.0f);
    return controller;
}

}  // namespace dye
