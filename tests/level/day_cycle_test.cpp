#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory.h"
#include "game/inventory/item_catalogue.h"
#include "game/level/day_progress_bar.h"
#include "game/level/economy.h"
#include "game/level/economy_settings.h"
#include "game/phases/day_end_phase.h"
#include "game/phases/day_start_phase.h"
#include "tests/level/level_test_scene.h"

namespace dye::testing {
namespace {

// The day's two phases in a level of their own between them: "Work" stands for everything else.
class DayCycleTest : public LevelTestScene {
protected:
    // Levels are numbered through the whole series: {2, 3} makes day 0 of levels 0 and 1, and day
    // 1 of levels 2 to 4. The hidden list may be shorter than the days, and the rest keep their
    // default, but it must not be longer because it indexes series.Days.
    void BuildDays(std::vector<int> dayLevelCounts, std::vector<bool> hidden = {}) {
        MakeSeries(dayLevelCounts);
        for (std::size_t day = 0; day < hidden.size(); ++day) series.Days[day].DontShowDayUI = hidden[day];
        // Level n is worth 100 + 10n, and the end of a day offers half of the day's sum. A day
        // that holds just level 1 thus offers 55.
        settings.BaseLevelReward = 100;
        settings.StepLevelReward = 10;
        settings.DayEndMultiplier = 0.5f;
        // Has to be in place before Build, which asks it for the phases by name and through it
        // fills dayStart and dayEnd.
        makePhase = [this](const std::string& name, eng::Object& object) -> LevelPhase* {
            if (name == "DayStartPhase") {
                dayStart = object.AddComponent<DayStartPhase>();
                dayStart->DayText = scene.CreateObject("DayText", &object)->AddComponent<eng::Text>();
                return dayStart;
            }
            if (name == "DayEndPhase") {
                dayEnd = object.AddComponent<DayEndPhase>();
                dayEnd->DayCompleteText = scene.CreateObject("DayCompleteText", &object)->AddComponent<eng::Text>();
                dayEnd->MoneyText = scene.CreateObject("MoneyText", &object)->AddComponent<eng::Text>();
                dayEnd->SubtitleText = scene.CreateObject("Subtitle", &object)->AddComponent<eng::Text>();
                dayEnd->TipsSubtitle = "tips";
                dayEnd->LastDaySubtitle = "fresh start";
                eng::Object* button = scene.CreateObject("TipJarButton", &object);
                dayEnd->WatchRVButton = button->AddComponent<eng::Button>();
                dayEnd->WatchRVButtonGreyOut = button->AddComponent<eng::GreyOut>();
                return dayEnd;
            }
            // For "Work" the null leaves the phase to LevelTestScene, which supplies the one that
            // PlayWork finishes.
            return nullptr;
        };
        Build({"DayStartPhase", "Work", "DayEndPhase"});
        eng::Scene::BuildScope scope(scene);
        auto* economy = scene.CreateObject("Economy")->AddComponent<Economy>();
        economy->LevelController = controller;
        economy->Settings = &settings;
        inventory = scene.CreateObject("Inventory")->AddComponent<Inventory>();
        inventory->Preferences = &feedback.Preferences();
        // Can be attached no earlier than this, as dayStart is null until Build has run.
        dayStart->OnOpenShop.AddListener([this] { ++shopOpenings; });
        controller->OnTShirtInstantiated.AddListener([this] { ++shirtsLoaded; });
    }

    // Runs until the level is set up and its work entered, then finishes the work.
    void PlayWork(int level) {
        // Both conditions are needed: the setup event may come before the work is entered, and an
        // entered "Work" alone could still be the previous level's. A failed ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return LastLevelSetup()["level"] == level && Phase("Work").HasEnteredPhase; }))
            << "level " << level;
        Phase("Work").Finish();
    }

    // Gives the phase names of one kind of event, in order and from the start of the test, so
    // expected lists include what earlier levels produced.
    std::vector<std::string> Events(const char* kind) const {
        std::vector<std::string> phases;
        for (const auto& line : trace.Events(kind)) phases.push_back(line["phase"]);
        return phases;
    }

