/*
 * Runs the state machines of a shared controller for one object: parameters are set by name,
 * Evaluate turns them into state changes, and the clips of the current states then pose the
 * object. Setters only write values_, so nothing moves until the next Evaluate, which Update calls
 * with the scaled frame time. values_ and triggerCounts_ are indexed like the controller's
 * parameters and layers_ like its layers; SetController and Rebind size them to match. FindBound
 * looks up components by type and path and remembers the results in bindings_.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {

namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "unknown";
}

float PlaysOf(const AnimatorController::State& state, float time) { return state.clip->PlaysAt(time); }

}  // namespace

// Bindings and trigger counts are reset here and not in Rebind, so both outlive a disable. A null
// controller is accepted and leaves every per-parameter and per-layer vector empty.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bindings_.clear();
    triggerCounts_.assign(controller_ ? controller_->Parameters().size() : 0, 0);
    Rebind();
}

void Animator::Rebind() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorController::Parameter& parameter : controller_->Parameters()) {
        values_.push_back(parameter.defaultValue);
    }
    for (const AnimatorController::Layer& layer : controller_->Layers()) {
        // A layer without states also gets an index, normally 0, so code that reads a state
        // compares the index with the state count first.
        layers_.push_back({layer.defaultState, 0.0f});
    }
}

// Resetting on the way out, not on enabling, is what lets values set while disabled survive.
void Animator::OnDisable() { Rebind(); }

// Turns a name into an index into values_, or logs and returns -1. The operation is the public
// method's name, so the message points at the call that failed. Types must match exactly: SetBool
// on a trigger is refused, although both are stored as 0 or 1.
int Animator::Parameter(std::string_view name, ParameterType type, const char* operation) const {
    if (!controller_) {
        Log::Error("Animator on '" + Name() + "': " + operation + "('" + std::string(name) + "') without a controller");
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        Log::Error("Animator on '" + Name() + "': " + operation + ": no parameter '" + std::string(name) + "'");
        return -1;
    }
    const ParameterType actual = controller_->Parameters()[index].type;
    if (actual != type) {
        Log::Error("Animator on '" + Name() + "': " + operation + ": parameter '" + std::string(name) + "' is of type " +
                   TypeName(actual) + ", not " + TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int index = Parameter(name, ParameterType::Trigger, "SetTrigger"); index >= 0) {
        values_[index] = 1.0;
        // Counts even when the trigger is still set: two calls before an Evaluate give a count of
        // 2, but the value stays 1 and is consumed once.
        ++triggerCounts_[index];
    }
}

int Animator::TriggerCount(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Trigger, "TriggerCount");
    return index >= 0 ? triggerCounts_[index] : 0;
}

// Withdraws a trigger that no transition has consumed yet; its count keeps the earlier calls.
void Animator::ResetTrigger(std::string_view name) {
    if (const int index = Parameter(name, ParameterType::Trigger, "ResetTrigger"); index >= 0) values_[index] = 0.0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int index = Parameter(name, ParameterType::Bool, "SetBool"); index >= 0) values_[index] = value ? 1.0 : 0.0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = Parameter(name, ParameterType::Float, "SetFloat"); index >= 0) values_[index] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    // A double keeps an int such as 16777217 exact, where a float would round it to 16777216.
    if (const int index = Parameter(name, ParameterType::Int, "SetInteger"); index >= 0) values_[index] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Bool, "GetBool");
    return index >= 0 && values_[index] != 0.0;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Float, "GetFloat");
    return index >= 0 ? static_cast<float>(values_[index]) : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = Parameter(name, ParameterType::Int, "GetInteger");
    return index >= 0 ? static_cast<int>(values_[index]) : 0;
}

// Changes only the layer's state and time: no trigger is consumed, and the pose follows with the
// next Evaluate. A failed lookup leaves the layer as it was.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Error("Animator on '" + Name() + "': Play('" + std::string(state) + "') without a controller");
        return;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Log::Error("Animator on '" + Name() + "': Play('" + std::string(state) + "'): no layer " + std::to_string(layer));
        return;
    }
    const int index = controller_->FindState(state, layer);
    if (index < 0) {
        Log::Error("Animator on '" + Name() + "': Play: no state '" + std::string(state) + "' on layer " +
                   std::to_string(layer));
        return;
    }
    const AnimatorController::State& entered = controller_->Layers()[layer].states[index];
    // Plays become seconds here: 0.5 on a clip of 2 seconds starts at 1 second. Negative values
    // start at 0.
    layers_[layer] = {index, std::max(normalizedTime, 0.0f) * entered.clip->Length()};
}

// Null without a controller or when the layer has no states. The controller is tested before the
// assert because layers_ is empty without one, and even layer 0 would fail the range check.
const AnimatorController::State* Animator::CurrentState(int layer) const {
    if (!controller_) return nullptr;
    assert(layer >= 0 && layer < static_cast<int>(layers_.size()) && "Animator: no such layer");
    const std::vector<AnimatorController::State>& states = controller_->Layers()[layer].states;
    const int state = layers_[layer].state;
    return state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

float Animator::NormalizedTime(int layer) const {
    const AnimatorController::State* state = CurrentState(layer);
    return state ? PlaysOf(*state, layers_[layer].time) : 0.0f;
}

const std::string& Animator::CurrentStateName(int layer) const {
    // Static, so the reference returned for no state stays valid after the call.
    static const std::string kNone;
    const AnimatorController::State* state = CurrentState(layer);
    return state ? state->name : kNone;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const AnimatorController::State* current = CurrentState(layer);
    return current && current->name == state;
}

// All conditions must hold. An empty list holds as well, which lets a transition with only an exit
// time fire.
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const double value = values_[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If: holds = value != 0.0; break;
            case ConditionMode::IfNot: holds = value == 0.0; break;
            // Greater and Less are strict: a value of 1 passes neither against a threshold of 1.
            case ConditionMode::Greater: holds = value > condition.threshold; break;
            case ConditionMode::Less: holds = value < condition.threshold; break;
            // Equality is for int parameters, so the threshold loses its fraction first: 2.7
            // matches the value 2.
            case ConditionMode::Equals: holds = value == std::trunc(condition.threshold); break;
            case ConditionMode::NotEqual: holds = value != std::trunc(condition.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears only the triggers this transition tested; bools and numbers keep their values, and so do
// other triggers that are set.
void Animator::Enter(LayerPlay& play, const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (controller_->Parameters()[condition.parameter].type == ParameterType::Trigger) {
            values_[condition.parameter] = 0.0;
        }
    }
    // Time past the exit point is dropped: leaving a state late does not give the next one a head
    // start.
    play = {transition.to, 0.0f};
}

// The caller must have checked that the state index is in range, since it is used here directly.
void Animator::ApplyPose(const AnimatorController::Layer& layer, const LayerPlay& play) {
    const AnimationClip& clip = *layer.states[play.state].clip;
    if (!clip.HasPose()) return;
    clip.Apply({GetObject(), *this, clip.PhaseAt(play.time), play.time});
}

void Animator::Update() { Evaluate(GetScene().GetTime().DeltaTime() * Speed); }

void Animator::Evaluate(float seconds) {
    if (!controller_) return;
    const std::vector<AnimatorController::Layer>& layers = controller_->Layers();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorController::Layer& layer = layers[i];
        LayerPlay& play = layers_[i];
        if (play.state >= static_cast<int>(layer.states.size())) continue;
        // Time advances before the tests, so an exit time reached in this step is acted on in this
        // step.
        play.time += seconds;
        const AnimatorController::State& current = layer.states[play.state];
        const AnimatorController::Transition* taken = nullptr;
        // Two passes keep transitions from any state ahead of the current state's own.
        for (int pass = 0; pass < 2 && !taken; ++pass) {
            const int from = pass == 0 ? AnimatorController::kAnyState : play.state;
            for (const AnimatorController::Transition& transition : layer.transitions) {
                if (transition.from != from) continue;
                // Only the pass for any state skips the current state; a state's own transition
                // back to itself still restarts it.
                if (from == AnimatorController::kAnyState && transition.to == play.state) continue;
                // Once reached, an exit time stays reached, so a condition that comes true later
                // can still fire the transition. With 0.5 on a clip of 2 seconds, it opens after 1
                // second.
                if (transition.exitTime && PlaysOf(current, play.time) < *transition.exitTime) continue;
                if (!ConditionsHold(transition)) continue;
                taken = &transition;
                break;
            }
        }
        // Triggers are cleared before the next layer is examined, so when two layers wait for the
        // same trigger, the earlier one takes it.
        if (taken) Enter(play, *taken);
    }
    // Poses after every layer's transitions, so a later layer always has the last word.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorController::Layer& layer = layers[i];
        if (layers_[i].state < static_cast<int>(layer.states.size())) ApplyPose(layer, layers_[i]);
    }
}

// Walks one child per segment: "Bands/Band 1" finds "Bands", then "Band 1" below it. A missing
// child ends the walk with null, and an empty path returns the animator's own object.
Object* Animator::FindPath(std::string_view path) const {
    Object* object = &GetObject();
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

// The type is part of the key, so two component types on the same path have separate entries. The
// finder is a plain function pointer that carries the type the template asked for.
Component* Animator::FindBound(std::type_index type, std::string_view path, Finder finder) {
    Binding* binding = nullptr;
    for (Binding& candidate : bindings_) {
        if (candidate.type == type && candidate.path == path) {
            binding = &candidate;
            break;
        }
    }
    // An entry without a live target falls through to a new search. A failed lookup is therefore
    // repeated on every call until the component appears, and its entry is reused so the list does
    // not grow.
    if (binding && binding->target) return binding->target.Get();
    Object* object = FindPath(path);
    Component* found = object ? finder(*object) : nullptr;
    if (!binding) {
        bindings_.push_back({type, std::string(path), found});
    } else {
        binding->target = found;
    }
    return found;
}

}  // namespace eng
