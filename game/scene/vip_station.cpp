/*
 * Builds the three phases of a VIP visit: the customer's arrival with its offer, the choice of an
 * outfit and a tie, and the gift at the end. Each builder creates a phase object with its own
 * camera view, adds the phase component, makes the widgets, animators and sounds, and stores them
 * in the phase's fields; the phases drive them afterwards. Buttons call back into their phase
 * through a checked reference. The animations find their targets by object name, so the names
 * given while building and the paths used in the poses must agree.
 */
#include "game/scene/vip_station.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/primitive_meshes.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/money_holder.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/models/gift_box_model.h"
#include "game/phases/vip_customer_phase.h"
#include "game/phases/vip_outift_choice_phase.h"
#include "game/phases/vip_rewards_phase.h"
#include "game/scene/customer_station.h"
#include "game/scene/game_hud.h"
#include "game/scene/station_feedback.h"
#include "game/scene/workshop_views.h"
#include "game/ui/signed_distance.h"
#include "game/ui/skip_rv_loader.h"
#include "game/ui/sprite_painter.h"
#include "game/ui/sprite_flyier.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"

namespace dye {
namespace {

using Condition = eng::AnimatorController::NamedCondition;
// The condition mode used for the triggers below; each names a parameter that its controller must
// have added under the same spelling.
constexpr auto kIf = eng::AnimatorController::ConditionMode::If;

constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kGoldDeep{0.6f, 0.36f, 0.02f, 1.0f};
constexpr glm::vec4 kPlum{0.45f, 0.16f, 0.42f, 1.0f};
constexpr glm::vec2 kTitleSize{640.0f, 150.0f};
constexpr float kTitleTop = 230.0f;
constexpr float kStarSize = 110.0f;
constexpr glm::vec2 kBonusSize{940.0f, 130.0f};
constexpr float kBonusBottom = 440.0f;
constexpr glm::vec2 kStartSize{560.0f, UiTheme::kButtonHeight};
constexpr float kStartBottom = 250.0f;
constexpr glm::vec2 kSkipSize{420.0f, 100.0f};
constexpr float kSkipBottom = 95.0f;
constexpr glm::vec2 kInstructionSize{860.0f, 140.0f};
constexpr float kInstructionTop = 870.0f;
constexpr glm::vec2 kCardSize{300.0f, 300.0f};
constexpr float kCardIcon = 240.0f;
// Distance of each card's centre from the middle, so the centres lie 420 apart. With cards 300
// wide the inner edges are at -60 and 60, which leaves a gap of 120 for the plus.
constexpr float kCardApart = 210.0f;
constexpr float kChoiceTop = 1110.0f;
constexpr float kFrameRadius = 34.0f;
constexpr float kFrameThickness = 12.0f;
// Taken off on each side, so the icon is 56 smaller than its button in both directions.
constexpr float kIconInset = 28.0f;
constexpr glm::vec2 kClaimSize{560.0f, UiTheme::kButtonHeight};
constexpr float kClaimBottom = 130.0f;
constexpr glm::vec2 kRewardSize{360.0f, 120.0f};
// Over the gift, where the coins come out.
constexpr glm::vec2 kRewardPlace{300.0f, 930.0f};

float Smooth01(float x) { return x * x * (3.0f - 2.0f * x); }

// The text's rectangle stretches over the parent, so the label follows the parent's size.
eng::Text* Label(eng::Scene& scene, const UiTheme& theme, eng::Object& parent, const std::string& text, float size,
                 glm::vec4 colour) {
    eng::RectTransform* rect = UiBuilder::MakeStretched(scene, "Label", &parent);
    return UiBuilder::AddText(rect->GetObject(), theme, text, size, colour);
}

// A gold banner with a star at each end.
eng::Object* Banner(eng::Scene& scene, const UiTheme& theme, eng::Object& parent, const std::string& name,
                    const std::string& text) {
    eng::RectTransform* banner = UiBuilder::MakeRect(scene, name, &parent, kTitleSize);
    UiBuilder::AnchorTop(*banner, kTitleTop);
    UiBuilder::AddImage(banner->GetObject(), theme.PillSprite(), kGold, eng::ImageType::Sliced);
    eng::Text* title = Label(scene, theme, banner->GetObject(), text, UiTheme::kTitleSize, UiTheme::kPaper);
    title->Effect = eng::TextEffect::Outline;
    title->EffectColor = kGoldDeep;
    title->OutlineWidth = UiTheme::kLabelOutline;
    // One star sprite is made and shared by both ends.
    const auto star = eng::ShapeSprites::Star(kStarSize);
    // Runs twice, for -1 and 1. The star centres land at -330 and 330, which is 10 past the
    // banner's ends, so each star lies about half on the banner and half off it.
    for (int side = -1; side <= 1; side += 2) {
        eng::RectTransform* rect = UiBuilder::MakeRect(scene, side < 0 ? "StarLeft" : "StarRight", &banner->GetObject(),
                                                       glm::vec2(kStarSize),
                                                       {static_cast<float>(side) * (kTitleSize.x * 0.5f + 10.0f), 8.0f});
        UiBuilder::AddImage(rect->GetObject(), star, kGold, eng::ImageType::Simple)->RaycastTarget = false;
    }
    return &banner->GetObject();
}

// Instantiates the pill template under the parent and pins it at the given height from the bottom.
// It relies on the template putting the rectangle and the button on the same object as the
// component it returns.
eng::Button* PillButton(const WorkshopContext& context, eng::Object& parent, const char* name, const char* label,
                        glm::vec4 colour, glm::vec4 deep, glm::vec2 size, float bottom) {
    auto* button = context.scene.Instantiate(WidgetTemplates::MakePillButton(context.theme, name, label, colour, deep, size),
                                             &parent);
    UiBuilder::AnchorBottom(*button->GetObject().GetComponent<eng::RectTransform>(), bottom);
    return button->GetObject().GetComponent<eng::Button>();
}

// --- Small animations of the choice screen -------------------------------------------------

void ScaleOf(const eng::AnimationClip::Context& context, float scale) {
    // Depth stays at 1, as these are flat widgets.
    context.object.GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

// "FinishSelection": the card pops and settles a little smaller, taken.
std::shared_ptr<const eng::AnimatorController> CardAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("FinishSelection", eng::AnimatorController::ParameterType::Trigger);
    const int idle = controller->AddState("Idle", 1.0f, true, 0, [](eng::Object& object, float) {
        object.GetTransform().SetLocalScale(glm::vec3(1.0f));
    });
    const int finish = controller->AddState(
        "FinishSelection", std::make_shared<eng::AnimationClip>("FinishSelection", 0.35f, false, [](const auto& context) {
            const float t = context.phase;
            // The sine makes the pop and the linear term the settling: scale 1 at the start, 1 +
            // 0.22 - 0.04 = 1.18 halfway, and 0.92 at the end.
            ScaleOf(context, 1.0f + 0.22f * std::sin(t * glm::pi<float>()) - 0.08f * t);
        }));
    controller->AddTransition(idle, finish, {Condition{"FinishSelection", kIf, 0.0f}});
    return controller;
}

// "Wobble": the instruction shakes its head and grows for a moment.
std::shared_ptr<const eng::AnimatorController> WobbleAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Wobble", eng::AnimatorController::ParameterType::Trigger);
    // Puts back both properties the wobble changes, scale and rotation, so nothing is left over
    // from an earlier shake.
    const auto rest = [](eng::Object& object, float) {
        object.GetTransform().SetLocalScale(glm::vec3(1.0f));
        object.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    };
    const int idle = controller->AddState("Idle", 1.0f, true, 0, rest);
    const int wobble = controller->AddState("Wobble", 0.5f, false, 0, [](eng::Object& object, float t) {
        const float decay = 1.0f - t;
        // Three full swings that die away: the first peak, at t = 1/12, is about 4.6 degrees, and
        // the angle is back to zero at t = 1. The growth below peaks at 1.08 halfway and also ends
        // at rest, so returning to idle shows no jump.
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 5.0f * decay * std::sin(t * glm::two_pi<float>() * 3.0f)});
        const float grow = 1.0f + 0.08f * std::sin(t * glm::pi<float>());
        object.GetTransform().SetLocalScale(glm::vec3(grow, grow, 1.0f));
    });
    controller->AddTransition(eng::AnimatorController::kAnyState, wobble, {Condition{"Wobble", kIf, 0.0f}});
    // The explicit transition to itself lets a new trigger during a shake start the shake again.
    controller->AddTransition(wobble, wobble, {Condition{"Wobble", kIf, 0.0f}});
    // With no condition and an exit time of 1, the state leaves by itself once the clip has played
    // through.
    controller->AddTransition(wobble, idle, {}, 1.0f);
    return controller;
}

