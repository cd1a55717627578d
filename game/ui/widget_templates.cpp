/*
 * Builds the widgets' object trees in code. The template functions return a callable that creates
 * a fresh tree in the scene it is given and returns the component callers work with; no object
 * exists until it runs. The theme is captured as a shared pointer, so it lives at least as long as
 * the templates made from it. Helpers at the top build pill buttons and labels, and animate the
 * notice through the controller from MessageAnimation.
 */
#include "game/ui/widget_templates.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/animated_counter.h"
#include "game/ui/auto_dispose_message.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/input_blocker.h"
#include "game/ui/progress_bar.h"
#include "game/ui/sprite_flyier.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_group.h"
#include "game/ui/tab_panel.h"
#include "game/ui/themed_button.h"
#include "game/ui/toggle_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"

namespace dye {
namespace {

// Two buttons and the gap take 380 + 44 + 380 = 804 units, which fits the 840 wide row in the
// panel.
constexpr glm::vec2 kPopupButtonSize{380.0f, UiTheme::kButtonHeight};
constexpr float kPopupButtonSpacing = 44.0f;
constexpr glm::vec2 kMessageSize{860.0f, 170.0f};
constexpr float kMessageHeight = 300.0f;
constexpr float kTabSpacing = 20.0f;

// White letters with a deeper outline of the button's own colour read on any face.
eng::Text* AddButtonLabel(eng::Scene& scene, eng::Object& button, const UiTheme& theme, const std::string& content,
                          glm::vec4 outline, glm::vec2 size) {
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, "Label", &button, size - glm::vec2(40.0f, 10.0f), {0.0f, 4.0f});
    eng::Text* text = UiBuilder::AddText(rect->GetObject(), theme, content, UiTheme::kButtonTextSize, {1.0f, 1.0f, 1.0f, 1.0f});
    text->Wrap = false;
    text->Effect = eng::TextEffect::Outline;
    text->OutlineWidth = UiTheme::kLabelOutline;
    text->EffectColor = outline;
    return text;
}

// The image, the eng::Button and the ThemedButton share one object, so a caller can fetch the
// others from the returned component's object. A null parent leaves the button for the caller to
// place.
ThemedButton* BuildPillButton(eng::Scene& scene, eng::Object* parent, const UiTheme& theme, std::string name,
                              const std::string& label, glm::vec4 color, glm::vec4 labelOutline, glm::vec2 size) {
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, std::move(name), parent, size);
    UiBuilder::AddImage(rect->GetObject(), theme.PillSprite(), color, eng::ImageType::Sliced);
    ThemedButton* themed = WidgetTemplates::AddThemedButton(rect->GetObject(), theme);
    AddButtonLabel(scene, rect->GetObject(), theme, label, labelOutline, size);
    return themed;
}

// How far phase has come between from and to, held to 0..1: Ramp(0.9, 0.8, 1) is 0.5. The two
// limits must differ, or it divides by zero.
float Ramp(float phase, float from, float to) { return std::clamp((phase - from) / (to - from), 0.0f, 1.0f); }

// The notice: pops in over the first eighth, holds, fades out over the last fifth.
void ShowMessage(eng::Object& object, float phase) {
    // Phase 0.12 is about 0.22 s into the 1.8 s of kMessageLength, and 0.8 is 1.44 s in. The ramps
    // do not overlap, so the min follows the rise first and the fall later: at phase 0.9 it is
    // min(1, 0.5) = 0.5.
    const float in = Ramp(phase, 0.0f, 0.12f);
    const float out = Ramp(phase, 0.8f, 1.0f);
    if (auto* group = object.GetComponent<eng::CanvasGroup>()) group->Alpha = std::min(in, 1.0f - out);
    // Starts at 0.7, swings a little past 1 as OutBack overshoots, settles at 1 and swells to 1.06
    // while fading.
    const float scale = 0.7f + 0.3f * eng::EaseValue(eng::Ease::OutBack, in) + 0.06f * out;
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void HideMessage(eng::Object& object, float) {
    if (auto* group = object.GetComponent<eng::CanvasGroup>()) group->Alpha = 0.0f;
}

}  // namespace

