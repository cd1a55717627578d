#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class CanvasGeometry;
class EventSystem;
class Graphic;
class Object;

// The root of a screen-space UI tree, drawn over the 3D scene. A root canvas (one with
// no canvas above it) covers the screen: its CanvasScaler, if any, sets how many screen
// pixels a canvas unit takes, and its Transform maps canvas units to screen pixels.
// Root canvases draw in SortOrder, higher ones in front (ties in the order they were
// enabled). A canvas under another one only switches its subtree on and off. The
// scene's EventSystem keeps the list of canvases.
class Canvas : public Component {
public:
    int SortOrder = 0;

    // Screen pixels per canvas unit, as of the last layout (the root's for nested canvases).
    float ScaleFactor() const;
    bool IsRoot() const;
    // The nearest root canvas at or above the object, null outside every canvas.
    static Canvas* RootOf(const Object& object);

    // Fits a root canvas to the screen, then lays out its tree (LayoutRebuilder).
    void UpdateLayout(glm::vec2 screenSize);
    // Appends the triangles of every visible graphic, back to front.
    void Populate(CanvasGeometry& out);
    // The frontmost raycast-target graphic under the screen point; null for none.
    Graphic* Raycast(glm::vec2 screenPoint);

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> rect_;
    Ref<EventSystem> events_;
    float scaleFactor_ = 1.0f;
};

}  // namespace eng
