/*
 * Builds the box from primitive meshes and animates it with two clips written as functions. Closed
 * and Open each turn a phase from 0 to 1 into a Pose, and Apply writes that to the objects Build
 * made, finding them by name, so the names Body, Lid and Sparkles must agree in both places. Apply
 * also switches the particle bursts, which play when their object becomes active. The controller
 * goes from Closed to Open on a trigger and has no transition back.
 */
#include "game/models/gift_box_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/particles/particle_system.h"

namespace dye {
namespace {

constexpr glm::vec4 kPaper{0.93f, 0.3f, 0.48f, 1.0f};
constexpr glm::vec4 kLidPaper{0.97f, 0.38f, 0.55f, 1.0f};
constexpr glm::vec4 kRibbon{1.0f, 0.84f, 0.3f, 1.0f};
constexpr float kBody = 0.8f;
constexpr float kLidHeight = 0.2f;
constexpr float kLidOverhang = 0.06f;
constexpr float kRibbonWidth = 0.16f;
// How far the ribbons stand out from the paper; with none, their faces would lie in the same plane
// as the paper's and flicker.
constexpr float kRibbonProud = 0.012f;
// Share of the open play spent squashing before the lid springs.
constexpr float kSpringAt = 0.3f;

// Eases from 0 to 1 as t goes between the two bounds, flat at both ends and clamped outside them:
// Smooth(0, 0.3, 0.15) is 0.5. The bounds must differ, since their difference divides.
float Smooth(float from, float to, float t) {
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

class Builder {
public:
    Builder(eng::Scene& scene, std::shared_ptr<eng::Shader> shader) : scene_(scene), shader_(std::move(shader)) {}

    eng::Object* Part(const std::string& name, eng::Object* parent, std::shared_ptr<eng::Mesh> mesh, glm::vec3 position,
                      glm::vec4 colour) {
        eng::Object* object = scene_.CreateObject(name, parent);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<eng::MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        // With no shader the part keeps its transform and mesh but gets no material. Otherwise
        // each part has a material of its own, so tinting one leaves the others alone.
        if (shader_) {
            auto material = std::make_shared<eng::Material>(shader_);
            material->SetColor("_Color", colour);
            renderer->SetSharedMaterial(std::move(material));
        }
        return object;
    }

    eng::Object* Box(const std::string& name, eng::Object* parent, glm::vec3 size, glm::vec3 position, glm::vec4 colour) {
        return Part(name, parent, eng::PrimitiveMeshes::Box(size), position, colour);
    }

private:
    eng::Scene& scene_;
    std::shared_ptr<eng::Shader> shader_;
};

// One burst at time zero with no steady rate throws all the particles out at once, and without
// looping they come once per play. They keep full size for 0.8 of their life, then shrink to
// nothing.
void SetUpBurst(eng::ParticleSystem& burst, glm::vec4 low, glm::vec4 high, eng::ParticleSystem::Sprite sprite, int count) {
    burst.PlayOnAwake = true;
    burst.Looping = false;
    burst.Duration = 0.2f;
    burst.RateOverTime = 0.0f;
    burst.Bursts = {{0.0f, count}};
    burst.StartLifetime = {1.0f, 1.8f};
    burst.StartSpeed = {2.2f, 4.2f};
    burst.StartSize = {0.06f, 0.13f};
    burst.StartRotation = {0.0f, 360.0f};
    burst.AngularVelocity = {-360.0f, 360.0f};
    burst.StartColor = eng::ParticleColor::Between(low, high);
    burst.GravityModifier = 0.3f;
    burst.Drag = 1.8f;
    burst.Shape.Type = eng::ParticleShape::Kind::Cone;
    burst.Shape.Direction = {0.0f, 1.0f, 0.0f};
    burst.Shape.Angle = 40.0f;
    burst.Shape.Radius = kBody * 0.35f;
    burst.SpriteType = sprite;
    burst.SizeOverLifetime = {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}};
}

// The box body sits on the floor; the lid's hinge runs along its back top edge.
struct Pose {
    glm::vec3 bodyScale{1.0f};
    float bodyTurn = 0.0f;
    float lidLift = 0.0f;
    float lidTilt = 0.0f;
    float lidBack = 0.0f;
};

void Apply(eng::Object& root, const Pose& pose, bool sparkling) {
    eng::Object* body = root.FindChild("Body");
    if (body) {
        body->GetTransform().SetLocalScale(pose.bodyScale);
        body->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, pose.bodyTurn});
    }
    if (eng::Object* lid = body ? body->FindChild("Lid") : nullptr) {
        // The position is in the body's space, so the lid rides along with every squash and turn.
        // It starts from the hinge, 0.8 up and 0.4 back, as set in Build; a pose of zeros closes
        // the lid.
        lid->GetTransform().SetLocalPosition({0.0f, kBody + pose.lidLift, kBody * 0.5f + pose.lidBack});
        lid->GetTransform().SetLocalEulerAngles({pose.lidTilt, 0.0f, 0.0f});
    }
    if (eng::Object* sparkles = root.FindChild("Sparkles")) sparkles->SetActive(sparkling);
}

