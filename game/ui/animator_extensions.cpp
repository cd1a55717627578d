/*
 * Polls an animator once a frame until its playback reaches a given point.
 */
#include "game/ui/animator_extensions.h"

#include "engine/anim/animator.h"
#include "engine/routine/waits.h"

namespace dye {

eng::Routine AnimatorExtensions::WaitForCompletion(eng::Ref<eng::Animator> animator, float targetNormalizedTime) {
    co_await eng::NextFrame();
    // Rechecked after each wait, because the animator can disappear between frames.
    while (animator && !animator->IsDestroyed() && animator->Controller() && animator->NormalizedTime() < targetNormalizedTime) {
        co_await eng::NextFrame();
    }
}

}  // namespace dye
