#pragma once

#include <functional>
#include <string>

namespace dye {

// A yes/no question put to the player. Built step by step, then shown; showing takes what was
// built, so the next question starts from nothing.
class IConfirmationPopup {
public:
    virtual ~IConfirmationPopup() = default;

    virtual IConfirmationPopup& SetMessage(std::string message) = 0;
    virtual IConfirmationPopup& SetPositiveButton(std::string text, std::function<void()> action) = 0;
    // An empty action closes the popup and does nothing else.
    virtual IConfirmationPopup& SetNegativeButton(std::string text, std::function<void()> action) = 0;
    // A cancelable popup can be dismissed without a choice, which does nothing.
    virtual IConfirmationPopup& SetCancelable(bool cancelable) = 0;
    virtual void Show() = 0;
};

}  // namespace dye
