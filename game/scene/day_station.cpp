/*
 * Builds the screens that open and close a day, and two widgets that can be placed in any slot:
 * the row of day marks and the bar towards the next unlock. BuildStart and BuildEnd follow one
 * pattern: a phase object with the customer's zoom, a backdropped canvas under it, then widgets
 * whose pointers go into the phase. The marks, the tip jar and the video sign are painted here
 * from signed distances, layer over layer, rather than loaded. Link runs after both the start
 * phase and the customer phase exist, since it copies pointers from one to the other. Button taps
 * reach the phases through references that are tested first.
 */
#include "game/scene/day_station.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/money_holder.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/day_progress_bar.h"
#include "game/level/economy.h"
#include "game/level/level_controller.h"
#include "game/level/progression_controller.h"
#include "game/phases/customer_phase.h"
#include "game/phases/day_end_phase.h"
#include "game/phases/day_start_phase.h"
#include "game/phases/gameplay_background.h"
#include "game/scene/customer_station.h"
#include "game/scene/game_hud.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/animated_counter.h"
#include "game/ui/progress_bar.h"
#include "game/ui/reward_screen_animation.h"
#include "game/ui/signed_distance.h"
#include "game/ui/skip_rv_loader.h"
#include "game/ui/sprite_flyier.h"
#include "game/ui/sprite_painter.h"
#include "game/ui/themed_button.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"

