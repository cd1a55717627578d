/*
 * Builds the payoff part of a level in the scene: the photo booth where the selfie is taken, the
 * result screen with its scores, pay and buttons, two reward screens, and a gallery opened from
 * the level menu. Build makes the selfie phase first, because the end phase borrows its tool and
 * its thumbnail capture. The code here makes objects, lays them out and fills in component fields;
 * the phases, frames and screens it returns run the show later. The controllers near the top react
 * to triggers whose names come from those components. Button listeners hold checked Refs to their
 * targets, and names passed to FindChild must match the objects they look for.
 */
#include "game/scene/payoff_station.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/i_displayable_inventory_item.h"
#include "game/inventory/money_holder.h"
#include "game/inventory/rv_single_reward_screen.h"
#include "game/inventory/single_reward_screen.h"
#include "game/level/level_controller.h"
#include "game/level/level_select.h"
#include "game/level/progression_controller.h"
#include "game/models/item_icons.h"
#include "game/phases/end_phase.h"
#include "game/phases/selfie_frame.h"
#include "game/phases/selfie_phase.h"
#include "game/phases/selfie_tool.h"
#include "game/phases/shirt_keeper.h"
#include "game/scene/day_station.h"
#include "game/scene/game_hud.h"
#include "game/scene/station_feedback.h"
#include "game/scene/workshop_context.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/storage/completed_level_storage_debug.h"
#include "game/storage/completed_level_template_debug.h"
#include "game/ui/input_blocker.h"
#include "game/ui/progress_bar.h"
#include "game/ui/reward_screen_animation.h"
#include "game/ui/screenshot.h"
#include "game/ui/skip_rv_loader.h"
#include "game/ui/sprite_flyier.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"

namespace dye {
namespace {

using Condition = eng::AnimatorController::NamedCondition;
constexpr auto kIf = eng::AnimatorController::ConditionMode::If;
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};

// The booth: a viewfinder that zooms in over her and fades when the picture is taken.
constexpr float kBoothEnterSeconds = 0.6f;
constexpr float kBoothExitSeconds = 0.35f;
constexpr glm::vec2 kViewfinderSize{760.0f, 1000.0f};
// Distance to the finder's top edge, not to its centre: BuildBooth adds half the height, so the
// centre lands at 330 + 500 = 830.
constexpr float kViewfinderTop = 330.0f;
constexpr float kBracketLength = 120.0f;
constexpr float kBracketWidth = 14.0f;
constexpr glm::vec2 kBoothHintSize{700.0f, 120.0f};
constexpr float kBoothHintBottom = 130.0f;

// The result screen, from the top of a column the reference's size, centred on the play area and
// raised so that its content (the middle star's top at 195 to the skip button's foot at 1767)
// sits in the middle: a play area 1,600 high holds it all, and one 1,770 high (a 9:16 phone
// above its banner) keeps the side stars below the money display.
constexpr glm::vec2 kResultColumnSize{1080.0f, 1920.0f};
// The content's middle is (195 + 1767) / 2 = 981 and the column's is 1920 / 2 = 960, hence 21.
// Work it out again whenever the top stars or the skip button move or change size.
constexpr float kResultColumnRaise = 21.0f;
// Like the other Top values of the column, this is measured to an element's centre, which is what
// AnchorTop takes. kPhotoFrameTop is the exception: it is the frame's upper edge. The side stars
// thus span 245 to 395 and just clear the photo at 400.
constexpr float kTopStarsTop = 320.0f;
constexpr float kTopStarSize = 150.0f;
constexpr float kMiddleStarSize = 190.0f;
// Between centres. The middle star reaches 95 out and a side star 75 in from its own centre, which
// leaves a gap of 200 - 95 - 75 = 30.
constexpr float kTopStarSpacing = 200.0f;
constexpr glm::vec2 kPhotoFrameSize{600.0f, 760.0f};
constexpr float kPhotoFrameTop = 400.0f;
constexpr glm::vec2 kPhotoSize{536.0f, 670.0f};
constexpr glm::vec2 kLikesSize{300.0f, 96.0f};
constexpr glm::vec2 kPayPillSize{300.0f, 104.0f};
constexpr float kProgressionTop = 1195.0f;
constexpr glm::vec2 kProgressionSize{760.0f, 70.0f};
// Rows are 80 high and 80 apart, so they touch without overlapping: centres at 1280, 1360 and
// 1440, with the last row ending at 1480, above the buttons.
constexpr float kFirstBarTop = 1280.0f;
constexpr float kBarSpacing = 80.0f;
constexpr glm::vec2 kScoreBarSize{470.0f, 50.0f};
constexpr float kBarStarSize = 84.0f;
constexpr float kBarLabelWidth = 280.0f;
constexpr float kButtonsTop = 1570.0f;
constexpr glm::vec2 kVideoButtonSize{580.0f, UiTheme::kButtonHeight};
constexpr glm::vec2 kReplayButtonSize{300.0f, UiTheme::kButtonHeight};
constexpr float kSkipTop = 1712.0f;
constexpr glm::vec2 kSkipSize{380.0f, 110.0f};
constexpr float kStarPopSeconds = 0.35f;
// Darker than a dialog's backdrop: the customer stands right behind the photo.
constexpr glm::vec4 kResultDim{0.18f, 0.09f, 0.05f, 0.65f};
constexpr float kBarFillSeconds = 0.45f;
constexpr float kAfterBarFillWait = 0.15f;
constexpr float kAfterStarFillWait = 0.25f;
constexpr float kButtonsWait = 0.3f;
constexpr float kLikesWobble = 0.6f;
constexpr float kSkipDelay = 1.5f;
constexpr int kCoinsPerBurst = 12;
constexpr int kCoinBurstRadius = 110;
constexpr float kCoinFlightSeconds = 0.75f;

// The reward screens.
constexpr int kRewardSortOrder = 80;
constexpr glm::vec2 kRewardPanelSize{860.0f, 1040.0f};
constexpr float kRewardIconSize = 380.0f;
constexpr float kRewardGlowSize = 620.0f;
constexpr float kRewardPopSeconds = 0.6f;
constexpr glm::vec4 kRewardDisc{1.0f, 0.84f, 0.7f, 1.0f};

// The gallery viewer, over the level menu.
constexpr int kGallerySortOrder = 95;
constexpr glm::vec2 kGalleryPanelSize{1000.0f, 1640.0f};
constexpr glm::vec2 kGalleryViewport{940.0f, 1320.0f};
constexpr glm::vec2 kGalleryRowSize{900.0f, 360.0f};
constexpr float kGalleryImageSize = 270.0f;
constexpr float kGallerySpacing = 20.0f;

// Sets the scale instead of multiplying it, so an object driven by the animations below can't keep
// a scale of its own. Such an object needs a parent to carry any other sizing.
void Scale(eng::Object& object, float scale) { object.GetTransform().SetLocalScale({scale, scale, 1.0f}); }

// Maps phase from the span [from, to] to 0..1 and holds the ends: Ramp(0.3, 0, 0.6) is 0.5 and
// Ramp(0.9, 0, 0.6) is 1. The span is the divisor, so from and to must differ.
float Ramp(float phase, float from, float to) { return std::clamp((phase - from) / (to - from), 0.0f, 1.0f); }

// Does nothing on an object without a CanvasGroup, so whoever attaches an animation that fades
// must add the group as well.
void SetAlpha(eng::Object& object, float alpha) {
    if (auto* group = object.GetComponent<eng::CanvasGroup>()) group->Alpha = alpha;
}

// "GameEnd" brings the viewfinder in and, the second time, takes it away.
std::shared_ptr<const eng::AnimatorController> BoothAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter(SelfiePhase::kGameEndTrigger, eng::AnimatorController::ParameterType::Trigger);
    // Hides by alpha and leaves the object active, because the animator that has to take the
    // trigger sits on this same object.
    const int hidden = controller->AddState("Hidden", 1.0f, true, 0, [](eng::Object& object, float) { SetAlpha(object, 0.0f); });
    const int enter = controller->AddState("Enter", kBoothEnterSeconds, false, 0, [](eng::Object& object, float phase) {
        // Fully opaque at 0.6 of the phase, that is after 0.36 of the 0.6 seconds, so the end of
        // the zoom is seen at full strength.
        SetAlpha(object, Ramp(phase, 0.0f, 0.6f));
        // Runs from 1.25 down to 1. OutBack goes past 1 before it settles, so the finder shrinks
        // slightly below its final size and springs back.
        Scale(object, 1.25f - 0.25f * eng::EaseValue(eng::Ease::OutBack, phase));
    });
    const int exit = controller->AddState("Exit", kBoothExitSeconds, false, 0, [](eng::Object& object, float phase) {
        SetAlpha(object, 1.0f - phase);
        // Starts at scale 1, where Enter ends, so there is no jump between the two; it grows to
        // 1.1 while the alpha falls to 0.
        Scale(object, 1.0f + 0.1f * phase);
    });
    // Both transitions wait for the same trigger, and the current state decides what it means:
    // Hidden goes to Enter, Enter goes to Exit. No transition leaves Exit, so a third trigger
    // changes nothing.
    const std::vector<Condition> gameEnd = {{SelfiePhase::kGameEndTrigger, kIf, 0.0f}};
    controller->AddTransition(hidden, enter, gameEnd);
    controller->AddTransition(enter, exit, gameEnd);
    return controller;
}

