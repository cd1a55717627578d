/*
 * Assembles the object tree of the rubber-band phase and wires its parts together. The phase
 * object comes first because the holder, the screen and the tool hang under it; the phase
 * component is added last, when the parts it refers to exist.
 */
#include "game/scene/band_station.h"

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level_controller.h"
#include "game/phases/tie_rubber_bands_phase.h"
#include "game/scene/game_hud.h"
#include "game/scene/workshop_context.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/progress_bar.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"
#include "game/workshop/rubber_bands_tool.h"

namespace dye {

TieRubberBandsPhase* BandStation::Build(const WorkshopContext& context, const eng::Object& shirtHolder) {
    eng::Scene& scene = context.scene;
    eng::Object* object = scene.CreateObject("TieRubberBandsPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = kBandView;

    eng::Object* holder = scene.CreateObject("RubberBandsHolder", object);
    // Over the shirt holder once the phase has slid to x = 0.
    const eng::Transform& shirt = shirtHolder.GetTransform();
    glm::vec3 place = shirt.Position();
    // The phase's present x is added so that it cancels out after the slide. With the phase at x
    // 10 and the shirt at 0.5, the holder is placed at 10.5 and ends at 0.5 when the phase reaches
    // 0.
    place.x += object->GetTransform().Position().x;
    holder->GetTransform().SetPosition(place);
    // Dividing by the phase's own scale gives the holder the shirt's world scale: a shirt at 2
    // under a phase at 0.5 needs a local 4. No axis of the phase's scale may be zero.
    holder->GetTransform().SetLocalScale(shirt.LossyScale() / object->GetTransform().LossyScale());

    eng::RectTransform* canvas = UiBuilder::MakePlayCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);
    auto* bar = GameHud::BuildPhaseBar(scene, &canvas->GetObject(), context.theme, "BandProgress", UiTheme::kOrange);
    bar->AnimatedFillDuration = kBarFillSeconds;

    eng::Object* toolObject = scene.CreateObject("RubberBandsTool", object);
    auto* sound = toolObject->AddComponent<SoundPlay>();
    sound->SoundData.Clip = context.sounds.Get("band_snap");
    auto* haptic = toolObject->AddComponent<HapticPlay>();
    haptic->Haptic = HapticType::MediumImpact;
    auto* tool = toolObject->AddComponent<RubberBandsTool>();
    tool->LevelController = context.levelController;
    // Tool and phase share this one bar, so both act on the same progress display.
    tool->Progress = bar;
    tool->HapticPlay = haptic;
    tool->TyingSound = sound;

    auto* phase = object->AddComponent<TieRubberBandsPhase>();
    phase->ShowIndicator = true;
    phase->RubberBandsTool = tool;
    phase->RubberBandsHolder = holder;
    phase->Tutorial = context.tutorial;
    phase->ProgressBar = bar;
    phase->Inventory = context.inventory;
    return phase;
}

}  // namespace dye
