/*
 * Describes each customer movement as a function from clip time to a complete rig pose and wires
 * those functions into one animator controller. On evaluation, Posing looks up the bound
 * CustomerRig, lets the clip's function fill a fresh Pose and applies it. Breathe and Walk are the
 * shared layers: a clip calls one of them first and then overwrites the fields it wants different.
 * The functions keep no state between frames, so a pose depends on the clip's time and phase
 * alone.
 */
#include "game/models/customer_animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "game/models/customer_rig.h"

namespace dye {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using Context = eng::AnimationClip::Context;
using Pose = CustomerRig::Pose;

// An S-curve with zero slope at both ends. The clamp lets callers pass values outside 0 to 1 and
// get a flat hold there, which the walk and wave timings below rely on. Smooth(0.25) = 0.0625 *
// 2.5 = 0.156.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The slow rise and fall of her chest, with a slight sway: t in seconds.
void Breathe(Pose& pose, float t) {
    // The breath runs a full cycle in kBreathSeconds and stays within 0 to 1; sway and tilt run at
    // half that speed, so they take two breaths to repeat. The arms are written here too, so a
    // clip that raises one must do so after this call.
    const float cycle = std::sin(2.0f * kPi * t / CustomerAnimator::kBreathSeconds);
    pose.breath = 0.5f + 0.5f * cycle;
    pose.hipSway = 1.2f * std::sin(kPi * t / CustomerAnimator::kBreathSeconds);
    pose.headTilt = 1.5f * std::sin(kPi * t / CustomerAnimator::kBreathSeconds + 0.6f);
    pose.armRaise = {8.0f + 1.5f * pose.breath, 8.0f + 1.5f * pose.breath};
}

// A bouncy walk towards -x: `steps` steps over the phase, turned towards travel, turning from facing
// the camera at the start (faceAtStart) or back to it at the end (faceAtEnd).
void Walk(Pose& pose, float phase, float from, float to, float steps, bool faceAtStart, bool faceAtEnd) {
    // The 1.15 leaves time to turn on the spot. Turning at the start, she stays put until phase
    // 0.13 and arrives at 1; turning at the end, she arrives at phase 0.87, about when the turn
    // back begins at 0.85.
    const float travel = Smooth(phase * 1.15f - (faceAtStart ? 0.15f : 0.0f));
    pose.offset.x = from + (to - from) * travel;
    float facing = 1.0f;
    if (faceAtStart) facing = std::min(facing, Smooth(phase / 0.15f));
    if (faceAtEnd) facing = std::min(facing, Smooth((1.0f - phase) / 0.15f));
    pose.turn = 90.0f * facing;
    // One step is half a sine cycle, so six steps make three cycles. Scaling by facing brings the
    // legs to rest while she faces the camera.
    const float stride = std::sin(2.0f * kPi * 0.5f * steps * phase) * facing;
    pose.legSwing = {26.0f * stride, -26.0f * stride};
    // A knee bends while its own leg has a negative swing, up to 22, and otherwise keeps a slight
    // 4. The arms swing against the legs on the same side.
    pose.knee = {18.0f * std::max(-stride, 0.0f) + 4.0f, 18.0f * std::max(stride, 0.0f) + 4.0f};
    pose.armSwing = {-22.0f * stride, 22.0f * stride};
    pose.elbow = {18.0f, 18.0f};
    pose.bob = 0.03f * std::fabs(std::sin(2.0f * kPi * 0.5f * steps * phase)) * facing;
    pose.hipSway = 3.0f * stride;
    pose.lean = 4.0f * facing;
}

// Starting from a default Pose means that a field the function leaves alone returns to its
// default, so the phone or a raised arm does not carry over from another clip. Without a bound rig
// nothing happens.
eng::AnimationClip::Pose Posing(void (*shape)(Pose&, const Context&)) {
    return [shape](const Context& c) {
        auto* rig = c.animator.Bound<CustomerRig>();
        if (!rig) return;
        Pose pose;
        shape(pose, c);
        rig->Apply(pose);
    };
}

void Stand(Pose& pose, const Context& c) { Breathe(pose, c.time); }

void Blink(Pose& pose, const Context& c) {
    Breathe(pose, c.time);
    // The lids close for about a fifth of a second in the middle of the clip.
    const float seconds = c.phase * CustomerAnimator::kBlinkSeconds;
    if (seconds > 0.35f && seconds < 0.55f) pose.face = CustomerRig::Face::Blink;
}

void Wave(Pose& pose, const Context& c) {
    Breathe(pose, c.time);
    // The product rises over the first 18% of the clip, holds at 1 and falls over the last 18%, so
    // the arm is back down at the end. At 1.6 seconds each ramp takes about 0.29.
    const float up = Smooth(c.phase / 0.18f) * Smooth((1.0f - c.phase) / 0.18f);
    // Three swings of the raised hand.
    const float swing = std::sin(2.0f * kPi * 3.0f * Smooth((c.phase - 0.12f) / 0.76f));
    pose.armRaise[1] = 8.0f + 140.0f * up;
    pose.elbow[1] = 10.0f + (30.0f + 22.0f * swing) * up;
    pose.armSwing[1] = 12.0f * up;
    pose.headTilt = -9.0f * up;
    pose.face = up > 0.3f ? CustomerRig::Face::Beam : CustomerRig::Face::Smile;
}

void WalkIn(Pose& pose, const Context& c) {
    Walk(pose, c.phase, CustomerAnimator::kOffStage, 0.0f, 6.0f, false, true);
}

void WalkOut(Pose& pose, const Context& c) {
    Walk(pose, c.phase, 0.0f, -CustomerAnimator::kOffStage, 6.0f, true, false);
}

void Selfie(Pose& pose, const Context& c) {
    Breathe(pose, c.time);
    // Up by 60% of the clip, 0.72 seconds, and never lowered, so the last frame is the finished
    // selfie pose. The phone appears early in the raise, once up passes 0.2.
    const float up = Smooth(c.phase / 0.6f);
    // Her left hand holds the phone up and out in front of her; her right makes a peace sign by her face.
    pose.armRaise[1] = 8.0f + 40.0f * up;
    pose.armSwing[1] = 115.0f * up;
    pose.elbow[1] = 10.0f + 25.0f * up;
    pose.armRaise[0] = 8.0f + 30.0f * up;
    pose.armSwing[0] = 40.0f * up;
    pose.elbow[0] = 10.0f + 120.0f * up;
    pose.headTilt = 10.0f * up;
    pose.headTurn = 8.0f * up;
    pose.face = up > 0.5f ? CustomerRig::Face::Beam : CustomerRig::Face::Smile;
    pose.phone = up > 0.2f;
}

}  // namespace