// "Star" pops the filled star in over its empty outline, and it stays.
std::shared_ptr<const eng::AnimatorController> StarAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter(SelfieFrame::kStarTrigger, eng::AnimatorController::ParameterType::Trigger);
    // Scale 0 makes the gold star vanish while the object stays active for its animator. The
    // outline is the parent, so it stays visible.
    const int empty = controller->AddState("Empty", 1.0f, true, 0, [](eng::Object& object, float) { Scale(object, 0.0f); });
    const int filled = controller->AddState("Filled", kStarPopSeconds, false, 0, [](eng::Object& object, float phase) {
        Scale(object, eng::EaseValue(eng::Ease::OutBack, phase));
    });
    // There is no transition back to Empty: within this controller a filled star can't be emptied
    // again.
    controller->AddTransition(empty, filled, {{SelfieFrame::kStarTrigger, kIf, 0.0f}});
    return controller;
}

// "PlayReward" pops the item in and turns the glow behind it.
std::shared_ptr<const eng::AnimatorController> RewardAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter(RewardScreenAnimation::kPlayRewardTrigger, eng::AnimatorController::ParameterType::Trigger);
    // Scaling the item to 0 also hides its children: the glow, the disc and the icon.
    const int idle = controller->AddState("Idle", 1.0f, true, 0, [](eng::Object& object, float) { Scale(object, 0.0f); });
    const int reward = controller->AddState("Reward", kRewardPopSeconds, false, 0, [](eng::Object& object, float phase) {
        Scale(object, eng::EaseValue(eng::Ease::OutBack, phase));
        // Found by name among the children of the animated object, so it has to match the "Glow"
        // made in BuildRewardPanel. Under another name the item would still pop in, but nothing
        // would turn.
        if (eng::Object* glow = object.FindChild("Glow")) {
            // The angle follows the phase directly, without easing: -20 degrees halfway through
            // and -40 at the end, where it stops.
            glow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -40.0f * phase});
        }
    });
    // One condition list serves both transitions. The one from Reward to itself is needed because
    // nothing leads back to Idle; without it a second reward on the same screen would appear with
    // no pop.
    const std::vector<Condition> play = {{RewardScreenAnimation::kPlayRewardTrigger, kIf, 0.0f}};
    controller->AddTransition(idle, reward, play);
    // The next reward plays from the start.
    controller->AddTransition(reward, reward, play);
    return controller;
}

// Returns the Button because callers hang their listeners on it; the RectTransform they use to
// place the pill is on the same object. The pill gets a size here but no position, so each caller
// that wants it off the default spot must set one.
eng::Button* AddPill(const WorkshopContext& context, eng::Object* parent, const std::string& name, const std::string& label,
                     glm::vec4 color, glm::vec4 outline, glm::vec2 size) {
    auto* pill = context.scene.Instantiate(WidgetTemplates::MakePillButton(context.theme, name, label, color, outline, size),
                                           parent);
    return pill->GetObject().GetComponent<eng::Button>();
}

// An empty star outline with the animated gold star over it.
eng::Animator* AddStar(eng::Scene& scene, eng::Object* parent, const std::string& name, float size, glm::vec2 position,
                       const std::shared_ptr<const eng::AnimatorController>& animation) {
    // The slot carries the position and the outline, and the fill is its child. StarAnimation
    // overwrites the scale of the object its animator is on, so the animator has to go on the
    // fill, or the outline would vanish too.
    eng::RectTransform* slot = UiBuilder::MakeRect(scene, name, parent, {size, size}, position);
    UiBuilder::AddImage(slot->GetObject(), eng::ShapeSprites::Star(size), UiTheme::kTrack, eng::ImageType::Simple)
        ->RaycastTarget = false;
    eng::RectTransform* fill = UiBuilder::MakeRect(scene, "Fill", &slot->GetObject(), {size, size});
    UiBuilder::AddImage(fill->GetObject(), eng::ShapeSprites::Star(size), kGold, eng::ImageType::Simple)->RaycastTarget =
        false;
    // This animator is the handle the frame keeps for the star: firing the star trigger on it
    // fills the star.
    auto* animator = fill->GetObject().AddComponent<eng::Animator>();
    animator->SetController(animation);
    return animator;
}

