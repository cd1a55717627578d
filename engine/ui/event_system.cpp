/*
 * Routes the pointer to the canvases once per frame. Refresh lays out the root canvases, then
 * drives a press through BeginPress, MovePress and EndPress. A press remembers the nearest button
 * and scroll view above the graphic it hit; passing the drag threshold hands it to the scroll view
 * for good, otherwise it may end as a click. ReleasePress resets that state from every path.
 * Update and the two pointer questions all call Refresh, so whichever comes first in a frame does
 * the work.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

namespace eng {
namespace {

template <class T>
T* NearestActive(const Object* object) {
    // Starts at the object itself and passes over inactive or disabled components, so an enabled
    // one higher up can still be found.
    for (; object; object = object->Parent()) {
        if (auto* found = object->GetComponent<T>(); found && found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

bool IsAtOrBelow(const Object* object, const Object& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

}  // namespace

void EventSystem::OnEnable() {
    // Canvases enabled before this component existed did not find it.
    for (Object* root : GetScene().Roots()) {
        std::vector<Canvas*> found;
        root->GetComponentsInChildren(found);
        for (Canvas* canvas : found) {
            if (canvas->IsActiveAndEnabled()) AddCanvas(canvas);
        }
    }
}

void EventSystem::OnDisable() {
    // Lets go of a press in progress without a click.
    ReleasePress();
    captured_ = false;
}

void EventSystem::Update() { Refresh(); }

void EventSystem::AddCanvas(Canvas* canvas) {
    // A canvas can arrive both from its own OnEnable and from the scan above, so duplicates are
    // dropped.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
    // The sorted list holds plain pointers too, so the canvas must leave both lists.
    std::erase(sorted_, canvas);
}

// Rebuilds the shared list on each call, so the returned reference shows the latest result rather
// than a snapshot.
const std::vector<Canvas*>& EventSystem::RootCanvases() {
    // Insertion by sort order keeps enabling order among equals, without a buffer.
    sorted_.clear();
    for (Canvas* canvas : canvases_) {
        if (canvas->IsDestroyed() || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        auto place = sorted_.end();
        while (place != sorted_.begin() && (*(place - 1))->SortOrder > canvas->SortOrder) --place;
        // The new canvas moves ahead only of strictly higher orders: after 0 and 2, an order of 1
        // goes between them, and a second 2 goes last.
        sorted_.insert(place, canvas);
    }
    return sorted_;
}

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = RootCanvases();
    // The list runs back to front, so the search goes in reverse and the first hit is the
    // frontmost.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (Graphic* hit = (*it)->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() {
    if (!IsActiveAndEnabled()) return false;
    Refresh();
    return Raycast(GetScene().GetInput().PointerPosition()) != nullptr;
}

bool EventSystem::PointerCapturedByUI() {
    if (!IsActiveAndEnabled()) return false;
    Refresh();
    return captured_;
}

void EventSystem::Refresh() {
    const long frame = GetScene().GetTime().FrameCount();
    if (frame == routedFrame_ || !IsActiveAndEnabled()) return;
    // Marked before routing, so an OnClick handler that asks PointerCapturedByUI() does not route
    // the same frame again.
    routedFrame_ = frame;

    const Input& input = GetScene().GetInput();
    // Hit tests below depend on this frame's layout.
    for (Canvas* canvas : RootCanvases()) canvas->UpdateLayout(input.ScreenSize());

    const glm::vec2 position = input.PointerPosition();
    // The frame of the release still counts as captured; the flag falls on the first frame without
    // pointer activity.
    if (!input.PointerHeld() && !input.PointerWentDown() && !input.PointerWentUp()) captured_ = false;
    // Three separate tests in this order, so a pointer that goes down and up within one frame
    // still makes a full press and click.
    if (input.PointerWentDown()) BeginPress(position);
    if (pressing_ && (input.PointerHeld() || input.PointerWentUp())) MovePress(position);
    if (pressing_ && input.PointerWentUp()) EndPress(position);
}

void EventSystem::BeginPress(glm::vec2 position) {
    ReleasePress();
    Graphic* hit = Raycast(position);
    // Any raycast target captures the pointer, even one with no button or scroll view above it.
    captured_ = hit != nullptr;
    if (!hit) return;
    pressing_ = true;
    pressPosition_ = position;
    pressButton_ = NearestActive<Button>(&hit->GetObject());
    pressScroll_ = NearestActive<ScrollRect>(&hit->GetObject());
    if (Button* button = pressButton_.Get(); button && button->IsInteractableInHierarchy()) button->SetPressed(true);
}

void EventSystem::MovePress(glm::vec2 position) {
    ScrollRect* scroll = pressScroll_.Get();
    Button* button = pressButton_.Get();
    // Straight-line distance in pixels: with a threshold of 12, a move of (8, 8) is about 11.3 and
    // stays a press, while (9, 8) is about 12.04 and starts a drag.
    if (!dragging_ && scroll && glm::distance(position, pressPosition_) >= DragThreshold) {
        dragging_ = true;
        // From here dragging_ keeps the button out of the press, so returning to it does not
        // click.
        if (button) button->SetPressed(false);
        scroll->BeginDrag(pressPosition_);
    }
    if (dragging_) {
        if (scroll) scroll->Drag(position);
    } else if (button) {
        // Checked again on each call, so sliding off the button releases its look and sliding back
        // presses it again.
        button->SetPressed(button->IsInteractableInHierarchy() && IsOver(*button, position));
    }
}

void EventSystem::EndPress(glm::vec2 position) {
    if (dragging_) {
        if (ScrollRect* scroll = pressScroll_.Get()) scroll->EndDrag();
    } else if (Button* button = pressButton_.Get();
               button && button->IsInteractableInHierarchy() && IsOver(*button, position)) {
        // Reset before Click, so OnClick handlers already see the button as released.
        button->SetPressed(false);
        button->Click();
    }
    ReleasePress();
}

void EventSystem::ReleasePress() {
    // Both references may be empty by now, for instance when no press was under way.
    if (Button* button = pressButton_.Get()) button->SetPressed(false);
    if (ScrollRect* scroll = pressScroll_.Get(); scroll && dragging_) scroll->EndDrag();
    pressButton_ = nullptr;
    pressScroll_ = nullptr;
    pressing_ = false;
    dragging_ = false;
}

bool EventSystem::IsOver(const Button& button, glm::vec2 position) {
    // Uses the frontmost graphic, so one covering the button from outside its subtree blocks it,
    // while a label below the button counts as the button.
    const Graphic* hit = Raycast(position);
    return hit && IsAtOrBelow(&hit->GetObject(), button.GetObject());
}

}  // namespace eng