void Closed(const eng::AnimationClip::Context& context) {
    Pose pose;
    // A short wiggle at the start of each loop invites the tap.
    const float t = std::clamp(context.phase / 0.3f, 0.0f, 1.0f);
    // The wiggle fills the first 0.3 of the loop, 0.66 of 2.2 seconds. After that t stays at 1,
    // where the envelope is zero and the box rests, so the loop joins without a jump.
    const float envelope = std::sin(t * glm::pi<float>());
    pose.bodyTurn = 6.0f * envelope * std::sin(t * glm::two_pi<float>() * 2.0f);
    pose.bodyScale = glm::vec3(1.0f + 0.03f * envelope, 1.0f - 0.04f * envelope, 1.0f + 0.03f * envelope);
    Apply(context.object, pose, false);
}

void Open(const eng::AnimationClip::Context& context) {
    const float t = context.phase;
    Pose pose;
    // Squash peaks at kSpringAt, where the box is scaled to 0.82 in height and 1.12 in width, and
    // is gone by 0.42. Stretch takes over from 0.3, peaks at 0.4 and fades by 0.75.
    const float squash = Smooth(0.0f, kSpringAt, t) * (1.0f - Smooth(kSpringAt, kSpringAt + 0.12f, t));
    const float shake = squash * std::sin(t * 90.0f);
    const float stretch = Smooth(kSpringAt, kSpringAt + 0.1f, t) * (1.0f - Smooth(kSpringAt + 0.1f, 0.75f, t));
    pose.bodyScale = glm::vec3(1.0f + 0.12f * squash - 0.05f * stretch, 1.0f - 0.18f * squash + 0.1f * stretch,
                               1.0f + 0.12f * squash - 0.05f * stretch);
    pose.bodyTurn = 4.0f * shake;
    // The lid pops up off its hinge at the back and swings open past upright, bouncing once.
    const float spring = Smooth(kSpringAt, 0.62f, t);
    const float settle = Smooth(0.62f, 0.82f, t) * (1.0f - Smooth(0.82f, 1.0f, t));
    // Half a sine wave: the lift is 0.4 when spring is 0.5, at phase 0.46, and back to zero when
    // spring reaches 1, so the lid ends at hinge height.
    pose.lidLift = 0.4f * std::sin(spring * glm::pi<float>());
    pose.lidBack = 0.04f * spring;
    // The tilt reaches 118 degrees at phase 0.62, falls back to 104 at 0.82 and returns to 118 by
    // the end.
    pose.lidTilt = 118.0f * spring - 14.0f * settle;
    Apply(context.object, pose, t >= kSpringAt);
}

std::shared_ptr<const eng::AnimatorController> Controller() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Open", eng::AnimatorController::ParameterType::Trigger);
    const int closed =
        controller->AddState("Closed", std::make_shared<eng::AnimationClip>("Closed", GiftBoxModel::kWiggleSeconds, true, Closed));
    const int open =
        controller->AddState("Open", std::make_shared<eng::AnimationClip>("Open", GiftBoxModel::kOpenSeconds, false, Open));
    controller->AddTransition(closed, open, {{"Open", eng::AnimatorController::ConditionMode::If, 0.0f}});
    return controller;
}

}  // namespace

