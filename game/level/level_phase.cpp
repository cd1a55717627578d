/*
 * Slides a phase between its park, the focus at x = 0 and the opposite side, using tweens that the
 * routines wait on. move_ holds the move in progress; a new move or a reset kills it first, so two
 * of them don't write the same x at once.
 */
#include "game/level/level_phase.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "game/level/level_controller.h"

namespace dye {

void LevelPhase::Awake() {
    Zoomable = GetObject().GetComponent<dye::Zoomable>();
    if (!Zoomable) eng::Log::Error("Level phase '" + Name() + "' has no Zoomable: the camera stays where it is");
}

eng::Routine LevelPhase::OnEnter() { co_await eng::NextFrame(); }

eng::Routine LevelPhase::OnExit() { co_await eng::NextFrame(); }

void LevelPhase::Enable() { GetObject().SetActive(true); }

void LevelPhase::Disable() { GetObject().SetActive(false); }

void LevelPhase::SetLevelController(dye::ILevelHost* levelController) {
    LevelController = levelController;
    // Called after the pointer is stored, so overrides can already use LevelController.
    OnLevelControllerSet();
}

void LevelPhase::Reset(float distanceFromOutOfScreen) {
    // A move left over from a cancelled phase change must not carry the phase off its park.
    KillMoves();
    eng::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.x = distanceFromOutOfScreen;
    transform.SetPosition(position);
    HasEnteredPhase = false;
    // The subclass's own reset, run last so that it finds the phase parked and its flag cleared.
    Reset();
}

eng::Routine LevelPhase::MoveToFocus(float appearDuration) {
    KillMoves();
    auto sequence = GetScene().Tweens().CreateSequence();
    sequence->Append(MoveX(0.0f, appearDuration));
    // Joined, not appended: slide and camera run together over the same duration.
    if (Zoomable) sequence->Join(Zoomable->Zoom(appearDuration));
    move_ = sequence;
    co_await sequence;
}

eng::Routine LevelPhase::MoveOutOfFocus(float disappearDuration, float distanceFromOutOfScreen) {
    KillMoves();
    // With a distance of 12 the phase ends at x = -12 and stays there until a reset parks it at
    // +12.
    auto tween = MoveX(-distanceFromOutOfScreen, disappearDuration);
    move_ = tween;
    co_await tween;
}

std::shared_ptr<eng::Tween> LevelPhase::MoveX(float x, float duration) {
    // Held as a Ref so that the tween does nothing once the object is gone.
    const eng::Ref<eng::Object> object(&GetObject());
    auto tween = GetScene().Tweens().To<float>(
        [object] { return object ? object->GetTransform().Position().x : 0.0f; },
        [object](const float& value) {
            if (!object) return;
            eng::Transform& transform = object->GetTransform();
            glm::vec3 position = transform.Position();
            position.x = value;
            transform.SetPosition(position);
        },
        x, duration);
    tween->SetTarget(&GetTransform());
    return tween;
}

void LevelPhase::KillMoves() {
    // Killed without completing, so the phase stops where it is instead of jumping to the old
    // target.
    if (move_) move_->Kill(false);
    move_.reset();
}

bool LevelPhase::IsNotTouchingUI() {
    // Looked up when first needed: the event system may be built after the phases.
    if (!eventSystem_) eventSystem_ = GetScene().FindComponent<eng::EventSystem>();
    return !eventSystem_ || !eventSystem_->IsPointerOverUI();
}

}  // namespace dye
