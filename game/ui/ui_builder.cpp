#include "game/ui/ui_builder.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/canvas_scale_controller.h"
#include "game/ui/play_area_fitter.h"
#include "game/ui/ui_theme.h"

namespace dye {

eng::RectTransform* UiBuilder::MakeRect(eng::Scene& scene, std::string name, eng::Object* parent, glm::vec2 size,
                                        glm::vec2 position) {
    eng::RectTransform* rect = eng::RectTransform::Create(scene, std::move(name), parent);
    rect->SizeDelta = size;
    rect->AnchoredPosition = position;
    return rect;
}

eng::RectTransform* UiBuilder::MakeStretched(eng::Scene& scene, std::string name, eng::Object* parent) {
    eng::RectTransform* rect = eng::RectTransform::Create(scene, std::move(name), parent);
    rect->Stretch();
    return rect;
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
    eng::RectTransform* area = MakeStretched(scene, "PlayArea", &canvas->GetObject());
    area->GetObject().AddComponent<PlayAreaFitter>();
    return area;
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
    text->Font = theme.Font();
    text->FontSize = fontSize;
    text->Color = color;
    text->SetText(content);
    return text;
}

}  // namespace dye
