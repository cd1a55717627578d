/*
 * Lays out a subtree in two passes over active children. Fit visits children before their parent,
 * because a group's fitted size depends on theirs; Arrange visits the parent first, because
 * children are placed in its final rectangle.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {

LayoutGroup* ActiveGroup(const RectTransform& node) {
    LayoutGroup* group = node.Attached().layout;
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

template <class F>
void ForEachActiveChild(const RectTransform& node, F&& f) {
    for (Object* child : node.GetObject().Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) f(*rect);
    }
}

// Only x and y come from the layout; the z already set is kept.
void WritePosition(RectTransform& node, const Rect& parentLocalRect) {
    Transform& transform = node.GetTransform();
    transform.SetLocalPosition(glm::vec3(node.PositionIn(parentLocalRect), transform.LocalPosition().z));
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Fit(root);
    // Arrange writes positions for children only, so the root's own is written here, after Fit may
    // have resized it.
    if (const RectTransform* parent = root.ParentRect()) WritePosition(root, parent->LocalRect());
    Arrange(root);
}

void LayoutRebuilder::Fit(RectTransform& node) {
    ForEachActiveChild(node, [](RectTransform& child) { Fit(child); });
    if (LayoutGroup* group = ActiveGroup(node); group && group->FitContent) group->FitToChildren();
}

void LayoutRebuilder::Arrange(RectTransform& node) {
    // This must precede the loop, which turns the anchors and sizes set here into positions.
    if (LayoutGroup* group = ActiveGroup(node)) group->ArrangeChildren();
    const Rect local = node.LocalRect();
    ForEachActiveChild(node, [&](RectTransform& child) {
        WritePosition(child, local);
        Arrange(child);
    });
}

}  // namespace eng
