/*
 * Turns four bottle outlines into meshes once, at construction, then assembles a fresh scene model
 * from those shared meshes on each Build call. An outline runs from ProfileFor through scaling
 * into Lathe and ends up in looks_ as a body, liquid or cap mesh. Build picks a Look by the item's
 * id and hangs its meshes under a tilted Shape object whose cap tip lands on the root's origin.
 * The squeeze controller is shared by the models and finds the body through kBodyPath, so the
 * object names in Build and the header's paths must change together.
 */
#include "game/models/bottle_models.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/shader.h"
#include "engine/particles/particle_system.h"
#include "game/workshop/t_shirt_controller.h"
#include "game/workshop/tool_controller.h"
#include "game/workshop/wobbble.h"

namespace dye {
namespace {

// Steps round the axis. A ring stores 29 vertices, since its first position is repeated at the end
// to let u reach 1 instead of jumping back to 0 within the last strip.
constexpr int kSegments = 28;
// The profiles are drawn in a hand's units; the bottle reads better a little larger over the table.
constexpr float kProfileScale = 1.45f;
// The plastic lets most of the light through: the dye inside shows.
constexpr float kBodyOpacity = 0.42f;
constexpr glm::vec4 kStreamColor{1.0f, 1.0f, 1.0f, 0.95f};
// The liquid sits a little inside the body wall.
constexpr float kLiquidInset = 0.86f;
// The camera looks steeply down on the table, and the paint tool swings the bottle about the
// world x axis between resting and pouring: a body hanging straight down from the nozzle would
// be seen end-on while it pours. Leaning it sideways shows its side in both tilts.
constexpr glm::vec3 kBodyLean{0.39f, -0.91f, 0.13f};

// A surface of revolution around y through the profile's (radius, height) points, closed with a
// flat disc at either end whose radius is not zero.
std::shared_ptr<eng::Mesh> Lathe(const std::string& name, const std::vector<glm::vec2>& profile, glm::vec4 color) {
    // Each profile point becomes a ring of vertices, and neighbouring rings are joined by pairs of
    // triangles. The profile needs at least two points, different first and last heights, and no
    // point whose two neighbours coincide; otherwise normalize or the division by height works on
    // zero.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    const auto ring = static_cast<std::uint32_t>(kSegments + 1);
    const float height = profile.back().y - profile.front().y;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // The slope at a point is taken across both its neighbours, which averages the shading
        // over a corner. An end point stands in for its own missing neighbour and so uses one
        // side.
        const glm::vec2 before = profile[i == 0 ? 0 : i - 1];
        const glm::vec2 after = profile[i + 1 < profile.size() ? i + 1 : i];
        const glm::vec2 along = glm::normalize(after - before);
        // Outward normal of the profile line.
        const glm::vec2 out(along.y, -along.x);
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            const float c = std::cos(angle);
            const float n = std::sin(angle);
            positions.emplace_back(profile[i].x * c, profile[i].y, profile[i].x * n);
            normals.emplace_back(out.x * c, out.y, out.x * n);
            uv.emplace_back(static_cast<float>(s) / kSegments, (profile[i].y - profile.front().y) / height);
        }
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            // b lies on the next ring at the same angle as a. For a profile running upwards, a, b,
            // a + 1 winds to face away from the axis. With 29 vertices to a ring, i = 1 and s = 3
            // give a = 32 and b = 61.
            const std::uint32_t a = i * ring + s;
            const std::uint32_t b = a + ring;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    // A disc gets vertices of its own because its normals point along y; sharing the wall's would
    // blur the rim. A point on the axis is closed already and is skipped: the body profiles start
    // at radius 0 and get no bottom disc, but end at the neck and get a top one.
    const auto cap = [&](const glm::vec2 point, float facing) {
        if (point.x <= 0.0f) return;
        const auto centre = static_cast<std::uint32_t>(positions.size());
        positions.emplace_back(0.0f, point.y, 0.0f);
        normals.emplace_back(0.0f, facing, 0.0f);
        uv.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            positions.emplace_back(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
            normals.emplace_back(0.0f, facing, 0.0f);
            uv.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            // The rim starts at centre + 1, so the last step, s = 27, reaches centre + 29, the
            // repeated seam vertex. The order differs between top and bottom so that both discs
            // face out of the solid.
            if (facing > 0.0f) {
                indices.insert(indices.end(), {centre, centre + s + 2, centre + s + 1});
            } else {
                indices.insert(indices.end(), {centre, centre + s + 1, centre + s + 2});
            }
        }
    };
    cap(profile.front(), -1.0f);
    cap(profile.back(), 1.0f);
    return eng::Mesh::Solid(name, positions, normals, uv, color, indices);
}

// Rounds the corner between a wall and a shoulder: a quarter ellipse from (r0, y0) to (r1, y1).
void Shoulder(std::vector<glm::vec2>& profile, glm::vec2 from, glm::vec2 to, int steps = 6) {
    // Starts at 1 because the caller's profile already ends with `from`; adding it again would
    // leave a doubled point. The curve leaves the wall vertically and arrives level. For the
    // classic bottle, k = 3 is 45 degrees: radius 0.03 + 0.044 * 0.707 = 0.061, height 0.25 + 0.04
    // * 0.707 = 0.278.
    for (int k = 1; k <= steps; ++k) {
        const float t = 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / steps;
        profile.emplace_back(to.x + (from.x - to.x) * std::cos(t), from.y + (to.y - from.y) * std::sin(t));
    }
}

// Four states run in a circle: idle, press, held, release. Each clip boils down to one number,
// from 0 for a relaxed body to 1 for a fully squeezed one, which the shared pose lambda turns into
// a scale. A model without an object at kBodyPath is left as it is.
std::shared_ptr<const eng::AnimatorController> SqueezeController() {
    using Context = eng::AnimationClip::Context;
    using Mode = eng::AnimatorController::ConditionMode;
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("IsInteracting", eng::AnimatorController::ParameterType::Bool);
    const auto pose = [](const Context& c, float squeezed) {
        if (auto* body = c.animator.Bound<eng::MeshRenderer>(BottleModels::kBodyPath)) {
            // At squeezed = 1 the sides go to 0.88 and the length to 1 + 0.3 * 0.12 = 1.036; at 0
            // both are 1, so the idle clip restores the body's own shape.
            const float side = 1.0f + (BottleModels::kSqueezeScale - 1.0f) * squeezed;
            // Pressed in at the sides, the body gives a little in length.
            body->GetTransform().SetLocalScale({side, 1.0f + 0.3f * (1.0f - side), side});
        }
    };
    const auto clip = [](const char* name, float length, bool loop, eng::AnimationClip::Pose p) {
        return std::make_shared<const eng::AnimationClip>(name, length, loop, std::move(p));
    };
    // The clips outlive this function, so each one holds its own copy of pose rather than a
    // reference to the local.
    const int idle = controller->AddState("Idle", clip("Idle", 1.0f, true, [pose](const Context& c) { pose(c, 0.0f); }));
    const int press = controller->AddState(
        "Squeeze", clip("Squeeze", BottleModels::kSqueezeSeconds, false, [pose](const Context& c) { pose(c, c.phase); }));
    // A steady squeeze with a slight pulse, as a hand keeps pressing.
    const int held = controller->AddState("Squeezed", clip("Squeezed", 0.5f, true, [pose](const Context& c) {
        pose(c, 0.9f + 0.1f * std::sin(2.0f * std::numbers::pi_v<float> * c.phase));
    }));
    const int letGo = controller->AddState(
        "Release", clip("Release", BottleModels::kSqueezeSeconds, false, [pose](const Context& c) { pose(c, 1.0f - c.phase); }));
    // Press and release both listen to the bool, so a short tap can turn back before the press
    // clip is through, and a new press can interrupt a release. The moves without a condition,
    // press to held and release to idle, rely on the 1.0f passed last instead of on the bool.
    controller->AddTransition(idle, press, {{"IsInteracting", Mode::If}});
    controller->AddTransition(press, held, {}, 1.0f);
    controller->AddTransition(press, letGo, {{"IsInteracting", Mode::IfNot}});
    controller->AddTransition(held, letGo, {{"IsInteracting", Mode::IfNot}});
    controller->AddTransition(letGo, idle, {}, 1.0f);
    controller->AddTransition(letGo, press, {{"IsInteracting", Mode::If}});
    return controller;
}


// An unknown id gives kBottles.size(), one past the last valid index, which Build tests for before
// touching looks_.
std::size_t IndexOf(std::string_view id) {
    for (std::size_t i = 0; i < BottleModels::kBottles.size(); ++i) {
        if (BottleModels::kBottles[i] == id) return i;
    }
    return BottleModels::kBottles.size();
}

}  // namespace

