#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/ui/i_confirmation_popup.h"

namespace eng {
class Trace;
}  // namespace eng

namespace dye {

// A popup without a screen: showing writes a "popup" trace event, and the buttons are pressed
// by calling it.
class InMemoryConfirmationPopup : public IConfirmationPopup {
public:
    struct Question {
        std::string Message;
        std::string PositiveText;
        std::function<void()> PositiveAction;
        std::string NegativeText;
        std::function<void()> NegativeAction;
        bool Cancelable = false;
    };

    explicit InMemoryConfirmationPopup(eng::Trace& trace) : trace_(trace) {}

    IConfirmationPopup& SetMessage(std::string message) override;
    IConfirmationPopup& SetPositiveButton(std::string text, std::function<void()> action) override;
    IConfirmationPopup& SetNegativeButton(std::string text, std::function<void()> action) override;
    IConfirmationPopup& SetCancelable(bool cancelable) override;
    void Show() override;

    bool IsShowing() const { return shown_.has_value(); }
    // The question on screen; only while IsShowing().
    const Question& Shown() const { return *shown_; }
    int ShowCount() const { return showCount_; }

    // Each closes the popup, then runs the button's action. False when no popup is showing
    // (or, for Cancel, when it cannot be dismissed).
    bool PressPositive();
    bool PressNegative();
    bool Cancel();

private:
    eng::Trace& trace_;
    Question building_;
    std::optional<Question> shown_;
    int showCount_ = 0;
};

}  // namespace dye
