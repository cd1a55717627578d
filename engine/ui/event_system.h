#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class Button;
class Canvas;
class Graphic;
class Object;
class ScrollRect;

// The scene's one UI hub: it keeps the list of canvases and routes the pointer to the
// UI before the scene sees it. A press that starts on a raycast-target graphic belongs
// to the UI until it ends: buttons under it press and click, scroll views under it drag
// once it has moved DragThreshold pixels. Game code asks PointerCapturedByUI() (or
// IsPointerOverUI() for the pointer's current place) before acting on the pointer.
// Routing happens once a frame, in its Update or at the first question that frame,
// whichever comes first, against the canvases laid out for the screen size.
class EventSystem : public Component {
public:
    float DragThreshold = 12.0f;

    // A raycast-target graphic is under the pointer now.
    bool IsPointerOverUI();
    // The current press began over the UI: true from the frame the pointer went down
    // through the frame it came up.
    bool PointerCapturedByUI();
    // The frontmost raycast-target graphic under the screen point over every canvas.
    Graphic* Raycast(glm::vec2 screenPoint);

    // Enabled root canvases, back to front.
    const std::vector<Canvas*>& RootCanvases();

    // Lays the canvases out and routes this frame's pointer, once a frame.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class Canvas;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    void BeginPress(glm::vec2 position);
    void MovePress(glm::vec2 position);
    void EndPress(glm::vec2 position);
    void ReleasePress();
    // The pointer at position is over the button's object or one of its descendants.
    bool IsOver(const Button& button, glm::vec2 position);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    long routedFrame_ = -1;

    bool captured_ = false;
    bool pressing_ = false;
    bool dragging_ = false;
    glm::vec2 pressPosition_{0.0f};
    Ref<Button> pressButton_;
    Ref<ScrollRect> pressScroll_;
};

}  // namespace eng