// Heights rise from the bottle's bottom at 0 and are not yet scaled; the constructor does that.
// Each cap begins slightly below the top of its body and slightly wider than the neck, so it wraps
// the neck without a gap: the classic body ends at radius 0.03, height 0.29, its cap starts at
// 0.034, 0.285. Ids that match no branch, "bottle_classic" among them, get the last one.
BottleModels::Profile BottleModels::ProfileFor(std::string_view id) {
    Profile p;
    if (id == "bottle_squeezy") {
        // Short and soft: a waisted body that begs to be squeezed, a stubby cap.
        p.body = {{0.0f, 0.0f}, {0.072f, 0.0f}, {0.086f, 0.012f}, {0.09f, 0.05f}, {0.074f, 0.11f},
                  {0.07f, 0.14f}, {0.082f, 0.19f}, {0.086f, 0.215f}};
        Shoulder(p.body, {0.086f, 0.215f}, {0.032f, 0.25f});
        p.cap = {{0.036f, 0.245f}, {0.038f, 0.27f}, {0.03f, 0.285f}, {0.012f, 0.33f}, {0.006f, 0.345f}, {0.0f, 0.345f}};
    } else if (id == "bottle_tall") {
        // Slim and tall with a long fine nozzle.
        p.body = {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.058f, 0.01f}, {0.058f, 0.33f}};
        Shoulder(p.body, {0.058f, 0.33f}, {0.024f, 0.36f});
        p.cap = {{0.027f, 0.355f}, {0.028f, 0.38f}, {0.02f, 0.39f}, {0.007f, 0.48f}, {0.004f, 0.49f}, {0.0f, 0.49f}};
    } else if (id == "bottle_round") {
        // A ball of a bottle on a flat foot.
        p.body = {{0.0f, 0.0f}, {0.05f, 0.0f}};
        // An arc of a circle of radius 0.1 centred at height 0.1. It starts at k = 1 because the
        // flat foot replaces the lowest point: k = 1 is -50.4 degrees, giving radius 0.064 at
        // height 0.023, and k = 9 is 64.8 degrees, giving 0.043 at 0.19, from where the neck takes
        // over.
        for (int k = 1; k <= 9; ++k) {
            const float t = -0.36f * std::numbers::pi_v<float> +
                            0.72f * std::numbers::pi_v<float> * static_cast<float>(k) / 9.0f;
            p.body.emplace_back(0.1f * std::cos(t), 0.1f + 0.1f * std::sin(t));
        }
        p.body.emplace_back(0.03f, 0.205f);
        p.cap = {{0.034f, 0.2f}, {0.035f, 0.225f}, {0.026f, 0.235f}, {0.01f, 0.3f}, {0.005f, 0.31f}, {0.0f, 0.31f}};
    } else {
        // The classic: a straight round body, rounded shoulder, pointed nozzle.
        p.body = {{0.0f, 0.0f}, {0.066f, 0.0f}, {0.074f, 0.01f}, {0.074f, 0.25f}};
        Shoulder(p.body, {0.074f, 0.25f}, {0.03f, 0.29f});
        p.cap = {{0.034f, 0.285f}, {0.035f, 0.31f}, {0.026f, 0.32f}, {0.009f, 0.39f}, {0.005f, 0.4f}, {0.0f, 0.4f}};
    }
    return p;
}

