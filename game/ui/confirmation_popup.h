#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "game/services/scene_singleton.h"
#include "game/ui/i_confirmation_popup.h"

namespace eng {
class Button;
class Canvas;
class RectTransform;
class Text;
class Tween;
}  // namespace eng

namespace dye {

class AndroidBackButtonHandler;

// The game's one yes/no dialog. One question at a time: a request while a question is on
// screen is dropped. Its canvas and its back-key handler are enabled only while it is shown.
// Showing writes the "popup" trace event with the message and the texts of the buttons shown.
class ConfirmationPopup : public SceneSingleton<ConfirmationPopup>, public IConfirmationPopup {
public:
    // A question, filled step by step; a button without a text is not shown.
    class Builder {
    public:
        std::string Message;
        bool IsCancelable = false;
        std::string PositiveButtonText;
        std::string NegativeButtonText;
        std::function<void()> PositiveButtonAction;
        std::function<void()> NegativeButtonAction;

        Builder& SetMessage(std::string message);
        Builder& SetCancelable(bool isCancelable);
        Builder& SetPositiveButton(std::string positiveButtonText, std::function<void()> positiveButtonAction);
        Builder& SetNegativeButton(std::string negativeButtonText, std::function<void()> negativeButtonAction);
        // Asks the scene's ConfirmationPopup; without one the question is logged as lost.
        void Show(eng::Scene& scene);
    };

    eng::Ref<eng::Canvas> Canvas;
    eng::Ref<eng::Text> MessageText;
    // Their clicks call HandlePositiveAction and HandleNegativeAction.
    eng::Ref<eng::Button> PositiveButton;
    eng::Ref<eng::Button> NegativeButton;
    // Its action calls TryHide.
    eng::Ref<dye::AndroidBackButtonHandler> AndroidBackButtonHandler;
    // The first text label inside each button, found at start when not set.
    eng::Ref<eng::Text> PositiveButtonText;
    eng::Ref<eng::Text> NegativeButtonText;
    bool IsCancelable = false;
    std::function<void()> PositiveAction;
    std::function<void()> NegativeAction;
    // True until the hide at creation, so that it takes effect.
    bool Shown = true;
    // The dialog's panel pops in over PopInDuration seconds when shown (0: appears at once).
    eng::Ref<eng::RectTransform> Panel;
    float PopInDuration = 0.2f;

    void Show(const Builder& builder);
    void Hide();
    // Hides only a cancelable dialog: the backdrop and the back key.
    void TryHide();
    // Each closes the dialog, then runs its action, so an action may ask the next question.
    // Nothing happens while no dialog is shown.
    void HandlePositiveAction();
    void HandleNegativeAction();

    IConfirmationPopup& SetMessage(std::string message) override;
    IConfirmationPopup& SetPositiveButton(std::string text, std::function<void()> action) override;
    IConfirmationPopup& SetNegativeButton(std::string text, std::function<void()> action) override;
    IConfirmationPopup& SetCancelable(bool cancelable) override;
    // Shows what was built and starts the next question from nothing.
    void Show() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindButtonLabels();
    void ApplyHidden();
    void PopIn();
    void HideAndRun(std::function<void()> action);

    Builder building_;
    std::shared_ptr<eng::Tween> popIn_;
};

}  // namespace dye
