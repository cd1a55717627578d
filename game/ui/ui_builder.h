#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/ui_image.h"

namespace eng {
class Object;
class RectTransform;
class Scene;
class Sprite;
class Text;
}  // namespace eng

namespace dye {

class UiTheme;

// The small steps every screen is built from, in canvas units of the reference screen.
class UiBuilder {
public:
    UiBuilder() = delete;

    static eng::RectTransform* MakeRect(eng::Scene& scene, std::string name, eng::Object* parent, glm::vec2 size,
                                        glm::vec2 position = {0.0f, 0.0f});
    // Filling its parent.
    static eng::RectTransform* MakeStretched(eng::Scene& scene, std::string name, eng::Object* parent);
    // A canvas drawn over the screen, scaled from the 1080 x 1920 reference: by its width on
    // screens taller than 9:16, by its height on wider ones, so the reference always fits.
    static eng::RectTransform* MakeRootCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                              eng::Object* parent = nullptr);
    // A root canvas for play: what it returns covers the safe area above the banner, and the
    // screen's widgets hang from it. Popups that dim the whole screen use MakeRootCanvas.
    static eng::RectTransform* MakePlayCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                              eng::Object* parent = nullptr);
    static eng::UiImage* AddImage(eng::Object& object, std::shared_ptr<eng::Sprite> sprite, glm::vec4 color,
                                  eng::ImageType type);
    static eng::Text* AddText(eng::Object& object, const UiTheme& theme, const std::string& content, float fontSize,
                              glm::vec4 color);
};

}  // namespace dye
