/*
 * Moves each new shirt's rubber bands through the tying phase. An event from the level host calls
 * TakeBandSet, which hangs the bands under this phase's holder; Enable tints them, OnEnter
 * switches the tool on, and OnExit hands them back to the shirt. The host subscription follows
 * LevelController and is dropped on destruction.
 */
#include "game/phases/tie_rubber_bands_phase.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/i_level_host.h"
#include "game/workshop/rubber_band_set.h"
#include "game/workshop/t_shirt_controller.h"

namespace dye {

void TieRubberBandsPhase::Awake() {
    LevelPhase::Awake();
    if (!RubberBandsHolder) return;
    // Iterates over a local copy, so destroying a child cannot disturb the list being walked.
    const std::vector<eng::Object*> children = RubberBandsHolder->Children();
    for (eng::Object* child : children) GetScene().Destroy(child);
}

void TieRubberBandsPhase::OnDestroy() {
    if (subscribedTo_) subscribedTo_->GetOnTShirtInstantiated().RemoveListener(shirtListener_);
}

void TieRubberBandsPhase::OnLevelControllerSet() {
    // The old host must be left before subscribedTo_ is overwritten, since the listener id belongs
    // to that host's event.
    if (subscribedTo_) subscribedTo_->GetOnTShirtInstantiated().RemoveListener(shirtListener_);
    subscribedTo_ = LevelController;
    if (!subscribedTo_) return;
    const eng::Ref<TieRubberBandsPhase> self(this);
    // The listener holds a Ref and tests it, so an event raised after this phase is gone does
    // nothing.
    shirtListener_ = subscribedTo_->GetOnTShirtInstantiated().AddListener([self] {
        if (self) self->TakeBandSet();
    });
}

void TieRubberBandsPhase::TakeBandSet() {
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!shirt || !shirt->RubberBandsHolder || !RubberBandsHolder) return;
    eng::Object& bands = *shirt->RubberBandsHolder;
    // World rotation and scale stay; the set sits at the holder's origin.
    bands.SetParent(RubberBandsHolder.Get(), true);
    bands.GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void TieRubberBandsPhase::Enable() {
    LevelPhase::Enable();
    TintBandSet();
}

void TieRubberBandsPhase::TintBandSet() {
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    if (!shirt || !shirt->RubberBandsHolder || !Inventory) return;
    const BandColorData* color = Inventory->GetSelectedBandColor();
    if (!color) {
        // The bands keep the colour they have.
        const std::string id = Inventory->GetSelectedBandsId();
        // Only the last reported id is remembered: enabling twice with the same missing id logs
        // once, while missing ids A, B, A log three times.
        if (id != reportedMissingBand_) {
            eng::Log::Error("No band colour for the selected bands '" + id + "'; the bands keep their colour");
            reportedMissingBand_ = id;
        }
        return;
    }
    if (auto* set = shirt->RubberBandsHolder->GetComponent<RubberBandSet>()) set->SetColor(color->BandColor);
}

void TieRubberBandsPhase::Reset() {
    if (RubberBandsTool) RubberBandsTool->Reset();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideRubberBands();
    // A level restarted mid-phase must not slide the old fill back in.
    if (ProgressBar) ProgressBar->Hide();
}

eng::Routine TieRubberBandsPhase::OnEnter() {
    SetToolActive(true);
    if (Tutorial) Tutorial->ShowRubberBands(*this);
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Show();
    }
    co_await eng::NextFrame();
}

eng::Routine TieRubberBandsPhase::OnExit() {
    SetToolActive(false);
    if (Tutorial) Tutorial->HideRubberBands();
    dye::TShirtController* shirt = LevelController ? LevelController->GetTShirtController() : nullptr;
    // Keeps the world transform, so the bands stay where they were tied and from here on move with
    // the shirt rather than with this phase.
    if (shirt && shirt->RubberBandsHolder) shirt->RubberBandsHolder->SetParent(&shirt->GetObject(), true);
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Hide();
    }
    co_await eng::NextFrame();
}

void TieRubberBandsPhase::SetToolActive(bool active) {
    if (RubberBandsTool) RubberBandsTool->GetObject().SetActive(active);
}

}  // namespace dye