// The merge: both cards slide together and shrink away, their icons spinning, into a burst of
// light where the shirt will lie.
void PoseMerge(eng::Animator& animator, float t) {
    // Squaring makes the cards start slowly and rush together: at t = 0.5 the pull is 0.25, so
    // they are still 157.5 from the middle and their icons have turned 90 degrees.
    const float pull = t * t;
    // The panel keeps full size until t = 0.3 and reaches a tenth of it at t = 0.9. It must not
    // reach zero, because the burst's size is divided by this value further down.
    const float shrink = 1.0f - 0.9f * Smooth01(std::clamp((t - 0.3f) / 0.6f, 0.0f, 1.0f));
    animator.GetObject().GetTransform().SetLocalScale(glm::vec3(shrink, shrink, 1.0f));
    // The side is both the card's place and its icon's direction of spin, so the two icons turn
    // opposite ways.
    for (const auto& [path, side] : {std::pair{"OutfitCard", -1.0f}, std::pair{"TieCard", 1.0f}}) {
        auto* card = animator.Bound<eng::RectTransform>(path);
        if (!card) continue;
        card->AnchoredPosition = {side * kCardApart * (1.0f - pull), 0.0f};
        if (eng::Object* icon = card->GetObject().FindChild("Icon")) {
            icon->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side * 360.0f * pull});
        }
    }
    // Gone by t = 1/3, when each card has covered only a ninth of its way.
    if (auto* plus = animator.Bound<eng::Text>("OutfitCard/Plus")) plus->Color.a = 1.0f - std::min(1.0f, t * 3.0f);
    if (auto* burst = animator.Bound<eng::UiImage>("Burst")) {
        // The burst takes the second half of the merge: invisible until t = 0.5, brightest at t =
        // 0.75 and faded out again at t = 1.
        const float glow = std::clamp((t - 0.5f) / 0.5f, 0.0f, 1.0f);
        burst->Color.a = std::sin(glow * glm::pi<float>());
        // Against the panel's shrinking, so the burst itself grows.
        const float size = (0.3f + 1.8f * glow) / shrink;
        burst->GetObject().GetTransform().SetLocalScale(glm::vec3(size, size, 1.0f));
    }
}

