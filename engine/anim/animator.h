#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace eng {

// Plays an AnimatorController on its object: holds the parameter values and, per layer,
// the current state and how long it has played. Each Update advances the states by the
// frame time, then takes at most one transition per layer (transitions from any state
// first, then the current state's, in the order they were added), then applies each
// layer's pose in layer order. A transition enters its state from the start and consumes
// the triggers it tested. A transition from any state never re-enters the current state,
// so a condition that stays true does not restart it every frame.
//
// An animator starts over when it is disabled: default states, default parameter values.
// What is set while it is disabled holds when it is enabled, so a screen can be prepared
// before it is shown.
class Animator : public Component {
public:
    float Speed = 1.0f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // Unknown names and type mismatches are logged and change nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // How often the trigger has been set since the controller was, consumed or not: a cue
    // that a transition used at once leaves no other trace.
    int TriggerCount(std::string_view name) const;

    // Jumps to a state without a transition, normalizedTime into its play.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

    // Advances by `seconds` of animation time (Speed not applied), takes the transitions
    // that are due and applies the poses: what Update does with the frame time. With 0 it
    // shows the current parameters at once, for a caller that reads the pose this frame.
    void Evaluate(float seconds);

    // Plays of the current state so far: 1 after one play-through, growing past 1 for
    // both looping states and states that play once. 0 without a controller.
    float NormalizedTime(int layer = 0) const;
    // Empty without a controller.
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;

    // Back to the default states and parameter values.
    void Rebind();

    // For poses: the first T on the object at `path` below the animator's object ("Cloth",
    // "Bands/Band 1"; empty for the animator's own object), or null. Found once and kept
    // until the target is destroyed or the controller changes, so a pose may ask every frame.
    template <class T>
    T* Bound(std::string_view path = {}) {
        return static_cast<T*>(FindBound(typeid(T), path, [](const Object& object) -> Component* {
            return object.GetComponent<T>();
        }));
    }

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct LayerPlay {
        int state = 0;
        float time = 0.0f;  // seconds since the state was entered
    };

    struct Binding {
        std::type_index type;
        std::string path;
        Ref<Component> target;
    };

    using Finder = Component* (*)(const Object& object);

    int Parameter(std::string_view name, AnimatorController::ParameterType type, const char* operation) const;
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void Enter(LayerPlay& play, const AnimatorController::Transition& transition);
    void ApplyPose(const AnimatorController::Layer& layer, const LayerPlay& play);
    const AnimatorController::State* CurrentState(int layer) const;
    Component* FindBound(std::type_index type, std::string_view path, Finder finder);
    Object* FindPath(std::string_view path) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;  // one per parameter; bools and triggers are 0 or 1
    std::vector<int> triggerCounts_;
    std::vector<LayerPlay> layers_;
    std::vector<Binding> bindings_;
};

}  // namespace eng
