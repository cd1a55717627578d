/*
 * Puts a question on a canvas and runs the action of the button pressed. A question is gathered in
 * a Builder, either a caller's own or building_ behind the IConfirmationPopup setters, and both
 * ways end in Show(const Builder&), which copies it into the popup. A press goes through
 * HideAndRun, which closes the popup before running the action; TryHide closes it without running
 * one. Shown guards both ends: Show does nothing while it is true, Hide and the presses do nothing
 * while it is false. It starts true, so Awake has to clear it before a question is accepted.
 */
#include "game/ui/confirmation_popup.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/android_back_button_handler.h"

namespace dye {
namespace {

constexpr float kPopInStartScale = 0.86f;

// Shows the button only with a text; a hidden button leaves its row to the other one.
void ShowButton(eng::Button* button, eng::Text* label, const std::string& text) {
    // The label is rewritten even when the text is empty, so a hidden button keeps no text from an
    // earlier question.
    if (label) label->SetText(text);
    if (button) button->GetObject().SetActive(!text.empty());
}

}  // namespace

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetMessage(std::string message) {
    Message = std::move(message);
    return *this;
}

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetCancelable(bool isCancelable) {
    IsCancelable = isCancelable;
    return *this;
}

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetPositiveButton(std::string positiveButtonText,
                                                                          std::function<void()> positiveButtonAction) {
    PositiveButtonText = std::move(positiveButtonText);
    PositiveButtonAction = std::move(positiveButtonAction);
    return *this;
}

ConfirmationPopup::Builder& ConfirmationPopup::Builder::SetNegativeButton(std::string negativeButtonText,
                                                                          std::function<void()> negativeButtonAction) {
    NegativeButtonText = std::move(negativeButtonText);
    NegativeButtonAction = std::move(negativeButtonAction);
    return *this;
}

void ConfirmationPopup::Builder::Show(eng::Scene& scene) {
    if (ConfirmationPopup* popup = ConfirmationPopup::Instance(scene)) {
        popup->Show(*this);
        return;
    }
    eng::Log::Error("There is no ConfirmationPopup in the scene; the question \"" + Message + "\" was not asked");
}

void ConfirmationPopup::Awake() {
    if (!RegisterInstance()) return;
    // Hidden from the start, so that a question asked before the first frame is not lost. The
    // back-key handler stays on until Start, so that its own Start can subscribe it.
    Shown = false;
    if (eng::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(false);
}

void ConfirmationPopup::Start() {
    if (!IsRegisteredInstance()) return;
    FindButtonLabels();
    // A question may have been shown between Awake and Start; hiding here without the test would
    // take it off the screen unanswered.
    if (!Shown) ApplyHidden();
}

void ConfirmationPopup::OnDestroy() {
    if (popIn_) popIn_->Kill(true);
    popIn_.reset();
}

// Runs from Start and again from each accepted Show, because a question can come before Start. A
// label that is already set is not searched for again.
void ConfirmationPopup::FindButtonLabels() {
    if (!PositiveButtonText) {
        if (eng::Button* button = PositiveButton.Get())
            PositiveButtonText = button->GetObject().GetComponentInChildren<eng::Text>(true);
    }
    if (!NegativeButtonText) {
        if (eng::Button* button = NegativeButton.Get())
            NegativeButtonText = button->GetObject().GetComponentInChildren<eng::Text>(true);
    }
}

// Leaves Shown alone: Start needs this when the flag is already false, a state in which Hide would
// return early.
void ConfirmationPopup::ApplyHidden() {
    if (eng::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(false);
    if (dye::AndroidBackButtonHandler* handler = AndroidBackButtonHandler.Get()) handler->SetEnabled(false);
}

void ConfirmationPopup::Show(const Builder& builder) {
    // Tested before anything is written, so a dropped request leaves the text and the actions of
    // the question on screen untouched.
    if (Shown) return;
    FindButtonLabels();
    if (eng::Text* message = MessageText.Get()) message->SetText(builder.Message);
    IsCancelable = builder.IsCancelable;
    // Copied, not moved, so a caller can show the same Builder again with its actions intact.
    PositiveAction = builder.PositiveButtonAction;
    NegativeAction = builder.NegativeButtonAction;
    ShowButton(PositiveButton.Get(), PositiveButtonText.Get(), builder.PositiveButtonText);
    ShowButton(NegativeButton.Get(), NegativeButtonText.Get(), builder.NegativeButtonText);
    if (eng::Canvas* canvas = Canvas.Get()) canvas->SetEnabled(true);
    if (dye::AndroidBackButtonHandler* handler = AndroidBackButtonHandler.Get()) handler->SetEnabled(true);
    Shown = true;

    nlohmann::json buttons = nlohmann::json::array();
    // The same test as in ShowButton, so the event lists the texts of the visible buttons,
    // positive first: "Yes" with an empty negative text gives ["Yes"].
    if (!builder.PositiveButtonText.empty()) buttons.push_back(builder.PositiveButtonText);
    if (!builder.NegativeButtonText.empty()) buttons.push_back(builder.NegativeButtonText);
    GetScene().GetTrace().Write("popup", {{"message", builder.Message}, {"buttons", std::move(buttons)}});
    PopIn();
}

void ConfirmationPopup::PopIn() {
    // A pop left over from an earlier question would go on writing the same scale as the new one.
    if (popIn_) popIn_->Kill(true);
    popIn_.reset();
    eng::Ref<eng::RectTransform> panel = Panel;
    if (!panel || PopInDuration <= 0.0f) return;
    // The tween's getter reads this scale as its start, so the panel grows from 0.86 to 1 in x and
    // y while z stays at 1.
    panel->GetTransform().SetLocalScale({kPopInStartScale, kPopInStartScale, 1.0f});
    auto pop = GetScene().Tweens().To<glm::vec3>(
        [panel] { return panel ? panel->GetTransform().LocalScale() : glm::vec3(1.0f); },
        [panel](const glm::vec3& scale) {
            if (panel) panel->GetTransform().SetLocalScale(scale);
        },
        glm::vec3(1.0f), PopInDuration);
    // OutBack runs a little past the end value before settling on it, so the panel briefly exceeds
    // its full size.
    pop->SetEase(eng::Ease::OutBack);
    pop->SetTarget(panel.Get());
    popIn_ = pop;
}

void ConfirmationPopup::Hide() {
    if (!Shown) return;
    ApplyHidden();
    // The stored actions survive a plain Hide. They cannot run afterwards, because HideAndRun
    // tests Shown, and the next accepted Show overwrites them.
    Shown = false;
}

void ConfirmationPopup::TryHide() {
    if (IsCancelable) Hide();
}

// Moving the action into a by-value parameter lets it run from there, unaffected by the clearing
// of the members or by a new question stored in them.
void ConfirmationPopup::HandlePositiveAction() { HideAndRun(std::move(PositiveAction)); }

void ConfirmationPopup::HandleNegativeAction() { HideAndRun(std::move(NegativeAction)); }

void ConfirmationPopup::HideAndRun(std::function<void()> action) {
    if (!Shown) return;
    // Cleared before the action runs: an action that shows the next question stores new actions
    // here, and clearing afterwards would wipe them.
    PositiveAction = nullptr;
    NegativeAction = nullptr;
    Hide();
    if (action) action();
}

IConfirmationPopup& ConfirmationPopup::SetMessage(std::string message) {
    building_.SetMessage(std::move(message));
    return *this;
}

IConfirmationPopup& ConfirmationPopup::SetPositiveButton(std::string text, std::function<void()> action) {
    building_.SetPositiveButton(std::move(text), std::move(action));
    return *this;
}

IConfirmationPopup& ConfirmationPopup::SetNegativeButton(std::string text, std::function<void()> action) {
    building_.SetNegativeButton(std::move(text), std::move(action));
    return *this;
}

IConfirmationPopup& ConfirmationPopup::SetCancelable(bool cancelable) {
    building_.SetCancelable(cancelable);
    return *this;
}

// building_ is emptied before the other Show runs, so a question dropped because one is already on
// screen is discarded as well, not kept for a later call.
void ConfirmationPopup::Show() { Show(std::exchange(building_, Builder{})); }

}  // namespace dye
