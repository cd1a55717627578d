/*
 * Assembles the fold phase as one object under the phase parent, with its screen and its rubbing
 * tool as children. The bar, the looping sound and the tool are made first, and the phase
 * component added last is handed pointers to them. Nothing is played or folded here; the numbers
 * come from the class's constants.
 */
#include "game/scene/fold_station.h"

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_controller.h"
#include "game/phases/fold_phase.h"
#include "game/scene/game_hud.h"
#include "game/scene/workshop_context.h"
#include "game/scene/workshop_views.h"
#include "game/services/sound_play.h"
#include "game/ui/progress_bar.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fold_tool.h"

namespace dye {

FoldPhase* FoldStation::Build(const WorkshopContext& context) {
    eng::Scene& scene = context.scene;
    eng::Object* object = scene.CreateObject("FoldPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    // The view travels with the phase's object, so the framing of this step is changed in
    // WorkshopViews and not on the camera.
    zoomable->ZoomData = WorkshopViews::Fold();

    eng::RectTransform* canvas = UiBuilder::MakePlayCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);
    auto* bar = GameHud::BuildPhaseBar(scene, &canvas->GetObject(), context.theme, "FoldProgress", UiTheme::kPink);

    eng::Object* toolObject = scene.CreateObject("FoldTool", object);
    auto* sound = toolObject->AddComponent<SoundPlay>();
    sound->SoundData.Clip = context.sounds.Get("fold");
    sound->SoundData.Volume = kFoldSoundVolume;
    sound->SoundData.Loop = true;
    auto* tool = toolObject->AddComponent<FoldTool>();
    tool->LevelController = context.levelController;
    // With the trigger below, folding that grows evenly with the path needs 0.7 * 2.0 = 1.4 screen
    // heights of rubbing before the phase finishes the rest.
    tool->FoldDistance = kFoldDistance;
    tool->FoldingSound = sound;

    auto* phase = object->AddComponent<FoldPhase>();
    phase->ShowIndicator = true;
    phase->AutomoveTriggerPercent = kAutomoveTriggerPercent;
    phase->AutomoveDuration = kAutomoveDuration;
    phase->FoldTool = tool;
    phase->Tutorial = context.tutorial;
    phase->ProgressBar = bar;
    return phase;
}

}  // namespace dye
