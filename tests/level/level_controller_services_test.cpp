/*
 * Drives a LevelController through the shared scene fixture and checks what it does around its
 * phases: back-key questions, the displayed day, rate-us and analytics calls, shirt and customer
 * models, and dye strength. A test shapes the series and its levels, calls Build, sets further
 * controller links, and then calls Run, which performs the first level set-up. From there it
 * enters and finishes phases or calls the controller directly. Results are read from the fixture's
 * popup, sdk, progress store and trace. The last test instead builds a controller by hand with its
 * links left out.
 */
#include <gtest/gtest.h>

#include "tests/level/level_test_scene.h"

namespace dye::testing {
namespace {

using LevelServicesTest = LevelTestScene;

TEST_F(LevelServicesTest, BackKeyAsksWhatTheCurrentPhaseAndLevelCallFor) {
    // Two days of two levels give flat indices 0 to 3, so level 0 has a next level to move to when
    // it is skipped below.
    MakeSeries({2, 2});
    LevelAt(0).VipClientAfterLevel = true;
    LevelAt(0).VipGirl = resolver.FindCustomer("grace");
    Build({"CustomerPhase", "FoldPhase"}, {"VipCustomerPhase", "PaintPhase"});
    // This flag picks the quit-the-game question. FoldPhase leaves it alone and so gets the
    // quit-the-level question further down.
    Phase("CustomerPhase").BackQuitsGame = true;
    Run();
    EnterPhase("CustomerPhase");

    controller->HandleAndroidBackButton();
    ASSERT_TRUE(popup.IsShowing());
    EXPECT_EQ(popup.Shown().Message, "Are you sure you want to quit the game?");
    EXPECT_TRUE(popup.Shown().Cancelable);
    EXPECT_EQ(trace.Events("popup").back()["buttons"], nlohmann::json::array({"Yes", "No"}));
    // Declining must leave the quit flag clear, so the true reading after the second question can
    // come from the positive button alone.
    ASSERT_TRUE(popup.PressNegative());
    EXPECT_FALSE(scene.GetSystem().QuitRequested());
    controller->HandleAndroidBackButton();
    ASSERT_TRUE(popup.PressPositive());
    EXPECT_TRUE(scene.GetSystem().QuitRequested());

    // The same key now meets a phase without BackQuitsGame, so the question is about the level and
    // no longer about the game.
    Phase("CustomerPhase").Finish();
    EnterPhase("FoldPhase");
    controller->HandleAndroidBackButton();
    EXPECT_EQ(popup.Shown().Message, "Are you sure you want to quit the level?");
    ASSERT_TRUE(popup.Cancel());
    EXPECT_EQ(LevelSetupCount(), 1) << "dismissing does nothing";
    controller->HandleAndroidBackButton();
    ASSERT_TRUE(popup.PressPositive());
    // Confirming raises the set-up count from 1 to 2: level 0 is set up again, not marked as a
    // restart, and nothing is saved because the level was not completed.
    EXPECT_EQ(LevelSetupCount(), 2);
    EXPECT_EQ(LastLevelSetup()["level"], 0);
    EXPECT_EQ(LastLevelSetup()["restart"], false);
    EXPECT_EQ(progress.SaveCount(), 0);

    // The ad is made ready before FoldPhase finishes, because IsVip is read straight after that
    // call with no frame in between.
    sdk.SetRewardAdReady(true);
    EnterPhase("CustomerPhase");
    Phase("CustomerPhase").Finish();
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    ASSERT_TRUE(controller->IsVip);
    EnterPhase("VipCustomerPhase");
    Phase("VipCustomerPhase").Finish();
    EnterPhase("PaintPhase");
    // Puts the store back to -1, "nothing completed". The 0 read after the skip must then have
    // been written by the skip itself, not left over from the normal part of level 0.
    progress = InMemoryLevelProgressStore(-1);
    controller->HandleAndroidBackButton();
    EXPECT_EQ(popup.Shown().Message, "Are you sure you want to skip this level?\n\nYou will lose your free rewards.");
    ASSERT_TRUE(popup.PressPositive());
    EXPECT_EQ(progress.ReadLastCompletedLevelLevelIndex(), 0) << "the VIP level's entry is stored again";
    EXPECT_FALSE(controller->IsVip);
    // Skipping the VIP part counts as moving on: the controller goes from level 0 to level 1
    // rather than setting level 0 up again.
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 1);
}

// Two separate reasons for silence are covered: no phase is current before the first Run, and
// later a current phase has HandlesBack switched off.
TEST_F(LevelServicesTest, BackKeyDoesNothingWithoutACurrentPhaseOrWhenThePhaseIgnoresIt) {
    Build({"FoldPhase"});
    controller->HandleAndroidBackButton();
    EXPECT_EQ(popup.ShowCount(), 0) << "before the first set-up no phase is current";
    Phase("FoldPhase").HandlesBack = false;
    Run();
    EnterPhase("FoldPhase");
    controller->HandleAndroidBackButton();
    EXPECT_EQ(popup.ShowCount(), 0);
}

TEST_F(LevelServicesTest, DisplayedDayLeavesOutDaysWithoutDayScreens) {
    MakeSeries({2, 1, 3});
    series.Days[0].DontShowDayUI = true;
    Build({"FoldPhase"});
    Run();
    // Days of 2, 1 and 3 levels start at flat indices 0, 2 and 3, and the first day is hidden.
    // Level 5 lies in Days[2] at place 5 - 3 = 2, and with one hidden day left out it shows as day
    // 2. Levels 0 and 1 are in the hidden day itself, yet show day 1 rather than 0.
    struct {
        int level, shownDay, inDay;
    } const cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 1, 0}, {3, 2, 0}, {5, 2, 2}};
    for (const auto& c : cases) {
        controller->LoadLevel(&LevelAt(c.level));
        EXPECT_EQ(controller->GetDisplayableCurrentDay(), c.shownDay) << c.level;
        EXPECT_EQ(controller->GetCurrentLevelInDayIndex(), c.inDay) << c.level;
        // CurrentDay must point at the series' own entry, so addresses are compared, not contents.
        // The hidden day is still the current day here, whatever number is displayed.
        EXPECT_EQ(controller->CurrentDay, &series.GetDay(c.level)) << c.level;
    }
}

