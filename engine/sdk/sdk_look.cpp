/*
 * Builds the SDK's interface parts with one shared set of colours, shapes and font. The
 * constructor makes the sprites once, and the factory methods hand the same sprites to each image
 * they create. Larger parts are stacked from smaller ones: Rect places an object, Image and Label
 * add a component to it, and Card and PillButton build on those. The returned pointers refer to
 * components of objects created under the given parent.
 */
#include "engine/sdk/sdk_look.h"

#include <cassert>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {

ShapeSprites::Shadow SoftShadow() {
    ShapeSprites::Shadow shadow;
    shadow.Softness = 18.0f;
    shadow.Offset = {0.0f, -10.0f};
    shadow.Opacity = 0.26f;
    return shadow;
}

}  // namespace

// The scene is held by reference and must outlive this object. Only the panel and the raised pill
// get the soft shadow.
SdkLook::SdkLook(Scene& scene, std::shared_ptr<Font> font)
    : scene_(scene),
      font_(std::move(font)),
      panel_(ShapeSprites::RoundedRect(56.0f, SoftShadow())),
      pill_(ShapeSprites::Pill(kButtonHeight, SoftShadow())),
      flatPill_(ShapeSprites::Pill(80.0f)),
      circle_(ShapeSprites::Circle(320.0f)),
      star_(ShapeSprites::Star(120.0f)) {
    // Tests the member, because the parameter has been moved from by now.
    assert(font_ && "the SDK's screens need a font");
}

// The canvas comes back inactive, so a caller can fill it before anything shows and must activate
// it itself.
Canvas* SdkLook::ScreenCanvas(std::string name, Object& parent, int sortOrder) const {
    RectTransform* rect = RectTransform::Create(scene_, std::move(name), &parent);
    auto* canvas = rect->GetObject().AddComponent<Canvas>();
    canvas->SortOrder = sortOrder;
    rect->GetObject().AddComponent<CanvasScaler>()->ReferenceResolution = kReferenceScreen;
    rect->GetObject().SetActive(false);
    return canvas;
}

RectTransform* SdkLook::Rect(std::string name, Object& parent, glm::vec2 size, glm::vec2 position) const {
    RectTransform* rect = RectTransform::Create(scene_, std::move(name), &parent);
    rect->SizeDelta = size;
    rect->AnchoredPosition = position;
    return rect;
}

// Stretches over its parent instead of taking a size, so the parent decides how much is covered.
// No sprite is set, only the colour.
UiImage* SdkLook::Blocker(std::string name, Object& parent, glm::vec4 color) const {
    RectTransform* rect = RectTransform::Create(scene_, std::move(name), &parent);
    rect->Stretch();
    auto* image = rect->GetObject().AddComponent<UiImage>();
    image->Color = color;
    return image;
}

UiImage* SdkLook::Card(std::string name, Object& parent, glm::vec2 size, glm::vec2 position) const {
    return Image(std::move(name), parent, panel_, kPaper, size, position);
}

UiImage* SdkLook::Image(std::string name, Object& parent, const std::shared_ptr<Sprite>& sprite, glm::vec4 color,
                        glm::vec2 size, glm::vec2 position) const {
    auto* image = Rect(std::move(name), parent, size, position)->GetObject().AddComponent<UiImage>();
    image->Sprite = sprite;
    // A sprite with a border is sliced, so its corners keep their shape when the image is
    // stretched to another size. A null sprite is allowed and drawn as a simple image.
    image->Type = sprite && sprite->HasBorder() ? ImageType::Sliced : ImageType::Simple;
    image->Color = color;
    return image;
}

Text* SdkLook::Label(std::string name, Object& parent, std::string_view text, float fontSize, glm::vec4 color,
                     glm::vec2 size, glm::vec2 position) const {
    auto* label = Rect(std::move(name), parent, size, position)->GetObject().AddComponent<Text>();
    label->Font = font_;
    label->FontSize = fontSize;
    label->Color = color;
    // Text takes no touches, so a press on a button's label reaches the pill behind it.
    label->RaycastTarget = false;
    label->SetText(text);
    return label;
}

Button* SdkLook::PillButton(std::string name, Object& parent, std::string_view label, glm::vec4 color,
                            glm::vec4 outline, glm::vec2 size, glm::vec2 position) const {
    UiImage* pill = Image(std::move(name), parent, pill_, color, size, position);
    Object& object = pill->GetObject();
    // The label is inset from the pill: a 370 by 150 button gets a 330 by 140 text box, moved by 4
    // units.
    Text* text = Label("Label", object, label, kButtonTextSize, kWhite, size - glm::vec2(40.0f, 10.0f), {0.0f, 4.0f});
    text->Effect = TextEffect::Outline;
    text->OutlineWidth = 5.0f;
    text->EffectColor = outline;
    return object.AddComponent<Button>();
}

}  // namespace eng
