/*
 * Assembles the wash phase under one scene object and returns its component fully wired. Build
 * makes the zoom, tub holder, screen, dip tool and feedback first, because the phase is handed
 * pointers to them at the end. Nothing is kept here between calls; the result lives in the scene.
 */
#include "game/scene/wash_station.h"

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_controller.h"
#include "game/phases/wash_phase.h"
#include "game/scene/game_hud.h"
#include "game/scene/station_feedback.h"
#include "game/scene/workshop_context.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/progress_bar.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/move_tool.h"

namespace dye {

// Height 7.65 at a 62 degree pitch meets the table plane 7.65 / tan(62) = 4.07 further on, so from
// z = -4.13 the view centres near z = -0.06.
ZoomData WashStation::View() { return ZoomData(0.0f, 7.65f, -4.13f, 62.0f, 0.0f, 0.0f, 48.0f); }

WashPhase* WashStation::Build(const WorkshopContext& context, eng::Object& shirtHolder) {
    eng::Scene& scene = context.scene;
    eng::Object* object = scene.CreateObject("WashPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = View();

    // The phase stands at x = 0 while in view: the tub's rim then lies on the table round the shirt.
    const glm::vec3 shirt = shirtHolder.GetTransform().Position();
    eng::Object* aquariumHolder = scene.CreateObject("AquariumHolder", object);
    // Adding the phase's present x makes the offset from the phase equal shirt.x. With the phase
    // parked at x = 20 and the shirt at 0, the holder goes to 20 and arrives at 0 when the phase
    // slides in. Only x is compensated, so the phase must not shift in z.
    aquariumHolder->GetTransform().SetPosition({shirt.x + object->GetTransform().Position().x, 0.0f, shirt.z});

    eng::RectTransform* canvas = UiBuilder::MakePlayCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);
    auto* bar = GameHud::BuildPhaseBar(scene, &canvas->GetObject(), context.theme, "WashProgress", UiTheme::kGreen);

    auto* tool = scene.CreateObject("MoveTool", object)->AddComponent<MoveTool>();
    // The tool keeps a pointer to the caller's holder, which therefore has to outlive it.
    tool->TShirtHolder = &shirtHolder;
    tool->LevelController = context.levelController;
    tool->EndY = kEndY;
    tool->TopEndY = kTopEndY;
    tool->MoveDistance = kMoveDistance;

    eng::Object* feedback = scene.CreateObject("Feedback", object);
    auto* haptic = feedback->AddComponent<HapticPlay>();
    haptic->Haptic = HapticType::MediumImpact;

    // The fields are filled in after AddComponent returns, so nothing the phase does while being
    // added can rely on them.
    auto* phase = object->AddComponent<WashPhase>();
    phase->ShowIndicator = true;
    phase->TShirtOverlayAppearDuration = kOverlayAppearDuration;
    phase->SubmergedProgressDuration = kSubmergedProgressDuration;
    phase->AutomoveDuration = kAutomoveDuration;
    phase->DripProgressDuration = kDripProgressDuration;
    phase->MoveTool = tool;
    phase->ProgressBar = bar;
    phase->AquariumHolder = aquariumHolder;
    phase->Tutorial = context.tutorial;
    phase->HapticPlay = haptic;
    phase->SplashSound = StationFeedback::AddSound(context, feedback, "splash", "splash");
    phase->WavesSound = StationFeedback::AddSound(context, feedback, "bubbles", "bubbles", kWavesVolume);
    phase->DripSound = StationFeedback::AddSound(context, feedback, "wash", "wash");
    return phase;
}

}  // namespace dye
