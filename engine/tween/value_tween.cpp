/*
 * Reads a property's start value when a run begins, blends it towards the end value and passes the
 * result to the setter. Start fixes both ends; Apply blends between them, first shifting them by
 * whole runs when increments is not zero. Quaternion overloads multiply where the templates add,
 * so the member functions serve every type.
 */
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

namespace eng {
namespace {

// Weighted so that t = 0 and t = 1 give the ends bit for bit.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1.0f - t) + to * t;
}

glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
    if (t == 0.0f) return from;
    // slerp negates one end when the two have a negative dot product, so at t = 1 it could give
    // -to.
    if (t == 1.0f) return to;
    return glm::slerp(from, to, t);
}

template <class T>
T Snap(const T& value) {
    return glm::round(value);
}

float Snap(float value) { return std::round(value); }

glm::quat Snap(const glm::quat& value) { return value; }

// The rotation that takes `from` to `to` the short way.
glm::quat StepBetween(const glm::quat& from, const glm::quat& to) {
    const glm::quat step = to * glm::inverse(from);
    return step.w < 0.0f ? -step : step;
}

// Scales the angle and keeps the axis: a 90 degree step taken 3 times becomes 270 degrees.
glm::quat Power(const glm::quat& step, std::int64_t times) {
    // Rounding can leave w just above 1, where acos gives NaN.
    const float halfAngle = std::acos(std::clamp(step.w, -1.0f, 1.0f));
    const float sine = std::sin(halfAngle);
    if (sine < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 axis = glm::vec3(step.x, step.y, step.z) / sine;
    return glm::angleAxis(2.0f * halfAngle * static_cast<float>(times), axis);
}

// The start value after `times` whole runs of from -> to.
template <class T>
T Advance(const T& from, const T& to, std::int64_t times) {
    return from + (to - from) * static_cast<float>(times);
}

glm::quat Advance(const glm::quat& from, const glm::quat& to, std::int64_t times) {
    return Power(StepBetween(from, to), times) * from;
}

// The end value for a run that starts at `start` and changes what the first run changed.
template <class T>
T Carry(const T& originStart, const T& originEnd, const T& start) {
    return start + (originEnd - originStart);
}

glm::quat Carry(const glm::quat& originStart, const glm::quat& originEnd, const glm::quat& start) {
    return StepBetween(originStart, originEnd) * start;
}

}  // namespace

template <Tweenable T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T endValue, float duration)
    : PropertyTween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endValue),
      originEnd_(endValue) {}

template <Tweenable T>
void ValueTween<T>::Start(bool first) {
    start_ = getter_();
    if (first) {
        originStart_ = start_;
    } else {
        // A rerun keeps the first run's change, not its end: after 0 to 10, a start of 25 gives an
        // end of 35.
        end_ = Carry(originStart_, originEnd_, start_);
    }
}

template <Tweenable T>
void ValueTween<T>::ResetToOrigin() {
    start_ = originStart_;
    end_ = originEnd_;
}

template <Tweenable T>
void ValueTween<T>::Apply(std::int64_t increments, float eased) {
    // From 0 to 10 with increments at 2, this blends between 20 and 30.
    T value = increments == 0 ? Lerp(start_, end_, eased)
                              : Lerp(Advance(start_, end_, increments), Advance(start_, end_, increments + 1), eased);
    if (Snapping()) value = Snap(value);
    setter_(value);
}

// The header declares these extern, so a type added to Tweenable needs a line in both places.
template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<glm::quat>;

}  // namespace eng