    EconomySettings settings;
    DayStartPhase* dayStart = nullptr;
    DayEndPhase* dayEnd = nullptr;
    Inventory* inventory = nullptr;
    int shopOpenings = 0;
    int shirtsLoaded = 0;
};

TEST_F(DayCycleTest, DayScreensComeOnlyAtTheEdgesOfDaysThatShowThem) {
    // Days of 2 (no screens), 3, 1, 4 (no screens) and 2 levels.
    BuildDays({2, 3, 1, 4, 2}, {true, false, false, true, false});
    Run();
    struct Case {
        int level;
        bool startSkips, endSkips;
        int shownDay;
    };
    // The day number counts shown days alone: it is one more than the number of shown days already
    // past. Levels 0 and 1 lie in a hidden day and give 1, and level 2, in the next day, still
    // gives 1. Levels 6 to 9 are hidden and give 3, the same number as the shown day after them. A
    // start screen needs the first level of a shown day and an end screen the last, so the
    // one-level day has both.
    const Case cases[] = {
        {0, true, true, 1},    {1, true, true, 1},                          // no screens
        {2, false, true, 1},   {3, true, true, 1},   {4, true, false, 1},   // first, middle, last
        {5, false, false, 2},                                               // a day of one level
        {6, true, true, 3},    {7, true, true, 3},   {8, true, true, 3},    {9, true, true, 3},
        {10, false, true, 3},  {11, true, false, 3},
    };
    for (const Case& c : cases) {
        // Jumps straight to the level, so the skip rules are asked about it without playing the
        // ones before.
        controller->LoadLevel(&LevelAt(c.level));
        EXPECT_EQ(dayStart->ShouldSkip(false), c.startSkips) << "level " << c.level;
        EXPECT_EQ(dayEnd->ShouldSkip(false), c.endSkips) << "level " << c.level;
        EXPECT_EQ(controller->GetDisplayableCurrentDay(), c.shownDay) << "level " << c.level;
    }
    // The restart rule comes on top: a day opener marked to skip on a restart skips then only.
    dayStart->SkipWhenRestart = true;
    // Level 2 opens a shown day, so the day rule alone would not skip it and the restart flag
    // makes the whole difference.
    controller->LoadLevel(&LevelAt(2));
    EXPECT_FALSE(dayStart->ShouldSkip(false));
    EXPECT_TRUE(dayStart->ShouldSkip(true));
}

TEST_F(DayCycleTest, AFreshGameSkipsTheFirstDayStartEndsTheDayAndOpensTheShopNextMorning) {
    BuildDays({3, 4});
    Run();
    // Level 0: straight to work, the shirt loaded by the skip.
    EXPECT_EQ(Events("phase_skip"), std::vector<std::string>{"DayStartPhase"});
    // A skipped start phase still has to load the shirt, or the work would begin without one.
    EXPECT_EQ(shirtsLoaded, 1);
    EXPECT_TRUE(dayStart->HasBeenSkipped());
    PlayWork(0);
    PlayWork(1);
    // Level 0 and 1 end no day; 1 and 2 open none.
    EXPECT_EQ(Events("phase_skip"), (std::vector<std::string>{"DayStartPhase", "DayEndPhase", "DayStartPhase",
                                                               "DayEndPhase", "DayStartPhase"}));
    PlayWork(2);
    // Level 2 closes day 1.
    EnterPhase("DayEndPhase");
    EXPECT_EQ(dayEnd->DayCompleteText->GetText(), "Day 1 complete!");
    EXPECT_EQ(dayEnd->GetMoneyToAward(), 165) << "half of 100 + 110 + 120";
    EXPECT_EQ(dayEnd->MoneyText->GetText(), "165");
    EXPECT_FALSE(dayEnd->WatchRVButton->Interactable) << "no video is ready";
    EXPECT_TRUE(dayEnd->WatchRVButtonGreyOut->On);
    // Read before the tips are declined, to compare after the day has changed.
    const int money = inventory->GetCurrentMoney();
    // Either button ends the phase, so the second press must do nothing; further down, the lack of
    // an "ad" event proves it.
    dayEnd->Skip();
    dayEnd->WatchRV();
    // Level 3 opens day 2 with the shop, the customers gone.
    EnterPhase("DayStartPhase");
    EXPECT_EQ(LastLevelSetup()["level"], 3);
    EXPECT_EQ(dayStart->DayText->GetText(), "Day 2");
    EXPECT_EQ(shopOpenings, 1);
    // One shirt for each of levels 0 to 3, whether the start phase was skipped or shown.
    EXPECT_EQ(shirtsLoaded, 4);
    EXPECT_EQ(inventory->GetCurrentMoney(), money) << "skipping the tips pays nothing";
    EXPECT_TRUE(trace.Events("ad").empty()) << "the video button answered after the skip";
    // Pressed twice on purpose: the second press must not push the flow past the work.
    dayStart->StartDay();
    dayStart->StartDay();
    EnterPhase("Work");
    EXPECT_EQ(LastLevelSetup()["level"], 3) << "a second press starts nothing more";
}

TEST_F(DayCycleTest, OnlyAWatchedVideoPaysTheDaysTips) {
    BuildDays({1, 1});
    // Set before the flow runs, so that the end screen finds a video and offers its button.
    sdk.SetRewardAdReady(true);
    Run();
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "watched" : "closed early");
        sdk.SetRewardEarned(earned);
        // Each round starts by jumping to level 1. It is a day of its own, so both screens appear,
        // and the previous round has left the flow at level 0.
        controller->LoadLevel(&LevelAt(1));
        EnterPhase("DayStartPhase");
        dayStart->StartDay();
        PlayWork(1);
        EnterPhase("DayEndPhase");
        EXPECT_TRUE(dayEnd->WatchRVButton->Interactable);
        EXPECT_FALSE(dayEnd->WatchRVButtonGreyOut->On);
        // Taken anew in each round, so the payment of one round does not count in the other.
        const int money = inventory->GetCurrentMoney();
        dayEnd->WatchRV();
        // Level 0 follows level 1 because the series has two levels. The flow must get there even
        // if the video was closed early and paid nothing.
        ASSERT_TRUE(RunUntil([&] { return LastLevelSetup()["level"] == 0; })) << "the flow goes on";
        EXPECT_EQ(inventory->GetCurrentMoney(), money + (earned ? 55 : 0)) << "half of level 1's 110";
        EXPECT_EQ(trace.Events("ad").back()["placement"], "TipJar");
    }
}