// The end pose has no timed way out: after the merge the panel stays shrunk until "Reset" is
// triggered. The cards' own animators write the cards' scale, which this animation leaves alone,
// so the two can work on the same card.
std::shared_ptr<const eng::AnimatorController> MergeAnimation() {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddParameter("Morph", eng::AnimatorController::ParameterType::Trigger);
    controller->AddParameter("Reset", eng::AnimatorController::ParameterType::Trigger);
    // Idle keeps applying the pose at t = 0, and that is what brings the cards, icons and plus
    // back after a reset.
    const int idle = controller->AddState(
        "Idle", std::make_shared<eng::AnimationClip>("Idle", 1.0f, true, [](const auto& context) { PoseMerge(context.animator, 0.0f); }));
    const int morph = controller->AddState(
        "Morph", std::make_shared<eng::AnimationClip>("Morph", VipStation::kMorphSeconds, false,
                                                      [](const auto& context) { PoseMerge(context.animator, context.phase); }));
    controller->AddTransition(idle, morph, {Condition{"Morph", kIf, 0.0f}});
    controller->AddTransition(morph, idle, {Condition{"Reset", kIf, 0.0f}});
    return controller;
}

// --- The selectors ----------------------------------------------------------------------------

// A rounded square's outline, the frame of the chosen item.
std::shared_ptr<eng::Sprite> FrameSprite(float side, float radius, float thickness) {
    const glm::vec2 centre(side * 0.5f);
    // Half the straight part of the sides, measured to the middle of the stroke. For radius 34 and
    // thickness 12 it is side / 2 - 41, which puts the stroke's outer edge 1 inside the sprite and
    // leaves room for a soft edge.
    const glm::vec2 inner(side * 0.5f - radius - thickness * 0.5f - 1.0f);
    return SpritePainter::Paint(glm::vec2(side), [=](glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - centre) - inner;
        // Signed distance to the rounded square: the first term measures outside the straight
        // part, the second is negative inside it, and subtracting the radius rounds the corners.
        // Taking the absolute value below turns the filled shape into a line of the given
        // thickness around its edge.
        const float box = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        return glm::vec4(1.0f, 1.0f, 1.0f, SignedDistance::Cover(std::abs(box) - thickness * 0.5f));
    });
}