TEST_F(LevelServicesTest, RateUsIsAskedAtItsLevelOnEveryPlay) {
    Build({"FoldPhase"});
    // The setting counts levels from 1 while LoadLevel works with indices from 0, so 5 means the
    // level at index 4.
    controller->RateUsDialogLevel = 5;
    Run();
    // Index 5 is in the list on purpose: it equals the setting as a raw number, and would trigger
    // a request if the two ways of counting were mixed up.
    for (int level : {0, 3, 5, 8}) {
        controller->LoadLevel(&LevelAt(level));
        controller->ShowRateUsPopupIfApplicable();
    }
    EXPECT_EQ(sdk.RateUsRequestCount(), 0);
    controller->LoadLevel(&LevelAt(4));
    controller->ShowRateUsPopupIfApplicable();
    // A restart of the same level asks again, which brings the count to 2. The controller keeps no
    // record of having asked.
    controller->RestartLevel();
    controller->ShowRateUsPopupIfApplicable();
    EXPECT_EQ(sdk.RateUsRequestCount(), 2);

    // Counting from 1, no level has number 0, so this value switches the request off, even for the
    // level at index 0.
    controller->RateUsDialogLevel = 0;
    controller->LoadLevel(&LevelAt(0));
    controller->ShowRateUsPopupIfApplicable();
    EXPECT_EQ(sdk.RateUsRequestCount(), 2);
}

TEST_F(LevelServicesTest, AnalyticsReportsWaitForTheSdkAndAreSentOnce) {
    Build({"FoldPhase"});
    Run();
    // Reports take the index from 0 but are sent with the mission number counted from 1, so 3
    // arrives as 4 below.
    controller->ReportMissionStarted(3);
    controller->ReportMissionCompleted(3);
    controller->ReportToolsCollectionOpened();
    controller->RestartLevel();  // a set-up does not cancel reports
    // Several frames pass with the SDK still down, to show that the reports are held back and not
    // sent on a later frame regardless.
    Run(5);
    EXPECT_TRUE(trace.Events("analytics").empty());

    sdk.SetCoreInitialized(true);
    // A single frame after the SDK comes up is enough to send all three waiting reports, in the
    // order they were made.
    Run();
    const std::vector<nlohmann::json> sent = trace.Events("analytics");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["name"], "missionStarted");
    EXPECT_EQ(sent[0]["mission"], 4);
    EXPECT_EQ(sent[0]["params"], nlohmann::json::object());
    EXPECT_EQ(sent[1]["name"], "missionCompleted");
    EXPECT_EQ(sent[1]["mission"], 4);
    EXPECT_EQ(sent[2]["name"], "ui_interaction");
    EXPECT_EQ(sent[2]["params"], (nlohmann::json{{"button_name", "tools_menu"}}));
    // More frames must not send them again, so a report has to leave the waiting state once it is
    // sent.
    Run(3);
    EXPECT_EQ(trace.Events("analytics").size(), 3u);

    // The size is checked without a Run in between, which is what tells sending at once from
    // sending on the next frame.
    controller->ReportMissionStarted(0);
    EXPECT_EQ(trace.Events("analytics").size(), 4u) << "with the SDK up a report goes at once";
}