// Builds the overlay under the phase's screen and hands its animator to the phase, which is how
// the phase reaches BoothAnimation. The bracket, dot and hint images are also taken out of
// raycasts one by one.
void BuildBooth(const WorkshopContext& context, eng::Object& screen, SelfiePhase& phase) {
    eng::Scene& scene = context.scene;
    eng::RectTransform* booth = UiBuilder::MakeStretched(scene, "PhotoBooth", &screen);
    // The tap that takes the picture goes through the booth.
    auto* group = booth->GetObject().AddComponent<eng::CanvasGroup>();
    // The group does two jobs: these flags let taps through, and BoothAnimation drives its Alpha.
    // Without the group SetAlpha would find nothing, and the booth would be in full view from the
    // start.
    group->BlocksRaycasts = false;
    group->Interactable = false;
    eng::RectTransform* finder = UiBuilder::MakeRect(scene, "Viewfinder", &booth->GetObject(), kViewfinderSize);
    UiBuilder::AnchorTop(*finder, kViewfinderTop + kViewfinderSize.y * 0.5f);
    const glm::vec2 half = kViewfinderSize * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners 0 and 1 are the top left and top right, 2 and 3 the bottom left and bottom
        // right; y points up.
        const glm::vec2 sign{corner % 2 == 0 ? -1.0f : 1.0f, corner < 2 ? 1.0f : -1.0f};
        // The middle of the square where the two bars of a corner meet. Half a bar's width is
        // taken off so that the outer edges lie flush with the finder: for the top right, (380 -
        // 7, 500 - 7) = (373, 493).
        const glm::vec2 tip = sign * (half - glm::vec2(kBracketWidth * 0.5f));
        const glm::vec2 across{kBracketLength, kBracketWidth};
        const glm::vec2 down{kBracketWidth, kBracketLength};
        // The bar's centre moves inward from the corner by (120 - 14) / 2 = 53. At the top right
        // it sits at x = 320 and spans 260 to 380, ending exactly on the finder's edge. The
        // upright bar below does the same in y.
        eng::RectTransform* h = UiBuilder::MakeRect(scene, "Bracket", &finder->GetObject(), across,
                                                    tip - glm::vec2(sign.x * (kBracketLength - kBracketWidth) * 0.5f, 0.0f));
        UiBuilder::AddImage(h->GetObject(), nullptr, UiTheme::kPaper, eng::ImageType::Simple)->RaycastTarget = false;
        eng::RectTransform* v = UiBuilder::MakeRect(scene, "Bracket", &finder->GetObject(), down,
                                                    tip - glm::vec2(0.0f, sign.y * (kBracketLength - kBracketWidth) * 0.5f));
        UiBuilder::AddImage(v->GetObject(), nullptr, UiTheme::kPaper, eng::ImageType::Simple)->RaycastTarget = false;
    }
    // 70 in from the top right corner, at (310, 430), which keeps it inside the angle of that
    // corner's brackets.
    eng::RectTransform* dot = UiBuilder::MakeRect(scene, "Rec", &finder->GetObject(), {34.0f, 34.0f},
                                                  {half.x - 70.0f, half.y - 70.0f});
    UiBuilder::AddImage(dot->GetObject(), eng::ShapeSprites::Circle(34.0f), UiTheme::kCoral, eng::ImageType::Simple)
        ->RaycastTarget = false;

    // The viewfinder frames her on the whole screen; the hint keeps clear of the notch and banner.
    eng::RectTransform* hint =
        UiBuilder::MakeRect(scene, "TapToSnap", &UiBuilder::MakePlayArea(scene, booth->GetObject())->GetObject(), kBoothHintSize);
    // Both anchors are the same point, the middle of the play area's lower edge, so the hint keeps
    // its own size and its distance from the bottom on any screen height. As it sits under the
    // booth, it fades along with the finder.
    hint->AnchorMin = hint->AnchorMax = {0.5f, 0.0f};
    hint->AnchoredPosition = {0.0f, kBoothHintBottom};
    UiBuilder::AddImage(hint->GetObject(), context.theme->FlatPillSprite(), UiTheme::kToast, eng::ImageType::Sliced)
        ->RaycastTarget = false;
    UiBuilder::MakeLabel(scene, *context.theme, &hint->GetObject(), "Text", "Tap to take her selfie!",
                         kBoothHintSize, {0.0f, 0.0f}, UiTheme::kBodySize, UiTheme::kPaper);

    auto* animator = booth->GetObject().AddComponent<eng::Animator>();
    animator->SetController(BoothAnimation());
    phase.LevelEndAnimator = animator;
}

// Adds one capture with its own size and crop. Captures can share a camera and an object: the
// selfie and the thumbnail both do, so each is passed on by pointer, since a lookup by type
// couldn't tell them apart.
Screenshot* AddCapture(eng::Object& object, eng::Camera* camera, const PayoffStation::Services& services, int width,
                       int height, eng::Rect rect) {
    auto* capture = object.AddComponent<Screenshot>();
    capture->ScreenshotCamera = camera;
    capture->CaptureWidth = width;
    capture->CaptureHeight = height;
    capture->RenderRect = rect;
    capture->Renderer = services.renderer;
    capture->Graphics = services.graphics;
    return capture;
}

// Makes the camera, the place where she stands, the booth overlay and the selfie tool, and wires
// them into the phase. The tool's LevelController is not set here: PayoffStation::Build adds it
// once both phases exist.
SelfiePhase* BuildSelfiePhase(const WorkshopContext& context, const PayoffStation::Services& services) {
    eng::Scene& scene = context.scene;
    eng::Object* cameraObject = scene.CreateObject("SelfieCamera", context.root);
    cameraObject->GetTransform().SetPosition(PayoffStation::kSelfieCameraPosition);
    cameraObject->GetTransform().SetLocalEulerAngles(PayoffStation::kSelfieCameraRotation);
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->FieldOfView = PayoffStation::kSelfieFieldOfView;
    camera->ClearColor = UiTheme::kCream;
    // Drawn only when a picture is taken.
    camera->SetEnabled(false);

    // Under the root and not under the phase, like the camera and the input blocker, so these
    // don't depend on the phase object being active. The result screen is shown over the same
    // view.
    eng::Object* booth = scene.CreateObject("PhotoBoothGirlHolder", context.root);
    booth->GetTransform().SetPosition(PayoffStation::kBoothPlace);

    eng::Object* object = scene.CreateObject("SelfiePhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    // BuildEndPhase uses the same view, so going from the selfie to the result calls for no other
    // framing. Change the two together.
    zoomable->ZoomData = PayoffStation::kBoothView;
    eng::RectTransform* screen = UiBuilder::MakeRootCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);

    auto* phase = object->AddComponent<SelfiePhase>();
    phase->DontJump = true;
    BuildBooth(context, screen->GetObject(), *phase);

    eng::Object* toolObject = scene.CreateObject("SelfieTool", object);
    auto* tool = toolObject->AddComponent<SelfieTool>();
    tool->Inventory = context.inventory;
    tool->MinLikes = PayoffStation::kMinLikes;
    tool->MaxLikes = PayoffStation::kMaxLikes;
    tool->SelfieDirectory = services.selfieDir;
    // The full picture, taken with the tool's own capture. The one after it uses the same camera
    // with a smaller target and another rect, and belongs to the phase; the end phase is given
    // that one too.
    tool->Screenshot = AddCapture(*toolObject, camera, services, 1080, 1920, PayoffStation::kSelfieRect);
    phase->WearScreenshot = AddCapture(*toolObject, camera, services, PayoffStation::kThumbnailTargetWidth,
                                       PayoffStation::kThumbnailTargetHeight, PayoffStation::kThumbnailRect);
    phase->SelfieTool = tool;
    phase->PhotoBoothGirlHolder = booth;
    phase->InputBlocker = scene.Instantiate(WidgetTemplates::MakeInputBlocker(), context.root);

    eng::Object* feedback = scene.CreateObject("Feedback", object);
    phase->HapticPlay = StationFeedback::AddHaptic(context, feedback, "ShutterHaptic", HapticType::HeavyImpact);
    phase->BeforeAwesomeHaptic = StationFeedback::AddHaptic(context, feedback, "BeforeAwesomeHaptic", HapticType::Success);
    phase->SoundPlay = StationFeedback::AddSound(context, feedback, "ShutterSound", "shutter");
    return phase;
}