// Returns a recipe that builds one button each time it is run. The frame is painted once, outside
// the recipe, and shared by the buttons. The recipe holds shared ownership of the theme and the
// frame, because it can run long after this function has returned.
eng::Template<InventorySelectorButton> MakeSelectorButton(std::shared_ptr<const UiTheme> theme) {
    auto frame = FrameSprite(VipStation::kSelectorButtonSize, kFrameRadius, kFrameThickness);
    return [theme = std::move(theme), frame](eng::Scene& scene) {
        const glm::vec2 size(VipStation::kSelectorButtonSize);
        // Created without a parent, since the recipe does not know where its button will go.
        eng::RectTransform* root = eng::RectTransform::Create(scene, "InventorySelectorButton", nullptr);
        root->SizeDelta = size;
        auto* button = root->GetObject().AddComponent<InventorySelectorButton>();
        UiBuilder::AddImage(root->GetObject(), theme->PanelSprite(), UiTheme::kTrack, eng::ImageType::Sliced);
        WidgetTemplates::AddThemedButton(root->GetObject(), *theme);
        // Has to follow the themed button being added, as that call is what puts the button
        // component on this object.
        button->Button = root->GetObject().GetComponent<eng::Button>();
        eng::RectTransform* icon = UiBuilder::MakeRect(scene, "Icon", &root->GetObject(), size - 2.0f * kIconInset);
        // The icon starts without a sprite. It and the frame ignore raycasts, so a tap on them
        // reaches the button beneath.
        button->DrawIcon = UiBuilder::AddImage(icon->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
        button->DrawIcon->PreserveAspect = true;
        button->DrawIcon->RaycastTarget = false;
        eng::RectTransform* ring = UiBuilder::MakeStretched(scene, "Frame", &root->GetObject());
        button->ButtonFrame = UiBuilder::AddImage(ring->GetObject(), frame, UiTheme::kOrange, eng::ImageType::Simple);
        button->ButtonFrame->RaycastTarget = false;
        button->SelectedFrameIcon = frame;
        return button;
    };
}

// The strip is the scroll view's viewport and the selector's own rectangle; it waits below its
// anchor until it slides in.
template <class Selector, class Item>
Selector* BuildSelector(const WorkshopContext& context, eng::Object& canvas, const char* name,
                        const InventoryItemCollection<Item>* collection) {
    eng::Scene& scene = context.scene;
    eng::RectTransform* strip = UiBuilder::MakeRect(scene, name, &canvas, VipStation::kSelectorSize);
    // Anchor and pivot are both at the bottom centre, so the anchored height is that of the
    // strip's lower edge above the canvas's bottom.
    strip->AnchorMin = strip->AnchorMax = {0.5f, 0.0f};
    strip->Pivot = {0.5f, 0.0f};
    strip->AnchoredPosition = {0.0f, VipStation::kSelectorBottom};
    UiBuilder::AddImage(strip->GetObject(), context.theme->PanelSprite(), {0.99f, 0.93f, 0.84f, 0.94f}, eng::ImageType::Sliced);
    strip->GetObject().AddComponent<eng::RectMask>();

    // Starts with no width and is widened by the layout's content fitting as buttons are added.
    // That width is what the scroll area moves within the strip, while the strip's mask cuts off
    // what sticks out.
    eng::RectTransform* holder = UiBuilder::MakeRect(scene, "ItemsHolder", &strip->GetObject(), {0.0f, VipStation::kSelectorSize.y});
    auto* layout = holder->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
    layout->Spacing = VipStation::kSelectorSpacing;
    layout->Padding.Left = layout->Padding.Right = VipStation::kSelectorPadding;
    layout->ChildAlignment = eng::Alignment::MiddleLeft;
    layout->FitContent = true;

    auto* scroll = strip->GetObject().AddComponent<eng::ScrollRect>();
    scroll->Content = holder;
    scroll->Vertical = false;

    auto* selector = strip->GetObject().AddComponent<Selector>();
    selector->AppearDuration = VipStation::kSelectorAppearDuration;
    selector->DisappearDuration = VipStation::kSelectorDisappearDuration;
    selector->AppearEase = eng::Ease::OutBack;
    // Null when the context has no inventory; it is handed on without being read here.
    selector->CollectionOfAllItems = collection;
    selector->ItemsHolder = holder;
    selector->ScrollArea = scroll;
    selector->InventorySelectorButtonTemplate = MakeSelectorButton(context.theme);
    selector->Icons = context.itemIcons;
    return selector;
}

// --- The three phases -------------------------------------------------------------------------

eng::Object* PhaseObject(const WorkshopContext& context, const char* name, const ZoomData& view) {
    eng::Object* object = context.scene.CreateObject(name, context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = view;
    return object;
}

// Wires the offer in which the player can serve the customer or decline. The phase is given the
// girl holder, the money holder, the background and the input blocker, none of which are created
// here.
VipCustomerPhase* BuildArrival(const WorkshopContext& context, eng::Object& girlHolder, GameplayBackground* background,
                               InputBlocker* inputBlocker) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::Object* object = PhaseObject(context, "VipCustomerPhase", CustomerStation::kCustomerView);
    auto* phase = object->AddComponent<VipCustomerPhase>();
    phase->DontJump = true;
    eng::RectTransform* screen = UiBuilder::MakePlayCanvas(scene, "VipUI", GameHud::kPhaseScreenSortOrder, object);
    // The play area is a child of its canvas. The parent is taken so that switching it off hides
    // the whole canvas and not just the area.
    eng::Object& canvas = *screen->GetObject().Parent();
    phase->VipUI = &canvas;
    phase->VIPTitleHolder = Banner(scene, theme, screen->GetObject(), "VIPTitleHolder", "VIP customer!");

    // Groups the bonus text, the serve button and the skip button, so they can be shown or hidden
    // together while the banner stays.
    eng::RectTransform* start = UiBuilder::MakeStretched(scene, "StartGameVIPHolder", &screen->GetObject());
    phase->StartGameVIPHolder = &start->GetObject();
    eng::RectTransform* bonus = UiBuilder::MakeRect(scene, "Bonus", &start->GetObject(), kBonusSize);
    UiBuilder::AnchorBottom(*bonus, kBonusBottom);
    UiBuilder::AddImage(bonus->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    // Starts empty; the phase gets the template and colour for the text next to it. Rich text is
    // on so that markup in the text takes effect.
    phase->StartVipTextBonus = Label(scene, theme, bonus->GetObject(), "", UiTheme::kBodySize, kPlum);
    phase->StartVipTextBonus->RichText = true;
    phase->TextBonusTemplate = VipStation::kTextBonusTemplate;
    phase->TextBonusColor = VipStation::kTextBonusColor;
    eng::Button* serve = PillButton(context, start->GetObject(), "StartVipButton", "Watch & serve", UiTheme::kGreen,
                                    UiTheme::kGreenDeep, kStartSize, kStartBottom);
    phase->StartVipButton = serve;
    phase->StartVipButtonGreyOut = serve->GetObject().AddComponent<eng::GreyOut>();
    // Both listeners keep a copy of this reference and test it before calling, so a click does
    // nothing once the reference is empty.
    const eng::Ref<VipCustomerPhase> target(phase);
    serve->OnClick.AddListener([target] {
        if (target) target->StartServingVip();
    });

    eng::RectTransform* skip = UiBuilder::MakeRect(scene, "SkipRVLoader", &start->GetObject(), kSkipSize);
    UiBuilder::AnchorBottom(*skip, kSkipBottom);
    // The dots and the skip button both stretch over this one rectangle, so either can stand in
    // the other's place. The loader gets both, along with the delay.
    auto* loader = skip->GetObject().AddComponent<SkipRVLoader>();
    loader->DelayBeforeShowingSkipRV = VipStation::kSkipDelay;
    eng::RectTransform* loading = UiBuilder::MakeStretched(scene, "Loading", &skip->GetObject());
    UiBuilder::AddText(loading->GetObject(), theme, "...", UiTheme::kBodySize, UiTheme::kInkSoft);
    loader->LoadingObject = &loading->GetObject();
    eng::RectTransform* skipButton = UiBuilder::MakeStretched(scene, "SkipVipButton", &skip->GetObject());
    UiBuilder::AddImage(skipButton->GetObject(), theme.FlatPillSprite(), UiTheme::kToast, eng::ImageType::Sliced);
    WidgetTemplates::AddThemedButton(skipButton->GetObject(), theme);
    Label(scene, theme, skipButton->GetObject(), "No, thanks", UiTheme::kSmallTextSize, UiTheme::kPaper);
    skipButton->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->SkipVip();
    });
    loader->SkipRVButton = &skipButton->GetObject();
    phase->SkipRVLoader = loader;

    phase->MoneyHolder = context.moneyHolder;
    phase->InputBlocker = inputBlocker;
    phase->Background = background;
    phase->GirlHolder = &girlHolder;
    // Hangs under the phase object and not under the canvas, so switching the canvas off does not
    // switch the sound off.
    eng::Object* feedback = scene.CreateObject("Feedback", object);
    phase->VipEnterSound = StationFeedback::AddSound(context, feedback, "VipEnterSound", "level_complete");
    // The finished canvas starts hidden, and the phase has to activate it to show the offer.
    canvas.SetActive(false);
    return phase;
}