TEST_F(LevelServicesTest, ShirtModelsAreSizedPlacedAnnouncedAndClearedAtTheNextSetUp) {
    TShirtSizeOverride sizes;
    sizes.SizeOverrideForType["tank_top"]["spiral"] = 2.0f;
    // Same outfit as level 0 but a different tie. It must not apply to tshirt/spiral, so a lookup
    // by outfit alone would fail the scale check below.
    sizes.SizeOverrideForType["tshirt"]["accordion"] = 3.0f;
    // The starting size is halved so that the factor can be told from a plain assignment: 0.5
    // times the tank_top/spiral factor 2.0 gives 1.0, where assigning the factor would give 2.0.
    holderScale = glm::vec3(0.5f);
    Build({"FoldPhase"});
    controller->TShirtSizeOverride = &sizes;
    Run();
    int announced = 0;
    controller->OnTShirtInstantiated.AddListener([&] {
        ++announced;
        EXPECT_TRUE(controller->TShirtController) << "the new model is in place when announced";
    });
    // A child of the holder that is not a shirt. It must outlive the clearing at the next set-up,
    // so the holder cannot simply be emptied.
    eng::Object* prop = scene.CreateObject("Prop", shirtHolder);

    // Moves the holder away first, so the position check proves that loading a model puts it back
    // in place.
    shirtHolder->GetTransform().SetPosition({3.0f, 4.0f, 5.0f});
    controller->LoadNewTShirtModel(*LevelAt(1).Model);
    EXPECT_EQ(shirtHolder->GetTransform().Position(), glm::vec3(0.0f, kHolderY, 0.0f));
    EXPECT_EQ(shirtHolder->GetTransform().LocalScale(), glm::vec3(1.0f)) << "tank_top/spiral doubles the starting size";
    ASSERT_TRUE(controller->TShirtController);
    EXPECT_EQ(controller->TShirtController->GetObject().Parent(), shirtHolder);
    EXPECT_EQ(controller->TShirtController->OutfitInventoryItem, "tank_top");

    // The scale returns to 0.5 because the factor is applied to the starting size. Working from
    // the current 1.0 would leave this shirt too big.
    controller->LoadNewTShirtModel(*LevelAt(0).Model);
    EXPECT_EQ(shirtHolder->GetTransform().LocalScale(), glm::vec3(0.5f)) << "tshirt/spiral has no entry";
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(LiveChildrenWith<TShirtController>(shirtHolder), 2) << "an earlier model is not removed by a load";

    controller->RestartLevelOutOfGameplay();
    Run();
    EXPECT_EQ(LiveChildrenWith<TShirtController>(shirtHolder), 0);
    ASSERT_EQ(shirtHolder->Children().size(), 1u);
    EXPECT_EQ(shirtHolder->Children()[0], prop);
}

TEST_F(LevelServicesTest, CustomersComeFromTheLevelAndOnlyTheGivenOneStays) {
    MakeSeries({2});
    LevelAt(0).Girl = resolver.FindCustomer("zoe");
    Build({"FoldPhase"});
    Run();
    // Loading twice leaves both customers under the holder. The controller's link follows the
    // newest one, so removing the older one is a separate step.
    controller->LoadNewGirlModel();
    GirlController* first = controller->GirlController.Get();
    controller->LoadNewGirlModel();
    GirlController* second = controller->GirlController.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetObject().Name(), "zoe");
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 2);

    // The argument is the customer to spare, and the controller's link to her must survive.
    // Passing null spares nobody.
    controller->ClearAllGirlModels(second);
    Run();
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 1);
    EXPECT_EQ(controller->GirlController.Get(), second);
    controller->ClearAllGirlModels(nullptr);
    Run();
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 0);
}

TEST_F(LevelServicesTest, StartUpRemovesCustomersPlacedInTheScene) {
    Build({"FoldPhase"});
    // Placed after Build but before the first Run, so this customer is already there when the
    // controller starts.
    scene.Instantiate(*resolver.FindCustomer("ivy"), girlHolder);
    Run();
    EXPECT_EQ(LiveChildrenWith<GirlController>(girlHolder), 0);
}

