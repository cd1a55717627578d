/*
 * Implements a canvas over a tree of RectTransforms. UpdateLayout fits a root canvas to the
 * screen, and its matrix then maps canvas units to pixels. Populate and Raycast both go through
 * Walk, which carries matrix, alpha, grey-out, clip and raycast blocking from parent to child, so
 * drawing and hit testing agree on where a graphic is. Walk reads the components registered in
 * each RectTransform's Attached() parts, which Awake and OnDestroy keep current for the canvas
 * itself. Layout must run before either walk, since both use the sizes it leaves.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_geometry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"

namespace eng {
namespace {

// What a node hands down to its children.
struct WalkState {
    glm::mat4 toScreen{1.0f};
    float alpha = 1.0f;
    // Same meaning as a vertex's effect: x is the grey-out amount, y the brightness of greyed
    // colours.
    glm::vec2 effect{0.0f, 1.0f};
    bool clipped = false;
    // In screen pixels, and read only while clipped is true.
    Rect clip;
    bool blocksRaycasts = true;
};

// Rects that do not meet give a zero size, not a negative one: spans 0..10 and 20..30 give low 20
// and high max(20, 10) = 20, so width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.Min(), b.Min());
    const glm::vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Transforms all four corners, because a rotation can make any of them the extreme one. The result
// is the upright box around the shape: a 100 by 100 square turned 45 degrees gives a box about 141
// wide.
Rect ScreenBounds(const glm::mat4& toScreen, const Rect& local) {
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    const glm::vec2 corners[4] = {local.Min(), {local.Max().x, local.y}, local.Max(), {local.x, local.Max().y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 point(toScreen * glm::vec4(corners[i], 0.0f, 1.0f));
        low = i == 0 ? point : glm::min(low, point);
        high = i == 0 ? point : glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Visits the node and its active descendants in drawing order, calling
// visit(node, state, localRect) for each, with groups, grey-outs, masks and button
// looks folded into the state. parentLocal is null for the canvas itself.
template <class Visit>
void Walk(RectTransform& node, const Rect* parentLocal, const WalkState& parent, Visit& visit) {
    const RectTransform::Parts& parts = node.Attached();
    // A disabled nested canvas hides its whole subtree. The starting canvas is not tested here;
    // that choice is left to the caller.
    if (parentLocal && parts.canvas && !parts.canvas->Enabled()) return;

    WalkState state = parent;
    const Transform& transform = node.GetTransform();
    Rect local;
    if (parentLocal) {
        glm::vec3 scale = transform.LocalScale();
        // The button's look scale goes only into this matrix, so the Transform keeps its own scale
        // and layout does not see the press.
        if (parts.button && parts.button->IsActiveAndEnabled())
            scale *= glm::vec3(parts.button->LookScale(), parts.button->LookScale(), 1.0f);
        glm::mat4 matrix =
            glm::translate(glm::mat4(1.0f), glm::vec3(node.PositionIn(*parentLocal), transform.LocalPosition().z));
        matrix *= glm::mat4_cast(transform.LocalRotation());
        // A point is scaled, then rotated, then moved, and only then taken through the parent's
        // matrix. Scale and rotation therefore act around the node's pivot.
        state.toScreen = parent.toScreen * glm::scale(matrix, scale);
        const glm::vec2 size = node.SizeIn({parentLocal->width, parentLocal->height});
        // The pivot is the origin of local space: size 200 by 100 with pivot (0.5, 0.5) gives a
        // rect starting at (-100, -50).
        local = {-node.Pivot.x * size.x, -node.Pivot.y * size.y, size.x, size.y};
    } else {
        // The canvas has no parent rect to be placed in; its world matrix is the one UpdateLayout
        // set up to give screen pixels.
        state.toScreen = transform.LocalToWorld();
        local = node.LocalRect();
    }
    if (const CanvasGroup* group = parts.group; group && group->IsActiveAndEnabled()) {
        state.alpha *= group->Alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts;
    }
    // A grey-out replaces the inherited effect where alpha multiplies, so the innermost greyed
    // node decides the brightness.
    if (const GreyOut* grey = parts.greyOut; grey && grey->IsGreyed()) state.effect = {1.0f, grey->Brightness};

    // The node comes before its children, which puts them in front of it, and before its own mask
    // is applied, so a mask does not clip the graphic on its own object.
    visit(node, state, local);

    if (const RectMask* mask = parts.mask; mask && mask->IsActiveAndEnabled()) {
        const Rect bounds = ScreenBounds(state.toScreen, local);
        // Nested masks can only narrow the clip.
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    for (Object* child : node.GetObject().Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        // A child without a RectTransform ends the walk on that branch, even if objects further
        // down have one.
        if (auto* rect = child->GetComponent<RectTransform>()) Walk(*rect, &local, state, visit);
    }
}

}  // namespace

void Canvas::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.Attached().canvas = this;
    rect_ = &rect;
}

void Canvas::OnEnable() {
    // With no EventSystem in the scene yet, nothing is registered here; its own OnEnable picks up
    // the canvases that are already active.
    if (auto* events = GetScene().FindComponent<EventSystem>()) {
        events_ = events;
        events->AddCanvas(this);
    }
}

void Canvas::OnDisable() {
    if (EventSystem* events = events_.Get()) events->RemoveCanvas(this);
}

void Canvas::OnDestroy() {
    // Cleared only if it still points here, so another canvas registered on the same RectTransform
    // stays.
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().canvas == this) rect->Attached().canvas = nullptr;
}

RectTransform& Canvas::GetRectTransform() const {
    if (RectTransform* rect = rect_.Get()) return *rect;
    // Covers calls made before Awake has stored the reference.
    return RectTransform::Require(GetObject());
}

bool Canvas::IsRoot() const {
    // Starts at the parent, and counts a canvas above whether or not it is enabled.
    for (const Object* object = GetObject().Parent(); object; object = object->Parent()) {
        if (object->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* current = &object; current; current = current->Parent()) {
        // Keeps overwriting the result on the way up, so the topmost canvas wins.
        if (auto* canvas = current->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

float Canvas::ScaleFactor() const {
    // Only root canvases update their own factor in UpdateLayout, so a nested one asks its root.
    if (IsRoot()) return scaleFactor_;
    const Object* parent = GetObject().Parent();
    const Canvas* root = parent ? RootOf(*parent) : nullptr;
    return root ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::UpdateLayout(glm::vec2 screenSize) {
    RectTransform& rect = GetRectTransform();
    // An empty screen size keeps the previous fit, which also avoids a zero scale factor.
    if (IsRoot() && screenSize.x > 0.0f && screenSize.y > 0.0f) {
        const auto* scaler = GetObject().GetComponent<CanvasScaler>();
        scaleFactor_ = scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFactorFor(screenSize) : 1.0f;
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = {0.5f, 0.5f};
        rect.AnchoredPosition = {0.0f, 0.0f};
        // In canvas units: a 2160 by 3840 screen at factor 2 gives 1080 by 1920.
        rect.SizeDelta = screenSize / scaleFactor_;
        // A screen's canvas may sit under a scene object (a phase carries its own screen);
        // it covers the screen wherever that object stands.
        Transform& transform = GetTransform();
        // The pivot is the centre, so the canvas stands at the middle of the screen, with pixel
        // (0, 0) at its low corner.
        transform.SetPosition(glm::vec3(screenSize * 0.5f, 0.0f));
        transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const Object* parent = GetObject().Parent();
        const glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1.0f);
        // Divides out the parent's scale so the world scale equals the factor: factor 3 under a
        // parent scaled by 2 needs a local scale of 1.5.
        transform.SetLocalScale(glm::vec3(scaleFactor_, scaleFactor_, 1.0f) / parentScale);
    }
    // Runs after the root's size is set, because the tree below is laid out from it. A nested
    // canvas skips the fit and only rebuilds.
    LayoutRebuilder::Rebuild(rect);
}

void Canvas::Populate(CanvasGeometry& out) {
    const float scale = ScaleFactor();
    auto draw = [&](RectTransform& node, const WalkState& state, const Rect& local) {
        Graphic* graphic = node.Attached().graphic;
        if (!graphic || !graphic->IsActiveAndEnabled() || state.alpha <= 0.0f) return;
        // Set before the graphic adds vertices, since the clip is recorded when a vertex opens a
        // batch.
        out.SetClip(state.clipped, state.clip);
        Graphic::DrawState drawState;
        drawState.rect = local;
        drawState.toScreen = state.toScreen;
        drawState.alpha = state.alpha;
        drawState.effect = state.effect;
        drawState.canvasScale = scale;
        graphic->Populate(out, drawState);
    };
    Walk(GetRectTransform(), nullptr, WalkState{}, draw);
    // The geometry is shared by all canvases of a frame, so the last node's clip must not stay
    // behind.
    out.SetClip(false, {});
}

Graphic* Canvas::Raycast(glm::vec2 screenPoint) {
    Graphic* hit = nullptr;
    auto test = [&](RectTransform& node, const WalkState& state, const Rect& local) {
        Graphic* graphic = node.Attached().graphic;
        // Alpha is not tested, so a fully transparent graphic still catches the pointer.
        if (!graphic || !graphic->RaycastTarget || !state.blocksRaycasts || !graphic->IsActiveAndEnabled()) return;
        if (state.clipped && !state.clip.Contains(screenPoint)) return;
        // Takes the screen point back into the node's local space, where a plain rect test also
        // holds for rotated or scaled nodes.
        const glm::vec2 point(glm::inverse(state.toScreen) * glm::vec4(screenPoint, 0.0f, 1.0f));
        // Later nodes are drawn in front, so the last match overwrites earlier ones.
        if (local.Contains(point)) hit = graphic;
    };
    Walk(GetRectTransform(), nullptr, WalkState{}, test);
    return hit;
}

}  // namespace eng
