/*
 * Checks how progress towards the next reward is worked out and how the bar displays it.
 * ProgressionTest passes a plain list of levels and a set of unlocked ids straight to the static
 * functions of ProgressionController. ProgressionBarTest reuses those levels but builds a scene in
 * which an Inventory holds what is unlocked, then calls Refresh and reads the bar, text, tint and
 * sparkles back. With the last argument of Refresh true the bar fills over several frames, so
 * those checks come after Run, and its sounds and haptics are counted from the trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/inventory.h"
#include "game/inventory/item_catalogue.h"
#include "game/level/level.h"
#include "game/level/progression_controller.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound.h"
#include "game/ui/animated_counter.h"
#include "game/ui/progress_bar.h"
#include "tests/support/test_feedback.h"
#include "tests/support/trace_recorder.h"

namespace dye::testing {
namespace {

// Twelve levels with rewards on levels 4 and 9 ("dress", "spiral") unless a test says otherwise.
class ProgressionTest : public ::testing::Test {
protected:
    // owned keeps the levels alive while levels holds the plain pointers the controller takes. The
    // reward levels are indices counted from 0, so "dress" sits on the fifth level.
    ProgressionTest() {
        for (int i = 0; i < 12; ++i) {
            owned.push_back(std::make_unique<Level>());
            levels.push_back(owned.back().get());
        }
        owned[4]->LevelReward = "dress";
        owned[9]->LevelReward = "spiral";
    }

    // The callback looks into unlocked when it is asked, so a test can replace the set between two
    // calls.
    std::optional<ProgressionController::Segment> Find(int lastCompleted) const {
        return ProgressionController::FindSegment(levels, lastCompleted,
                                                  [this](const std::string& id) { return unlocked.contains(id); });
    }

    std::vector<std::unique_ptr<Level>> owned;
    std::vector<const Level*> levels;
    std::set<std::string> unlocked;
};

TEST_F(ProgressionTest, TheSegmentRunsFromThePreviousRewardLevelToTheNextLockedOne) {
    struct Case {
        int lastCompleted;
        std::set<std::string> unlocked;
        int previous, next;
        float fraction;
        int shown;
    };
    // A previous of -1 means that no reward level lies behind the player, and the count then
    // starts just before level 0. A reward level that has just been completed is still the next
    // one while its item is locked, which is how the fraction reaches 1.
    const Case cases[] = {
        {-1, {}, -1, 4, 0.0f, 0},          // the very first customer screen
        {0, {}, -1, 4, 0.2f, 20},
        {3, {}, -1, 4, 0.8f, 80},
        {4, {}, -1, 4, 1.0f, 100},         // the result screen of the reward level itself
        {6, {"dress"}, 4, 9, 0.4f, 40},    // customer screen of level 7; a won reward still starts a segment
        {8, {"dress"}, 4, 9, 0.8f, 80},
        {9, {"dress"}, 4, 9, 1.0f, 100},
        {2, {"dress"}, -1, 9, 0.3f, 30},   // bought in the shop: passed over as next
    };
    for (const Case& c : cases) {
        unlocked = c.unlocked;
        const auto segment = Find(c.lastCompleted);
        // Has to be an ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(segment) << c.lastCompleted;
        EXPECT_EQ(segment->previous, c.previous) << c.lastCompleted;
        EXPECT_EQ(segment->next, c.next) << c.lastCompleted;
        // The fraction is the distance covered over the length of the segment. For last 6 between
        // 4 and 9 it is 2 / 5 = 0.4; for last 0 between -1 and 4 it is 1 / 5 = 0.2.
        const float fraction = ProgressionController::GetCompletionPercent(c.lastCompleted, segment->previous, segment->next);
        EXPECT_NEAR(fraction, c.fraction, 1e-6f) << c.lastCompleted;
        // Compared exactly, unlike the fraction: as the percentage is cut off and not rounded, a
        // product just under 80 would show as 79 and fail here.
        EXPECT_EQ(ProgressionController::ShownPercent(fraction), c.shown) << c.lastCompleted;
    }
    // A third is shown truncated, never rounded up.
    EXPECT_EQ(ProgressionController::ShownPercent(ProgressionController::GetCompletionPercent(1, -1, 5)), 33);
}

TEST_F(ProgressionTest, NoSegmentOnceEveryRewardIsWon) {
    unlocked = {"dress", "spiral"};
    EXPECT_FALSE(Find(-1));
    EXPECT_FALSE(Find(10));
    // "spiral" is still locked here, but its level 9 comes before level 10 and no later level
    // carries a reward, so there is nothing to head for.
    unlocked = {"dress"};
    EXPECT_FALSE(Find(10)) << "the reward behind the player does not count";
}

// The bar on screen: hidden, still, or filling up to the item.
class ProgressionBarTest : public ProgressionTest {
protected:
    ProgressionBarTest() {
        // The ids have to match the LevelReward strings set by the base fixture, since Unlock
        // finds items in this catalogue by the same ids.
        catalogue.AddOutfit("dress", "icon");
        catalogue.AddTie("spiral", "icon");
        // Lives until the constructor ends, so the objects below are created and wired within one
        // scope.
        eng::Scene::BuildScope scope(scene);
        eng::Object* root = scene.CreateObject("Game");
        auto* sound = root->AddComponent<Sound>();
        sound->Device = feedback.Device();
        sound->Preferences = &feedback.Preferences();
        root->AddComponent<HapticManager>()->Preferences = &feedback.Preferences();
        inventory = scene.CreateObject("Inventory", root)->AddComponent<Inventory>();
        inventory->Preferences = &feedback.Preferences();

        eng::Object* bar = scene.CreateObject("Bar", root);
        progression = bar->AddComponent<ProgressionController>();
        auto* progress = scene.CreateObject("Progress", bar)->AddComponent<ProgressBar>();
        // The holder is the bar's own object, the one whose active flag Shown reads.
        progress->ProgressHolder = &progress->GetObject();
        progress->ProgressFill = scene.CreateObject("Fill", &progress->GetObject())->AddComponent<eng::UiImage>();
        progression->Progress = progress;
        eng::Object* text = scene.CreateObject("Percent", bar);
        // The counter's Text field is not set here. Percent relies on the counter picking up this
        // component from the object they share.
        text->AddComponent<eng::Text>();
        progression->ProgressText = text->AddComponent<AnimatedCounter>();
        progression->ItemImage = scene.CreateObject("Item", bar)->AddComponent<eng::UiImage>();
        progression->SparclesEffect = scene.CreateObject("Sparkles", bar);
        // The two tints differ so that a test can tell a dimmed item from a lit one.
        progression->TintDisabledItemColor = {0.5f, 0.5f, 0.5f, 1.0f};
        progression->TintEnabledItemColor = {1.0f, 1.0f, 1.0f, 1.0f};
        // Ten frames of 0.05. After Run(1) the fill is still under way, and Run(20) leaves it
        // twice the time it needs.
        progression->AnimatedFillDuration = 0.5f;
        progression->ProgressEndSound = bar->AddComponent<SoundPlay>();
        progression->ProgressEndSound->SoundData.Clip = feedback.Clip("end");
        progression->ProgressEndHaptic = bar->AddComponent<HapticPlay>();
        progression->ProgressEndHaptic->Haptic = HapticType::Success;
        progression->Inventory = inventory;
    }

    void Unlock(const char* id) { inventory->Unlock({catalogue.FindItem(id)}); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.RunFrame(0.05f);
    }
    bool Shown() const { return progression->Progress->GetObject().ActiveSelf(); }
    float Filled() const { return progression->Progress->GetCurrentFill(); }
    std::string Percent() const { return progression->ProgressText->Text->GetText(); }
    bool Sparkling() const { return progression->SparclesEffect->ActiveSelf(); }
    // Counts every traced sound whatever its clip, so it equals the number of end sounds as long
    // as nothing else in this scene plays one.
    int EndSounds() const { return static_cast<int>(trace.Events("sound").size()); }

    TestFeedback feedback;
    ItemCatalogue catalogue;
    eng::Scene scene{3};
    TraceRecorder trace{scene};
    Inventory* inventory = nullptr;
    ProgressionController* progression = nullptr;
};

TEST_F(ProgressionBarTest, TheCustomerScreenShowsItStillAndDimmed) {
    EXPECT_FALSE(Shown()) << "hidden from the start";
    Unlock("dress");
    // Level 6 lies between the rewards on 4 and 9, so the fill is 2 / 5. No frame is run before
    // the checks: without animation the values have to be in place when Refresh returns.
    progression->Refresh(levels, 6, false);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Filled(), 0.4f);
    EXPECT_EQ(Percent(), "40%");
    EXPECT_EQ(progression->ItemImage->Color, progression->TintDisabledItemColor);
    EXPECT_FALSE(Sparkling());

    Unlock("spiral");
    // With both items unlocked there is no segment, and a bar that was showing has to be hidden
    // again.
    progression->Refresh(levels, 9, false);
    EXPECT_FALSE(Shown()) << "nothing left to win";
}

TEST_F(ProgressionBarTest, TheResultScreenFillsToTheItemAndLightsItUp) {
    Unlock("dress");
    // "spiral" on level 9 is still locked, so completing level 9 fills the segment from 4 to 9
    // completely.
    progression->Refresh(levels, 9, true);
    Run(1);
    // One frame in, the bar must not have jumped to its end, and the end sound must not have
    // played yet.
    EXPECT_LT(Filled(), 0.95f);
    EXPECT_EQ(EndSounds(), 0);
    Run(20);
    EXPECT_FLOAT_EQ(Filled(), 1.0f);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(EndSounds(), 1);
    int successes = 0;
    // The fill traces haptics of its own, so the events are filtered by type and not just counted.
    for (const auto& line : trace.Events("haptic")) successes += line["type"] == "Success" ? 1 : 0;
    EXPECT_EQ(successes, 1) << "the end haptic, besides the fill's buzz";
    EXPECT_EQ(progression->ItemImage->Color, progression->TintEnabledItemColor);
    EXPECT_TRUE(Sparkling());

    // A level that brings the bar no nearer to full ends without the fanfare.
    progression->Refresh(levels, 7, true);
    Run(20);
    // From 4 to 9, level 7 stands at 3 / 5.
    EXPECT_FLOAT_EQ(Filled(), 0.6f);
    // The trace keeps its earlier events, so this 1 is the sound of the first fill. The sparkles
    // that fill left on have to be switched off by the new Refresh.
    EXPECT_EQ(EndSounds(), 1);
    EXPECT_FALSE(Sparkling());
}

}  // namespace
}  // namespace dye::testing
