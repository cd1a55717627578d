/*
 * Checks the shake tween, which swings a vector around a centre and returns it there. The helper
 * Samples plays a one-second shake on its own seeded manager and records every step, and
 * QuarterPeaks reduces such a recording to its largest swing per quarter. The tests compare these
 * recordings for fading, for axes moving together and for repeatability by seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "tests/tween/tween_fixture.h"

namespace eng::testing {
namespace {

class ShakeTweenTest : public TweenFixture {
protected:
    // Samples a fresh scale shake from a manager seeded with `seed`.
    std::vector<glm::vec3> Samples(std::uint64_t seed, float randomness, bool fadeOut, Ease ease = Ease::Linear) {
        Random seeded(seed);
        TweenManager owner(seeded);
        glm::vec3 scale(1.0f);
        owner.ShakeVector3([&] { return scale; }, [&](const glm::vec3& value) { scale = value; }, 1.0f,
                           glm::vec3(0.2f), 10, randomness, fadeOut)
            ->SetEase(ease);
        std::vector<glm::vec3> samples;
        // The 400 steps of 1/400 s cover the shake's whole second, so each quarter of the samples
        // is a quarter of its length.
        for (int i = 0; i < 400; ++i) {
            owner.Update(1.0f / 400.0f);
            samples.push_back(scale);
        }
        return samples;
    }

    // Largest distance from (1, 1, 1) within each quarter of the samples.
    static std::vector<float> QuarterPeaks(const std::vector<glm::vec3>& samples) {
        std::vector<float> peaks(4, 0.0f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Multiplying before dividing maps the index to a quarter in whole numbers: with 400
            // samples, 99 gives 0 and 100 gives 1.
            float& peak = peaks[i * 4 / samples.size()];
            peak = std::max(peak, glm::length(samples[i] - glm::vec3(1.0f)));
        }
        return peaks;
    }
};

TEST_F(ShakeTweenTest, ShakesAroundTheValueAtStartAndEndsExactlyOnIt) {
    v = glm::vec3(5.0f);
    int completions = 0;
    auto shake = manager.ShakeVector3([this] { return v; }, [this](const glm::vec3& value) { v = value; }, 0.5f,
                                      glm::vec3(0.3f));
    shake->OnComplete([&] { ++completions; });
    // Changed after the shake is made, to show that the centre is read at the first update and not
    // at creation.
    v = glm::vec3(1.0f, 2.0f, 3.0f);
    float furthest = 0.0f;
    // These steps add up to 0.4 s of the 0.5 s shake, so it is still swinging when the large step
    // below ends it.
    for (int i = 0; i < 20; ++i) {
        manager.Update(0.02f);
        furthest = std::max(furthest, glm::length(v - glm::vec3(1.0f, 2.0f, 3.0f)));
    }
    EXPECT_GT(furthest, 0.1f);
    manager.Update(1.0f);
    EXPECT_EQ(v, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(shake->Centre(), v);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShakeTweenTest, FadeOutShrinksTheSwingsAndWithoutItTheyKeepTheirSize) {
    const std::vector<float> fading = QuarterPeaks(Samples(1, 0.0f, true));
    EXPECT_GT(fading[0], fading[1]);
    EXPECT_GT(fading[1], fading[2]);
    EXPECT_GT(fading[2], fading[3]);

    const std::vector<float> steady = QuarterPeaks(Samples(1, 0.0f, false));
    EXPECT_NEAR(steady[0], steady[2], 1e-3f);
    // Without fading or randomness, a full swing moves every axis by 0.2, a distance of about
    // 0.346.
    EXPECT_NEAR(steady[0], glm::length(glm::vec3(0.2f)), 1e-3f);
}

TEST_F(ShakeTweenTest, WithoutRandomnessEveryAxisMovesTogether) {
    for (const glm::vec3& sample : Samples(3, 0.0f, true, Ease::OutQuad)) {
        EXPECT_FLOAT_EQ(sample.x, sample.y);
        EXPECT_FLOAT_EQ(sample.y, sample.z);
    }
}

TEST_F(ShakeTweenTest, TheSameSeedRepeatsTheShakeExactly) {
    const auto first = Samples(99, 90.0f, true);
    // The recordings are compared exactly, so the shake may draw its randomness only from the
    // seeded generator.
    EXPECT_EQ(first, Samples(99, 90.0f, true));
    EXPECT_NE(first, Samples(100, 90.0f, true));
    const glm::vec3 middle = first[first.size() / 3] - glm::vec3(1.0f);
    EXPECT_FALSE(middle.x == middle.y && middle.y == middle.z);
}

}  // namespace
}  // namespace eng::testing
