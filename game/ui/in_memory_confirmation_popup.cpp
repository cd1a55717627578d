/*
 * Keeps two questions: building_, which the setters fill, and shown_, which Show fills from
 * building_ and an answer empties. Show does not test for a question already showing: it replaces
 * that one, whose actions are then dropped without running, and counts every call. The presses and
 * Cancel return false and change nothing when there is no question to answer.
 */
#include "game/ui/in_memory_confirmation_popup.h"

#include <utility>

#include "engine/core/trace.h"

namespace dye {

IConfirmationPopup& InMemoryConfirmationPopup::SetMessage(std::string message) {
    building_.Message = std::move(message);
    return *this;
}

IConfirmationPopup& InMemoryConfirmationPopup::SetPositiveButton(std::string text, std::function<void()> action) {
    building_.PositiveText = std::move(text);
    building_.PositiveAction = std::move(action);
    return *this;
}

IConfirmationPopup& InMemoryConfirmationPopup::SetNegativeButton(std::string text, std::function<void()> action) {
    building_.NegativeText = std::move(text);
    building_.NegativeAction = std::move(action);
    return *this;
}

IConfirmationPopup& InMemoryConfirmationPopup::SetCancelable(bool cancelable) {
    building_.Cancelable = cancelable;
    return *this;
}

void InMemoryConfirmationPopup::Show() {
    nlohmann::json buttons = nlohmann::json::array();
    if (!building_.PositiveText.empty()) buttons.push_back(building_.PositiveText);
    if (!building_.NegativeText.empty()) buttons.push_back(building_.NegativeText);
    // Written before the exchange below, which leaves building_ blank for the next question.
    trace_.Write("popup", {{"message", building_.Message}, {"buttons", std::move(buttons)}});
    shown_ = std::exchange(building_, Question{});
    ++showCount_;
}

bool InMemoryConfirmationPopup::PressPositive() {
    if (!shown_) return false;
    // Closed first: the action may show the next question.
    std::function<void()> action = std::move(shown_->PositiveAction);
    shown_.reset();
    if (action) action();
    return true;
}

bool InMemoryConfirmationPopup::PressNegative() {
    if (!shown_) return false;
    // Moved to a local first, because reset() destroys the question together with the action
    // stored in it.
    std::function<void()> action = std::move(shown_->NegativeAction);
    shown_.reset();
    if (action) action();
    return true;
}

bool InMemoryConfirmationPopup::Cancel() {
    // Neither action runs on a cancel; both are destroyed with the question.
    if (!shown_ || !shown_->Cancelable) return false;
    shown_.reset();
    return true;
}

}  // namespace dye
