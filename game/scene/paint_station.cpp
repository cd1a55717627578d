/*
 * Assembles the paint step's object tree: a phase object with its camera zoom and framing, a
 * screen canvas below it, and a scrolling tray for the dye buttons on that canvas. Build hands
 * each finished piece to the next by pointer: the zoom goes to the framing, the paint tool to the
 * framing, the row and the phase, and the row's selector to the phase. The button art is computed
 * from distance functions. Confirm and reset presses arrive through level controls that come with
 * the context and are only bound here.
 */
#include "game/scene/paint_station.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/gfx/texture.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/level/level_controller.h"
#include "game/phases/paint_framing.h"
#include "game/phases/paint_phase.h"
#include "game/phases/tool_selector.h"
#include "game/scene/game_hud.h"
#include "game/scene/paint_tool_rig.h"
#include "game/scene/workshop_views.h"
#include "game/ui/level_controls.h"
#include "game/ui/signed_distance.h"
#include "game/ui/sprite_painter.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/tool_button.h"

namespace dye {
namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The tray is a little see-through so the table still shows under it.
constexpr glm::vec4 kTrayColor{0.99f, 0.93f, 0.84f, 0.94f};
constexpr eng::ShapeSprites::Shadow kPlateShadow{9.0f, {0.0f, -5.0f}, 0.22f};

// A drop of dye, tip up: a disc with a cone on it whose sides touch the disc. The body is shaded
// towards its lower right and lit at its upper left, so a tint reads as liquid.
std::shared_ptr<eng::Sprite> DropSprite(float height) {
    // The 1.5 units taken off the radius and the tip leave room for the soft edge inside the
    // sprite. For a height of 104 the width is 77, the radius 37, the centre (38.5, 38.5) and the
    // tip (38.5, 102.5).
    const float width = std::round(height * 0.74f);
    const float radius = width * 0.5f - 1.5f;
    const glm::vec2 centre(width * 0.5f, radius + 1.5f);
    const glm::vec2 tip(width * 0.5f, height - 1.5f);
    const float reach = tip.y - centre.y;
    // A tangent from the tip touches the disc at radius * radius / reach above the centre. With
    // radius 37 and reach 64 that is 21.4 up and 30.2 to either side, a point exactly 37 from the
    // centre, so cone and disc join without a kink. The max keeps the square root real if the tip
    // came to lie inside the disc.
    const float along = radius * radius / reach;
    const float across = radius * std::sqrt(std::max(0.0f, 1.0f - (radius / reach) * (radius / reach)));
    const glm::vec2 left(centre.x - across, centre.y + along);
    const glm::vec2 right(centre.x + across, centre.y + along);
    const glm::vec2 light = centre + glm::vec2(-radius * 0.35f, radius * 0.4f);
    return SpritePainter::Paint({width, height}, [=](glm::vec2 p) {
        // The smaller of two signed distances is the union of both shapes. The triangle's base is
        // a chord of the disc, so no seam shows.
        const float distance = std::min(glm::length(p - centre) - radius, SignedDistance::Triangle(p, tip, left, right));
        const float shade = std::clamp(glm::length(p - light) / (radius * 1.9f), 0.0f, 1.0f);
        const float glint = SignedDistance::Cover(glm::length(p - light) - radius * 0.2f);
        // The colour stays grey so that the image's tint alone supplies the hue. At the light
        // itself the sum is 1.15 and is clamped to 1; at the disc's far lower right shade is about
        // 0.8 and the value about 0.76.
        const float value = std::clamp(1.0f - 0.3f * shade + 0.15f * glint, 0.0f, 1.0f);
        return glm::vec4(value, value, value, SignedDistance::Cover(distance));
    });
}

std::shared_ptr<eng::Sprite> RingSprite(float diameter, float thickness) {
    // Half the thickness and one spare unit come off the radius, so the border does not cut the
    // outer edge. Diameter 164 and thickness 13 put the middle line at 74.5 and the band from 68
    // to 81, within the 82 available.
    const float middle = diameter * 0.5f - thickness * 0.5f - 1.0f;
    const glm::vec2 centre(diameter * 0.5f);
    return SpritePainter::Paint(glm::vec2(diameter), [=](glm::vec2 p) {
        const float distance = std::abs(glm::length(p - centre) - middle) - thickness * 0.5f;
        return glm::vec4(1.0f, 1.0f, 1.0f, SignedDistance::Cover(distance));
    });
}

eng::UiImage* AddDecal(eng::Scene& scene, eng::Object& parent, const char* name, std::shared_ptr<eng::Sprite> sprite,
                       glm::vec4 color) {
    // The size is read from the sprite before the next line moves the pointer away.
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, &parent, sprite->ShapeSize());
    eng::UiImage* image = UiBuilder::AddImage(rect->GetObject(), std::move(sprite), color, eng::ImageType::Simple);
    // Decals take no pointer hits, so a press on the drop or the frame still reaches the button
    // below.
    image->RaycastTarget = false;
    return image;
}

// The sprites are painted once and captured by the returned function, so the buttons it makes
// share them. The theme is captured as a shared pointer because the selector keeps the function
// after BuildRow has returned.
eng::Template<ToolButton> MakeToolButton(std::shared_ptr<const UiTheme> theme) {
    auto plate = eng::ShapeSprites::Circle(PaintStation::kButtonDiameter, kPlateShadow);
    auto drop = DropSprite(PaintStation::kDropHeight);
    auto ring = RingSprite(PaintStation::kButtonDiameter, PaintStation::kFrameThickness);
    return [theme = std::move(theme), plate, drop, ring](eng::Scene& scene) {
        eng::RectTransform* root = eng::RectTransform::Create(scene, "ToolButton", nullptr);
        root->SizeDelta = glm::vec2(PaintStation::kButtonDiameter);
        auto* button = root->GetObject().AddComponent<ToolButton>();
        button->Plate = UiBuilder::AddImage(root->GetObject(), plate, UiTheme::kPaper, eng::ImageType::Simple);
        WidgetTemplates::AddThemedButton(root->GetObject(), *theme);
        // The themed button call puts this component on the object, so the lookup has to come
        // after it.
        button->Button = root->GetObject().GetComponent<eng::Button>();
        button->DrawIcon = AddDecal(scene, root->GetObject(), "Drop", drop, kWhite);
        button->ButtonFrame = AddDecal(scene, root->GetObject(), "Frame", ring, UiTheme::kOrange);
        return button;
    };
}

