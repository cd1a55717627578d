/*
 * Compares the wanted side with away_ in each update and starts one slide when they differ.
 */
#include "game/phases/work_mat.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "game/level/i_level_host.h"
#include "game/phases/wash_phase.h"

namespace dye {

bool WorkMat::WantsAway() const {
    // With either reference missing the mat counts as covering.
    return LevelController && WashPhase && LevelController->GetCurrentPhase() == WashPhase.Get();
}

void WorkMat::Update() {
    const bool away = WantsAway();
    if (away == away_) return;
    away_ = away;
    // Only one tween may write the position; the new slide starts from wherever the old one left
    // the mat.
    KillSlide();
    eng::Transform& transform = GetTransform();
    slide_ = GetScene().Tweens().To<glm::vec3>([&transform] { return transform.LocalPosition(); },
                                               [&transform](const glm::vec3& p) { transform.SetLocalPosition(p); },
                                               away ? AwayPosition : CoveringPosition, SlideDuration);
    slide_->SetTarget(&transform);
    if (!away && LevelController) slide_->SetDelay(LevelController->GetPhaseDisappearDuration());
}

// The slide's callbacks hold a plain reference to the transform, so it must not outlive the mat.
void WorkMat::OnDestroy() { KillSlide(); }

void WorkMat::KillSlide() {
    if (slide_) slide_->Kill(false);
    slide_.reset();
}

}  // namespace dye