// Materials are made just for the shaders that were passed in, and Build tests each pointer before
// using it. The meshes are made either way, so a model has its full shape even when it draws
// nothing. Body and cap share a shader but need separate materials, because the body blends and
// the cap does not.
BottleModels::BottleModels(std::shared_ptr<eng::Shader> bodyShader, std::shared_ptr<eng::Shader> liquidShader)
    : squeeze_(SqueezeController()) {
    if (bodyShader) {
        bodyMaterial_ = std::make_shared<eng::Material>(bodyShader);
        bodyMaterial_->SetColor("_Color", glm::vec4(1.0f));
        bodyMaterial_->SetBlend(eng::BlendMode::Alpha);
        // A see-through wall that wrote depth would hide whatever is drawn behind it afterwards.
        bodyMaterial_->SetDepthWrite(false);
        capMaterial_ = std::make_shared<eng::Material>(bodyShader);
        capMaterial_->SetColor("_Color", kCapColor);
    }
    if (liquidShader) {
        liquidMaterial_ = std::make_shared<eng::Material>(std::move(liquidShader));
        liquidMaterial_->SetColor("_BottomColor", glm::vec4(1.0f));
        // Both sides of the shell are drawn, so its far wall can be seen from the inside.
        liquidMaterial_->SetCull(eng::CullMode::Off);
    }
    for (std::size_t i = 0; i < kBottles.size(); ++i) {
        Profile profile = ProfileFor(kBottles[i]);
        // Both outlines are scaled before the heights are read from them, since Build places
        // objects by those heights. For the classic bottle bodyHeight becomes 0.29 * 1.45 = 0.4205
        // and capTop 0.4 * 1.45 = 0.58.
        for (glm::vec2& point : profile.body) point *= kProfileScale;
        for (glm::vec2& point : profile.cap) point *= kProfileScale;
        Look& look = looks_[i];
        look.bodyHeight = profile.body.back().y;
        look.capTop = profile.cap.back().y;
        const std::string name(kBottles[i]);
        look.body = Lathe(name + " body", profile.body, glm::vec4(1.0f, 1.0f, 1.0f, kBodyOpacity));
        std::vector<glm::vec2> inner = profile.body;
        // The liquid is centred on its own origin before it shrinks, so the gap to the wall is
        // equal at top and bottom. Build has to lift it by half the body's height to put it back:
        // the classic one spans about -0.181 to 0.181 here.
        for (glm::vec2& point : inner) {
            point.x *= kLiquidInset;
            point.y = (point.y - look.bodyHeight * 0.5f) * kLiquidInset;
        }
        look.liquid = Lathe(name + " liquid", inner, glm::vec4(1.0f));
        look.cap = Lathe(name + " cap", profile.cap, glm::vec4(1.0f));
    }
}