void BuildScores(const WorkshopContext& context, eng::Object& holder, SelfieFrame& frame) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    // One controller is shared by all six stars. Its state functions capture nothing and work on
    // the object passed in, so the stars still fill independently.
    const auto star = StarAnimation();
    // Each entry is the visible label and also the start of the object names, such as "SkillsRow"
    // and "SkillsBar", so rewording a label renames objects as well. The order here is the order
    // of the frame's bars.
    const char* names[] = {"Creativity", "Skills", "Colors"};
    for (int i = 0; i < 3; ++i) {
        const float top = kFirstBarTop + kBarSpacing * static_cast<float>(i);
        eng::RectTransform* row = UiBuilder::MakeRect(scene, std::string(names[i]) + "Row", &holder, {900.0f, 80.0f});
        UiBuilder::AnchorTop(*row, top);
        eng::Text* label = UiBuilder::MakeLabel(scene, theme, &row->GetObject(), "Label", names[i],
                                                {kBarLabelWidth, 80.0f}, {-450.0f + kBarLabelWidth * 0.5f, 0.0f}, UiTheme::kSmallTextSize, UiTheme::kPaper);
        label->Effect = eng::TextEffect::Outline;
        label->EffectColor = UiTheme::kInk;
        auto* bar = scene.Instantiate(WidgetTemplates::MakeProgressBar(context.theme, std::string(names[i]) + "Bar",
                                                                       i == 2 ? UiTheme::kPink : UiTheme::kGreen),
                                      &row->GetObject());
        auto* rect = bar->GetObject().GetComponent<eng::RectTransform>();
        rect->SizeDelta = kScoreBarSize;
        // The row spans -450 to 450. The label takes the first 280, so the bar's centre is -450 +
        // 280 + 235 = 65 and it runs from -170 to 300. The star at the far end begins at 366.
        rect->AnchoredPosition = {-450.0f + kBarLabelWidth + kScoreBarSize.x * 0.5f, 0.0f};
        bar->AnimatedFillDuration = kBarFillSeconds;
        // A bar and its star are added in the same pass, so index i means the same score in both
        // lists. Keep the two calls together.
        frame.ProgressBars.emplace_back(bar);
        frame.ProgressBarStars.emplace_back(AddStar(scene, &row->GetObject(), "BarStar", kBarStarSize,
                                                    {450.0f - kBarStarSize * 0.5f, 0.0f}, star));
    }
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? kMiddleStarSize : kTopStarSize;
        eng::RectTransform* slot = UiBuilder::MakeRect(scene, "TopStar" + std::to_string(i + 1), &holder, {size, size});
        // The middle star sits 30 higher, at 290, and being 190 tall its top is at 290 - 95 = 195,
        // the figure kResultColumnRaise rests on. The last argument puts the three at -200, 0 and
        // 200.
        UiBuilder::AnchorTop(*slot, kTopStarsTop - (i == 1 ? 30.0f : 0.0f), kTopStarSpacing * static_cast<float>(i - 1));
        // Stars go in from left to right, each with its sound at the same index. The slot made
        // above only holds the place; AddStar makes the outline and the fill inside it.
        frame.TopStars.emplace_back(AddStar(scene, &slot->GetObject(), "Star", size, {0.0f, 0.0f}, star));
        frame.TopStarsSounds.emplace_back(StationFeedback::AddSound(context, &slot->GetObject(), "StarSound", "like"));
    }
}