TEST_F(LevelServicesTest, TheCustomerWearsTheCurrentShirt) {
    Build({"FoldPhase"});
    Run();
    eng::LogCapture log;
    // Neither a customer nor a shirt has been loaded yet. The call must log an error and return
    // instead of following an empty link.
    controller->WearShirtOnGirl();
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "no customer or no T-shirt model"));

    controller->LoadNewGirlModel();
    controller->LoadNewTShirtModel(*LevelAt(2).Model);
    FakeTexture dyed;
    auto overlay = std::make_shared<FakeTexture>();
    // A weak pointer watches the overlay without keeping it alive. As the shared pointer is then
    // moved into the shirt, the test holds no share of its own, and the expiry check below tells
    // whether the customer does.
    const std::weak_ptr<FakeTexture> worn = overlay;
    controller->TShirtController->FluidTexture = &dyed;
    controller->TShirtController->OverlayTexture = std::move(overlay);
    controller->WearShirtOnGirl();
    EXPECT_TRUE(controller->GirlController->IsWearingShirt());
    EXPECT_EQ(controller->GirlController->WornOutfit(), "crop_top");
    EXPECT_EQ(controller->GirlController->WornTexture(), &dyed);
    EXPECT_EQ(controller->GirlController->WornOverlay(), worn.lock().get());

    // The next level's set-up takes the shirt away while she still stands there in it.
    scene.Destroy(&controller->TShirtController->GetObject());
    Run();
    EXPECT_FALSE(worn.expired()) << "she keeps the overlay she wears";
    EXPECT_EQ(controller->GirlController->WornOverlay(), worn.lock().get());
}

TEST_F(LevelServicesTest, DyeIntensityIsOverriddenFromTheStartingDataForEveryLevel) {
    MakeSeries({3});
    LevelAt(1).VipClientAfterLevel = true;
    LevelAt(1).VipGirl = resolver.FindCustomer("stella");
    FluidPaintToolIntensityOverride intensity;
    const ToolIntensityData strong{0.08f, 3.0f, 0.1f};
    // This entry matches level 1. The two after it are decoys sharing just the outfit or just the
    // tie, so a lookup using one key alone would pick up wrong values.
    intensity.IntensityOverrideForType["tank_top"]["spiral"] = strong;
    intensity.IntensityOverrideForType["tank_top"]["crumple"] = ToolIntensityData{1.0f, 1.0f, 1.0f};
    intensity.IntensityOverrideForType["dress"]["spiral"] = ToolIntensityData{2.0f, 2.0f, 2.0f};
    Build({"FoldPhase"}, {"VipRewardsPhase"});
    controller->IntensityOverride = &intensity;
    Run();
    EXPECT_EQ(paintTool->ToolIntensityData, startingIntensity) << "tshirt/spiral has no entry";
    controller->LoadLevel(&LevelAt(1));
    EXPECT_EQ(paintTool->ToolIntensityData, strong);
    controller->LoadLevel(&LevelAt(2));
    EXPECT_EQ(paintTool->ToolIntensityData, startingIntensity) << "never built on the previous level's data";

    // Level 1 is loaded again because it is the one followed by a VIP customer. The override has
    // to hold once the VIP part begins, although no other level is loaded for it.
    controller->LoadLevel(&LevelAt(1));
    sdk.SetRewardAdReady(true);
    EnterPhase("FoldPhase");
    Phase("FoldPhase").Finish();
    ASSERT_TRUE(controller->IsVip);
    EXPECT_EQ(paintTool->ToolIntensityData, strong) << "the VIP variant uses the level's own model";
}

TEST_F(LevelServicesTest, AControllerMissingItsLinksSaysSoAndSetsUpNothing) {
    LevelSeries empty;
    // One day without levels: the series is linked but has nothing to play, and is reported as
    // missing all the same.
    empty.Days.emplace_back();
    eng::LogCapture log;
    LevelController* broken = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        broken = scene.CreateObject("Level")->AddComponent<LevelController>();
        broken->LevelSeries = &empty;
        // A null entry in Phases is reported by its index, separately from the list of missing
        // links.
        broken->Phases.push_back(nullptr);
    }
    Run();
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "is missing LevelSeries (with a level), ProgressStore, Sdk, "
                                                      "ConfirmationPopup, TShirtHolder, GirlHolder"));
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "Phases[0] is not an active phase under the controller"));
    // A refused set-up leaves both the level and the phase null, so callers have to expect null
    // from a controller with missing links.
    EXPECT_EQ(broken->CurrentLevel, nullptr);
    EXPECT_EQ(broken->GetCurrentPhase(), nullptr);
}

}  // namespace
}  // namespace dye::testing