// The root carries the controller and animator, while everything visible sits under Shape. Meshes
// and materials are shared between models; the scene objects and components are new on each call.
ToolController* BottleModels::Build(eng::Scene& scene, const BottleInventoryItem& item) const {
    std::size_t index = IndexOf(item.UniqueId);
    if (index == kBottles.size()) {
        eng::Log::Error("BottleModels: no model for bottle \"" + item.UniqueId + "\", showing the classic bottle");
        index = 0;
    }
    const Look& look = looks_[index];

    eng::Object* root = scene.CreateObject("Bottle " + item.UniqueId);
    auto* controller = root->AddComponent<ToolController>();
    // Keeps the address, not a copy: the item must stay alive and in place for as long as the
    // controller uses it.
    controller->BottleInventoryItem = &item;
    auto* animator = root->AddComponent<eng::Animator>();
    animator->SetController(squeeze_);
    controller->Animator = animator;

    // The nozzle's tip is the model's origin.
    eng::Object* shape = scene.CreateObject("Shape", root);
    const glm::vec3 hanging(0.0f, -1.0f, 0.0f);
    const glm::vec3 lean = glm::normalize(kBodyLean);
    // The shortest turn that carries straight down onto the lean, here about 24 degrees. The lean
    // must not itself be vertical, or the cross product is zero and has no direction to normalize.
    const glm::quat tilt = glm::angleAxis(std::acos(glm::dot(hanging, lean)), glm::normalize(glm::cross(hanging, lean)));
    shape->GetTransform().SetLocalRotation(tilt);
    // Shape's own origin is the bottle's bottom, with the tip at capTop above it. Moving by the
    // rotated offset cancels the tip's position, which leaves it on the root's origin; an offset
    // that was not rotated would miss it.
    shape->GetTransform().SetLocalPosition(tilt * glm::vec3(0.0f, -look.capTop, 0.0f));

    // The squeeze scales this object. The liquid is its child and narrows with it, while cap and
    // stream hang from Shape and keep their size, so the tip stays still during a squeeze.
    eng::Object* body = scene.CreateObject("Body", shape);
    auto* bodyRenderer = body->AddComponent<eng::MeshRenderer>();
    bodyRenderer->SetMesh(look.body);
    // Blending needs the things behind the wall to be in the picture already, hence the
    // transparent queue.
    bodyRenderer->Queue = eng::RenderQueue::Transparent;
    if (bodyMaterial_) bodyRenderer->SetSharedMaterial(bodyMaterial_);
    controller->Renderer = bodyRenderer;

    eng::Object* liquid = scene.CreateObject("Liquid", body);
    liquid->GetTransform().SetLocalPosition({0.0f, look.bodyHeight * 0.5f, 0.0f});
    auto* liquidRenderer = liquid->AddComponent<eng::MeshRenderer>();
    liquidRenderer->SetMesh(look.liquid);
    if (liquidMaterial_) {
        liquidRenderer->SetSharedMaterial(liquidMaterial_);
        // Set on this renderer's instance, because the level depends on the bottle and the shared
        // material serves several. The classic bottle gets 0.12 * 0.4205 = 0.05 above the middle,
        // times ModelScale.
        liquidRenderer->GetMaterialInstance().SetFloat("_FillHeight",
                                                       kFillAboveMiddle * look.bodyHeight * controller->ModelScale);
    }
    liquid->AddComponent<Wobbble>();
    controller->LiquidRenderer = liquidRenderer;

    eng::Object* cap = scene.CreateObject("Cap", shape);
    auto* capRenderer = cap->AddComponent<eng::MeshRenderer>();
    capRenderer->SetMesh(look.cap);
    if (capMaterial_) capRenderer->SetSharedMaterial(capMaterial_);

    eng::Object* streamObject = scene.CreateObject("Stream", shape);
    // The same point that was moved onto the root's origin, so the dye leaves exactly where the
    // bottle pivots.
    streamObject->GetTransform().SetLocalPosition({0.0f, look.capTop, 0.0f});
    auto* stream = streamObject->AddComponent<eng::ParticleSystem>();
    stream->PlayOnAwake = false;
    stream->Looping = true;
    stream->Duration = 1.0f;
    // At 70 drops a second living at most 0.9 seconds, about 63 exist at once, which stays below
    // MaxParticles. Raising the rate or the lifetime may call for a higher limit.
    stream->RateOverTime = 70.0f;
    stream->StartLifetime = {0.7f, 0.9f};
    stream->StartSpeed = {0.45f, 0.6f};
    stream->StartSize = {0.07f, 0.1f};
    stream->StartColor.SetColor(kStreamColor);
    stream->GravityModifier = 1.0f;
    stream->MaxParticles = 120;
    stream->Shape.Type = eng::ParticleShape::Kind::Cone;
    // Along Shape's +y, out of the nozzle and away from the body, so the stream turns with the
    // bottle.
    stream->Shape.Direction = {0.0f, 1.0f, 0.0f};
    stream->Shape.Angle = 3.0f;
    stream->Shape.Radius = 0.004f;
    stream->Rendering = eng::ParticleSystem::RenderMode::Stretched;
    stream->VelocityScale = 0.05f;
    stream->SizeOverLifetime = {{0.0f, 0.7f}, {0.3f, 1.0f}, {1.0f, 0.8f}};
    // Drops stop on the cloth rather than falling through the table.
    if (eng::Object* plane = scene.FindWithTag(TShirtController::kDripPlaneTag)) stream->Collision.Plane = plane;
    controller->Particles = stream;
    return controller;
}

}  // namespace dye