// Both components go on the object itself, which is why the popup can fetch the eng::Button to
// listen for clicks. The feel is the theme's own, so buttons of one theme press alike.
ThemedButton* WidgetTemplates::AddThemedButton(eng::Object& object, const UiTheme& theme) {
    object.AddComponent<eng::Button>();
    auto* themed = object.AddComponent<ThemedButton>();
    themed->ThemedButtonData = theme.ButtonFeel();
    return themed;
}

// The back key and a tap on the backdrop both end in TryHide, while the two buttons call
// HandleNegativeAction and HandlePositiveAction. The popup is handed the parts it works with
// through its fields, so a part replaced here must be assigned to it again.
eng::Template<ConfirmationPopup> WidgetTemplates::MakeConfirmationPopup(std::shared_ptr<const UiTheme> theme,
                                                                        int sortOrder, int backKeyPriority) {
    return [theme = std::move(theme), sortOrder, backKeyPriority](eng::Scene& scene) {
        const UiBuilder::Backdropped screen =
            UiBuilder::MakeBackdroppedCanvas(scene, "ConfirmationPopup", sortOrder, UiTheme::kBackdrop);
        eng::Object& object = screen.canvas->GetObject();
        // Made before the popup, so that it starts (and subscribes) before the popup's start turns it off.
        auto* backKey = object.AddComponent<AndroidBackButtonHandler>();
        backKey->Priority = backKeyPriority;
        auto* popup = object.AddComponent<ConfirmationPopup>();
        // The listeners capture this Ref rather than the raw pointer and test it before they call,
        // so one that fires when the Ref is empty does nothing.
        const eng::Ref<ConfirmationPopup> self(popup);
        popup->Canvas = object.GetComponent<eng::Canvas>();
        popup->AndroidBackButtonHandler = backKey;
        backKey->BackButtonAction.AddListener([self] {
            if (self) self->TryHide();
        });

        auto* backdropButton = screen.backdrop->GetObject().AddComponent<eng::Button>();
        backdropButton->Transition = eng::ButtonTransition::None;
        backdropButton->OnClick.AddListener([self] {
            if (self) self->TryHide();
        });

        eng::RectTransform* panel = UiBuilder::MakeRect(scene, "Panel", &screen.area->GetObject(), kPopupPanelSize, {0.0f, 40.0f});
        UiBuilder::AddImage(panel->GetObject(), theme->PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
        popup->Panel = panel;

        // Measured from the panel's middle, the message spans -80 to 320 and the button row -305
        // to -155, inside the panel's -380 to 380, with 75 units free between them. These heights
        // do not follow kPopupPanelSize.y.
        eng::RectTransform* message =
            UiBuilder::MakeRect(scene, "Message", &panel->GetObject(), {kPopupPanelSize.x - 120.0f, 400.0f}, {0.0f, 120.0f});
        eng::Text* messageText = UiBuilder::AddText(message->GetObject(), *theme, "", UiTheme::kBodySize, UiTheme::kInk);
        messageText->LineSpacing = 1.1f;
        popup->MessageText = messageText;

        eng::RectTransform* row = UiBuilder::MakeRect(scene, "Buttons", &panel->GetObject(),
                                           {kPopupPanelSize.x - 80.0f, UiTheme::kButtonHeight}, {0.0f, -230.0f});
        auto* layout = row->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
        layout->ChildAlignment = eng::Alignment::MiddleCenter;
        layout->Spacing = kPopupButtonSpacing;
        ThemedButton* no = BuildPillButton(scene, &row->GetObject(), *theme, "No", "No", UiTheme::kCoral,
                                           UiTheme::kCoralDeep, kPopupButtonSize);
        ThemedButton* yes = BuildPillButton(scene, &row->GetObject(), *theme, "Yes", "Yes", UiTheme::kGreen,
                                            UiTheme::kGreenDeep, kPopupButtonSize);
        popup->NegativeButton = no->GetObject().GetComponent<eng::Button>();
        popup->PositiveButton = yes->GetObject().GetComponent<eng::Button>();
        popup->NegativeButton->OnClick.AddListener([self] {
            if (self) self->HandleNegativeAction();
        });
        popup->PositiveButton->OnClick.AddListener([self] {
            if (self) self->HandlePositiveAction();
        });
        return popup;
    };
}

std::shared_ptr<const eng::AnimatorController> WidgetTemplates::MessageAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter(std::string(AutoDisposeMessage::kShowTrigger),
                             eng::AnimatorController::ParameterType::Trigger);
    const int hidden = controller->AddState("Hidden", 1.0f, true, 0, HideMessage);
    const int shown = controller->AddState("Shown", kMessageLength, false, 0, ShowMessage);
    const std::vector<eng::AnimatorController::NamedCondition> trigger = {
        {std::string(AutoDisposeMessage::kShowTrigger), eng::AnimatorController::ConditionMode::If, 0.0f}};
    controller->AddTransition(hidden, shown, trigger);
    // A notice during a notice starts the animation over.
    controller->AddTransition(shown, shown, trigger);
    // This transition has no condition, just the 1.0 for the end of the state: after
    // kMessageLength, 1.8 s, the notice hides by itself.
    controller->AddTransition(shown, hidden, {}, 1.0f);
    return controller;
}

