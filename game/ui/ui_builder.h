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
class ScrollRect;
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
    // Its centre fromTop below the middle of its parent's top edge, or fromBottom above the middle
    // of its foot, and x to the right.
    static void AnchorTop(eng::RectTransform& rect, float fromTop, float x = 0.0f);
    static void AnchorBottom(eng::RectTransform& rect, float fromBottom, float x = 0.0f);
    // A canvas drawn over the screen, scaled from the 1080 x 1920 reference: by its width on
    // screens taller than 9:16, by its height on wider ones, so the reference always fits.
    static eng::RectTransform* MakeRootCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                              eng::Object* parent = nullptr);
    // A root canvas for play: what it returns covers the safe area above the banner, and the
    // screen's widgets hang from it.
    static eng::RectTransform* MakePlayCanvas(eng::Scene& scene, std::string name, int sortOrder,
                                              eng::Object* parent = nullptr);
    // The safe area above the banner, inside a rectangle that spans the whole screen (a root
    // canvas, or a rectangle stretched over one), for a screen that also draws edge to edge.
    static eng::RectTransform* MakePlayArea(eng::Scene& scene, eng::Object& screen);

    // A screen drawn over the whole screen behind its content: the backdrop fills the canvas
    // (and takes the touches meant for what lies under it), the content hangs from the play area.
    struct Backdropped {
        eng::RectTransform* canvas = nullptr;
        eng::UiImage* backdrop = nullptr;
        eng::RectTransform* area = nullptr;
    };
    static Backdropped MakeBackdroppedCanvas(eng::Scene& scene, std::string name, int sortOrder, glm::vec4 backdrop,
                                             eng::Object* parent = nullptr);
    // Scrolls up and down inside viewport, which it masks: the content (scroll->Content) hangs
    // from the viewport's top, as wide as it, and the layout group put on it sets its height.
    static eng::ScrollRect* MakeVerticalScroll(eng::Scene& scene, eng::RectTransform& viewport, std::string contentName);
    // The same with a centred column for content, its children spaced and padded above and below
    // by spacing.
    static eng::ScrollRect* MakeScrollingColumn(eng::Scene& scene, eng::RectTransform& viewport, std::string contentName,
                                                float spacing);

    static eng::UiImage* AddImage(eng::Object& object, std::shared_ptr<eng::Sprite> sprite, glm::vec4 color,
                                  eng::ImageType type);
    // A text in a rectangle of its own that takes no touches.
    static eng::Text* MakeLabel(eng::Scene& scene, const UiTheme& theme, eng::Object* parent, std::string name,
                                const std::string& content, glm::vec2 size, glm::vec2 position, float fontSize,
                                glm::vec4 color);
    static eng::Text* AddText(eng::Object& object, const UiTheme& theme, const std::string& content, float fontSize,
                              glm::vec4 color);
};

}  // namespace dye
