#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace eng {

class Object;

// The shared, read-only description an Animator plays: parameters, and per layer a
// state machine whose states play clips and whose transitions fire on parameter
// conditions or on reaching an exit time. Layers pose in order, so a later layer has the
// last word on what both move. Built once in code, completely, before any animator plays
// it; then shared by every animator that does.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    enum class ParameterType { Float, Int, Bool, Trigger };
    // If/IfNot test a bool or trigger; the others compare a number with the threshold.
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    // A pose that needs only the object and the phase (see AnimationClip::Context).
    using Motion = std::function<void(Object& object, float phase)>;

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultValue = 0.0f;
    };

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };

    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };

    // How a transition's conditions are written: by parameter name.
    struct NamedCondition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };

    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // normalised time of the source state it waits for
    };

    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultState = 0;
    };

    // Starts with one empty layer, "Base Layer".
    AnimatorController();

    int AddParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
    int AddLayer(std::string name);
    // The first state added to a layer is its default state. The first form makes the
    // state its own clip of that length.
    int AddState(std::string name, float length, bool loop, int layer = 0, Motion motion = {});
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer = 0);
    void SetDefaultState(int state, int layer = 0);
    // from may be kAnyState. A transition needs at least one condition or an exit time.
    void AddTransition(int from, int to, const std::vector<NamedCondition>& conditions,
                       std::optional<float> exitTime = std::nullopt, int layer = 0);

    // -1 when there is no such name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name, int layer = 0) const;

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<Layer>& Layers() const { return layers_; }

private:
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace eng
