#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/level/level_phase.h"
#include "game/ui/progress_bar.h"
#include "game/ui/tutorial.h"
#include "game/workshop/rubber_bands_tool.h"

namespace dye {

class TieDyeInventory;

// The player ties the folded shirt's bands, one per tap. Each new shirt's band set waits under
// this phase's RubberBandsHolder, so it slides in with the phase; it is tinted with the selected
// band colour as the phase is enabled and goes back under the shirt when the phase exits.
class TieRubberBandsPhase : public LevelPhase {
public:
    eng::Ref<dye::RubberBandsTool> RubberBandsTool;
    // Where the band set waits; placed to lie over the shirt when the phase is in view.
    eng::Ref<eng::Object> RubberBandsHolder;
    eng::Ref<dye::Tutorial> Tutorial;
    eng::Ref<dye::ProgressBar> ProgressBar;
    // Knows the selected band colour.
    eng::Ref<dye::TieDyeInventory> Inventory;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "TieRubberBandsPhase"; }

    void Enable() override;
    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLevelControllerSet() override;
    void Reset() override;

private:
    void TakeBandSet();
    void TintBandSet();
    void SetToolActive(bool active);

    eng::Ref<dye::ILevelHost> subscribedTo_;
    eng::Event<>::ListenerId shirtListener_ = 0;
    // The missing band id last reported, so it is reported once.
    std::string reportedMissingBand_;
};

}  // namespace dye
