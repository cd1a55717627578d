/*
 * Registers the group on its RectTransform for the canvas walk, and answers whether an object may
 * be interacted with by checking its ancestors.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"

namespace eng {

bool CanvasGroup::InteractableAt(const Object& object) {
    for (const Object* current = &object; current; current = current->Parent()) {
        const auto* group = current->GetComponent<CanvasGroup>();
        // A disabled group has no say.
        if (group && group->IsActiveAndEnabled() && !group->Interactable) return false;
    }
    return true;
}

void CanvasGroup::Awake() {
    RectTransform& rect = RectTransform::Require(GetObject());
    rect.Attached().group = this;
    rect_ = &rect;
}

void CanvasGroup::OnDestroy() {
    // Leaves a different group's registration alone.
    if (RectTransform* rect = rect_.Get(); rect && rect->Attached().group == this) rect->Attached().group = nullptr;
}

}  // namespace eng