// Builds the framed selfie with the likes and pay pills on its corners. The numbers start as "0"
// and the picture has no sprite: the frame gets pointers to them to fill in later. Returns the pay
// pill's coin, where the coin flight starts.
eng::RectTransform* BuildPhoto(const WorkshopContext& context, eng::Object& holder, SelfieFrame& frame) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::RectTransform* photo = UiBuilder::MakeRect(scene, "PhotoFrame", &holder, kPhotoFrameSize);
    UiBuilder::AnchorTop(*photo, kPhotoFrameTop + kPhotoFrameSize.y * 0.5f);
    UiBuilder::AddImage(photo->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    // The side margin, (600 - 536) / 2 = 32, is used again above the picture, so its centre is 380
    // - 32 - 335 = 13 up. That leaves 760 - 32 - 670 = 58 below it for the caption, like an
    // instant photo.
    const float margin = (kPhotoFrameSize.x - kPhotoSize.x) * 0.5f;
    eng::RectTransform* picture = UiBuilder::MakeRect(scene, "Selfie", &photo->GetObject(), kPhotoSize,
                                                      {0.0f, kPhotoFrameSize.y * 0.5f - margin - kPhotoSize.y * 0.5f});
    frame.SelfieImage = UiBuilder::AddImage(picture->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
    frame.SelfieImage->PreserveAspect = true;
    UiBuilder::MakeLabel(scene, theme, &photo->GetObject(), "Caption", "#tiedye",
                         {kPhotoSize.x, 60.0f}, {0.0f, -kPhotoFrameSize.y * 0.5f + 38.0f}, UiTheme::kSmallTextSize * 0.8f, UiTheme::kInkSoft);

    // Centred at (-230, 330), so the 300 wide pill sticks out 80 past the frame's left edge. The
    // pay pill mirrors this at the lower right.
    eng::RectTransform* likes = UiBuilder::MakeRect(scene, "LikesHolder", &photo->GetObject(), kLikesSize,
                                                    {-kPhotoFrameSize.x * 0.5f + 70.0f, kPhotoFrameSize.y * 0.5f - 50.0f});
    UiBuilder::AddImage(likes->GetObject(), theme.FlatPillSprite(), UiTheme::kPink, eng::ImageType::Sliced);
    frame.LikesHolder = &likes->GetObject();
    frame.LikesText = UiBuilder::MakeLabel(scene, theme, &likes->GetObject(), "LikesText", "0",
                                           {170.0f, kLikesSize.y}, {-52.0f, 0.0f}, UiTheme::kSmallTextSize, UiTheme::kPaper);
    // The number is right aligned in a box ending at -52 + 85 = 33, where the "likes" box begins
    // (88 - 55), so it grows to the left and stays next to the word. Without wrapping a long
    // number stays on one line.
    frame.LikesText->Wrap = false;
    frame.LikesText->Align = eng::Alignment::MiddleRight;
    UiBuilder::MakeLabel(scene, theme, &likes->GetObject(), "Caption", "likes",
                         {110.0f, kLikesSize.y}, {88.0f, -2.0f}, UiTheme::kSmallTextSize * 0.8f, UiTheme::kPaper);

    eng::RectTransform* pay = UiBuilder::MakeRect(scene, "PayHolder", &photo->GetObject(), kPayPillSize,
                                                  {kPhotoFrameSize.x * 0.5f - 70.0f, -kPhotoFrameSize.y * 0.5f + 30.0f});
    UiBuilder::AddImage(pay->GetObject(), theme.FlatPillSprite(), UiTheme::kToast, eng::ImageType::Sliced);
    eng::RectTransform* coin = UiBuilder::MakeRect(scene, "Coin", &pay->GetObject(), {80.0f, 80.0f},
                                                   {-kPayPillSize.x * 0.5f + 52.0f, 0.0f});
    UiBuilder::AddImage(coin->GetObject(), theme.CoinSprite(), glm::vec4(1.0f), eng::ImageType::Simple)->RaycastTarget =
        false;
    frame.MoneyHolder = &pay->GetObject();
    // The coin ends at -98 + 40 = -58 and this box starts at 40 - 95 = -55, so the amount can't
    // run under the coin while it fits its box.
    frame.MoneyText = UiBuilder::MakeLabel(scene, theme, &pay->GetObject(), "PayText", "0",
                                           {190.0f, kPayPillSize.y}, {40.0f, 0.0f}, UiTheme::kTitleSize * 0.8f, UiTheme::kPaper);
    return coin;
}

void BuildButtons(const WorkshopContext& context, eng::Object& holder, SelfieFrame& frame, EndPhase& phase) {
    eng::Scene& scene = context.scene;
    // The listeners copy this Ref and test it on every click, so a click that comes when the phase
    // is gone does nothing. A raw pointer would be left dangling.
    const eng::Ref<EndPhase> target(&phase);
    eng::Button* replay = AddPill(context, &holder, "ReplayButton", "Replay", UiTheme::kCoral, UiTheme::kCoralDeep,
                                  kReplayButtonSize);
    // Replay spans -490 to -190 and the video button -120 to 460, which leaves 70 between them and
    // keeps both inside the column's 540 on either side.
    UiBuilder::AnchorTop(*replay->GetObject().GetComponent<eng::RectTransform>(), kButtonsTop, -340.0f);
    replay->OnClick.AddListener([target] {
        if (target) target->ReplayLevel();
    });
    frame.ReplayButton = &replay->GetObject();

    eng::Button* video = AddPill(context, &holder, "RVButton", "x2 Watch video", UiTheme::kGreen, UiTheme::kGreenDeep,
                                 kVideoButtonSize);
    UiBuilder::AnchorTop(*video->GetObject().GetComponent<eng::RectTransform>(), kButtonsTop, 170.0f);
    video->OnClick.AddListener([target] {
        if (target) target->ShowRV();
    });
    frame.RVButton = video;
    frame.RVButtonGreyOut = video->GetObject().AddComponent<eng::GreyOut>();

    // The loader owns two children of the same size in the same place, the dots and the skip
    // button, so one can take the other's place without the layout moving. The delay before the
    // button shows is 1.5 seconds.
    eng::RectTransform* loader = UiBuilder::MakeRect(scene, "SkipRVLoader", &holder, kSkipSize);
    UiBuilder::AnchorTop(*loader, kSkipTop);
    auto* skip = loader->GetObject().AddComponent<SkipRVLoader>();
    skip->DelayBeforeShowingSkipRV = kSkipDelay;
    eng::Text* dots = UiBuilder::MakeLabel(scene, *context.theme, &loader->GetObject(), "Loading", "...",
                                           kSkipSize, {0.0f, 0.0f}, UiTheme::kTitleSize, UiTheme::kPaper);
    skip->LoadingObject = &dots->GetObject();
    eng::Button* no = AddPill(context, &loader->GetObject(), "SkipRVButton", "No, thanks", UiTheme::kInkSoft,
                              UiTheme::kInk, kSkipSize);
    no->OnClick.AddListener([target] {
        if (target) target->SkipRV();
    });
    skip->SkipRVButton = &no->GetObject();
    frame.LoadingIndicator = skip;
}

// Lays out the result screen and fills in the SelfieFrame. The frame's SelfieTool stays unset, as
// BuildEndPhase adds it. payCoin is an output: it is written here and must not be read before this
// returns.
SelfieFrame* BuildFrame(const WorkshopContext& context, eng::Object& screen, EndPhase& phase,
                        eng::RectTransform*& payCoin) {
    eng::Scene& scene = context.scene;
    eng::RectTransform* holder = UiBuilder::MakeStretched(scene, "SelfieHolder", &screen);
    UiBuilder::AddImage(UiBuilder::MakeStretched(scene, "Dim", &holder->GetObject())->GetObject(), nullptr, kResultDim,
                        eng::ImageType::Simple);
    // The dim is stretched over the whole screen, while the column goes inside the play area. The
    // column has a fixed size and is centred, so a shorter play area takes equal amounts off its
    // top and bottom instead of scaling it.
    eng::RectTransform* column = UiBuilder::MakeRect(scene, "Column", &UiBuilder::MakePlayArea(scene, holder->GetObject())->GetObject(),
                                                     kResultColumnSize, {0.0f, kResultColumnRaise});
    eng::Object& content = column->GetObject();
    // On the screen, not on the holder, and the feedback object is placed there too. Hiding the
    // holder therefore hides the visuals without switching off the frame or its sounds.
    auto* frame = screen.AddComponent<SelfieFrame>();
    frame->SelfieHolder = &holder->GetObject();
    BuildScores(context, content, *frame);
    payCoin = BuildPhoto(context, content, *frame);
    eng::RectTransform* slot = UiBuilder::MakeRect(scene, "ProgressionSlot", &content, kProgressionSize);
    UiBuilder::AnchorTop(*slot, kProgressionTop);
    frame->ItemProgress = DayStation::BuildProgressionBar(context, slot->GetObject(), kProgressionSize.x);
    BuildButtons(context, content, *frame, phase);
    frame->AfterBarFillWaitTime = kAfterBarFillWait;
    frame->AfterStarFillWaitTime = kAfterStarFillWait;
    frame->ButtonsWaitTime = kButtonsWait;
    frame->LikesWobbleDuration = kLikesWobble;
    eng::Object* feedback = scene.CreateObject("Feedback", &screen);
    frame->PhotoEnterHaptic = StationFeedback::AddHaptic(context, feedback, "PhotoEnterHaptic", HapticType::MediumImpact);
    frame->StarFillHaptic = StationFeedback::AddHaptic(context, feedback, "StarFillHaptic", HapticType::LightImpact);
    frame->TopStarsAppearHaptic =
        StationFeedback::AddHaptic(context, feedback, "TopStarsAppearHaptic", HapticType::RigidImpact);
    frame->ProgressBar100Sound = StationFeedback::AddSound(context, feedback, "ProgressBar100Sound", "confirm");
    return frame;
}

// The panel every reward screen shares: dimmed screen, the item's icon on a turning glow, a
// title and a hint, all on a canvas that is off while hidden, over a full-screen tap area.
struct RewardPanel {
    // Sits on the canvas object. The reward screens add their own component to that same object.
    RewardScreenAnimation* animation = nullptr;
    // Has no sprite yet; the reward screen puts the item's icon in.
    eng::UiImage* icon = nullptr;
    // Parent for extra controls, such as the tool box's claim button.
    eng::Object* panel = nullptr;
    // Comes without a listener: each screen decides what a tap does.
    eng::Button* tapArea = nullptr;
};

// Makes the shared part and leaves the behaviour to the caller, who adds a screen component and a
// tap listener. An empty hint makes no label, which leaves the foot of the panel free.
RewardPanel BuildRewardPanel(const WorkshopContext& context, const std::string& name, const std::string& title,
                             const std::string& hint) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    RewardPanel built;
    const UiBuilder::Backdropped backdropped =
        UiBuilder::MakeBackdroppedCanvas(scene, name, kRewardSortOrder, UiTheme::kBackdrop, context.root);
    eng::RectTransform* canvas = backdropped.canvas;
    built.tapArea = backdropped.backdrop->GetObject().AddComponent<eng::Button>();
    eng::RectTransform* panel = UiBuilder::MakeRect(scene, "Panel", &backdropped.area->GetObject(), kRewardPanelSize);
    // Not a raycast target, so a tap on the panel falls through to the backdrop's button behind
    // it. The glow, disc and icon are set the same way; a new image that takes raycasts would
    // leave a dead spot in the tap area.
    UiBuilder::AddImage(panel->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced)->RaycastTarget =
        false;
    built.panel = &panel->GetObject();
    UiBuilder::MakeLabel(scene, theme, &panel->GetObject(), "Title", title,
                         {800.0f, 130.0f}, {0.0f, kRewardPanelSize.y * 0.5f - 110.0f}, UiTheme::kTitleSize, UiTheme::kInk);

    eng::RectTransform* item = UiBuilder::MakeRect(scene, "Item", &panel->GetObject(), {kRewardIconSize, kRewardIconSize},
                                                   {0.0f, 60.0f});
    // Children are added from back to front: glow, disc, icon. The glow is 620 wide against the
    // disc's 380, so its points show 120 past the disc on each side.
    eng::RectTransform* glow = UiBuilder::MakeRect(scene, "Glow", &item->GetObject(), {kRewardGlowSize, kRewardGlowSize});
    UiBuilder::AddImage(glow->GetObject(), eng::ShapeSprites::Star(kRewardGlowSize), {1.0f, 0.85f, 0.45f, 0.55f},
                        eng::ImageType::Simple)
        ->RaycastTarget = false;
    eng::RectTransform* disc = UiBuilder::MakeRect(scene, "Disc", &item->GetObject(), {kRewardIconSize, kRewardIconSize});
    UiBuilder::AddImage(disc->GetObject(), eng::ShapeSprites::Circle(kRewardIconSize), kRewardDisc,
                        eng::ImageType::Simple)
        ->RaycastTarget = false;
    eng::RectTransform* icon = UiBuilder::MakeRect(scene, "ItemImage", &item->GetObject(),
                                                   {kRewardIconSize * 0.8f, kRewardIconSize * 0.8f});
    built.icon = UiBuilder::AddImage(icon->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
    built.icon->PreserveAspect = true;
    built.icon->RaycastTarget = false;
    // On the item, so the pop scales icon, disc and glow together while the panel and its title
    // stand still.
    auto* animator = item->GetObject().AddComponent<eng::Animator>();
    animator->SetController(RewardAnimation());

    if (!hint.empty()) {
        UiBuilder::MakeLabel(scene, theme, &panel->GetObject(), "Hint", hint,
                             {800.0f, 90.0f}, {0.0f, -kRewardPanelSize.y * 0.5f + 90.0f}, UiTheme::kSmallTextSize, UiTheme::kInkSoft);
    }
    auto* screen = canvas->GetObject().AddComponent<RewardScreenAnimation>();
    screen->ScreenCanvas = canvas->GetObject().GetComponent<eng::Canvas>();
    screen->Animator = animator;
    eng::Object* feedback = scene.CreateObject("Feedback", &canvas->GetObject());
    screen->Sound = StationFeedback::AddSound(context, feedback, "RewardSound", "level_complete");
    screen->Haptic = StationFeedback::AddHaptic(context, feedback, "RewardHaptic", HapticType::Success);
    built.animation = screen;
    return built;
}

SingleRewardScreen::IconLookup IconsOf(const WorkshopContext& context) {
    // Copies the itemIcons handle into the function instead of capturing the context, so the
    // lookup doesn't rely on the context reference after building. With no icon set it returns
    // null, and the caller has to cope with a missing sprite.
    return [icons = context.itemIcons](const IDisplayableInventoryItem& item) -> std::shared_ptr<eng::Sprite> {
        return icons ? icons->For(item) : nullptr;
    };
}

// The plain reward: a tap anywhere outside other controls calls Click, and this panel adds no
// controls of its own.
SingleRewardScreen* BuildRewardScreen(const WorkshopContext& context) {
    RewardPanel panel = BuildRewardPanel(context, "RewardScreen", "New item unlocked!", "Tap to continue");
    auto* screen = panel.animation->GetObject().AddComponent<SingleRewardScreen>();
    screen->RewardScreenAnimation = panel.animation;
    screen->ItemImage = panel.icon;
    screen->IconFor = IconsOf(context);
    panel.tapArea->OnClick.AddListener([target = eng::Ref<SingleRewardScreen>(screen)] {
        if (target) target->Click();
    });
    return screen;
}

// The reward offered for a video. It has two ways on: the claim button calls ClaimWithRv, while
// both the tap area and "No, thanks" call Click. The hint is left empty because the skip loader
// takes its place.
RvSingleRewardScreen* BuildToolBoxScreen(const WorkshopContext& context) {
    RewardPanel panel = BuildRewardPanel(context, "ToolBoxScreen", "A tool box!", "");
    auto* screen = panel.animation->GetObject().AddComponent<RvSingleRewardScreen>();
    screen->RewardScreenAnimation = panel.animation;
    screen->ItemImage = panel.icon;
    screen->IconFor = IconsOf(context);
    screen->Sdk = context.sdk;
    screen->Inventory = context.inventory;
    const eng::Ref<RvSingleRewardScreen> target(screen);
    panel.tapArea->OnClick.AddListener([target] {
        if (target) target->Click();
    });
    eng::Button* claim = AddPill(context, panel.panel, "ToolBoxClaimButton", "Claim with video", UiTheme::kGreen,
                                 UiTheme::kGreenDeep, kVideoButtonSize);
    // From the panel's foot at -520 this gives -270, and the loader below sits at -420, its top at
    // -365. The item's disc ends at 60 - 190 = -130, above both.
    claim->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {0.0f, -kRewardPanelSize.y * 0.5f + 250.0f};
    claim->OnClick.AddListener([target] {
        if (target) target->ClaimWithRv();
    });
    screen->RvClaimButton = claim;
    screen->RvGrayscaleEffect = claim->GetObject().AddComponent<eng::GreyOut>();

    eng::RectTransform* loader = UiBuilder::MakeRect(context.scene, "ToolBoxSkipLoader", panel.panel, kSkipSize,
                                                     {0.0f, -kRewardPanelSize.y * 0.5f + 100.0f});
    auto* skip = loader->GetObject().AddComponent<SkipRVLoader>();
    // The same delay as on the result screen, so the two offers behave alike.
    skip->DelayBeforeShowingSkipRV = kSkipDelay;
    eng::Text* dots = UiBuilder::MakeLabel(context.scene, *context.theme, &loader->GetObject(), "Loading", "...",
                                           kSkipSize, {0.0f, 0.0f}, UiTheme::kTitleSize, UiTheme::kInkSoft);
    skip->LoadingObject = &dots->GetObject();
    eng::Button* no = AddPill(context, &loader->GetObject(), "ToolBoxSkipButton", "No, thanks", UiTheme::kInkSoft,
                              UiTheme::kInk, kSkipSize);
    no->OnClick.AddListener([target] {
        if (target) target->Click();
    });
    skip->SkipRVButton = &no->GetObject();
    screen->SkipRVLoader = skip;
    return screen;
}

// Sets up the burst of 12 coins that flies from the given rect to the coin in the money display.
// The canvas sorts above the HUD, so the coins pass over the display they fly to.
SpriteFlyier* BuildCoinFlight(const WorkshopContext& context, eng::RectTransform& from) {
    eng::RectTransform* canvas =
        UiBuilder::MakeRootCanvas(context.scene, "CoinFlightUI", GameHud::kHudSortOrder + 2, context.root);
    auto* flyier = context.scene.Instantiate(WidgetTemplates::MakeCoinFlyier(context.theme, "MoneySpriteFlyer"),
                                             &canvas->GetObject());
    flyier->StartingRect = &from;
    flyier->NumberOfSpritesToGenerate = kCoinsPerBurst;
    flyier->RadiusSizeInPixels = kCoinBurstRadius;
    flyier->FlyAnimationDuration = kCoinFlightSeconds;
    flyier->Ease = eng::Ease::InOutQuad;
    if (context.moneyHolder) {
        // The target is found by name, first "MoneyHolder" and then "Coin" inside it. If the money
        // display or either object is missing, Destination is left as the template made it, so a
        // rename in the HUD breaks the link without an error.
        eng::Object* pill = context.moneyHolder->GetObject().FindChild("MoneyHolder");
        eng::Object* coin = pill ? pill->FindChild("Coin") : nullptr;
        if (coin) flyier->Destination = coin->GetComponent<eng::RectTransform>();
    }
    return flyier;
}

// Needs a finished selfie phase, since its tool and thumbnail capture are shared, not made again:
// the result shows the picture that same tool took. Everything the end phase drives is created
// here and handed over as pointers.
EndPhase* BuildEndPhase(const WorkshopContext& context, const PayoffStation::Services& services, SelfiePhase& selfie) {
    eng::Scene& scene = context.scene;
    eng::Object* object = scene.CreateObject("EndPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = PayoffStation::kBoothView;
    eng::RectTransform* screen = UiBuilder::MakeRootCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);

    auto* phase = object->AddComponent<EndPhase>();
    phase->DontJump = true;
    eng::RectTransform* payCoin = nullptr;
    // Has to come before BuildCoinFlight, which dereferences payCoin; until BuildFrame fills it,
    // the pointer is null.
    SelfieFrame* frame = BuildFrame(context, screen->GetObject(), *phase, payCoin);
    frame->SelfieTool = selfie.SelfieTool;
    phase->SelfieTool = selfie.SelfieTool;
    phase->WearScreenshot = selfie.WearScreenshot;
    phase->SelfieFrame = frame;
    // The money display is optional. Without it MoneyUI keeps its default, and BuildCoinFlight
    // skips its search for a destination too.
    if (context.moneyHolder) phase->MoneyUI = &context.moneyHolder->GetObject();
    phase->MoneySpriteFlyer = BuildCoinFlight(context, *payCoin);
    phase->RewardScreen = BuildRewardScreen(context);
    phase->ToolBoxRewardScreen = BuildToolBoxScreen(context);
    phase->Inventory = context.inventory;
    phase->Catalogue = services.catalogue;
    auto* keeper = object->AddComponent<ShirtKeeper>();
    keeper->Graphics = services.graphics;
    phase->ShirtKeeper = keeper;
    eng::Object* feedback = scene.CreateObject("Feedback", object);
    phase->MoneyCountingSound = StationFeedback::AddSound(context, feedback, "MoneyCountingSound", "coin");
    phase->MoneyParticlesSound = StationFeedback::AddSound(context, feedback, "MoneyParticlesSound", "confetti");
    return phase;
}

// One gallery row: the outfit and tie ids over the painted texture, the thumbnail and the selfie.
eng::Template<CompletedLevelTemplateDebug> GalleryRow(std::shared_ptr<const UiTheme> theme) {
    // Nothing is made until a scene runs the template, and each run makes a fresh row. The
    // function holds a share of the theme, so the theme lives at least as long as the template.
    return [theme = std::move(theme)](eng::Scene& scene) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, "GalleryRow", nullptr, kGalleryRowSize);
        UiBuilder::AddImage(rect->GetObject(), theme->PanelSprite(), UiTheme::kCream, eng::ImageType::Sliced);
        auto* row = rect->GetObject().AddComponent<CompletedLevelTemplateDebug>();
        // 142 above the row's middle, so the text spans 112 to 172. The images, 270 high and
        // centred at -28, reach up to 107 and stay just below it.
        const float textY = kGalleryRowSize.y * 0.5f - 38.0f;
        row->Outfit = UiBuilder::MakeLabel(scene, *theme, &rect->GetObject(), "Outfit", "",
                                           {420.0f, 60.0f}, {-220.0f, textY}, UiTheme::kSmallTextSize, UiTheme::kInk);
        row->Tie = UiBuilder::MakeLabel(scene, *theme, &rect->GetObject(), "Tie", "",
                                        {420.0f, 60.0f}, {220.0f, textY}, UiTheme::kSmallTextSize, UiTheme::kInkSoft);
        // Addresses of the row's three fields, so one loop can build and assign them. The order
        // must match the names chosen inside the loop; the centres come out at -290, 0 and 290,
        // with 20 between images.
        eng::Ref<eng::UiImage>* images[] = {&row->Painted, &row->Thumbsnail, &row->Selfie};
        for (int i = 0; i < 3; ++i) {
            eng::RectTransform* image = UiBuilder::MakeRect(scene, i == 0 ? "Painted" : i == 1 ? "Thumbsnail" : "Selfie",
                                                            &rect->GetObject(), {kGalleryImageSize, kGalleryImageSize},
                                                            {(kGalleryImageSize + 20.0f) * static_cast<float>(i - 1), -28.0f});
            eng::UiImage* picture = UiBuilder::AddImage(image->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
            picture->PreserveAspect = true;
            *images[i] = picture;
        }
        return row;
    };
}

