#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"

namespace eng {

class Object;
class Scene;
class Transform;

// Behaviour attached to an object. Hooks run in this order: Awake and OnEnable when the
// object is first active, Start before its first Update, Update and LateUpdate every
// frame while active and enabled, OnDisable when it stops being so, OnDestroy last.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested_; }

    // Runs the routine at once up to its first wait; it stops when this component's
    // object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    const Handle& GetHandle() const { return handle_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class Object;

    Object* object_ = nullptr;
    Handle handle_;
    bool enabled_ = true;
    bool born_ = false;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
};

}  // namespace eng