eng::Animator* GiftBoxModel::Build(eng::Scene& scene, eng::Object* parent, const std::shared_ptr<eng::Shader>& shader) {
    Builder build(scene, shader);
    eng::Object* root = scene.CreateObject("GiftBox", parent);
    eng::Object* body = scene.CreateObject("Body", root);
    const float half = kBody * 0.5f;
    build.Box("Paper", body, glm::vec3(kBody), {0.0f, half, 0.0f}, kPaper);
    // The ribbon runs up the front, back and both sides.
    const float wrap = kBody + 2.0f * kRibbonProud;
    build.Box("RibbonAcross", body, {kRibbonWidth, kBody, wrap}, {0.0f, half, 0.0f}, kRibbon);
    build.Box("RibbonAlong", body, {wrap, kBody, kRibbonWidth}, {0.0f, half, 0.0f}, kRibbon);

    // The lid's origin is its hinge at the back top edge; its slab reaches forward from it.
    eng::Object* lid = scene.CreateObject("Lid", body);
    lid->GetTransform().SetLocalPosition({0.0f, kBody, half});
    const float lidSide = kBody + 2.0f * kLidOverhang;
    // lidSide is 0.92, so the slab's centre lies 0.4 in front of the hinge, which is itself 0.4
    // behind the middle: the slab is centred over the box and overhangs it by 0.06 on every side.
    const glm::vec3 slab(0.0f, kLidHeight * 0.5f, -lidSide * 0.5f + kLidOverhang);
    build.Box("LidPaper", lid, {lidSide, kLidHeight, lidSide}, slab, kLidPaper);
    const float lidWrap = lidSide + 2.0f * kRibbonProud;
    build.Box("LidRibbonAcross", lid, {kRibbonWidth, kLidHeight + kRibbonProud, lidWrap}, slab, kRibbon);
    build.Box("LidRibbonAlong", lid, {lidWrap, kLidHeight + kRibbonProud, kRibbonWidth}, slab, kRibbon);
    // The bow: two loops leaning out and a knot.
    const glm::vec3 top = slab + glm::vec3(0.0f, kLidHeight * 0.5f, 0.0f);
    for (int side = -1; side <= 1; side += 2) {
        eng::Object* loop = build.Part(side < 0 ? "BowLeft" : "BowRight", lid, eng::PrimitiveMeshes::Sphere(0.5f, 16),
                                       top + glm::vec3(0.13f * static_cast<float>(side), 0.1f, 0.0f), kRibbon);
        loop->GetTransform().SetLocalScale({0.3f, 0.2f, 0.12f});
        loop->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f * static_cast<float>(side)});
    }
    build.Part("Knot", lid, eng::PrimitiveMeshes::Sphere(0.07f, 12), top + glm::vec3(0.0f, 0.05f, 0.0f), kRibbon);

    // The burst hangs from the root, not the body, so the squash does not distort it. The confetti
    // is its child, so switching Sparkles switches both.
    eng::Object* sparkles = scene.CreateObject("Sparkles", root);
    sparkles->GetTransform().SetLocalPosition({0.0f, kBody, 0.0f});
    SetUpBurst(*sparkles->AddComponent<eng::ParticleSystem>(), {1.0f, 0.86f, 0.35f, 1.0f}, {1.0f, 0.98f, 0.8f, 1.0f},
               eng::ParticleSystem::Sprite::SoftRound, 40);
    eng::Object* confetti = scene.CreateObject("Confetti", sparkles);
    auto* flakes = confetti->AddComponent<eng::ParticleSystem>();
    SetUpBurst(*flakes, {0.95f, 0.35f, 0.6f, 1.0f}, {0.4f, 0.75f, 1.0f, 1.0f}, eng::ParticleSystem::Sprite::Flake, 50);
    flakes->Aspect = 0.6f;
    // Off from the start, or PlayOnAwake would fire both bursts before the box is opened.
    sparkles->SetActive(false);

    auto* animator = root->AddComponent<eng::Animator>();
    animator->SetController(Controller());
    return animator;
}

}  // namespace dye
