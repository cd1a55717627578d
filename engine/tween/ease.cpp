/*
 * Evaluates easing curves, mostly from a handful of "in" curves. EaseValue settles the two ends
 * first, then picks a formula for the progress strictly between them. An "out" form is usually the
 * in curve turned around, and an "in-out" form joins both at half size through InOut. Bounce goes
 * the other way, with its in curve derived from OutBounce.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves overshoot; this value makes the in curve dip to about -0.1.
constexpr float kBack = 1.70158f;
// The larger factor deepens the dip to about -0.2, which InOut then halves to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that all meet at height 1, where the value touches its target. The low points
// between them are 0.75, 0.9375 and 0.984375, so each bounce is a quarter as deep as the one
// before. The tests must stay in rising order, since each relies on the earlier ones having
// failed.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) return kScale * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// A sine wave around 1 that shrinks as t grows. At t = 1 the formula gives about 1.0005, so it
// relies on EaseValue to return the exact end.
float OutElastic(float t) {
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

float InElastic(float t) {
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}

// Builds the in-out form from an in curve: the in curve on the first half, its mirror on the second.
template <class In>
float InOut(float t, In in) {
    // With a quadratic curve, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at
    // 0.5.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

}  // namespace

// The first test is written as a negation so that a NaN also gives 0.
float EaseValue(Ease ease, float t) {
    // The ends are exact for every curve, whatever rounding the formulas do.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Plays an in curve from its far end: for quad at t = 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    const auto outOf = [t](auto in) { return 1.0f - in(1.0f - t); };
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    const auto quart = [](float x) { return Power(x, 4); };
    const auto sine = [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); };
    const auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f); };
    // Needs x within 0..1, or the square root would get a negative number; the early returns above
    // ensure that.
    const auto circ = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
    const auto back = [](float x) { return (kBack + 1.0f) * x * x * x - kBack * x * x; };
    const auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return outOf(quad);
        case Ease::InOutQuad: return InOut(t, quad);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return outOf(cubic);
        case Ease::InOutCubic: return InOut(t, cubic);
        case Ease::InQuart: return quart(t);
        case Ease::OutQuart: return outOf(quart);
        case Ease::InOutQuart: return InOut(t, quart);
        case Ease::InSine: return sine(t);
        // Equal to outOf(sine), written directly.
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return outOf(expo);
        case Ease::InOutExpo: return InOut(t, expo);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return outOf(circ);
        case Ease::InOutCirc: return InOut(t, circ);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return outOf(back);
        case Ease::InOutBack: {
            // A larger overshoot: each half is the in curve squeezed to half height, which halves its dip.
            const auto backInOut = [](float x) { return (kBackInOut + 1.0f) * x * x * x - kBackInOut * x * x; };
            return InOut(t, backInOut);
        }
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(t, InElastic);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, bounce);
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

}  // namespace eng
