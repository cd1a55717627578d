/*
 * Builds the interface that lies over the workshop: the strip of phase marks, a progress bar for a
 * phase's screen, and the money display. Each builder lays out plain rectangles, images and text,
 * then hands them to the component that drives them and returns that component. Stacking comes
 * from the sort orders: phase screens at 5, the strip at 10, the money at 11. The strip differs
 * from the others in that it stores a factory for its marks instead of building them at once.
 */
#include "game/scene/game_hud.h"

#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/money_holder.h"
#include "game/level/level_phase_indicator.h"
#include "game/level/level_phase_progress.h"
#include "game/ui/animated_counter.h"
#include "game/ui/progress_bar.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"

namespace dye {
namespace {

constexpr glm::vec2 kStripSize{760.0f, 90.0f};
constexpr float kStripTop = 150.0f;
constexpr glm::vec2 kMarkSize{120.0f, 40.0f};
// Larger than a mark by 20 each way, so the glow shows as a rim of 10 around the body.
constexpr glm::vec2 kHighlightSize{140.0f, 60.0f};
constexpr float kMarkSpacing = 26.0f;
constexpr glm::vec2 kMoneySize{320.0f, 100.0f};
constexpr glm::vec2 kMoneyFromTopLeft{200.0f, -90.0f};
constexpr float kCoinSize = 84.0f;
constexpr float kMoneyCountSeconds = 0.6f;

}  // namespace

LevelPhaseProgress* GameHud::BuildPhaseStrip(eng::Scene& scene, eng::Object* parent,
                                             std::shared_ptr<const UiTheme> theme) {
    eng::RectTransform* canvas = UiBuilder::MakePlayCanvas(scene, "HUD", kHudSortOrder, parent);
    auto* progress = canvas->GetObject().AddComponent<LevelPhaseProgress>();

    eng::RectTransform* holder = UiBuilder::MakeRect(scene, "Indicators", &canvas->GetObject(), kStripSize);
    UiBuilder::AnchorTop(*holder, kStripTop);
    auto* row = holder->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
    row->Spacing = kMarkSpacing;
    row->ChildAlignment = eng::Alignment::MiddleCenter;
    progress->IndicatorsHolder = &holder->GetObject();

    // The colours are baked into the sprites, so the images below keep a white tint. A mark can
    // then turn from to-do to done by a change of sprite alone.
    const auto mark = eng::ShapeSprites::Pill(kMarkSize.y);
    const auto todo = UiTheme::Tinted(*mark, UiTheme::kTrack);
    const auto done = UiTheme::Tinted(*mark, UiTheme::kGreen);
    const auto glow = UiTheme::Tinted(*eng::ShapeSprites::Pill(kHighlightSize.y), UiTheme::kOrange);
    // The factory is stored and can run after this function has returned, so it captures the theme
    // and sprites by value; references to these locals would dangle. It also takes the scene as an
    // argument.
    progress->LevelPhaseIndicatorTemplate = [theme, todo, done, glow](eng::Scene& s) {
        eng::RectTransform* root = eng::RectTransform::Create(s, "PhaseIndicator", nullptr);
        // The root has the highlight's size, not the body's. With a gap of 26 in the row, two 120
        // wide bodies stand 10 + 26 + 10 = 46 apart, and the glow never needs extra room.
        root->SizeDelta = kHighlightSize;
        auto* indicator = root->GetObject().AddComponent<LevelPhaseIndicator>();
        // The highlight is built first so that it draws behind the body.
        eng::RectTransform* highlight = UiBuilder::MakeRect(s, "Current", &root->GetObject(), kHighlightSize);
        indicator->CurrentPhaseIndicatorImage =
            UiBuilder::AddImage(highlight->GetObject(), glow, {1.0f, 1.0f, 1.0f, 1.0f}, eng::ImageType::Sliced);
        eng::RectTransform* body = UiBuilder::MakeRect(s, "Body", &root->GetObject(), kMarkSize);
        indicator->IndicatorBackgroundImage =
            UiBuilder::AddImage(body->GetObject(), todo, {1.0f, 1.0f, 1.0f, 1.0f}, eng::ImageType::Sliced);
        indicator->CompletedPhaseSprite = done;
        return indicator;
    };
    return progress;
}

ProgressBar* GameHud::BuildPhaseBar(eng::Scene& scene, eng::Object* screen, std::shared_ptr<const UiTheme> theme,
                                    const std::string& name, glm::vec4 color) {
    auto* bar = scene.Instantiate(WidgetTemplates::MakeProgressBar(std::move(theme), name, color), screen);
    // The rectangle is used without a check, so the template's root object must carry a
    // RectTransform.
    UiBuilder::AnchorTop(*bar->GetObject().GetComponent<eng::RectTransform>(), kPhaseBarTop);
    return bar;
}

MoneyHolder* GameHud::BuildMoneyDisplay(eng::Scene& scene, eng::Object* parent, const UiTheme& theme) {
    eng::RectTransform* area = UiBuilder::MakePlayCanvas(scene, "MoneyUI", kHudSortOrder + 1, parent);
    // The display shows and hides as one with its place on the screen.
    eng::Object* canvas = &area->GetObject();
    eng::RectTransform* pill = UiBuilder::MakeRect(scene, "MoneyHolder", &area->GetObject(), kMoneySize);
    // Both anchors sit on the top left corner, so the pill keeps its size and its distance from
    // that corner on any screen shape.
    pill->AnchorMin = pill->AnchorMax = {0.0f, 1.0f};
    pill->AnchoredPosition = kMoneyFromTopLeft;
    UiBuilder::AddImage(pill->GetObject(), theme.FlatPillSprite(), UiTheme::kToast, eng::ImageType::Sliced);
    // The coin's centre is at -160 + 42 + 8 = -110 from the pill's centre, which leaves 8 free at
    // the left end.
    eng::RectTransform* coin = UiBuilder::MakeRect(scene, "Coin", &pill->GetObject(), {kCoinSize, kCoinSize},
                                                   {-kMoneySize.x * 0.5f + kCoinSize * 0.5f + 8.0f, 0.0f});
    UiBuilder::AddImage(coin->GetObject(), theme.CoinSprite(), glm::vec4(1.0f), eng::ImageType::Simple);
    // The text is 320 - 84 - 24 = 212 wide around 46, so it runs from -60 to 152. That leaves 8 to
    // the coin and 8 to the right end; change the coin's size or a margin and both expressions
    // must still agree.
    eng::RectTransform* textRect = UiBuilder::MakeRect(scene, "MoneyText", &pill->GetObject(),
                                                       {kMoneySize.x - kCoinSize - 24.0f, kMoneySize.y},
                                                       {kCoinSize * 0.5f + 4.0f, 0.0f});
    eng::Text* text = UiBuilder::AddText(textRect->GetObject(), theme, "0", UiTheme::kTitleSize, UiTheme::kPaper);
    auto* counter = textRect->GetObject().AddComponent<AnimatedCounter>();
    counter->Duration = kMoneyCountSeconds;
    // The component sits on the canvas's object, the one switched off below, so its owner can
    // reach the whole display through the returned pointer.
    auto* holder = canvas->AddComponent<MoneyHolder>();
    holder->MoneyText = text;
    holder->MoneyTextAnimator = counter;
    canvas->SetActive(false);
    return holder;
}

}  // namespace dye
