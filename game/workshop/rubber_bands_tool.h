#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/progress_bar.h"
#include "game/workshop/base_tool.h"

namespace dye {

class ICraftingHost;

// Ties the current shirt's bands, one per tap, in the order of its band list. Taps are not held
// back while a band is still tying; after the last band has tied, every band and the shirt
// tighten, the bands' poses are baked into their colliders and the level moves on.
class RubberBandsTool : public BaseTool {
public:
    eng::Ref<dye::ICraftingHost> LevelController;
    // Filled by tied bands.
    eng::Ref<dye::ProgressBar> Progress;
    eng::Ref<dye::HapticPlay> HapticPlay;
    eng::Ref<dye::SoundPlay> TyingSound;

    void Reset() override;
    // Ties that band (an index past the last does nothing); after the last one, tightens
    // everything and asks for the next phase.
    eng::Routine TieRubberBands(int rubberBandToAnimate);
    // Bakes every band's pose into its collider; a band without a deformed mesh or a collider
    // is left as it is.
    void SetMeshColliders();

protected:
    void Update() override;

private:
    eng::Routine TightenAll();

    int LastTiedRubberBandIndex = -1;
    bool HasTriggeredEnd = false;
};

}  // namespace dye
