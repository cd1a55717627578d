/*
 * Entering the phase subscribes to both selectors, puts the outfit confirmation on the shared
 * button and fills the outfit strip. A selection stores the item and brings the controls in;
 * confirming the outfit swaps both the button's action and the strips, and confirming the tie
 * starts the routine that merges the pair into a model and moves the level on. Outfit and Tie
 * carry the choice between these steps, and confirmListener_ identifies the action now on the
 * button. OnExit and Reset both undo the subscriptions.
 */
#include "game/phases/vip_outift_choice_phase.h"

#include "engine/core/log.h"
#include "engine/routine/waits.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/i_level_host.h"
#include "game/models/item_icons.h"
#include "game/ui/animator_extensions.h"

namespace dye {
namespace {

void SetShown(const eng::Ref<eng::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Trigger(const eng::Ref<eng::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

// Both actions are built once here and put on the button in turn later. They hold a Ref that is
// tested at each press instead of a bare pointer to the phase.
void VipOutiftChoicePhase::Awake() {
    LevelPhase::Awake();
    const eng::Ref<VipOutiftChoicePhase> self(this);
    ConfirmOutfitAction = [self] {
        if (self) self->ConfirmOutfit();
    };
    ConfirmTieAction = [self] {
        if (self) self->ConfirmTie();
    };
}

bool VipOutiftChoicePhase::IsCurrent() const { return LevelController && LevelController->GetCurrentPhase() == this; }

void VipOutiftChoicePhase::PutOnConfirm(const std::function<void()>& action) {
    // Taking the old action off first keeps at most one of them on the button; otherwise one press
    // would run both confirmations.
    TakeConfirmActionsOff();
    if (Controls && Controls->ConfirmButton) confirmListener_ = Controls->ConfirmButton->OnClick.AddListener(action);
}

void VipOutiftChoicePhase::TakeConfirmActionsOff() {
    // Removal goes by id, so other listeners on the same button stay. With id 0 there is nothing
    // to remove, which makes repeated calls harmless.
    if (confirmListener_ != 0 && Controls && Controls->ConfirmButton) Controls->ConfirmButton->OnClick.RemoveListener(confirmListener_);
    confirmListener_ = 0;
}

void VipOutiftChoicePhase::ShowInstruction(const std::string& text) {
    if (!InstructionsText) return;
    InstructionsText->GetObject().SetActive(true);
    InstructionsText->SetText(text);
    Trigger(InstructionsAnimator, "Wobble");
}

eng::Routine VipOutiftChoicePhase::OnEnter() {
    // Picks from an earlier run are dropped, so the confirm button does nothing until a new outfit
    // is chosen.
    Outfit = nullptr;
    Tie = nullptr;
    const eng::Ref<VipOutiftChoicePhase> self(this);
    // Subscribed before SetupItems runs, so a selection made while the strip is still being set up
    // is heard.
    if (OutfitSelector) {
        OutfitSelector->OnItemSelected.AddListener([self](const OutfitInventoryItem* outfit) {
            if (self) self->OnOutfitSelected(outfit);
        });
    }
    if (TieSelector) {
        TieSelector->OnItemSelected.AddListener([self](const TieInventoryItem* tie) {
            if (self) self->OnTieSelected(tie);
        });
    }
    PutOnConfirm(ConfirmOutfitAction);
    ShowInstruction(ChooseOutfitText);
    if (OutfitSelector) co_await OutfitSelector->SetupItems();
}

void VipOutiftChoicePhase::OnOutfitSelected(const OutfitInventoryItem* outfit) {
    Outfit = outfit;
    if (ChoosenOutfitImage && outfit) ChoosenOutfitImage->Sprite = Icons ? Icons->For(*outfit) : nullptr;
    SetShown(ChoosenOutfitHolder, true);
    if (Controls) Controls->StartRoutine(Controls->ShowRoutine(false));
}

void VipOutiftChoicePhase::ConfirmOutfit() {
    // Ignores a press outside this phase or before an outfit has been picked.
    if (!IsCurrent() || !Outfit) return;
    if (ConfirmChoiceSound) ConfirmChoiceSound->Play();
    Trigger(ChoosenOutfitAnimator, "FinishSelection");
    if (Controls) Controls->StartRoutine(Controls->HideRoutine(false));
    // The strips change in a routine of their own, so the button's action and the instruction
    // change at once without waiting for them.
    StartRoutine(ChangeSelectors());
    PutOnConfirm(ConfirmTieAction);
    ShowInstruction(ChooseTieText);
}

eng::Routine VipOutiftChoicePhase::ChangeSelectors() {
    // The outfit strip is cleared to the end before the tie strip is set up, so the two do not run
    // over each other.
    if (OutfitSelector) co_await OutfitSelector->ClearItems();
    if (TieSelector) co_await TieSelector->SetupItems();
}

void VipOutiftChoicePhase::OnTieSelected(const TieInventoryItem* tie) {
    Tie = tie;
    if (ChoosenTieImage && tie) ChoosenTieImage->Sprite = Icons ? Icons->For(*tie) : nullptr;
    SetShown(ChoosenTieHolder, true);
    if (Controls) Controls->StartRoutine(Controls->ShowRoutine(false));
}

void VipOutiftChoicePhase::ConfirmTie() {
    if (!IsCurrent() || !Outfit || !Tie) return;
    if (ConfirmChoiceSound) ConfirmChoiceSound->Play();
    Trigger(ChoosenTieAnimator, "FinishSelection");
    if (InstructionsText) InstructionsText->GetObject().SetActive(false);
    // Taken off before the merge starts, so a second press cannot start LoadChosenModel twice.
    TakeConfirmActionsOff();
    if (Controls) Controls->StartRoutine(Controls->HideRoutine(false));
    if (TieSelector) StartRoutine(TieSelector->ClearItems());
    StartRoutine(LoadChosenModel());
}

eng::Routine VipOutiftChoicePhase::LoadChosenModel() {
    Trigger(VoltronAnimator, "Morph");
    co_await AnimatorExtensions::WaitForCompletion(VoltronAnimator, 1.0f);
    if (MergeSound) MergeSound->Play();
    if (MergeHaptic) MergeHaptic->Play();
    const TieDyeInventory* inventory = TieDyeInventory::TieInstance(GetScene());
    // Without an inventory the model is null as well, so both cases end in the error below.
    const TShirtTemplate* model = inventory ? inventory->GetTShirtControllerForOutfitAndTie(Outfit, Tie) : nullptr;
    if (!model || !LevelController) {
        eng::Log::Error(kNoModelError);
        co_return;
    }
    LevelController->LoadNewTShirtModel(*model);
    SetShown(ChoosenOutfitHolder, false);
    SetShown(ChoosenTieHolder, false);
    Trigger(VoltronAnimator, "Reset");
    co_await eng::WaitSeconds(DelayBeforeNextPhase);
    // Tested again because the controller may have gone during the wait.
    if (LevelController) LevelController->TriggerNextPhase(false, true);
}

eng::Routine VipOutiftChoicePhase::OnExit() {
    if (OutfitSelector) OutfitSelector->OnItemSelected.RemoveAllListeners();
    if (TieSelector) TieSelector->OnItemSelected.RemoveAllListeners();
    TakeConfirmActionsOff();
    co_await eng::NextFrame();
}

void VipOutiftChoicePhase::Reset() {
    // A level skipped while the choice was open never ran the exit that unsubscribes.
    if (OutfitSelector) {
        OutfitSelector->ClearCurrentButtons();
        OutfitSelector->OnItemSelected.RemoveAllListeners();
    }
    if (TieSelector) {
        TieSelector->ClearCurrentButtons();
        TieSelector->OnItemSelected.RemoveAllListeners();
    }
    TakeConfirmActionsOff();
    SetShown(ChoosenOutfitHolder, false);
    SetShown(ChoosenTieHolder, false);
    if (InstructionsText) InstructionsText->GetObject().SetActive(false);
    // LoadChosenModel reads Outfit and Tie after its wait, so the routines stop before both are
    // cleared.
    StopAllRoutines();
    Outfit = nullptr;
    Tie = nullptr;
}

}  // namespace dye
