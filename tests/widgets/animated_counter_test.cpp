/*
 * Plays counts on a label and checks its text and scale frame by frame. The fixture makes one
 * counter with a linear half-second count; Record runs a count as a routine on the host and
 * collects each new text until the routine ends. The tests hold the counter to whole numbers
 * moving one way, an exact last value, and a shake that leaves the scale as it was, even when the
 * count is cut off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/ui/animated_counter.h"
#include "game/ui/tween_helpers.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class AnimatedCounterTest : public WidgetTest {
protected:
    AnimatedCounterTest() {
        counter =
            scene.Instantiate(WidgetTemplates::MakeCounterLabel(theme, "Money", {400.0f, 120.0f}, 64.0f, UiTheme::kInk),
                              &gameCanvas->GetObject());
        counter->Duration = 0.5f;
        counter->Ease = eng::Ease::Linear;
        Frame();
    }

    std::string Shown() const { return counter->Text->GetText(); }
    glm::vec3 Scale() const { return counter->GetTransform().LocalScale(); }

    // Starts the count on the host and records the label every frame until it ends.
    std::vector<std::string> Record(eng::Routine count, int maxFrames = 200) {
        bool done = false;
        // The lambda captures nothing and takes its values as parameters, because those live in
        // the coroutine's frame while captures would die with the temporary lambda. The flag is a
        // reference to done above, so the loop below has to see the end first.
        host->StartRoutine([](eng::Routine inner, bool& finished) -> eng::Routine {
            co_await inner;
            finished = true;
        }(std::move(count), done));
        std::vector<std::string> seen{Shown()};
        for (int frame = 0; frame < maxFrames && !done; ++frame) {
            Frame();
            // Repeated texts are merged, so the length of seen is the number of different values
            // shown.
            if (seen.back() != Shown()) seen.push_back(Shown());
        }
        EXPECT_TRUE(done);
        return seen;
    }

    AnimatedCounter* counter = nullptr;
};

TEST_F(AnimatedCounterTest, CountsThroughWholeNumbersOnlyAndEndsOnTheTarget) {
    struct Case {
        int from;
        int to;
        const char* format;
        const char* last;
    };
    for (const Case& c : {Case{0, 250, "{0}", "250"}, Case{40, 75, "{0}%", "75%"}, Case{900, 120, "{0}", "120"}}) {
        SCOPED_TRACE(c.last);
        const std::vector<std::string> seen = Record(counter->Count(c.from, c.to, c.format));
        EXPECT_EQ(seen.front(), TweenHelpers::FormatCount(c.format, c.from));
        EXPECT_EQ(seen.back(), c.last);
        int previous = c.from;
        for (const std::string& text : seen) {
            std::size_t used = 0;
            const int value = std::stoi(text, &used);
            // substr(3) drops "{0}" from the format. For "75%" stoi uses 2 characters and leaves
            // "%", which matches; a text such as "3.5%" would leave ".5%" and fail.
            EXPECT_EQ(text.substr(used), std::string(c.format).substr(3)) << text << ": a whole number and the rest";
            // The third case counts down, from 900 to 120, so the allowed direction depends on the
            // case.
            EXPECT_TRUE(c.to >= c.from ? value >= previous : value <= previous) << text;
            previous = value;
        }
        EXPECT_GT(seen.size(), 10u) << "it counts, it does not jump";
    }
}

TEST_F(AnimatedCounterTest, CountingShakesTheLabelAndPutsItsScaleBack) {
    // A scale other than 1 shows that the counter puts back what it found and not a fixed value.
    counter->GetTransform().SetLocalScale({1.25f, 1.25f, 1.0f});
    float furthest = 0.0f;
    bool done = false;
    host->StartRoutine([](AnimatedCounter& target, bool& finished) -> eng::Routine {
        co_await target.Count(0, 0, 0.5f, eng::Ease::Linear, "{0}");
        finished = true;
    }(*counter, done));
    int frames = 0;
    for (; !done && frames < 100; ++frames) {
        Frame();
        furthest = std::max(furthest, std::abs(Scale().x - 1.25f));
    }
    EXPECT_GE(frames, 30) << "a count from 0 to 0 still lasts its duration";
    EXPECT_GT(furthest, 0.05f);
    // The small extra allows for float rounding.
    EXPECT_LE(furthest, AnimatedCounter::kShakeStrength + 1e-4f);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(Scale(), glm::vec3(1.25f, 1.25f, 1.0f));
}

TEST_F(AnimatedCounterTest, AnInterruptedCountPutsTheScaleBack) {
    host->StartRoutine(counter->Count(0, 500, "{0}"));
    Frame(10);
    EXPECT_NE(Scale(), glm::vec3(1.0f));
    scene.Tweens().KillAll();
    EXPECT_EQ(Scale(), glm::vec3(1.0f));

    // So does a new count over a running one.
    host->StartRoutine(counter->Count(0, 500, "{0}"));
    Frame(7);
    // Starts in mid-shake, so it must not take the shaken scale for the resting one.
    host->StartRoutine(counter->Count(500, 0, "{0}"));
    RunSeconds(1.0f);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_EQ(Shown(), "0");
}

TEST_F(AnimatedCounterTest, ResetWritesZero) {
    counter->Reset("{0}%");
    EXPECT_EQ(Shown(), "0%");
}

}  // namespace
}  // namespace dye::testing
