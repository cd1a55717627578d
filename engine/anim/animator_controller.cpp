/*
 * Builds the description that animators play, by appending parameters, layers, states and
 * transitions to plain vectors. The indices handed back are positions in those vectors and stay
 * valid because nothing is ever removed. Order matters when building: a transition can refer only
 * to states and parameters that have already been added. Misuse is caught by asserts, so builds
 * that define NDEBUG do not check it.
 */
#include "engine/anim/animator_controller.h"

#include <cassert>
#include <utility>

namespace eng {

namespace {

[[maybe_unused]] bool ModeFitsType(AnimatorController::ConditionMode mode, AnimatorController::ParameterType type) {
    using Mode = AnimatorController::ConditionMode;
    using Type = AnimatorController::ParameterType;
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    return false;
}

}  // namespace

// The base layer makes the default layer argument of 0 valid from the start.
AnimatorController::AnimatorController() { layers_.push_back({"Base Layer", {}, {}, 0}); }

// The returned index is also the parameter's place in each animator's value list.
int AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    assert(FindParameter(name) < 0 && "AnimatorController::AddParameter: the name is taken");
    parameters_.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddLayer(std::string name) {
    layers_.push_back({std::move(name), {}, {}, 0});
    return static_cast<int>(layers_.size()) - 1;
}

// Wraps the motion in a pose that passes on just the object and the phase. Without a motion the
// pose stays empty.
int AnimatorController::AddState(std::string name, float length, bool loop, int layer, Motion motion) {
    AnimationClip::Pose pose;
    if (motion) {
        pose = [motion = std::move(motion)](const AnimationClip::Context& context) { motion(context.object, context.phase); };
    }
    // The name is copied into the clip here, because the next line moves it into the state.
    auto clip = std::make_shared<const AnimationClip>(name, length, loop, std::move(pose));
    return AddState(std::move(name), std::move(clip), layer);
}

// Names need to be unique only within a layer. The default state index starts at 0, which is why
// the first state added becomes the default without further work.
int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer) {
    assert(layer >= 0 && layer < static_cast<int>(layers_.size()) && "AnimatorController::AddState: no such layer");
    assert(FindState(name, layer) < 0 && "AnimatorController::AddState: the layer has a state of that name");
    assert(clip && "AnimatorController::AddState: a state needs a clip");
    std::vector<State>& states = layers_[layer].states;
    states.push_back({std::move(name), std::move(clip)});
    return static_cast<int>(states.size()) - 1;
}

void AnimatorController::SetDefaultState(int state, int layer) {
    assert(layer >= 0 && layer < static_cast<int>(layers_.size()) && "AnimatorController::SetDefaultState: no such layer");
    assert(state >= 0 && state < static_cast<int>(layers_[layer].states.size()) &&
           "AnimatorController::SetDefaultState: no such state");
    layers_[layer].defaultState = state;
}

// Transitions are tried in the order they were added, so when several are due, the earliest added
// from the same source wins.
void AnimatorController::AddTransition(int from, int to, const std::vector<NamedCondition>& conditions,
                                       std::optional<float> exitTime, int layer) {
    assert(layer >= 0 && layer < static_cast<int>(layers_.size()) && "AnimatorController::AddTransition: no such layer");
    Layer& target = layers_[layer];
    [[maybe_unused]] const int stateCount = static_cast<int>(target.states.size());
    assert((from == kAnyState || (from >= 0 && from < stateCount)) && "AnimatorController::AddTransition: no such source state");
    assert(to >= 0 && to < stateCount && "AnimatorController::AddTransition: no such destination state");
    // With neither, the transition would fire at the first evaluation of its source state, since
    // an empty condition list counts as met.
    assert((!conditions.empty() || exitTime) &&
           "AnimatorController::AddTransition: a transition needs a condition or an exit time");
    // An exit time alone would pull every other state of the layer to this destination as soon as
    // it had played that long.
    assert((from != kAnyState || !conditions.empty()) &&
           "AnimatorController::AddTransition: a transition from any state needs a condition");
    Transition transition{from, to, {}, exitTime};
    transition.conditions.reserve(conditions.size());
    for (const NamedCondition& named : conditions) {
        const int parameter = FindParameter(named.parameter);
        assert(parameter >= 0 && "AnimatorController::AddTransition: a condition names an unknown parameter");
        assert(ModeFitsType(named.mode, parameters_[parameter].type) &&
               "AnimatorController::AddTransition: the condition does not fit the parameter's type");
        // Storing the index in place of the name spares the animator a string search each time it
        // tests the condition.
        transition.conditions.push_back({parameter, named.mode, named.threshold});
    }
    target.transitions.push_back(std::move(transition));
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A layer out of range gives -1 like an unknown name, so callers that need to tell the two apart
// check the layer themselves.
int AnimatorController::FindState(std::string_view name, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const std::vector<State>& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace eng
