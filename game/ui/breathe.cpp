/*
 * Runs an endless two-step scale tween between activation and deactivation. With the default
 * values one cycle takes two seconds: 1 to 1.2 in the first, back to 1 in the second.
 */
#include "game/ui/breathe.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"

namespace dye {

void Breathe::OnEnable() {
    eng::Transform& transform = GetTransform();
    // A loop stopped halfway leaves a scale such as 1.1, so each activation starts again from 1.
    transform.SetLocalScale(glm::vec3(1.0f));
    eng::TweenManager& tweens = GetScene().Tweens();
    // The loop dies in OnDisable, which always comes before the object goes away.
    auto getter = [&transform] { return transform.LocalScale(); };
    auto setter = [&transform](const glm::vec3& scale) { transform.SetLocalScale(scale); };
    auto sequence = tweens.CreateSequence();
    auto swell = tweens.To<glm::vec3>(getter, setter, MaxScale, Duration);
    swell->SetEase(eng::Ease::OutQuad);
    auto relax = tweens.To<glm::vec3>(getter, setter, glm::vec3(1.0f), Duration);
    relax->SetEase(eng::Ease::InQuad);
    sequence->Append(swell);
    sequence->Append(relax);
    // -1 repeats without end, so only the kill in OnDisable stops it.
    sequence->SetLoops(-1);
    loop_ = sequence;
}

void Breathe::OnDisable() {
    if (loop_) loop_->Kill(false);
    loop_.reset();
}

}  // namespace dye
