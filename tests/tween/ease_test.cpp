/*
 * Checks the easing curves as plain functions from progress to eased value, without any tween or
 * manager. One test runs properties shared by every listed curve, one compares chosen points with
 * values worked out by hand, and one looks at how far curves leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/tween/ease.h"

namespace eng {
namespace {

// A curve is covered by the shared checks only if it is listed here, so a new Ease value has to be
// added by hand.
const std::vector<Ease> kAllEases = {
    Ease::Linear,    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,    Ease::InOutQuart, Ease::InSine,   Ease::OutSine,
    Ease::InOutSine, Ease::InExpo,     Ease::OutExpo,     Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc, Ease::InBack,     Ease::OutBack,     Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,  Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, not nearly, because tweens are expected to land on their
        // end value without rounding error. Progress outside 0 to 1 gives the nearer end, and NaN
        // counts as 0.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 3.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, NAN), 0.0f);
        // No jumps: neighbouring samples stay close for every curve, elastic ones included.
        float previous = 0.0f;
        // A linear curve moves 0.001 per sample, so the 0.05 limit leaves room for curves fifty
        // times as steep while still catching a break between two pieces of a curve.
        for (int i = 1; i <= 1000; ++i) {
            const float value = EaseValue(ease, static_cast<float>(i) / 1000.0f);
            EXPECT_NEAR(value, previous, 0.05f) << "at " << i;
            previous = value;
        }
    }
}

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownValues) {
    // InOutQuad shows the two halves: at 0.25 it gives 2 * 0.25^2 = 0.125, and at 0.75 it gives 1
    // - 2 * 0.25^2 = 0.875. OutBounce reaches 1 at 1/2.75 and 2/2.75, where its arcs meet.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InExpo, 0.5f, 1.0f / 32.0f}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Sample& sample : samples) {
        EXPECT_NEAR(EaseValue(sample.ease, sample.t), sample.expected, 1e-5f)
            << "ease " << static_cast<int>(sample.ease) << " at " << sample.t;
    }
}

TEST(Ease, BackAndElasticOvershootWhileTheOthersStayInRange) {
    // Since low starts at 0 and high at 1, the pair only widens when a sample leaves that range. A
    // curve that stays inside returns exactly {0, 1}.
    const auto extremes = [](Ease ease) {
        float low = 0.0f;
        float high = 1.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float value = EaseValue(ease, static_cast<float>(i) / 1000.0f);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return std::pair{low, high};
    };
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.05f);
    for (const Ease ease : {Ease::OutQuad, Ease::InOutCubic, Ease::OutSine, Ease::OutBounce, Ease::OutExpo}) {
        EXPECT_GE(extremes(ease).first, 0.0f);
        EXPECT_LE(extremes(ease).second, 1.0f);
    }
}

}  // namespace
}  // namespace eng