// Returns the card's object and hands its image and animator back through the last two parameters.
// The card starts hidden and its image empty, as nothing has been chosen yet.
eng::Object* ChoiceCard(eng::Scene& scene, const UiTheme& theme, eng::Object& parent, const char* name, float x,
                        eng::UiImage*& image, eng::Animator*& animator) {
    eng::RectTransform* card = UiBuilder::MakeRect(scene, name, &parent, kCardSize, {x, 0.0f});
    UiBuilder::AddImage(card->GetObject(), theme.PanelSprite(), UiTheme::kTrack, eng::ImageType::Sliced);
    // The merge looks this child up as "Icon" to spin it; under another name it would slide along
    // without turning.
    eng::RectTransform* icon = UiBuilder::MakeRect(scene, "Icon", &card->GetObject(), glm::vec2(kCardIcon));
    image = UiBuilder::AddImage(icon->GetObject(), nullptr, glm::vec4(1.0f), eng::ImageType::Simple);
    image->PreserveAspect = true;
    animator = card->GetObject().AddComponent<eng::Animator>();
    animator->SetController(CardAnimation());
    card->GetObject().SetActive(false);
    return &card->GetObject();
}

// Builds the instruction line, the two cards with their merge, and one selector strip for each
// kind of item. Unlike the other two screens, this canvas is left on; the instruction and both
// cards are switched off one by one.
VipOutiftChoicePhase* BuildChoice(const WorkshopContext& context) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::Object* object = PhaseObject(context, "VipOutiftChoicePhase", WorkshopViews::Fold());
    auto* phase = object->AddComponent<VipOutiftChoicePhase>();
    phase->DontJump = true;
    phase->DelayBeforeNextPhase = VipStation::kDelayBeforeNextPhase;
    phase->Controls = context.levelControls;
    phase->Icons = context.itemIcons;
    phase->ChooseOutfitText = "Pick her outfit";
    phase->ChooseTieText = "Pick the tie pattern";
    eng::RectTransform* screen = UiBuilder::MakePlayCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);

    // Over the table without a banner: white with a dark outline reads on wood and cloth alike.
    eng::RectTransform* instruction = UiBuilder::MakeRect(scene, "Instructions", &screen->GetObject(), kInstructionSize);
    UiBuilder::AnchorTop(*instruction, kInstructionTop);
    phase->InstructionsText = UiBuilder::AddText(instruction->GetObject(), theme, "", UiTheme::kTitleSize, UiTheme::kPaper);
    phase->InstructionsText->Effect = eng::TextEffect::Outline;
    phase->InstructionsText->EffectColor = UiTheme::kInk;
    // Two wider than the usual label outline, as this text has no panel behind it.
    phase->InstructionsText->OutlineWidth = UiTheme::kLabelOutline + 2.0f;
    auto* wobble = instruction->GetObject().AddComponent<eng::Animator>();
    wobble->SetController(WobbleAnimation());
    phase->InstructionsAnimator = wobble;
    instruction->GetObject().SetActive(false);

    // Just wide enough for both cards: 2 * 210 + 300 = 720. Its centre is the point the cards
    // slide to, so the merge can count their places from zero.
    eng::RectTransform* choice = UiBuilder::MakeRect(scene, "Choice", &screen->GetObject(), {2.0f * kCardApart + kCardSize.x, kCardSize.y});
    UiBuilder::AnchorTop(*choice, kChoiceTop);
    eng::UiImage* outfitImage = nullptr;
    eng::UiImage* tieImage = nullptr;
    eng::Animator* outfitAnimator = nullptr;
    eng::Animator* tieAnimator = nullptr;
    phase->ChoosenOutfitHolder = ChoiceCard(scene, theme, choice->GetObject(), "OutfitCard", -kCardApart, outfitImage, outfitAnimator);
    // The plus comes with the outfit: it waits for the tie beside it.
    eng::RectTransform* plus = UiBuilder::MakeRect(scene, "Plus", phase->ChoosenOutfitHolder.Get(), {120.0f, 120.0f},
                                                   {kCardApart, 0.0f});
    UiBuilder::AddText(plus->GetObject(), theme, "+", UiTheme::kTitleSize * 1.6f, UiTheme::kOrange);
    phase->ChoosenTieHolder = ChoiceCard(scene, theme, choice->GetObject(), "TieCard", kCardApart, tieImage, tieAnimator);
    // Starts with zero alpha, so it stays unseen until the merge lights it, and it takes no taps
    // from what lies under it.
    eng::RectTransform* burst = UiBuilder::MakeRect(scene, "Burst", &choice->GetObject(), glm::vec2(kCardSize.y));
    UiBuilder::AddImage(burst->GetObject(), eng::ShapeSprites::Star(kCardSize.y), {1.0f, 0.95f, 0.7f, 0.0f},
                        eng::ImageType::Simple)
        ->RaycastTarget = false;
    phase->ChoosenOutfitImage = outfitImage;
    phase->ChoosenTieImage = tieImage;
    phase->ChoosenOutfitAnimator = outfitAnimator;
    phase->ChoosenTieAnimator = tieAnimator;
    // Must sit on the panel itself, since the merge scales this object and finds the cards and the
    // burst as its children.
    auto* merge = choice->GetObject().AddComponent<eng::Animator>();
    merge->SetController(MergeAnimation());
    phase->VoltronAnimator = merge;

    // The inventory may be missing; both selectors are still built then, with a null collection.
    const TieDyeInventory* inventory = context.inventory;
    phase->OutfitSelector = BuildSelector<OutfitSelector>(context, screen->GetObject(), "OutfitSelector",
                                                          inventory ? inventory->Outfits : nullptr);
    phase->TieSelector = BuildSelector<TieSelector>(context, screen->GetObject(), "TieSelector",
                                                    inventory ? inventory->Ties : nullptr);

    eng::Object* feedback = scene.CreateObject("Feedback", object);
    phase->ConfirmChoiceSound = StationFeedback::AddSound(context, feedback, "ConfirmChoiceSound", "confirm");
    phase->MergeSound = StationFeedback::AddSound(context, feedback, "MergeSound", "unfold");
    phase->MergeHaptic = StationFeedback::AddHaptic(context, feedback, "MergeHaptic", HapticType::Success);
    return phase;
}

