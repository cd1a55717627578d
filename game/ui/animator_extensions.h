#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace dye {

class AnimatorExtensions {
public:
    AnimatorExtensions() = delete;

    // Waits a frame, then until the current state of the animator's first layer reaches
    // targetNormalizedTime (1: played once through). A state change meanwhile is not
    // noticed. Ends at once, quietly, when the animator is destroyed or has no controller.
    static eng::Routine WaitForCompletion(eng::Ref<eng::Animator> animator, float targetNormalizedTime);
};

}  // namespace dye