eng::Template<CompletedLevelStorageDebug> GalleryViewer(std::shared_ptr<const UiTheme> theme) {
    // Run once for each opening of the gallery, so the viewer starts afresh every time instead of
    // being hidden and reused.
    return [theme = std::move(theme)](eng::Scene& scene) {
        const UiBuilder::Backdropped screen =
            UiBuilder::MakeBackdroppedCanvas(scene, "GalleryViewer", kGallerySortOrder, UiTheme::kBackdrop);
        eng::RectTransform* panel = UiBuilder::MakeRect(scene, "Panel", &screen.area->GetObject(), kGalleryPanelSize);
        UiBuilder::AddImage(panel->GetObject(), theme->PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
        UiBuilder::MakeLabel(scene, *theme, &panel->GetObject(), "Title", "Gallery",
                             {800.0f, 120.0f}, {0.0f, kGalleryPanelSize.y * 0.5f - 90.0f}, UiTheme::kTitleSize, UiTheme::kInk);
        eng::RectTransform* viewport = UiBuilder::MakeRect(scene, "Viewport", &panel->GetObject(), kGalleryViewport, {0.0f, 10.0f});
        // A row and its spacing take 360 + 20 = 380, so the 1320 high viewport shows about three
        // and a half rows and the rest is reached by scrolling.
        eng::RectTransform* content = UiBuilder::MakeScrollingColumn(scene, *viewport, "Rows", kGallerySpacing)->Content.Get();
        auto* viewer = content->GetObject().AddComponent<CompletedLevelStorageDebug>();
        // The viewer sits on the scrolling content and gets the recipe for a row, not a finished
        // row.
        viewer->Template = GalleryRow(theme);

        ThemedButton* close = scene.Instantiate(
            WidgetTemplates::MakePillButton(theme, "GalleryCloseButton", "Close", UiTheme::kCoral, UiTheme::kCoralDeep,
                                            {420.0f, UiTheme::kButtonHeight}),
            &panel->GetObject());
        close->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = {0.0f, -kGalleryPanelSize.y * 0.5f + 110.0f};
        // Destroys the whole canvas with the backdrop, panel and rows, not just the component
        // returned below, which sits deep inside it. The Ref is tested first, so a click after the
        // canvas is gone does nothing.
        close->GetObject().GetComponent<eng::Button>()->OnClick.AddListener(
            [&scene, self = eng::Ref<eng::Object>(&screen.canvas->GetObject())] {
                if (self) scene.Destroy(self.Get());
            });
        return viewer;
    };
}

}  // namespace

