#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/level/level_phase.h"
#include "game/phases/outfit_selector.h"
#include "game/phases/tie_selector.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/level_controls.h"

namespace dye {

class ItemIcons;

// The VIP customer's free choice of her shirt: first an outfit from the outfit strip, confirmed,
// then a tie pattern from the tie strip, confirmed; the two merge into the shirt model made of
// them, and the crafting begins on it. The back key offers to skip the VIP level.
class VipOutiftChoicePhase : public LevelPhase {
public:
    static constexpr const char* kNoModelError = "Model for selected outift and tie is null.";

    // Seconds after the new shirt model is in place.
    float DelayBeforeNextPhase = 0.0f;
    eng::Ref<dye::OutfitSelector> OutfitSelector;
    eng::Ref<dye::TieSelector> TieSelector;
    // Its confirm button confirms each choice in turn.
    eng::Ref<dye::LevelControls> Controls;
    eng::Ref<eng::UiImage> ChoosenOutfitImage;
    eng::Ref<eng::UiImage> ChoosenTieImage;
    eng::Ref<eng::Object> ChoosenOutfitHolder;
    eng::Ref<eng::Object> ChoosenTieHolder;
    eng::Ref<eng::Text> InstructionsText;
    // "FinishSelection" on confirmation.
    eng::Ref<eng::Animator> ChoosenOutfitAnimator;
    eng::Ref<eng::Animator> ChoosenTieAnimator;
    // The merge of outfit and tie into the shirt: "Morph", then "Reset".
    eng::Ref<eng::Animator> VoltronAnimator;
    // "Wobble" when the instruction changes.
    eng::Ref<eng::Animator> InstructionsAnimator;
    std::string ChooseOutfitText;
    std::string ChooseTieText;
    eng::Ref<dye::SoundPlay> MergeSound;
    eng::Ref<dye::SoundPlay> ConfirmChoiceSound;
    eng::Ref<dye::HapticPlay> MergeHaptic;
    // Where the chosen items' icons come from; outlives the scene.
    ItemIcons* Icons = nullptr;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "VipOutiftChoicePhase"; }

    eng::Routine OnEnter() override;
    eng::Routine OnExit() override;

    // Each is on the confirm button in turn.
    void ConfirmOutfit();
    void ConfirmTie();
    // Listen to the selectors while the phase is current.
    void OnOutfitSelected(const OutfitInventoryItem* outfit);
    void OnTieSelected(const TieInventoryItem* tie);

    const OutfitInventoryItem* GetOutfit() const { return Outfit; }
    const TieInventoryItem* GetTie() const { return Tie; }

protected:
    void Awake() override;
    void Reset() override;

private:
    eng::Routine ChangeSelectors();
    eng::Routine LoadChosenModel();
    void ShowInstruction(const std::string& text);
    void PutOnConfirm(const std::function<void()>& action);
    void TakeConfirmActionsOff();
    bool IsCurrent() const;

    const OutfitInventoryItem* Outfit = nullptr;
    const TieInventoryItem* Tie = nullptr;
    std::function<void()> ConfirmOutfitAction;
    std::function<void()> ConfirmTieAction;
    // The confirm button's listener of the action on it now; 0 for none.
    eng::Event<>::ListenerId confirmListener_ = 0;
};

}  // namespace dye