eng::Template<AutoDisposeMessage> WidgetTemplates::MakeAutoDisposeMessage(std::shared_ptr<const UiTheme> theme,
                                                                          int sortOrder) {
    // The controller is built once, when the template is made, and the notices from that template
    // share it. That works because the state functions keep nothing themselves and get the object
    // to change as an argument.
    return [theme = std::move(theme), sortOrder, animation = MessageAnimation()](eng::Scene& scene) {
        eng::RectTransform* root = UiBuilder::MakeRootCanvas(scene, "AutoDisposeMessage", sortOrder);
        auto* message = root->GetObject().AddComponent<AutoDisposeMessage>();

        // The Animator and the CanvasGroup sit on the bubble, not on the root: ShowMessage looks
        // for the group on the object it is given and scales that object, so the canvas keeps its
        // own scale. The bubble spans 215 to 385 above the middle.
        eng::RectTransform* bubble =
            UiBuilder::MakeRect(scene, "Bubble", &root->GetObject(), kMessageSize, {0.0f, kMessageHeight});
        eng::Object& object = bubble->GetObject();
        UiBuilder::AddImage(object, theme->FlatPillSprite(), UiTheme::kToast, eng::ImageType::Sliced)->RaycastTarget = false;
        auto* group = object.AddComponent<eng::CanvasGroup>();
        group->Alpha = 0.0f;
        // Lets touches through for the text as well, a child of the group, which the image's own
        // RaycastTarget does not cover.
        group->BlocksRaycasts = false;
        auto* animator = object.AddComponent<eng::Animator>();
        animator->SetController(animation);
        message->Animator = animator;

        eng::RectTransform* label = UiBuilder::MakeRect(scene, "Text", &object, kMessageSize - glm::vec2(80.0f, 20.0f));
        message->MessageText =
            UiBuilder::AddText(label->GetObject(), *theme, "", UiTheme::kSmallTextSize, {1.0f, 1.0f, 1.0f, 1.0f});
        return message;
    };
}

