/*
 * Connects a component to its object and scene: lookups, activation changes and routines are all
 * forwarded through object_. That pointer is null until Object::Attach sets it, so a component's
 * constructor must not call these methods.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Scene& Component::GetScene() const { return object_->GetScene(); }
const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed here, so the scene sees the new state when it refreshes the
    // component.
    GetScene().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return born_ && enabled_ && !destroyRequested_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A routine refused here yields an empty handle, which resolves to nothing.
    if (!object_->ActiveInHierarchy() || destroyRequested_) {
        Log::Error("Routine couldn't be started because the object '" + Name() + "' is inactive");
        return {};
    }
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

}  // namespace eng
