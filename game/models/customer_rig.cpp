/*
 * Turns one set of joint angles into bone transforms and adds the motion that needs a clock. Apply
 * writes the pose and touches the phone and face only when they change; LateUpdate pulses the glow
 * and springs the head wear, driven by the head angles that the last Apply left in headAngles_. A
 * bone with no transform is skipped.
 */
#include "game/models/customer_rig.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"

namespace dye {
namespace {

void Turn(const CustomerRig::Bone& bone, glm::vec3 degrees) {
    if (bone.transform) bone.transform->SetLocalEulerAngles(degrees);
}

void Place(const CustomerRig::Bone& bone, glm::vec3 offset) {
    if (bone.transform) bone.transform->SetLocalPosition(bone.rest + offset);
}

}  // namespace

void CustomerRig::Apply(const Pose& pose) {
    Place(Body, pose.offset + glm::vec3(0.0f, pose.bob, 0.0f));
    Place(Glow, pose.offset);
    Turn(Body, {0.0f, pose.turn, 0.0f});
    // The sway is shared out with opposite signs, so the upper body leans against the hips: a
    // hipSway of 10 turns the hips by 10, the chest by -6, the head's tilt by +3 and the skirt by
    // -8.
    Turn(Hips, {-pose.lean * 0.3f, 0.0f, pose.hipSway});
    Place(Chest, {0.0f, 0.012f * pose.breath, 0.0f});
    Turn(Chest, {-pose.lean, 0.0f, -pose.hipSway * 0.6f});
    if (Chest.transform) {
        const float swell = 1.0f + 0.025f * pose.breath;
        Chest.transform->SetLocalScale({swell, 1.0f, swell});
    }
    headAngles_ = {pose.headNod, pose.headTurn, pose.headTilt + pose.hipSway * 0.3f};
    Turn(Head, headAngles_);
    Turn(Skirt, {0.0f, 0.0f, -pose.hipSway * 0.8f});
    for (std::size_t side = 0; side < 2; ++side) {
        const float outward = side == 0 ? -1.0f : 1.0f;
        Place(Shoulders[side], {0.0f, 0.01f * pose.breath, 0.0f});
        Turn(Shoulders[side], {pose.armSwing[side], 0.0f, outward * pose.armRaise[side]});
        Turn(Elbows[side], {pose.elbow[side], 0.0f, 0.0f});
        Turn(Legs[side], {pose.legSwing[side], 0.0f, 0.0f});
        Turn(Knees[side], {-pose.knee[side], 0.0f, 0.0f});
    }
    if (Phone && Phone->ActiveSelf() != pose.phone) Phone->SetActive(pose.phone);
    // shown_ starts as Smile, so without faceSet_ a first pose that smiles would never set its
    // texture.
    if (HeadRenderer && (!faceSet_ || shown_ != pose.face)) {
        const auto& texture = Faces[static_cast<std::size_t>(pose.face)];
        if (texture && HeadRenderer->DrawnMaterial()) HeadRenderer->GetMaterialInstance().SetTexture("_MainTex", texture);
        shown_ = pose.face;
        faceSet_ = true;
    }
}

void CustomerRig::LateUpdate() {
    const float dt = GetScene().GetTime().DeltaTime();
    if (dt <= 0.0f) return;
    if (Glow.transform) {
        constexpr float kPulseSeconds = 2.4f;
        glowClock_ = std::fmod(glowClock_ + dt, kPulseSeconds);
        const float pulse = 1.0f + 0.05f * std::sin(2.0f * std::numbers::pi_v<float> * glowClock_ / kPulseSeconds);
        Glow.transform->SetLocalScale({pulse, pulse, 1.0f});
    }
    if (!HeadWear.transform) return;
    // The hair trails the head's turning and settles back: a damped spring on the change of angle.
    constexpr float kStiffness = 90.0f;
    constexpr float kDamping = 11.0f;
    // A head turned by +10 since the last step adds -10 to the lag, so the hair starts out behind;
    // at 0.6 of the clamped lag it never strays more than 7.2 degrees on an axis.
    const glm::vec3 kick = lastHeadAngles_ - headAngles_;
    lastHeadAngles_ = headAngles_;
    lag_ += kick;
    lagVelocity_ += (-kStiffness * lag_ - kDamping * lagVelocity_) * dt;
    lag_ += lagVelocity_ * dt;
    lag_ = glm::clamp(lag_, glm::vec3(-12.0f), glm::vec3(12.0f));
    HeadWear.transform->SetLocalEulerAngles(lag_ * 0.6f);
}

}  // namespace dye
