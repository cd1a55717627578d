/*
 * Supplies factories that build the settings screen and its opening button in code when a scene
 * instantiates them. Make works from the outside in: canvas with backdrop, back-key handler,
 * Settings component, panel, switch rows, privacy block and close button. Parts are stored on the
 * Settings or privacy component as they are made, and taps travel back through listeners that hold
 * a checked reference to Settings. The back key, the backdrop and the close button share one hide
 * listener.
 */
#include "game/ui/settings_template.h"

#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/level_ui_sprites.h"
#include "game/ui/privacy_settings_manager.h"
#include "game/ui/settings.h"
#include "game/ui/themed_button.h"
#include "game/ui/toggle_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"

namespace dye {
namespace {

constexpr glm::vec2 kPanelSize{900.0f, 1240.0f};
constexpr float kTitleY = 500.0f;
// The rows sit at 300, 120 and -60; a step of 180 with rows 150 high leaves a gap of 30 between
// them.
constexpr float kFirstRowY = 300.0f;
constexpr float kRowStep = 180.0f;
constexpr glm::vec2 kRowSize{720.0f, 150.0f};
constexpr glm::vec2 kSwitchSize{200.0f, 100.0f};
// The links are placed relative to this: the first at -240 - 130 = -370, the second 160 lower at
// -530, which leaves 30 between links 130 high.
constexpr float kPrivacyTitleY = -240.0f;
constexpr glm::vec2 kLinkSize{680.0f, 130.0f};
constexpr float kCloseSize = 130.0f;

// The result is null when the object has no Button, and callers below dereference it at once, so
// pass only objects that already carry one.
eng::Button* ButtonOf(eng::Object& object) { return object.GetComponent<eng::Button>(); }

// The text gets its own rectangle under the parent, so its size and position do not depend on an
// image the parent carries.
eng::Text* AddLabel(eng::Scene& scene, eng::Object* parent, const UiTheme& theme, const std::string& name,
                    const std::string& content, glm::vec2 size, glm::vec2 position, float fontSize, glm::vec4 color) {
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, parent, size, position);
    return UiBuilder::AddText(rect->GetObject(), theme, content, fontSize, color);
}

// A row with its name on the left and a switch on the right.
ToggleButton* AddSwitchRow(eng::Scene& scene, eng::Object* panel, const std::shared_ptr<const UiTheme>& theme,
                           const std::string& name, const std::string& label, float y) {
    eng::RectTransform* row = UiBuilder::MakeRect(scene, name + "Row", panel, kRowSize, {0.0f, y});
    UiBuilder::AddImage(row->GetObject(), theme->FlatPillSprite(), UiTheme::kCream, eng::ImageType::Sliced);
    // Measured from the row's centre, the label spans -320 to 100 and so stays clear of the
    // switch, whose left edge is at 130.
    eng::Text* text = AddLabel(scene, &row->GetObject(), *theme, "Label", label, {420.0f, kRowSize.y},
                               {-110.0f, 4.0f}, UiTheme::kBodySize, UiTheme::kInk);
    text->Align = eng::Alignment::MiddleLeft;
    auto* toggle = scene.Instantiate(WidgetTemplates::MakeToggleButton(theme, name, LevelUiSprites::Switch(kSwitchSize, true),
                                                                       LevelUiSprites::Switch(kSwitchSize, false), kSwitchSize),
                                     &row->GetObject());
    // Half the row, less half the switch, less a margin of 30: 360 - 100 - 30 = 230, which puts
    // the switch's right edge at 330 of 360.
    toggle->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {kRowSize.x * 0.5f - kSwitchSize.x * 0.5f - 30.0f, 0.0f};
    return toggle;
}

eng::Button* AddLink(eng::Scene& scene, eng::Object* panel, const std::shared_ptr<const UiTheme>& theme,
                     const std::string& name, const std::string& label, glm::vec4 color, glm::vec4 outline, float y) {
    auto* button = scene.Instantiate(WidgetTemplates::MakePillButton(theme, name, label, color, outline, kLinkSize), panel);
    button->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {0.0f, y};
    return ButtonOf(button->GetObject());
}

}  // namespace