TEST_F(DayCycleTest, AfterTheLastDayTheSeriesStartsAfreshOnAnEmptyStage) {
    BuildDays({2, 2});
    Run();
    PlayWork(0);
    PlayWork(1);
    EnterPhase("DayEndPhase");
    // Another day follows, so the usual subtitle is shown; the other one is kept for the last
    // level of the series.
    EXPECT_EQ(dayEnd->SubtitleText->GetText(), "tips");
    dayEnd->Skip();
    EnterPhase("DayStartPhase");
    dayStart->StartDay();
    PlayWork(2);
    // Puts a customer on the stage, so that the count of zero after the restart means she was
    // removed and not that none had come.
    controller->LoadNewGirlModel();
    PlayWork(3);
    EnterPhase("DayEndPhase");
    EXPECT_EQ(dayEnd->SubtitleText->GetText(), "fresh start") << "the last level of the series";
    EXPECT_EQ(dayEnd->DayCompleteText->GetText(), "Day 2 complete!");
    dayEnd->Skip();
    ASSERT_TRUE(RunUntil([&] { return LastLevelSetup()["level"] == 0; }));
    Run();
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 0) << "the last day's customer is gone";
    // Starting over does not wipe the progress: the last completed level is still 3 while level 0
    // is being played.
    EXPECT_EQ(progress.ReadLastCompletedLevelLevelIndex(), 3);
    EXPECT_EQ(trace.Events("phase_skip").back()["phase"], "DayStartPhase") << "level 0 again opens on the work";
}

// The day's marks: filled for the levels done, a star where a box is still to come.
class DayProgressBarTest : public LevelTestScene {
protected:
    void SetUp() override {
        // Day 0 holds levels 0 to 5 and day 1 levels 6 to 8. Three levels are followed by a tool
        // box but there are just two box rewards, so the third box, after level 7, has nothing to
        // give.
        MakeSeries({6, 3});
        LevelAt(2).ToolBoxAfterLevel = true;
        LevelAt(4).ToolBoxAfterLevel = true;
        LevelAt(7).ToolBoxAfterLevel = true;
        settings.BoxRewards = {&catalogue.AddBand("band_a", "icon"), &catalogue.AddBand("band_b", "icon")};
        Build({"Work"});
        eng::Scene::BuildScope scope(scene);
        eng::Object* holder = scene.CreateObject("Marks");
        bar = holder->AddComponent<DayProgressBar>();
        bar->DaysHolder = holder;
        // The bar makes its own marks through this function, as many as the longest day so far has
        // needed.
        bar->DayTemplate = [](eng::Scene& s) { return s.CreateObject("Mark")->AddComponent<eng::UiImage>(); };
        // The three sprites are built alike but must be separate objects, since Marks tells them
        // apart by pointer.
        bar->EmptyDay = std::make_shared<eng::Sprite>(std::make_shared<FakeTexture>());
        bar->FullDay = std::make_shared<eng::Sprite>(std::make_shared<FakeTexture>());
        bar->EmptyWithStarDay = std::make_shared<eng::Sprite>(std::make_shared<FakeTexture>());
        bar->DayFillSound = holder->AddComponent<SoundPlay>();
        bar->DayFillSound->SoundData.Clip = feedback.Clip("fill");
        bar->LevelSeries = &series;
        bar->Economy = &settings;
    }

