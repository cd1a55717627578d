/*
 * Builds the unfold phase: a phase object with its own camera view and screen, a tree of confetti
 * emitters and a set of sound and haptic players, wired into the phase component's fields. The
 * confetti tree is switched off as soon as it is built, and its root emitter is handed to the
 * phase. The delay between the two bursts is shared: the emitters use it for their second burst,
 * and the phase receives the same value for its second sound and haptic.
 */
#include "game/scene/unfold_station.h"

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "game/phases/unfold_phase.h"
#include "game/scene/game_hud.h"
#include "game/scene/station_feedback.h"
#include "game/scene/workshop_context.h"
#include "game/scene/workshop_views.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_builder.h"
#include "game/ui/zoomable.h"

namespace dye {

namespace {

// Pairs of colours: each piece takes a colour between the two of its pair, so every flight of
// confetti has its own family and together they read as a many-coloured shower.
struct ConfettiPair {
    // A piece's colour is drawn between these two ends, both with full alpha.
    glm::vec4 lower;
    glm::vec4 upper;
};
const ConfettiPair kConfettiColours[] = {
    {{1.0f, 0.33f, 0.5f, 1.0f}, {1.0f, 0.55f, 0.75f, 1.0f}},
    {{1.0f, 0.78f, 0.18f, 1.0f}, {1.0f, 0.6f, 0.15f, 1.0f}},
    {{0.25f, 0.65f, 1.0f, 1.0f}, {0.45f, 0.9f, 0.95f, 1.0f}},
    {{0.45f, 0.85f, 0.35f, 1.0f}, {0.75f, 0.95f, 0.35f, 1.0f}},
    {{0.65f, 0.4f, 0.95f, 1.0f}, {0.9f, 0.5f, 0.95f, 1.0f}},
};

// One popper's flight of one colour family; `side` is -1 on the left, 1 on the right.
void SetUpFlight(eng::ParticleSystem& flight, const ConfettiPair& colours, float side) {
    flight.PlayOnAwake = true;
    flight.Looping = false;
    // The flight does not loop, so its duration has to reach past the second burst: 0.35 + 0.1
    // gives 0.45 seconds. A duration under 0.35 would end before that burst came due.
    flight.Duration = UnfoldStation::kConfettiSecondDelay + 0.1f;
    flight.RateOverTime = 0.0f;
    // A burst's pieces are shared among two sides times five colour pairs: 60 / 10 gives 6 pieces
    // per flight. The division is whole, so a total of 64 would still give 6, and a total under 10
    // would give none.
    const int perFlight = UnfoldStation::kConfettiPerBurst / static_cast<int>(2 * std::size(kConfettiColours));
    flight.Bursts = {{0.0f, perFlight}, {UnfoldStation::kConfettiSecondDelay, perFlight}};
    flight.StartLifetime = {1.8f, 2.6f};
    flight.StartSpeed = {2.2f, 4.2f};
    flight.StartSize = {0.09f, 0.16f};
    flight.StartRotation = {0.0f, 360.0f};
    flight.AngularVelocity = {-400.0f, 400.0f};
    flight.StartColor = eng::ParticleColor::Between(colours.lower, colours.upper);
    flight.GravityModifier = 0.35f;
    flight.Drag = 1.6f;
    flight.Shape.Type = eng::ParticleShape::Kind::Cone;
    const glm::vec3 aim = UnfoldStation::kConfettiAim;
    // Mirroring x alone turns one aim into two: the left popper throws along (-0.5, 1, 0.45) and
    // the right one along (0.5, 1, 0.45), each scaled to length one.
    flight.Shape.Direction = glm::normalize(glm::vec3(aim.x * side, aim.y, aim.z));
    flight.Shape.Angle = UnfoldStation::kConfettiSpread;
    flight.Shape.Radius = 0.15f;
    flight.SpriteType = eng::ParticleSystem::Sprite::Flake;
    flight.Aspect = 0.6f;
    // Full size until 85% of the life, then down to nothing, so a piece that lives 2 seconds
    // shrinks away during its last 0.3 instead of vanishing at once.
    flight.SizeOverLifetime = {{0.0f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}};
}

}  // namespace

// The opened shirt fills the screen as it did before the fold.
ZoomData UnfoldStation::View() { return WorkshopViews::Fold(); }

// The shirt holder's position is read once, here. If the holder moves later, the confetti does not
// follow it.
UnfoldPhase* UnfoldStation::Build(const WorkshopContext& context, const eng::Object& shirtHolder) {
    eng::Scene& scene = context.scene;
    eng::Object* object = scene.CreateObject("UnfoldPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = View();
    UiBuilder::MakePlayCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);

    eng::Object* confettiObject = scene.CreateObject("EndLevelConfetti", context.root);
    confettiObject->GetTransform().SetPosition(shirtHolder.GetTransform().Position() +
                                               glm::vec3(-kConfettiSide, kConfettiHeight, kConfettiBack));
    auto* confetti = confettiObject->AddComponent<eng::ParticleSystem>();
    SetUpFlight(*confetti, kConfettiColours[0], -1.0f);
    // The root emitter is flight 0, so the loop starts at 1. Odd numbers go right and i / 2 picks
    // the colour pair: flight 1 is pair 0 on the right, flight 2 is pair 1 on the left, and flight
    // 9 is pair 4 on the right.
    for (std::size_t i = 1; i < 2 * std::size(kConfettiColours); ++i) {
        const bool right = i % 2 == 1;
        eng::Object* flight = scene.CreateObject("Flight " + std::to_string(i), confettiObject);
        // The first popper is the root's own place; the second stands across the shirt from it.
        if (right) flight->GetTransform().SetLocalPosition({2.0f * kConfettiSide, 0.0f, 0.0f});
        SetUpFlight(*flight->AddComponent<eng::ParticleSystem>(), kConfettiColours[i / 2], right ? 1.0f : -1.0f);
    }
    // The other flights are children of this object, so switching it off or on takes them with it,
    // and both sides and all colours start together.
    confettiObject->SetActive(false);

    eng::Object* feedback = scene.CreateObject("Feedback", object);
    auto sound = [&](const char* objectName, const char* clip) {
        return StationFeedback::AddSound(context, feedback, objectName, clip);
    };
    auto haptic = [&](const char* objectName, HapticType type) {
        return StationFeedback::AddHaptic(context, feedback, objectName, type);
    };

    auto* phase = object->AddComponent<UnfoldPhase>();
    phase->ShowIndicator = true;
    phase->Tutorial = context.tutorial;
    phase->EndLevelConfetti = confetti;
    phase->HapticPlay = haptic("TapHaptic", HapticType::LightImpact);
    // The bands let go with a snap; the shirt opens on the rising chime.
    phase->UntyingSound = sound("UntyingSound", "band_snap");
    phase->UnwrapingSound = sound("UnwrapingSound", "unfold");
    phase->ConfettiSound = sound("ConfettiSound", "confetti");
    phase->ConfettiHaptic = haptic("ConfettiHaptic", HapticType::Success);
    phase->ConfettiSecondSound = sound("ConfettiSecondSound", "confetti");
    phase->ConfettiSecondHaptic = haptic("ConfettiSecondHaptic", HapticType::MediumImpact);
    // The same constant times the emitters' second burst, which keeps the second sound and haptic
    // in step with the pieces.
    phase->ConfettiSecondDelay = kConfettiSecondDelay;
    return phase;
}

}  // namespace dye