// Stand is added first and has no transition leading to it. The other states are entered from any
// state when "Pose" equals their number; a number that is not in the table matches no transition.
std::shared_ptr<const eng::AnimatorController> CustomerAnimator::Build() {
    using Mode = eng::AnimatorController::ConditionMode;
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Pose", eng::AnimatorController::ParameterType::Int);
    const auto add = [&](const char* name, float length, bool loop, void (*shape)(Pose&, const Context&)) {
        return controller->AddState(name, std::make_shared<const eng::AnimationClip>(name, length, loop, Posing(shape)));
    };
    add("Stand", kBreathSeconds, true, Stand);
    const std::pair<int, int> poses[] = {
        {kIdleBreathing, add("IdleBreathing", kBreathSeconds, false, Stand)},
        {kIdleBlink, add("IdleBlink", kBlinkSeconds, false, Blink)},
        {kIdleWave, add("IdleWave", kWaveSeconds, false, Wave)},
        {kWalkIn, add("WalkIn", kWalkInSeconds, false, WalkIn)},
        {kWalkOut, add("WalkOut", kWalkOutSeconds, false, WalkOut)},
        {kSelfie, add("Selfie", kSelfieSeconds, false, Selfie)},
    };
    for (const auto& [value, state] : poses) {
        controller->AddTransition(eng::AnimatorController::kAnyState, state,
                                  {{"Pose", Mode::Equals, static_cast<float>(value)}});
    }
    return controller;
}

}  // namespace dye