eng::Template<InputBlocker> WidgetTemplates::MakeInputBlocker(int sortOrder) {
    return [sortOrder](eng::Scene& scene) {
        eng::RectTransform* root = UiBuilder::MakeRootCanvas(scene, "InputBlocker", sortOrder);
        // Stretched over the whole canvas and fully transparent at first; it has no sprite, as a
        // plain flash needs just its colour. The blocker sits on the root and reaches the image
        // through FlashImage.
        eng::RectTransform* flash = UiBuilder::MakeStretched(scene, "Flash", &root->GetObject());
        eng::UiImage* image = UiBuilder::AddImage(flash->GetObject(), nullptr, {1.0f, 1.0f, 1.0f, 0.0f}, eng::ImageType::Simple);
        auto* blocker = root->GetObject().AddComponent<InputBlocker>();
        blocker->FlashImage = image;
        return blocker;
    };
}

eng::Template<ThemedButton> WidgetTemplates::MakePillButton(std::shared_ptr<const UiTheme> theme, std::string name,
                                                            std::string label, glm::vec4 color, glm::vec4 labelOutline,
                                                            glm::vec2 size) {
    // Copies the arguments, since the template may run later and more than once; name and label
    // are therefore passed on as copies, not moved.
    return [=](eng::Scene& scene) {
        return BuildPillButton(scene, nullptr, *theme, name, label, color, labelOutline, size);
    };
}

eng::Template<ToggleButton> WidgetTemplates::MakeToggleButton(std::shared_ptr<const UiTheme> theme, std::string name,
                                                              std::shared_ptr<eng::Sprite> onImage,
                                                              std::shared_ptr<eng::Sprite> offImage, glm::vec2 size) {
    return [=](eng::Scene& scene) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, nullptr, size);
        eng::UiImage* image = UiBuilder::AddImage(rect->GetObject(), onImage, {1.0f, 1.0f, 1.0f, 1.0f}, eng::ImageType::Simple);
        image->PreserveAspect = true;
        AddThemedButton(rect->GetObject(), *theme);
        auto* toggle = rect->GetObject().AddComponent<ToggleButton>();
        toggle->OnImage = onImage;
        toggle->OffImage = offImage;
        return toggle;
    };
}

eng::Template<TabGroup> WidgetTemplates::MakeTabGroup(std::shared_ptr<const UiTheme> theme, std::string name,
                                                      std::vector<std::string> tabs, glm::vec2 size) {
    return [=](eng::Scene& scene) {
        eng::RectTransform* root = UiBuilder::MakeRect(scene, name, nullptr, size);
        auto* group = root->GetObject().AddComponent<TabGroup>();
        group->SelectedTabBackground = theme->SelectedTabSprite();
        group->DeselectedTabBackground = theme->DeselectedTabSprite();

        const float barHeight = UiTheme::kTabHeight + 30.0f;
        eng::RectTransform* bar = eng::RectTransform::Create(scene, "Tabs", &root->GetObject());
        // Pinned to the top edge and as wide as the root: with the anchors at both sides, a
        // SizeDelta.x of 0 adds nothing to the width. The pivot at the top makes the bar reach
        // downwards.
        bar->AnchorMin = {0.0f, 1.0f};
        bar->AnchorMax = {1.0f, 1.0f};
        bar->Pivot = {0.5f, 1.0f};
        bar->SizeDelta = {0.0f, barHeight};
        auto* layout = bar->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
        layout->ChildAlignment = eng::Alignment::MiddleCenter;
        layout->Spacing = kTabSpacing;
        // Counting at least one tab keeps the division valid for an empty list. With three tabs in
        // a width of 900, each is (900 - 2 * 20) / 3, about 286.7 wide.
        const float count = static_cast<float>(std::max<std::size_t>(tabs.size(), 1));
        const glm::vec2 tabSize{(size.x - kTabSpacing * (count - 1.0f)) / count, UiTheme::kTabHeight};

        eng::RectTransform* pages = eng::RectTransform::Create(scene, "Pages", &root->GetObject());
        pages->Stretch();
        // The page area starts 140 units below the top, 110 for a tab and 30 more, just where the
        // bar ends.
        pages->SetOffsetMax({0.0f, -barHeight});

        // A button and its page are made in the same pass, so they have the same index under the
        // bar and under Pages. Keep the two in step when adding children to either.
        for (const std::string& tab : tabs) {
            eng::RectTransform* button = UiBuilder::MakeRect(scene, tab, &bar->GetObject(), tabSize);
            // Each tab starts with the deselected look, as no first tab is picked here. The sprite
            // is already coloured, so the image stays white.
            UiBuilder::AddImage(button->GetObject(), theme->DeselectedTabSprite(), {1.0f, 1.0f, 1.0f, 1.0f},
                     eng::ImageType::Sliced);
            AddThemedButton(button->GetObject(), *theme);
            button->GetObject().AddComponent<TabButton>();
            AddButtonLabel(scene, button->GetObject(), *theme, tab, UiTheme::kOrangeDeep, tabSize)->FontSize =
                UiTheme::kSmallTextSize;
            UiBuilder::MakeStretched(scene, tab + " Page", &pages->GetObject())->GetObject().AddComponent<TabPanel>();
        }
        return group;
    };
}