namespace dye {
namespace {

// The gap between marks as a share of a mark's size, so the row keeps its look at any size.
constexpr float kMarkSpacingShare = 0.3f;
// Six marks of 80 with gaps of 24 take 480 + 120 = 600, exactly the width of the row below. A
// larger mark or gap needs a wider row.
constexpr float kStartMarkSize = 80.0f;
// Six marks, a long day's, fit across.
constexpr glm::vec2 kStartMarksSize{600.0f, 110.0f};

// The workshop shows faintly through the morning light behind the day's card.
constexpr glm::vec4 kMorningLight{0.99f, 0.93f, 0.84f, 0.88f};
// Narrow enough to keep clear of the shop and collections buttons at the right of a phone.
constexpr glm::vec2 kStartCardSize{640.0f, 700.0f};
// The card's middle is lifted by 120, so its 700 of height spans -230 to 470 around the screen's
// middle and leaves the lower part to the start button.
constexpr float kStartCardAboveMiddle = 120.0f;
constexpr glm::vec2 kStartButtonSize{560.0f, UiTheme::kButtonHeight};
constexpr float kStartButtonBottom = 130.0f;

constexpr glm::vec2 kEndPanelSize{900.0f, 1200.0f};
// PaintTipJar places its coins, lid and slot by fixed coordinates meant for this size, so changing
// it here means redrawing the jar there.
constexpr glm::vec2 kJarSize{250.0f, 290.0f};
constexpr glm::vec2 kTipButtonSize{620.0f, UiTheme::kButtonHeight};
constexpr glm::vec2 kSkipSize{420.0f, 100.0f};
// The coin beside the amount; the text starts a gap to its right.
constexpr glm::vec2 kTipCoinPlace{-90.0f, -60.0f};

constexpr float kBarHeight = 44.0f;
constexpr float kBarGap = 14.0f;
constexpr float kBadgeSize = 110.0f;
constexpr float kItemIconSize = 80.0f;
// A dark, slightly see-through tint for an item still to be won. The white below it leaves the
// sprite's own colours as they are.
constexpr glm::vec4 kItemAhead{0.42f, 0.38f, 0.36f, 0.85f};
constexpr glm::vec4 kItemReached{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};

// Straight-alpha "over": src drawn on top of dst.
glm::vec4 Over(glm::vec4 dst, glm::vec3 colour, float alpha) {
    // What shows of dst is what src leaves uncovered. White at 0.6 over glass at 0.55 gives 0.6 +
    // 0.55 * 0.4 = 0.82; over an empty dst the result is simply the colour at its own alpha.
    const float a = alpha + dst.a * (1.0f - alpha);
    // With both layers fully clear, the division below would be zero by zero.
    if (a <= 0.0f) return glm::vec4(0.0f);
    const glm::vec3 rgb = (colour * alpha + glm::vec3(dst) * dst.a * (1.0f - alpha)) / a;
    return {rgb, a};
}

// Signed distance to a box with rounded corners: negative inside, zero on the edge, positive
// outside. The half size includes the corners, so the radius must not exceed its smaller side. For
// the middle of a box with half size (86, 24) and radius 12, q is (-74, -12) and the result is 0 -
// 12 - 12 = -24, the depth below the nearest edge.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance from p to the stretch between a and b, never negative; callers subtract half a stroke
// width to get a line with round ends. The two ends must differ, or the division is by zero.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    // Clamping stops the nearest point at the ends of the stretch. From (0, 0) to (10, 0), the
    // point (13, 4) projects to 1.3, is held at 1, and lies 5 away from the end.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// A round day mark: a rimmed disc, with a tick when done or a star when it earns a tool box.
enum class MarkKind { Empty, Full, Star };

std::shared_ptr<eng::Sprite> PaintMark(MarkKind kind, float side) {
    const float k = side / 64.0f;
    const float radius = side * 0.5f - 1.0f;
    const glm::vec3 rim = kind == MarkKind::Full ? glm::vec3(UiTheme::kGreenDeep) : glm::vec3(0.8f, 0.68f, 0.56f);
    const glm::vec3 face = kind == MarkKind::Full ? glm::vec3(UiTheme::kGreen) : glm::vec3(UiTheme::kPaper);
    return SpritePainter::Paint(glm::vec2(side), [=](glm::vec2 p) {
        const glm::vec2 c = p - glm::vec2(side * 0.5f);
        const float r = glm::length(c);
        // The bottom layer is a full disc in the rim's colour, clear outside. The smaller face
        // painted over it next leaves just a ring of it showing.
        glm::vec4 colour(rim, SignedDistance::Cover(r - radius));
        colour = Over(colour, face, SignedDistance::Cover(r - (radius - 5.0f * k)));
        if (kind == MarkKind::Full) {
            // The smaller of the two distances joins the strokes into one shape, so their shared
            // corner isn't blended twice. With y pointing up, the short stroke goes down to (-4,
            // -9) and the long one rises from there.
            const float tick = std::min(Segment(c, glm::vec2(-13.0f, 1.0f) * k, glm::vec2(-4.0f, -9.0f) * k),
                                        Segment(c, glm::vec2(-4.0f, -9.0f) * k, glm::vec2(14.0f, 11.0f) * k));
            colour = Over(colour, glm::vec3(1.0f), SignedDistance::Cover(tick - 4.5f * k));
        } else if (kind == MarkKind::Star) {
            // Adding to c moves the shape the other way, so the star's middle sits 1.5 units below
            // the disc's.
            const float star = eng::ShapeSprites::StarDistance(c + glm::vec2(0.0f, 1.5f * k), 18.0f * k, 0.5f);
            colour = Over(colour, glm::vec3(UiTheme::kOrange), SignedDistance::Cover(star));
        }
        return colour;
    });
}

// The tip jar: a glass jar with a wooden lid, half full of coins.
std::shared_ptr<eng::Sprite> PaintTipJar() {
    // Coordinates count from the bottom-left corner, y up. The layers go from back to front:
    // glass, coins, outline, shine, lid, groove, slot. Their order matters, as each one covers
    // what was painted before it.
    const glm::vec2 size = kJarSize;
    const glm::vec3 glass(0.78f, 0.92f, 0.97f);
    const glm::vec3 glassEdge(0.45f, 0.68f, 0.8f);
    const glm::vec3 wood(0.7f, 0.44f, 0.22f);
    const glm::vec3 woodDark(0.5f, 0.3f, 0.14f);
    const glm::vec3 rim(0.86f, 0.56f, 0.1f);
    const glm::vec3 face(1.0f, 0.8f, 0.2f);
    const glm::vec2 coins[] = {{70.0f, 48.0f}, {125.0f, 42.0f}, {180.0f, 50.0f}, {95.0f, 92.0f},
                               {152.0f, 90.0f}, {122.0f, 134.0f}, {70.0f, 128.0f}};
    return SpritePainter::Paint(size, [=](glm::vec2 p) {
        const glm::vec2 bodyCentre(size.x * 0.5f, 122.0f);
        const glm::vec2 bodyHalf(110.0f, 110.0f);
        // The body spans 15 to 235 across and 12 to 232 up, which leaves room under it for the
        // outline and above it for the lid.
        const float body = RoundedBox(p, bodyCentre, bodyHalf, 46.0f);
        glm::vec4 colour(glass, SignedDistance::Cover(body) * 0.55f);
        // The coins are listed from the bottom row up, and a later coin overlaps an earlier one,
        // so the upper coins seem to lie on the lower ones.
        for (const glm::vec2& coin : coins) {
            const float d = glm::length(p - coin);
            // Clips the coins to 6 units inside the wall. The outline reaches 4 units inwards, so
            // a strip of 2 units of plain glass stays between them.
            const float inside = SignedDistance::Cover(body + 6.0f);
            // The face fills the inner 22 units and the rim colour takes over from there to the
            // coin's edge at 27.
            glm::vec3 c = glm::mix(rim, face, SignedDistance::Cover(d - 22.0f));
            colour = Over(colour, c, SignedDistance::Cover(d - 27.0f) * inside);
        }
        // The absolute value turns the filled shape into a band around its edge, 4 units to each
        // side.
        colour = Over(colour, glassEdge, SignedDistance::Cover(std::abs(body) - 4.0f) * 0.9f);
        const float shine = RoundedBox(p, {bodyCentre.x - 66.0f, bodyCentre.y + 20.0f}, {9.0f, 56.0f}, 9.0f);
        colour = Over(colour, glm::vec3(1.0f), SignedDistance::Cover(shine) * 0.6f);
        // The lid spans 231 to 279 in height, so it hides the top of the body at 232 and the
        // outline above it. Painted any earlier, it would have the outline running across it.
        const float lid = RoundedBox(p, {size.x * 0.5f, 255.0f}, {86.0f, 24.0f}, 12.0f);
        colour = Over(colour, wood, SignedDistance::Cover(lid));
        // A groove 5 units high around y = 248. The second factor ends it 6 units short of the
        // lid's edge, inside the rounded corners.
        colour = Over(colour, woodDark, SignedDistance::Cover(std::abs(p.y - 248.0f) - 2.5f) * SignedDistance::Cover(lid + 6.0f));
        const float slot = RoundedBox(p, {size.x * 0.5f, 266.0f}, {30.0f, 4.0f}, 4.0f);
        colour = Over(colour, woodDark, SignedDistance::Cover(slot));
        return colour;
    });
}

// The play mark of a video button.
std::shared_ptr<eng::Sprite> PaintVideoMark(float side) {
    // For a side of 76 the box is 72 wide and about 55 high. The triangle takes the deep green of
    // the button that the mark is placed on.
    return SpritePainter::Paint(glm::vec2(side), [side](glm::vec2 p) {
        const float box = RoundedBox(p, glm::vec2(side * 0.5f), glm::vec2(side * 0.5f - 2.0f, side * 0.36f), side * 0.14f);
        glm::vec4 colour(glm::vec3(1.0f), SignedDistance::Cover(box));
        const float play = SignedDistance::Triangle(p, {side * 0.4f, side * 0.32f}, {side * 0.4f, side * 0.68f},
                                                    {side * 0.68f, side * 0.5f});
        return Over(colour, glm::vec3(UiTheme::kGreenDeep), SignedDistance::Cover(play));
    });
}

// Looks at direct children and returns the first with that name, or null. Something deeper takes
// one call for each level, as BuildEnd does for the coin in the money holder.
eng::Object* FindChild(eng::Object& parent, const std::string& name) {
    for (eng::Object* child : parent.Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace

// The parent must already have a RectTransform with its final size, because the row copies that
// size once, here. No marks are made yet: the bar gets the three sprites and a recipe for making a
// mark.
DayProgressBar* DayStation::BuildDayMarks(const WorkshopContext& context, eng::Object& parent, float markSize) {
    eng::Scene& scene = context.scene;
    const glm::vec2 size = parent.GetComponent<eng::RectTransform>()->SizeDelta;
    eng::RectTransform* row = UiBuilder::MakeRect(scene, "DayProgressBar", &parent, size);
    auto* layout = row->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
    layout->Spacing = markSize * kMarkSpacingShare;
    // Centring keeps the marks in the middle of the slot however few of them the day has.
    layout->ChildAlignment = eng::Alignment::MiddleCenter;
    auto* bar = row->GetObject().AddComponent<DayProgressBar>();
    bar->DaysHolder = &row->GetObject();
    // Each sprite is painted once, at the size it is shown, and can then be shared by every mark
    // in the row.
    bar->EmptyDay = PaintMark(MarkKind::Empty, markSize);
    bar->FullDay = PaintMark(MarkKind::Full, markSize);
    bar->EmptyWithStarDay = PaintMark(MarkKind::Star, markSize);
    // The function is kept in the bar after this call ends, so it captures the sprite and the size
    // by value. The mark is made without a parent, and whoever calls the function has to place it
    // in the row.
    bar->DayTemplate = [empty = bar->EmptyDay, markSize](eng::Scene& s) {
        eng::RectTransform* rect = UiBuilder::MakeRect(s, "Day", nullptr, glm::vec2(markSize));
        eng::UiImage* image = UiBuilder::AddImage(rect->GetObject(), empty, glm::vec4(1.0f), eng::ImageType::Simple);
        image->RaycastTarget = false;
        return image;
    };
    auto* sound = row->GetObject().AddComponent<SoundPlay>();
    sound->SoundData.Clip = context.sounds.Get("like");
    bar->DayFillSound = sound;
    auto* haptic = row->GetObject().AddComponent<HapticPlay>();
    haptic->Haptic = HapticType::LightImpact;
    bar->DayFillHaptic = haptic;
    // Both sources are optional, and without one the bar keeps its default. The values are read
    // now, so the level series and the economy settings must be in place before the bar is built.
    if (context.levelController) bar->LevelSeries = context.levelController->LevelSeries;
    if (context.economy) bar->Economy = context.economy->Settings;
    return bar;
}

// Lays out the bar, a gap and a round badge from left to right, centred as a group on the parent.
// The caller chooses the bar's width, while its height and the badge are fixed.
ProgressionController* DayStation::BuildProgressionBar(const WorkshopContext& context, eng::Object& parent,
                                                       float barWidth) {
    eng::Scene& scene = context.scene;
    const glm::vec2 kBarSize{barWidth, kBarHeight};
    // For a bar of 290 this is 414. The bar is then centred at -207 + 145 = -62 and ends at 83;
    // the badge is centred at 207 - 55 = 152 and starts at 97, which leaves the gap of 14.
    const float width = kBarSize.x + kBarGap + kBadgeSize;
    eng::RectTransform* root = UiBuilder::MakeRect(scene, "ProgressionBar", &parent, {width, kBadgeSize});
    auto* progression = root->GetObject().AddComponent<ProgressionController>();

    auto* bar = scene.Instantiate(WidgetTemplates::MakeProgressBar(context.theme, "Progress", UiTheme::kOrange), &root->GetObject());
    auto* barRect = bar->GetObject().GetComponent<eng::RectTransform>();
    barRect->SizeDelta = kBarSize;
    barRect->AnchoredPosition = {-width * 0.5f + kBarSize.x * 0.5f, -12.0f};
    // The whole bar comes and goes, the icon with it.
    bar->ProgressHolder = &root->GetObject();
    progression->Progress = bar;
    // The label is given the bar's own size and hangs under it, so the text lies over the bar and
    // moves with it.
    auto* percent = scene.Instantiate(
        WidgetTemplates::MakeCounterLabel(context.theme, "ProgressText", kBarSize, UiTheme::kSmallTextSize * 0.8f, UiTheme::kInk),
        &bar->GetObject());
    percent->GetObject().GetComponent<eng::Text>()->RaycastTarget = false;
    progression->ProgressText = percent;

    eng::RectTransform* badge = UiBuilder::MakeRect(scene, "ItemBadge", &root->GetObject(), glm::vec2(kBadgeSize),
                                                    {width * 0.5f - kBadgeSize * 0.5f, 0.0f});
    UiBuilder::AddImage(badge->GetObject(), eng::ShapeSprites::Circle(kBadgeSize), UiTheme::kPaper, eng::ImageType::Simple)
        ->RaycastTarget = false;
    eng::RectTransform* sparkles = UiBuilder::MakeRect(scene, "Sparkles", &badge->GetObject(), glm::vec2(kBadgeSize));
    // Each entry holds a place measured from the badge's middle in x and y, and the star's size in
    // z. The places lie around the badge's rim, so the stars don't cover the item.
    const glm::vec3 places[] = {{-56.0f, 44.0f, 34.0f}, {58.0f, 50.0f, 26.0f}, {54.0f, -52.0f, 30.0f}, {-50.0f, -48.0f, 22.0f}};
    for (const glm::vec3& place : places) {
        eng::RectTransform* star = UiBuilder::MakeRect(scene, "Sparkle", &sparkles->GetObject(), glm::vec2(place.z),
                                                       {place.x, place.y});
        UiBuilder::AddImage(star->GetObject(), eng::ShapeSprites::Star(place.z), kGold, eng::ImageType::Simple)->RaycastTarget =
            false;
    }
    // The stars hang under one object so that a single switch shows or hides them together. They
    // start hidden.
    progression->SparclesEffect = &sparkles->GetObject();
    sparkles->GetObject().SetActive(false);
    eng::RectTransform* icon = UiBuilder::MakeRect(scene, "ItemImage", &badge->GetObject(), glm::vec2(kItemIconSize));
    // No item is known yet, so there is no sprite, and the tint is the one for an item still
    // ahead. The Inventory and Icons handed over below give the controller its means to fill it.
    progression->ItemImage = UiBuilder::AddImage(icon->GetObject(), nullptr, kItemAhead, eng::ImageType::Simple);
    progression->ItemImage->RaycastTarget = false;

    progression->AnimatedFillDuration = kProgressionFillSeconds;
    progression->Ease = eng::Ease::OutQuad;
    progression->TintDisabledItemColor = kItemAhead;
    progression->TintEnabledItemColor = kItemReached;
    auto* fill = root->GetObject().AddComponent<SoundPlay>();
    fill->SoundData.Clip = context.sounds.Get("fold");
    progression->ProgressFillSound = fill;
    auto* end = root->GetObject().AddComponent<SoundPlay>();
    end->SoundData.Clip = context.sounds.Get("confetti");
    progression->ProgressEndSound = end;
    auto* haptic = root->GetObject().AddComponent<HapticPlay>();
    haptic->Haptic = HapticType::Success;
    progression->ProgressEndHaptic = haptic;
    progression->Inventory = context.inventory;
    progression->Icons = context.itemIcons;
    return progression;
}

// Returns the phase with both the canvas and its inner area, so a caller can add to the card's
// screen without searching for it.
DayStation::Start DayStation::BuildStart(const WorkshopContext& context) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::Object* object = scene.CreateObject("DayStartPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = CustomerStation::kCustomerView;
    auto* phase = object->AddComponent<DayStartPhase>();
    phase->DontJump = true;

    // The two parts serve different ends: widgets go into the area, while the canvas is the object
    // to switch on and off, so that the coloured backdrop goes with them.
    const UiBuilder::Backdropped built =
        UiBuilder::MakeBackdroppedCanvas(scene, "DayStartUI", GameHud::kPhaseScreenSortOrder, kMorningLight, object);
    eng::RectTransform* screen = built.canvas;
    eng::Object& area = built.area->GetObject();
    eng::RectTransform* card = UiBuilder::MakeRect(scene, "DayCard", &area, kStartCardSize, {0.0f, kStartCardAboveMiddle});
    UiBuilder::AddImage(card->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    phase->DayText = UiBuilder::MakeLabel(scene, theme, &card->GetObject(), "DayText", "Day 1",
                                          {600.0f, 180.0f}, {0.0f, 200.0f}, UiTheme::kTitleSize * 1.6f, UiTheme::kInk);
    UiBuilder::MakeLabel(scene, theme, &card->GetObject(), "Subtitle", "Today's customers",
                         {600.0f, 80.0f}, {0.0f, 80.0f}, UiTheme::kSmallTextSize, UiTheme::kInkSoft);
    eng::RectTransform* marks = UiBuilder::MakeRect(scene, "Marks", &card->GetObject(), kStartMarksSize, {0.0f, -40.0f});
    phase->DayProgressBar = BuildDayMarks(context, marks->GetObject(), kStartMarkSize);
    eng::RectTransform* legend = UiBuilder::MakeRect(scene, "StarLegend", &card->GetObject(), {560.0f, 80.0f}, {0.0f, -190.0f});
    eng::RectTransform* star = UiBuilder::MakeRect(scene, "Star", &legend->GetObject(), {52.0f, 52.0f}, {-190.0f, 0.0f});
    UiBuilder::AddImage(star->GetObject(), eng::ShapeSprites::Star(52.0f), UiTheme::kOrange, eng::ImageType::Simple)
        ->RaycastTarget = false;
    // The text box spans -150 to 230 and the star ends at -164. Aligning to the left keeps the
    // words 14 from the star; centred, they would drift away from it.
    UiBuilder::MakeLabel(scene, theme, &legend->GetObject(), "Text", "earns a tool box",
                         {380.0f, 70.0f}, {40.0f, 0.0f}, UiTheme::kSmallTextSize * 0.85f, UiTheme::kInkSoft)
        ->Align = eng::Alignment::MiddleLeft;
    // Star and text hang under one object, so the bar can treat the legend as a unit. The marks on
    // the customer screen have no such legend.
    phase->DayProgressBar->StarLegend = &legend->GetObject();

    auto* start = scene.Instantiate(WidgetTemplates::MakePillButton(context.theme, "StartDayButton", "Start day",
                                                                    UiTheme::kGreen, UiTheme::kGreenDeep, kStartButtonSize),
                                    &area);
    UiBuilder::AnchorBottom(*start->GetObject().GetComponent<eng::RectTransform>(), kStartButtonBottom);
    // The tap goes through a reference that is tested first, so nothing is called when the phase
    // is gone.
    const eng::Ref<DayStartPhase> target(phase);
    start->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->StartDay();
    });
    phase->DayStartUI = &screen->GetObject();
    if (context.moneyHolder) phase->MoneyUI = &context.moneyHolder->GetObject();
    // The screen is built switched off, with its pointers already wired, and has to be switched on
    // when the day opens.
    screen->GetObject().SetActive(false);
    return {phase, &screen->GetObject(), &area};
}

// Copies the pointers as they are at this moment, so the customer's CustomerUI, GameplayUI and
// ShopCollectionUI have to be set before the call. A later change on the customer phase doesn't
// reach the start phase.
void DayStation::Link(DayStartPhase& start, CustomerPhase& customer, GameplayBackground* background,
                      eng::Object& girlHolder) {
    start.CustomerUI = customer.CustomerUI;
    start.GameplayUI = customer.GameplayUI;
    start.ShopCollectionUI = customer.ShopCollectionUI;
    start.Background = background;
    start.GirlHolder = &girlHolder;
}

// Sorts two above the phase screens, and so above both the customer screen and the request bubble,
// which is one above. The panel therefore covers whatever of those is still showing.
DayEndPhase* DayStation::BuildEnd(const WorkshopContext& context) {
    eng::Scene& scene = context.scene;
    const UiTheme& theme = *context.theme;
    eng::Object* object = scene.CreateObject("DayEndPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = CustomerStation::kCustomerView;
    auto* phase = object->AddComponent<DayEndPhase>();
    phase->DontJump = true;

    const UiBuilder::Backdropped built =
        UiBuilder::MakeBackdroppedCanvas(scene, "DayEndUI", GameHud::kPhaseScreenSortOrder + 2, UiTheme::kBackdrop, object);
    eng::RectTransform* screen = built.canvas;
    auto* tips = screen->GetObject().AddComponent<RewardScreenAnimation>();
    // The animation needs the canvas component, which is on the object called canvas here and not
    // on the inner area that holds the panel.
    tips->ScreenCanvas = screen->GetObject().GetComponent<eng::Canvas>();
    auto* shown = screen->GetObject().AddComponent<SoundPlay>();
    shown->SoundData.Clip = context.sounds.Get("level_complete");
    tips->Sound = shown;
    auto* shownHaptic = screen->GetObject().AddComponent<HapticPlay>();
    shownHaptic->Haptic = HapticType::Success;
    tips->Haptic = shownHaptic;
    phase->RewardTips = tips;

    // Places on the panel count from its middle, with 600 to each end. The jar spans 35 to 325,
    // the amount sits at -60, the tip button at -250, and the skip button ends at -480, which
    // leaves 120 below it.
    eng::RectTransform* panel = UiBuilder::MakeRect(scene, "TipJarPanel", &built.area->GetObject(), kEndPanelSize);
    UiBuilder::AddImage(panel->GetObject(), theme.PanelSprite(), UiTheme::kPaper, eng::ImageType::Sliced);
    eng::Object& card = panel->GetObject();
    phase->DayCompleteText = UiBuilder::MakeLabel(scene, theme, &card, "DayCompleteText", "Day 1 complete!",
                                                  {840.0f, 150.0f}, {0.0f, 480.0f}, UiTheme::kTitleSize * 1.05f, UiTheme::kInk);
    // The phase keeps both wordings, so the text can change with the day. This one has to be set
    // before the label is made, since the label takes its first text from it.
    phase->TipsSubtitle = "Your customers left tips";
    phase->LastDaySubtitle = "Every day done! Next, a fresh start";
    phase->SubtitleText = UiBuilder::MakeLabel(scene, theme, &card, "Subtitle", phase->TipsSubtitle,
                                               {820.0f, 80.0f}, {0.0f, 385.0f}, UiTheme::kSmallTextSize, UiTheme::kInkSoft);
    eng::RectTransform* jar = UiBuilder::MakeRect(scene, "TipJar", &card, kJarSize, {0.0f, 180.0f});
    UiBuilder::AddImage(jar->GetObject(), PaintTipJar(), glm::vec4(1.0f), eng::ImageType::Simple)->RaycastTarget = false;

    eng::RectTransform* coin = UiBuilder::MakeRect(scene, "Coin", &card, glm::vec2(UiTheme::kCoinSize), kTipCoinPlace);
    UiBuilder::AddImage(coin->GetObject(), theme.CoinSprite(), glm::vec4(1.0f), eng::ImageType::Simple)->RaycastTarget = false;
    phase->MoneyText = UiBuilder::MakeLabel(scene, theme, &card, "MoneyText", "0",
                                            {300.0f, 120.0f}, {kTipCoinPlace.x + 220.0f, kTipCoinPlace.y}, UiTheme::kTitleSize * 1.1f, UiTheme::kOrangeDeep);
    // The box spans -20 to 280, and the amount starts at its left end. However many digits it
    // grows to while counting, the first stays beside the coin.
    phase->MoneyText->Align = eng::Alignment::MiddleLeft;

    auto* watch = scene.Instantiate(WidgetTemplates::MakePillButton(context.theme, "TipJarButton", "Collect tips",
                                                                    UiTheme::kGreen, UiTheme::kGreenDeep, kTipButtonSize),
                                    &card);
    auto* watchRect = watch->GetObject().GetComponent<eng::RectTransform>();
    watchRect->AnchoredPosition = {0.0f, -250.0f};
    // Moves the words 40 to the right to balance the video mark, which spans -268 to -192 on the
    // left of the button. If the button has no child of that name, the label simply stays centred.
    if (eng::Object* label = watch->GetObject().FindChild("Label")) {
        label->GetComponent<eng::RectTransform>()->AnchoredPosition = {40.0f, 4.0f};
    }
    eng::RectTransform* mark = UiBuilder::MakeRect(scene, "VideoMark", &watch->GetObject(), {76.0f, 76.0f},
                                                   {-kTipButtonSize.x * 0.5f + 80.0f, 4.0f});
    UiBuilder::AddImage(mark->GetObject(), PaintVideoMark(76.0f), glm::vec4(1.0f), eng::ImageType::Simple)->RaycastTarget =
        false;
    phase->WatchRVButton = watch->GetObject().GetComponent<eng::Button>();
    phase->WatchRVButtonGreyOut = watch->GetObject().AddComponent<eng::GreyOut>();
    // One reference serves both the tip button and the skip button; each listener holds its own
    // copy and tests it before calling the phase.
    const eng::Ref<DayEndPhase> target(phase);
    phase->WatchRVButton->OnClick.AddListener([target] {
        if (target) target->WatchRV();
    });

    // The dots and the skip button have the same place and size, so one can stand in for the other
    // without the layout moving. The loader gets both, along with the delay before skipping is
    // offered.
    eng::RectTransform* skipHolder = UiBuilder::MakeRect(scene, "SkipRV", &card, kSkipSize, {0.0f, -430.0f});
    auto* loader = skipHolder->GetObject().AddComponent<SkipRVLoader>();
    loader->DelayBeforeShowingSkipRV = kSkipDelaySeconds;
    eng::Text* loading = UiBuilder::MakeLabel(scene, theme, &skipHolder->GetObject(), "Loading", ". . .",
                                              kSkipSize, {0.0f, 0.0f}, UiTheme::kBodySize, UiTheme::kInkSoft);
    loader->LoadingObject = &loading->GetObject();
    eng::RectTransform* skip = UiBuilder::MakeRect(scene, "TipJarSkipButton", &skipHolder->GetObject(), kSkipSize);
    // An image with no sprite and no opacity, so the words alone are seen, yet the button has a
    // graphic over its full 420 by 100.
    UiBuilder::AddImage(skip->GetObject(), nullptr, glm::vec4(0.0f), eng::ImageType::Simple);
    // Has to come before the listener is added, because the eng::Button fetched there is looked up
    // on this same object.
    WidgetTemplates::AddThemedButton(skip->GetObject(), theme);
    UiBuilder::MakeLabel(scene, theme, &skip->GetObject(), "Label", "No thanks",
                         kSkipSize, {0.0f, 0.0f}, UiTheme::kSmallTextSize, UiTheme::kInkSoft);
    loader->SkipRVButton = &skip->GetObject();
    skip->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([target] {
        if (target) target->Skip();
    });
    phase->SkipRVLoader = loader;

    auto* flyer = scene.Instantiate(WidgetTemplates::MakeCoinFlyier(context.theme, "CoinFlyier"), &card);
    // The flight starts from the coin beside the amount, so the coins seem to leave the tips that
    // were just counted.
    flyer->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = kTipCoinPlace;
    if (context.moneyHolder) {
        // The target is the coin inside the money display, two levels down and found by name, so
        // renaming either object there cuts the link. Each step is checked, and without a match
        // Destination keeps its default.
        eng::Object* pill = FindChild(context.moneyHolder->GetObject(), "MoneyHolder");
        eng::Object* destination = pill ? FindChild(*pill, "Coin") : nullptr;
        if (destination) flyer->Destination = destination->GetComponent<eng::RectTransform>();
        phase->MoneyUI = &context.moneyHolder->GetObject();
    }
    phase->MoneySpriteFlyer = flyer;
    // These two sounds sit on the phase object and not on the canvas, so they don't depend on the
    // screen being switched on.
    auto* success = object->AddComponent<SoundPlay>();
    success->SoundData.Clip = context.sounds.Get("confirm");
    phase->SuccessRVSound = success;
    auto* counting = object->AddComponent<SoundPlay>();
    counting->SoundData.Clip = context.sounds.Get("coin");
    phase->MoneyCountingSound = counting;
    return phase;
}

}  // namespace dye