// Combines a real scene, the gift box on its pedestal, with a canvas for the title, the claim
// button and the reward's amount.
VipRewardsPhase* BuildRewards(const WorkshopContext& context, GameplayBackground* background,
                              const std::shared_ptr<eng::Shader>& shader) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::Object* object = PhaseObject(context, "VipRewardsPhase", CustomerStation::kCustomerView);
    auto* phase = object->AddComponent<VipRewardsPhase>();
    phase->DontJump = true;
    phase->Background = background;
    phase->MoneyHolder = context.moneyHolder;

    eng::Object* pedestal = scene.CreateObject("Pedestal", object);
    // Raised by half its height so the cylinder stands on the gift's place, with the box lifted by
    // the full height to rest on top. For a height of 0.4 the pedestal's centre is at 0.2 and the
    // box at 0.4. Both need the same constant, or the box would float or sink.
    pedestal->GetTransform().SetLocalPosition(VipStation::kGiftBoxPlace + glm::vec3(0.0f, VipStation::kPedestalHeight * 0.5f, 0.0f));
    auto* stand = pedestal->AddComponent<eng::MeshRenderer>();
    stand->SetMesh(eng::PrimitiveMeshes::Cylinder(VipStation::kPedestalRadius, VipStation::kPedestalHeight));
    // Without a shader the pedestal simply gets no material of its own here; the gift box is built
    // either way and receives the same shader.
    if (shader) {
        auto material = std::make_shared<eng::Material>(shader);
        material->SetColor("_Color", kGold);
        stand->SetSharedMaterial(std::move(material));
    }
    eng::Animator* box = GiftBoxModel::Build(scene, object, shader);
    box->GetObject().GetTransform().SetLocalPosition(VipStation::kGiftBoxPlace +
                                                     glm::vec3(0.0f, VipStation::kPedestalHeight, 0.0f));
    box->GetObject().GetTransform().SetLocalEulerAngles({0.0f, -20.0f, 0.0f});
    box->GetObject().GetTransform().SetLocalScale(glm::vec3(VipStation::kGiftBoxScale));
    phase->GiftBoxAnimator = box;

    // The canvas itself is made here and the play area added inside it, because this screen needs
    // both: the banner and button go in the area, the reward on the full canvas.
    eng::RectTransform* screen = UiBuilder::MakeRootCanvas(scene, "VipRewardsUI", GameHud::kPhaseScreenSortOrder, object);
    phase->VipRewardsUI = &screen->GetObject();
    eng::Object& area = UiBuilder::MakePlayArea(scene, screen->GetObject())->GetObject();
    Banner(scene, theme, area, "Title", "Her VIP look!");
    eng::Button* claim = PillButton(context, area, "ClaimVipRewardButton", "Open the gift", kGold, kGoldDeep,
                                    kClaimSize, kClaimBottom);
    phase->ClaimButton = &claim->GetObject();
    const eng::Ref<VipRewardsPhase> target(phase);
    claim->OnClick.AddListener([target] {
        if (target) target->ClaimVipReward();
    });

    // On the whole screen, as the gift it stands over is.
    eng::RectTransform* reward = UiBuilder::MakeRect(scene, "Reward", &screen->GetObject(), kRewardSize);
    // Measured from the bottom centre of the screen: 300 to the right and 930 up.
    reward->AnchorMin = reward->AnchorMax = {0.5f, 0.0f};
    reward->AnchoredPosition = kRewardPlace;
    UiBuilder::AddImage(reward->GetObject(), theme.FlatPillSprite(), UiTheme::kToast, eng::ImageType::Sliced);
    // Leaves 12 between the coin and the pill's left end, whatever the coin's size. A coin of 80
    // would be centred at -180 + 40 + 12 = -128.
    eng::RectTransform* coin = UiBuilder::MakeRect(scene, "Coin", &reward->GetObject(), glm::vec2(UiTheme::kCoinSize),
                                                   {-kRewardSize.x * 0.5f + UiTheme::kCoinSize * 0.5f + 12.0f, 0.0f});
    UiBuilder::AddImage(coin->GetObject(), theme.CoinSprite(), glm::vec4(1.0f), eng::ImageType::Simple);
    // Takes the room right of the coin. With the same coin of 80 it is 250 wide around 46, from
    // -79 to 171, which leaves 9 to the coin's edge at -88 and 9 to the pill's right end.
    eng::RectTransform* amount = UiBuilder::MakeRect(scene, "RewardText", &reward->GetObject(),
                                                     {kRewardSize.x - UiTheme::kCoinSize - 30.0f, kRewardSize.y},
                                                     {UiTheme::kCoinSize * 0.5f + 6.0f, 0.0f});
    phase->RewardText = UiBuilder::AddText(amount->GetObject(), theme, "", UiTheme::kTitleSize, UiTheme::kPaper);
    phase->RewardHolder = &reward->GetObject();
    // A child of the reward, so the coins belong to the pill and are hidden along with it.
    auto* flyer = scene.Instantiate(WidgetTemplates::MakeCoinFlyier(context.theme, "RewardCoins"), &reward->GetObject());
    if (context.moneyHolder) {
        // The target is found by name inside the money holder. If the holder or that child is
        // missing, the destination is left as the template set it.
        if (eng::Object* pill = context.moneyHolder->GetObject().FindChild("MoneyHolder")) {
            flyer->Destination = pill->GetComponent<eng::RectTransform>();
        }
    }
    phase->MoneySpriteFlyer = flyer;

    eng::Object* feedback = scene.CreateObject("Feedback", object);
    phase->BoxOpeningSound = StationFeedback::AddSound(context, feedback, "BoxOpeningSound", "confetti");
    phase->SuccessSound = StationFeedback::AddSound(context, feedback, "SuccessSound", "level_complete");
    phase->MoneyCountingSound = StationFeedback::AddSound(context, feedback, "MoneyCountingSound", "coin");
    phase->ShowVipDesignSound = StationFeedback::AddSound(context, feedback, "ShowVipDesignSound", "like");
    phase->BoxOpeningHaptic = StationFeedback::AddHaptic(context, feedback, "BoxOpeningHaptic", HapticType::Success);
    // Hidden once everything is wired. The gift box and pedestal hang under the phase object, not
    // the canvas, so this does not hide them.
    screen->GetObject().SetActive(false);
    return phase;
}

}  // namespace

// Builds the phases in the order of the visit and returns them for the caller to put in sequence.
// The two scenes with the customer's view share the background, and the shader goes to the rewards
// alone. The arrival phase keeps hold of the girl holder, so the object passed in has to be the
// lasting one.
VipStation::Parts VipStation::Build(const WorkshopContext& context, eng::Object& girlHolder, GameplayBackground* background,
                                    InputBlocker* inputBlocker, std::shared_ptr<eng::Shader> standardShader) {
    Parts parts;
    parts.customer = BuildArrival(context, girlHolder, background, inputBlocker);
    parts.choice = BuildChoice(context);
    parts.rewards = BuildRewards(context, background, standardShader);
    return parts;
}

}  // namespace dye
