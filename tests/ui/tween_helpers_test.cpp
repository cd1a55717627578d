/*
 * Checks the number rounding, the text formatting and the counting tween that writes whole numbers
 * into a label. The count tests let a recording label collect each text while the scene advances
 * the tween, then examine the first, last and intermediate writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "game/ui/i_text_label.h"
#include "game/ui/tween_helpers.h"

namespace {

using dye::TweenHelpers;

class RecordingLabel : public dye::ITextLabel {
public:
    void SetText(std::string text) override { texts.push_back(std::move(text)); }
    std::vector<std::string> texts;
};

TEST(TweenHelpersTest, RoundsHalvesToEven) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values just off a
    // tie, such as 2.49 and 2.51, round to the nearest.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},   {-0.5f, 0},
                                           {-1.5f, -2}, {-2.5f, -2}, {2.49f, 2}, {2.51f, 3},  {7.0f, 7},
                                           {-0.2f, 0},  {-0.7f, -1}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(TweenHelpers::RoundHalfToEven(value), expected) << value;
}

TEST(TweenHelpersTest, FormatsTheOnePlaceholder) {
    // Doubled braces yield one literal brace, so "{{{0}}}" becomes "{42}". Anything else that is
    // not {0}, such as {1} or an unclosed brace, passes through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}", "42"},         {"+{0} coins", "+42 coins"}, {"{0}/{0}", "42/42"},
        {"{{0}}", "{0}"},      {"{{{0}}}", "{42}"},         {"no number", "no number"},
        {"{1} {0", "{1} {0"},  {"", ""},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(TweenHelpers::FormatCount(format, 42), expected) << format;
}

class CountTest : public ::testing::Test {
protected:
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) scene.RunFrame(dt);
    }
    eng::Scene scene;
    RecordingLabel label;
};

TEST_F(CountTest, CountsUpInWholeNumbersFromTheFirstWrite) {
    auto tween = TweenHelpers::DOCount(scene.Tweens(), label, 0, 3, 1.0f, "{0}");
    EXPECT_EQ(label.texts, std::vector<std::string>{"0"}) << "the start is shown at once";
    // 25 frames of 0.05 make 1.25 seconds, past the end of the one-second count.
    Frames(25);
    EXPECT_FALSE(tween->IsActive());
    ASSERT_FALSE(label.texts.empty());
    EXPECT_EQ(label.texts.back(), "3");
    std::vector<int> shown;
    for (const std::string& text : label.texts) {
        // Checked before parsing, because std::stoi would read "1.5" as 1 and hide a fraction.
        ASSERT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) << text;
        shown.push_back(std::stoi(text));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The count must pass through 1 and 2, not jump from start to end.
    EXPECT_NE(std::find(shown.begin(), shown.end(), 1), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 2), shown.end());
}

TEST_F(CountTest, CountsDownIntoTheFormat) {
    TweenHelpers::DOCount(scene.Tweens(), label, 120, 0, 0.5f, "+{0}");
    Frames(11);
    EXPECT_EQ(label.texts.front(), "+120");
    EXPECT_EQ(label.texts.back(), "+0");
}

TEST_F(CountTest, ZeroDurationLandsAtTheNextUpdate) {
    TweenHelpers::DOCount(scene.Tweens(), label, 5, 9, 0.0f, "{0}");
    EXPECT_EQ(label.texts, std::vector<std::string>{"5"});
    // Even with no duration the end value waits for an update; only the start is written by the
    // call itself.
    Frames(1);
    EXPECT_EQ(label.texts.back(), "9");
}

TEST_F(CountTest, KillingTheLabelsTweensStopsTheCount) {
    TweenHelpers::DOCount(scene.Tweens(), label, 0, 100, 1.0f, "{0}");
    Frames(4);
    // DOCount sees the label as an ITextLabel, so the lookup uses a pointer of that type too. The
    // result is the number of tweens killed.
    EXPECT_EQ(scene.Tweens().KillTarget(static_cast<dye::ITextLabel*>(&label)), 1);
    const std::size_t writes = label.texts.size();
    Frames(10);
    EXPECT_EQ(label.texts.size(), writes);
    EXPECT_NE(label.texts.back(), "100");
}

}  // namespace
