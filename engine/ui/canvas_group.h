#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class Object;

// Settings for a whole UI subtree: its alpha multiplies every graphic below, and
// groups nest (alphas multiply, a false anywhere above wins).
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    // Whether buttons below can be pressed; they still catch the pointer.
    bool Interactable = true;
    // Whether graphics below catch the pointer at all; false lets it through.
    bool BlocksRaycasts = true;

    // Every active group at or above the object allows interaction.
    static bool InteractableAt(const Object& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
