#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class CanvasGeometry;

// Something a canvas draws in its object's rectangle: an image or a text. One per object.
// A raycast target catches the pointer wherever its rectangle is, even where it is
// transparent, which is how a clear full-screen image blocks touches.
class Graphic : public Component {
public:
    // Straight (not premultiplied) alpha.
    glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool RaycastTarget = true;

    // What the canvas walk hands down to each graphic.
    struct DrawState {
        Rect rect;                     // the object's rectangle, relative to its pivot
        glm::mat4 toScreen{1.0f};      // local units to screen pixels
        float alpha = 1.0f;            // product of the canvas groups above
        glm::vec2 effect{0.0f, 1.0f};  // grey-out amount and brightness
        float canvasScale = 1.0f;      // screen pixels per canvas unit
    };

    // Appends this graphic's triangles.
    virtual void Populate(CanvasGeometry& out, const DrawState& state) = 0;

    // Multiplied into the colour when drawn; buttons set it for their looks.
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 Tint() const { return tint_; }

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Colour, tint and the groups' alpha together.
    glm::vec4 DrawColor(const DrawState& state) const;

private:
    Ref<RectTransform> rect_;
    glm::vec4 tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