PayoffStation::Parts PayoffStation::Build(const WorkshopContext& context, const Services& services) {
    Parts parts;
    parts.selfie = BuildSelfiePhase(context, services);
    // Takes the selfie phase by reference, so the line above must have run first.
    parts.end = BuildEndPhase(context, services, *parts.selfie);
    // Set here through the finished phase. The end phase and its frame point to this same tool, so
    // they see the controller as well.
    parts.selfie->SelfieTool->LevelController = context.levelController;
    return parts;
}

// Adds a Gallery button to a level menu that is already built, making room by moving its Close
// button aside. Call it once for each menu: a second call would measure from the moved button,
// push it out to -440 and add another Gallery button at 0.
void PayoffStation::AddGalleryViewer(const WorkshopContext& context, LevelSelect& menu) {
    eng::Object* area = menu.GetObject().FindChild("PlayArea");
    eng::Object* panel = area ? area->FindChild("Panel") : nullptr;
    // The panel is found by name through "PlayArea". If either is missing, the menu is left
    // untouched and gets no gallery.
    if (!panel) return;
    eng::Object* closeButton = panel->FindChild("Close");
    // Used when there is no Close button; the Gallery button then still goes to the right of this
    // spot, at (220, -680).
    glm::vec2 place{0.0f, -680.0f};
    if (closeButton) {
        auto* rect = closeButton->GetComponent<eng::RectTransform>();
        place = rect->AnchoredPosition;
        // Splits the old place in two. With Close at x = 0, it moves to -220 and Gallery goes to
        // 220; both are 400 wide, so they span -420 to -20 and 20 to 420 with 40 between them.
        rect->AnchoredPosition = place - glm::vec2(220.0f, 0.0f);
        rect->SizeDelta = {400.0f, UiTheme::kButtonHeight};
    }
    eng::Button* open = AddPill(context, panel, "GalleryButton", "Gallery", UiTheme::kGreen, UiTheme::kGreenDeep,
                                {400.0f, UiTheme::kButtonHeight});
    open->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = place + glm::vec2(220.0f, 0.0f);
    // The template is made once and kept in the listener; each click runs it to make a new viewer
    // with no parent, outside the menu. The scene is held by reference and so must outlive the
    // button.
    open->OnClick.AddListener([&scene = context.scene, viewer = GalleryViewer(context.theme)] {
        scene.Instantiate(viewer, nullptr);
    });
}

}  // namespace dye