// The returned factory owns the theme and both page addresses, so it can run after the caller's
// copies are gone. It copies from its captures instead of moving them out, so it can also run more
// than once.
eng::Template<Settings> SettingsTemplate::Make(std::shared_ptr<const UiTheme> theme, std::string termsOfUseUrl,
                                               std::string privacyPolicyUrl) {
    return [theme = std::move(theme), terms = std::move(termsOfUseUrl),
            policy = std::move(privacyPolicyUrl)](eng::Scene& scene) {
        const UiBuilder::Backdropped screen = UiBuilder::MakeBackdroppedCanvas(scene, "Settings", kSortOrder, UiTheme::kBackdrop);
        // The back-key handler, Settings and the privacy manager are all added to this object,
        // beside its canvas.
        eng::Object& object = screen.canvas->GetObject();
        // Made before the screen, so that it starts (and subscribes) before the screen's start turns it off.
        auto* backKey = object.AddComponent<AndroidBackButtonHandler>();
        backKey->Priority = kBackKeyPriority;
        auto* settings = object.AddComponent<Settings>();
        // Listeners capture this instead of the raw pointer, so a tap that arrives after the
        // component is gone does nothing.
        const eng::Ref<Settings> self(settings);
        settings->SettingsCanvas = object.GetComponent<eng::Canvas>();
        settings->AndroidBackButtonHandler = backKey;
        const auto hide = [self] {
            if (self) self->Hide();
        };
        backKey->BackButtonAction.AddListener(hide);

        auto* backdropButton = screen.backdrop->GetObject().AddComponent<eng::Button>();
        // The backdrop is a button only to catch taps; with no transition a press does not alter
        // its look.
        backdropButton->Transition = eng::ButtonTransition::None;
        backdropButton->OnClick.AddListener(hide);

        eng::RectTransform* panel = UiBuilder::MakeRect(scene, "SettingsPanel", &screen.area->GetObject(), kPanelSize, {0.0f, 20.0f});
        UiBuilder::AddImage(panel->GetObject(), theme->PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
        eng::Object* card = &panel->GetObject();
        // The panel takes its own touches, so a tap on it does not reach the backdrop.
        card->AddComponent<eng::Button>()->Transition = eng::ButtonTransition::None;
        AddLabel(scene, card, *theme, "SettingsTitle", "Settings", {kPanelSize.x - 200.0f, 120.0f}, {0.0f, kTitleY},
                 UiTheme::kTitleSize, UiTheme::kInk);

        settings->SoundButton = AddSwitchRow(scene, card, theme, "SoundButton", "Sound", kFirstRowY);
        settings->MusicButton = AddSwitchRow(scene, card, theme, "MusicButton", "Music", kFirstRowY - kRowStep);
        settings->HapticButton = AddSwitchRow(scene, card, theme, "HapticButton", "Vibration", kFirstRowY - 2.0f * kRowStep);
        // The listener does not set the switch itself: ToggleSound flips the manager, and Refresh
        // then updates the switch from it. The other two rows work the same way.
        ButtonOf(settings->SoundButton->GetObject())->OnClick.AddListener([self] {
            if (self) self->ToggleSound();
        });
        ButtonOf(settings->MusicButton->GetObject())->OnClick.AddListener([self] {
            if (self) self->ToggleMusic();
        });
        ButtonOf(settings->HapticButton->GetObject())->OnClick.AddListener([self] {
            if (self) self->ToggleHaptics();
        });

        AddLabel(scene, card, *theme, "PrivacyTitle", "Privacy", {kPanelSize.x - 200.0f, 90.0f}, {0.0f, kPrivacyTitleY},
                 UiTheme::kSmallTextSize, UiTheme::kInkSoft);
        auto* privacy = object.AddComponent<PrivacySettingsManager>();
        privacy->termsOfUseURL = terms;
        privacy->privacyPolicyURL = policy;
        // Both blocks share the place under the title; the consent state shows one of them.
        privacy->btnPrivacySettings = AddLink(scene, card, theme, "PrivacySettingsButton", "Privacy settings",
                                              UiTheme::kOrange, UiTheme::kOrangeDeep, kPrivacyTitleY - 130.0f);
        privacy->btnTermsOfUse = AddLink(scene, card, theme, "TermsOfUseButton", "Terms of use", UiTheme::kOrange,
                                         UiTheme::kOrangeDeep, kPrivacyTitleY - 130.0f);
        privacy->btnPrivacyPolicy = AddLink(scene, card, theme, "PrivacyPolicyButton", "Privacy policy",
                                            UiTheme::kOrange, UiTheme::kOrangeDeep, kPrivacyTitleY - 130.0f - 160.0f);
        // Leaves the terms and policy links as the starting state; without this, the privacy
        // settings link and the terms link would both be active at the same spot until the privacy
        // manager chooses.
        privacy->btnPrivacySettings->GetObject().SetActive(false);
        settings->PrivacyManager = privacy;

        // Centred 40 in from the panel's top right corner, at (410, 580). Being 130 wide, the
        // button reaches 475 where the panel ends at 450, so it overhangs both edges by 25.
        eng::RectTransform* close = UiBuilder::MakeRect(scene, "SettingsCloseButton", card, glm::vec2(kCloseSize),
                                                        {kPanelSize.x * 0.5f - 40.0f, kPanelSize.y * 0.5f - 40.0f});
        UiBuilder::AddImage(close->GetObject(), LevelUiSprites::CloseButton(kCloseSize), {1.0f, 1.0f, 1.0f, 1.0f},
                            eng::ImageType::Simple);
        // Has to come before the next line, which looks up the Button on this object and
        // dereferences it.
        WidgetTemplates::AddThemedButton(close->GetObject(), *theme);
        ButtonOf(close->GetObject())->OnClick.AddListener(hide);
        return settings;
    };
}

// The rectangle is made without a parent and no click listener is attached, so the button does
// nothing until its user places it and binds one.
eng::Template<eng::Button> SettingsTemplate::MakeOpenButton(std::shared_ptr<const UiTheme> theme) {
    return [theme = std::move(theme)](eng::Scene& scene) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, "SettingsButton", nullptr, glm::vec2(kOpenButtonSize));
        UiBuilder::AddImage(rect->GetObject(), LevelUiSprites::SettingsButton(kOpenButtonSize), {1.0f, 1.0f, 1.0f, 1.0f},
                            eng::ImageType::Simple);
        WidgetTemplates::AddThemedButton(rect->GetObject(), *theme);
        return ButtonOf(rect->GetObject());
    };
}

}  // namespace dye
