/*
 * Assembles the common pieces of the game's UI, from bare rectangles to whole canvases, scrolling
 * columns and labels. The larger builders are made of the smaller ones: a backdropped canvas is a
 * root canvas plus a stretched image and a play area, and a scrolling column is a vertical scroll
 * plus a layout group. No state is kept between calls; each works on the scene, parent or object
 * passed in and returns raw pointers for the caller to configure further.
 */
#include "game/ui/ui_builder.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/play_area_fitter.h"
#include "game/ui/ui_theme.h"

namespace dye {

eng::RectTransform* UiBuilder::MakeRect(eng::Scene& scene, std::string name, eng::Object* parent, glm::vec2 size,
                                        glm::vec2 position) {
    eng::RectTransform* rect = eng::RectTransform::Create(scene, std::move(name), parent);
    // Anchors and pivot keep the values Create gave them; AnchorTop or AnchorBottom can move the
    // anchors afterwards.
    rect->SizeDelta = size;
    rect->AnchoredPosition = position;
    return rect;
}

eng::RectTransform* UiBuilder::MakeStretched(eng::Scene& scene, std::string name, eng::Object* parent) {
    eng::RectTransform* rect = eng::RectTransform::Create(scene, std::move(name), parent);
    rect->Stretch();
    return rect;
}

void UiBuilder::AnchorTop(eng::RectTransform& rect, float fromTop, float x) {
    // Both anchors meet at the middle of the parent's top edge, so the rectangle keeps its
    // distance from that edge when the parent's height changes. The distance is negated to go
    // downwards: fromTop 40 and x 10 give the position (10, -40). The position set earlier by
    // MakeRect is overwritten.
    rect.AnchorMin = rect.AnchorMax = {0.5f, 1.0f};
    rect.AnchoredPosition = {x, -fromTop};
}

void UiBuilder::AnchorBottom(eng::RectTransform& rect, float fromBottom, float x) {
    rect.AnchorMin = rect.AnchorMax = {0.5f, 0.0f};
    // Measured upwards from the bottom edge, so here the distance keeps its sign.
    rect.AnchoredPosition = {x, fromBottom};
}

eng::RectTransform* UiBuilder::MakeRootCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                              eng::Object* parent) {
    eng::RectTransform* rect = eng::RectTransform::Create(scene, std::move(name), parent);
    rect->GetObject().AddComponent<eng::Canvas>()->SortOrder = sortOrder;
    rect->GetObject().AddComponent<eng::CanvasScaler>();
    rect->GetObject().AddComponent<CanvasScaleController>();
    return rect;
}

eng::RectTransform* UiBuilder::MakePlayCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                              eng::Object* parent) {
    eng::RectTransform* canvas = MakeRootCanvas(scene, std::move(name), sortOrder, parent);
    // Returns the play area, not the canvas, so children added to the result fall under the area's
    // fitter. Use MakeBackdroppedCanvas when the canvas pointer is needed as well.
    return MakePlayArea(scene, canvas->GetObject());
}

eng::RectTransform* UiBuilder::MakePlayArea(eng::Scene& scene, eng::Object& screen) {
    eng::RectTransform* area = MakeStretched(scene, "PlayArea", &screen);
    area->GetObject().AddComponent<PlayAreaFitter>();
    return area;
}

UiBuilder::Backdropped UiBuilder::MakeBackdroppedCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                                        glm::vec4 backdrop, eng::Object* parent) {
    Backdropped built;
    built.canvas = MakeRootCanvas(scene, std::move(name), sortOrder, parent);
    eng::Object& canvas = built.canvas->GetObject();
    // Parented to the canvas and not to the play area, so it stretches over the whole canvas
    // whatever the fitter does to the area. It has no sprite, only the colour.
    built.backdrop = AddImage(MakeStretched(scene, "Backdrop", &canvas)->GetObject(), nullptr, backdrop, eng::ImageType::Simple);
    built.area = MakePlayArea(scene, canvas);
    return built;
}

// Adds an image, a mask and a scroll component to the viewport's own object, so call it once per
// viewport, on an object that has none of these yet.
eng::ScrollRect* UiBuilder::MakeVerticalScroll(eng::Scene& scene, eng::RectTransform& viewport, std::string contentName) {
    // Clear, but a raycast target: a drag between the children still scrolls.
    AddImage(viewport.GetObject(), nullptr, {1.0f, 1.0f, 1.0f, 0.0f}, eng::ImageType::Simple);
    viewport.GetObject().AddComponent<eng::RectMask>();
    eng::RectTransform* content = eng::RectTransform::Create(scene, std::move(contentName), &viewport.GetObject());
    // The anchors span the viewport's top edge and the pivot sits on that edge, so the content
    // follows the viewport's width and grows downwards as its height increases.
    content->AnchorMin = {0.0f, 1.0f};
    content->AnchorMax = {1.0f, 1.0f};
    content->Pivot = {0.5f, 1.0f};
    // Zero width here means exactly as wide as the viewport. The height also starts at zero, so a
    // caller that adds no layout to the content has to set it.
    content->SizeDelta = {0.0f, 0.0f};
    auto* scroll = viewport.GetObject().AddComponent<eng::ScrollRect>();
    scroll->Content = content;
    scroll->Horizontal = false;
    return scroll;
}

eng::ScrollRect* UiBuilder::MakeScrollingColumn(eng::Scene& scene, eng::RectTransform& viewport, std::string contentName,
                                                float spacing) {
    eng::ScrollRect* scroll = MakeVerticalScroll(scene, viewport, std::move(contentName));
    auto* column = scroll->Content->GetObject().AddComponent<eng::VerticalLayoutGroup>();
    column->Spacing = spacing;
    // The same spacing is used above the first child and below the last. Three children 100 high
    // with spacing 12 need 300 + 2 * 12 + 2 * 12 = 348.
    column->Padding.Top = spacing;
    column->Padding.Bottom = spacing;
    column->ChildAlignment = eng::Alignment::UpperCenter;
    // Lets the column size the content from its children, replacing the zero height
    // MakeVerticalScroll leaves.
    column->FitContent = true;
    return scroll;
}

eng::UiImage* UiBuilder::AddImage(eng::Object& object, std::shared_ptr<eng::Sprite> sprite, glm::vec4 color,
                                  eng::ImageType type) {
    auto* image = object.AddComponent<eng::UiImage>();
    image->Sprite = std::move(sprite);
    image->Color = color;
    image->Type = type;
    return image;
}

eng::Text* UiBuilder::AddText(eng::Object& object, const UiTheme& theme, const std::string& content, float fontSize,
                              glm::vec4 color) {
    auto* text = object.AddComponent<eng::Text>();
    // The font always comes from the theme, while size and colour are chosen per text.
    text->Font = theme.Font();
    text->FontSize = fontSize;
    text->Color = color;
    text->SetText(content);
    return text;
}

eng::Text* UiBuilder::MakeLabel(eng::Scene& scene, const UiTheme& theme, eng::Object* parent, std::string name,
                                const std::string& content, glm::vec2 size, glm::vec2 position, float fontSize,
                                glm::vec4 color) {
    eng::RectTransform* rect = MakeRect(scene, std::move(name), parent, size, position);
    eng::Text* text = AddText(rect->GetObject(), theme, content, fontSize, color);
    // A label takes no raycasts, so it does not catch presses meant for a button beneath it. Text
    // added through AddText alone keeps the component's default.
    text->RaycastTarget = false;
    return text;
}

}  // namespace dye
