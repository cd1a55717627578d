/*
 * Opens and closes the shop screen around a camera flight. OpenShop records the camera and the
 * objects' active flags, then OpenRoutine hides the play objects, flies in and shows the boards;
 * CloseShop runs the reverse through CloseRoutine. StartNewDay leaves by the other door and hands
 * over to the level host. Shown guards all three, and move_ holds the one routine that may be
 * under way, which StopMoves ends before another begins.
 */
#include "game/level/shop_ui.h"

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/level/i_level_host.h"
#include "game/level/level_phase.h"
#include "game/services/sound_play.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/i_confirmation_popup.h"
#include "game/ui/input_blocker.h"
#include "game/ui/tween_helpers.h"
#include "game/ui/zoomable.h"

namespace dye {

void ShopUI::Awake() {
    zoomable_ = GetObject().GetComponent<Zoomable>();
    if (ShopUIObject) ShopUIObject->SetActive(false);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
}

ZoomData ShopUI::RecordCamera() const {
    ZoomData zoom;
    if (const eng::Camera* camera = eng::Camera::Main(GetScene())) {
        zoom.Position = camera->GetTransform().Position();
        zoom.Rotation = camera->GetTransform().EulerAngles();
        zoom.FieldOfView = camera->FieldOfView;
    }
    return zoom;
}

// Stopping a routine at its wait also drops the steps after it, so boards due to appear at the end
// of an opening do not pop up over a closing shop.
void ShopUI::StopMoves() {
    if (move_.Valid()) StopRoutine(move_);
    move_ = {};
    // The camera's move of the stopped routine would fight the next one.
    if (eng::Camera* camera = eng::Camera::Main(GetScene())) GetScene().Tweens().KillTarget(&camera->GetTransform());
}

void ShopUI::OpenShop(bool showStartNewDay) {
    // A second opening would record the shop's own camera view and flags as the ones to go back
    // to.
    if (Shown) return;
    StopMoves();
    ShowStartNewDay = showStartNewDay;
    Shown = true;
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
    if (SwooshSound) SwooshSound->Play();
    ZoomBeforeShop = RecordCamera();
    stateOfObjectsToShow_.clear();
    for (const eng::Ref<eng::Object>& object : ObjectsToShowWhenShowingShop) {
        if (!object) continue;
        // The flag is read before the object is switched on: one that was off is stored as false
        // and goes off again in CloseRoutine.
        stateOfObjectsToShow_.emplace_back(object, object->ActiveSelf());
        object->SetActive(true);
    }
    if (BackButton) BackButton->SetActive(!showStartNewDay);
    if (StartNewDayButton) StartNewDayButton->SetActive(showStartNewDay);
    ILevelHost* host = LevelController.Get();
    if (NewDayText && host) NewDayText->SetText(TweenHelpers::FormatCount("Day {0}", host->GetDisplayableCurrentDay()));
    const LevelPhase* phase = host ? host->GetCurrentPhase() : nullptr;
    // With no host or no phase the shop counts as opened during play. The result is kept for
    // CloseShop, because the phase is not asked again there.
    WhiteOut = !phase || phase->PhaseName() != kDayStartPhaseName;
    if ((WhiteOut || showStartNewDay) && InputBlocker) {
        InputBlocker->Flash(0.0f, InputBlocker->DefaultFlashStayDuration, InputBlocker->DefaultFlashOutDuration);
    }
    move_ = StartRoutine(OpenRoutine());
}

eng::Routine ShopUI::OpenRoutine() {
    StateOfObjectsToHideBeforeShowingShop.clear();
    for (const eng::Ref<eng::Object>& object : ObjectsToHideWhenShowingShop) {
        if (!object) continue;
        StateOfObjectsToHideBeforeShowingShop.emplace_back(object, object->ActiveSelf());
        object->SetActive(false);
    }
    // The boards wait for the camera to arrive; without a Zoomable they show at once.
    if (zoomable_) co_await eng::WaitTween(zoomable_->Zoom(ShopOpenCloseDuration));
    if (ShopUIObject) ShopUIObject->SetActive(true);
}

void ShopUI::CloseShop() {
    if (!Shown) return;
    StopMoves();
    Shown = false;
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    if (SwooshSound) SwooshSound->Play();
    if (WhiteOut && InputBlocker) InputBlocker->Flash();
    move_ = StartRoutine(CloseRoutine());
}

eng::Routine ShopUI::CloseRoutine() {
    // The boards go before the flight, while the play objects come back after it, so neither is
    // seen out of place on the way.
    if (ShopUIObject) ShopUIObject->SetActive(false);
    if (zoomable_) co_await eng::WaitTween(zoomable_->Zoom(ZoomBeforeShop, ShopOpenCloseDuration));
    for (auto& [object, active] : StateOfObjectsToHideBeforeShowingShop) {
        if (object) object->SetActive(active);
    }
    for (auto& [object, active] : stateOfObjectsToShow_) {
        if (object) object->SetActive(active);
    }
}

// No CloseRoutine runs on this path: the camera is not flown back here, and the next phase takes
// over at once. The flash does not depend on WhiteOut, unlike the one in CloseShop.
void ShopUI::StartNewDay() {
    if (!Shown) return;
    StopMoves();
    Shown = false;
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    if (InputBlocker) InputBlocker->Flash();
    if (ShopUIObject) ShopUIObject->SetActive(false);
    if (ILevelHost* host = LevelController.Get()) host->TriggerNextPhase(false, true);
}

void ShopUI::HandleAndroidBackButton() {
    if (!ShowStartNewDay) {
        CloseShop();
        return;
    }
    // At the start of a day there is no play to go back to, so the shop stays open and the key
    // leads to the quit question; without a popup it does nothing.
    if (!ConfirmationPopup) return;
    // The popup may be answered after this screen is gone, so its callback holds a Ref and tests
    // it.
    const eng::Ref<ShopUI> self(this);
    ConfirmationPopup->SetMessage("Are you sure you want to quit the game?")
        .SetPositiveButton("Yes",
                           [self] {
                               if (self) self->GetScene().GetSystem().Quit();
                           })
        .SetNegativeButton("No", nullptr)
        .SetCancelable(true)
        .Show();
}

}  // namespace dye