eng::Template<AnimatedCounter> WidgetTemplates::MakeCounterLabel(std::shared_ptr<const UiTheme> theme, std::string name,
                                                                 glm::vec2 size, float fontSize, glm::vec4 color) {
    return [=](eng::Scene& scene) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, nullptr, size);
        UiBuilder::AddText(rect->GetObject(), *theme, "0", fontSize, color)->Wrap = false;
        return rect->GetObject().AddComponent<AnimatedCounter>();
    };
}

eng::Template<ProgressBar> WidgetTemplates::MakeProgressBar(std::shared_ptr<const UiTheme> theme, std::string name,
                                                            glm::vec4 fillColor) {
    return [=](eng::Scene& scene) {
        eng::RectTransform* track = UiBuilder::MakeRect(scene, name, nullptr, UiTheme::kBarSize);
        UiBuilder::AddImage(track->GetObject(), theme->FlatPillSprite(), UiTheme::kTrack, eng::ImageType::Sliced);
        // The fill covers the whole track and is cut from the left rather than resized, so its
        // rounded left end keeps its shape. Its sprite is painted at kBarSize, the track's own
        // size, and so needs no stretching.
        eng::RectTransform* fill = UiBuilder::MakeStretched(scene, "Fill", &track->GetObject());
        eng::UiImage* image = UiBuilder::AddImage(fill->GetObject(), theme->BarFillSprite(), fillColor, eng::ImageType::Filled);
        image->Method = eng::FillMethod::Horizontal;
        image->Origin = eng::FillOrigin::Left;
        auto* bar = track->GetObject().AddComponent<ProgressBar>();
        bar->ProgressHolder = &track->GetObject();
        bar->ProgressFill = image;
        return bar;
    };
}

eng::Template<eng::UiImage> WidgetTemplates::MakeCoin(std::shared_ptr<const UiTheme> theme) {
    return [theme = std::move(theme)](eng::Scene& scene) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, "Coin", nullptr, glm::vec2(UiTheme::kCoinSize));
        eng::UiImage* image =
            UiBuilder::AddImage(rect->GetObject(), theme->CoinSprite(), {1.0f, 1.0f, 1.0f, 1.0f}, eng::ImageType::Simple);
        // A coin drawn over a button must not take its touches.
        image->RaycastTarget = false;
        return image;
    };
}

eng::Template<SpriteFlyier> WidgetTemplates::MakeCoinFlyier(std::shared_ptr<const UiTheme> theme, std::string name) {
    return [theme = std::move(theme), name = std::move(name)](eng::Scene& scene) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, nullptr, glm::vec2(UiTheme::kCoinSize));
        auto* flyier = rect->GetObject().AddComponent<SpriteFlyier>();
        // The flyier gets a template to make its coins from, not a finished image. The theme is
        // copied into it, not moved, so this callable can run again.
        flyier->ImageTemplate = MakeCoin(theme);
        return flyier;
    };
}

}  // namespace dye