// The row's tray is the scroll view's viewport and the selector's own rectangle; the content
// grows from the middle, so a short row sits centred.
ToolSelector* BuildRow(const WorkshopContext& context, eng::Object& canvas, FluidPaintTool* paintTool) {
    eng::Scene& scene = context.scene;
    eng::RectTransform* row = UiBuilder::MakeRect(scene, "ToolSelector", &canvas, PaintStation::kRowSize);
    row->AnchorMin = row->AnchorMax = {0.5f, 0.0f};
    row->Pivot = {0.5f, 0.0f};
    row->AnchoredPosition = {0.0f, PaintStation::kRowBottom};
    UiBuilder::AddImage(row->GetObject(), context.theme->PanelSprite(), kTrayColor, eng::ImageType::Sliced);
    row->GetObject().AddComponent<eng::RectMask>();

    // The holder starts with no width and the layout group fits it to its buttons. Five need 2 *
    // 25 + 5 * 164 + 4 * 26 = 974 units and fit the 1000 of the tray; six need 1164 and have to
    // scroll.
    eng::RectTransform* holder =
        UiBuilder::MakeRect(scene, "ToolsHolder", &row->GetObject(), {0.0f, PaintStation::kRowSize.y});
    auto* layout = holder->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
    layout->Spacing = PaintStation::kButtonSpacing;
    layout->Padding.Left = layout->Padding.Right = PaintStation::kRowPadding;
    layout->ChildAlignment = eng::Alignment::MiddleLeft;
    layout->FitContent = true;

    auto* scroll = row->GetObject().AddComponent<eng::ScrollRect>();
    scroll->Content = holder;
    scroll->Vertical = false;

    auto* selector = row->GetObject().AddComponent<ToolSelector>();
    selector->ToolsAppearDuration = PaintStation::kRowAppearDuration;
    selector->ToolsDisappearDuration = PaintStation::kRowDisappearDuration;
    selector->ToolAppearEase = eng::Ease::OutBack;
    selector->ScrollDuration = PaintStation::kScrollDuration;
    selector->PaintTool = paintTool;
    selector->LevelController = context.levelController;
    selector->ToolsHolder = holder;
    selector->ScrollArea = scroll;
    selector->Controls = context.levelControls;
    selector->ToolButtonTemplate = MakeToolButton(context.theme);
    return selector;
}

// Both buttons must be present: if either is missing, neither is bound and only the log tells.
// Each call adds another pair of listeners, so bind a phase once.
void BindControls(LevelControls* controls, PaintPhase* phase) {
    if (!controls || !controls->ConfirmButton || !controls->ResetButton) {
        eng::Log::Error("PaintStation: no level controls to bind; the paint phase cannot be confirmed");
        return;
    }
    // The controls are shared by the whole scene and may outlast the phase, so the listeners hold
    // a checked reference and do nothing once it is gone.
    const eng::Ref<PaintPhase> target(phase);
    controls->ConfirmButton->OnClick.AddListener([target] {
        if (target) target->CompletePainting();
    });
    controls->ResetButton->OnClick.AddListener([target] {
        if (target) target->ResetPainting();
    });
}

}  // namespace

PaintStation::Parts PaintStation::Build(const WorkshopContext& context, FluidPaintTool* paintTool) {
    eng::Scene& scene = context.scene;
    eng::Scene::BuildScope scope(scene);
    eng::Object* object = scene.CreateObject("PaintPhase", context.phaseParent);
    auto* zoomable = object->AddComponent<Zoomable>();
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = WorkshopViews::Paint();
    auto* framing = object->AddComponent<PaintFraming>();
    framing->LevelController = context.levelController;
    framing->Zoomable = zoomable;
    framing->PaintTool = paintTool;
    framing->Pitch = WorkshopViews::kPitchDegrees;
    framing->FieldOfView = WorkshopViews::kFieldOfView;
    framing->WidthShare = kFramingWidthShare;
    framing->HeightShare = kFramingHeightShare;
    framing->ScreenHeight = kFramingScreenHeight;
    framing->MinDistance = kFramingMinDistance;
    framing->MaxDistance = kFramingMaxDistance;
    framing->BottleHeight = PaintToolRig::kBottleHeight;
    framing->BottleScale = kBottleScale;
    // The rig gives the tool its distance from this same function. Keep both on it, or
    // kBottleScale would refer to a distance at which the bottle is not held.
    framing->ReferenceDistance = PaintToolRig::DistanceFromCamera();
    eng::RectTransform* canvas = UiBuilder::MakePlayCanvas(scene, "Screen", GameHud::kPhaseScreenSortOrder, object);
    ToolSelector* selector = BuildRow(context, canvas->GetObject(), paintTool);

    // The phase is added after the row because it needs the selector, and before the binding
    // because the listeners need the phase.
    auto* phase = object->AddComponent<PaintPhase>();
    phase->ShowIndicator = true;
    phase->PaintTool = paintTool;
    phase->ToolSelector = selector;
    BindControls(context.levelControls, phase);
    return {phase, selector};
}

}  // namespace dye