    // Takes the levels done in the day, the day's index from 0 and its number of levels. Run(10)
    // gives the routine time to finish its pop before the marks are read.
    void Refresh(int inDay, int day, int count) {
        bar->StartRoutine(bar->Refresh(inDay, day, count));
        Run(10);
    }

    // "F" full, "S" star, "E" empty, "-" hidden, in child order.
    std::string Marks() const {
        // Hidden marks are tested first, so they read as '-' whatever sprite they still hold. A
        // sprite that is neither full nor starred reads as 'E'.
        std::string marks;
        for (const auto& mark : bar->Marks()) {
            if (!mark->GetObject().ActiveSelf()) marks += '-';
            else if (mark->Sprite == bar->FullDay) marks += 'F';
            else if (mark->Sprite == bar->EmptyWithStarDay) marks += 'S';
            else marks += 'E';
        }
        return marks;
    }

    // Adds 1 for each sound event whose clip name contains "fill". The trace is never cleared, so
    // the result is a running total for the test.
    int Fills() const {
        int fills = 0;
        for (const auto& line : trace.Events("sound")) fills += line["clip"].get<std::string>().find("fill") != std::string::npos;
        return fills;
    }

    ItemCatalogue catalogue;
    EconomySettings settings;
    DayProgressBar* bar = nullptr;
};

TEST_F(DayProgressBarTest, MarksFillPopOnlyTheNewOneAndFollowTheLengthOfTheDay) {
    Refresh(1, 0, 6);
    // One level is done, so mark 0 is full. The boxes after levels 2 and 4 put stars on marks 2
    // and 4, and the rest stay empty.
    EXPECT_EQ(Marks(), "FESESE");
    EXPECT_EQ(Fills(), 0) << "the first refresh after launch pops nothing";

    // Started without running on, to catch the moment when the new mark has been shrunk but has
    // not yet grown back. Mark 0 was already full and must keep its size.
    bar->StartRoutine(bar->Refresh(2, 0, 6));
    EXPECT_FLOAT_EQ(bar->Marks()[1]->GetTransform().LocalScale().x, DayProgressBar::kPopFromScale);
    EXPECT_FLOAT_EQ(bar->Marks()[0]->GetTransform().LocalScale().x, 1.0f);
    Run(10);
    EXPECT_FLOAT_EQ(bar->Marks()[1]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Marks(), "FFSESE");
    EXPECT_EQ(Fills(), 1);

    // Day 1 needs three marks, so three of the six are hidden. No level is done in it, so nothing
    // pops and the total stays at 1.
    Refresh(0, 1, 3);
    EXPECT_EQ(Marks(), "EEE---") << "surplus marks are hidden; a tool box level past the last box earns no star";
    EXPECT_EQ(Fills(), 1);
    Refresh(2, 1, 3);
    EXPECT_EQ(Marks(), "FFE---");
    EXPECT_EQ(Fills(), 2) << "two levels done since, one pop";
}

TEST_F(DayProgressBarTest, ALongerDayGetsMoreMarksAndTheyAreNeverDestroyed) {
    Refresh(0, 1, 3);
    ASSERT_EQ(bar->Marks().size(), 3u);
    // Day 0 is longer than the day before it, so three marks are added to the existing three.
    Refresh(0, 0, 6);
    EXPECT_EQ(bar->Marks().size(), 6u);
    Refresh(0, 1, 3);
    EXPECT_EQ(bar->Marks().size(), 6u);
    // Counts the children of the holder as well, to show that the bar's own list and the objects
    // in the scene agree after shrinking, with none added or lost.
    EXPECT_EQ(LiveChildrenWith<eng::UiImage>(&bar->GetObject()), 6);
}

}  // namespace
}  // namespace dye::testing
