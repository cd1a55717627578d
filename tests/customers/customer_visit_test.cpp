/*
 * Plays the whole game scene without drawing and follows customers as they come and go between
 * levels. A test taps its way from the day start to a named phase, loads another level if it needs
 * one, and then steps frame by frame to catch poses and moments. Customers are read from the
 * controller and from the children of its holder, and mission reports from the trace file. The
 * last test leaves the visits aside and fills the request bubble directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/paint_tool_data.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/girl_controller.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/phases/client_request.h"
#include "game/phases/customer_phase.h"
#include "game/scene/game_scene.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The whole game scene, logic only, driven by the pointer as a finger would.
class CustomerVisitTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the scene with its open trace goes before the
    // directory that holds the file. TearDown removes the game earlier still, while the scene is
    // alive.
    TempDir data;
    eng::Scene scene{5};
    std::optional<dye::GameScene> game;

    void SetUp() override {
        // The trace is opened before the game is built, so that events from the very start are
        // recorded too.
        ASSERT_TRUE(scene.GetTrace().Open(data / "trace.jsonl"));
        dye::GameSceneOptions options;
        options.dataDir = data.Path();
        options.silent = true;
        game.emplace(scene, options);
    }
    void TearDown() override { game.reset(); }

    // Mission-started reports so far, by mission number.
    std::vector<int> MissionsStarted() {
        scene.GetTrace().Close();
        std::vector<int> missions;
        std::ifstream file(data / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") == "analytics" && event.value("name", "") == "missionStarted") {
                missions.push_back(event.value("mission", 0));
            }
        }
        return missions;
    }

    dye::LevelController& Controller() { return game->Controller(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }
    std::string CurrentPhase() {
        const dye::LevelPhase* phase = Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : "";
    }
    // Taps the day start's button, or the shop's when a later day opens on the shop.
    void Tap() {
        eng::Object* shopStart = scene.Find("StartNewDayButton");
        eng::Object* button = shopStart && shopStart->ActiveInHierarchy() ? shopStart : scene.Find("StartDayButton");
        const glm::vec2 at = button->GetComponent<eng::RectTransform>()->ScreenRect().Center();
        scene.GetInput().PointerDown(at);
        Frames(2);
        scene.GetInput().PointerUp(at);
        Frames(2);
    }
    // Runs frames until the phase is current, starting the day on the way.
    void UntilPhase(const std::string& name) {
        for (int i = 0; i < 600 && CurrentPhase() != name; ++i) {
            if (CurrentPhase() == "DayStartPhase" && Controller().GetCurrentPhase()->HasEnteredPhase) Tap();
            Frames(1);
        }
        ASSERT_EQ(CurrentPhase(), name);
    }
    void UntilCustomerPhase() { UntilPhase("CustomerPhase"); }
    dye::CustomerPhase& Phase() { return *scene.FindComponent<dye::CustomerPhase>(); }
    // Skips components already marked as destroyed, which may still hang under the holder, so that
    // a customer on her way out of the scene is not counted.
    std::vector<dye::GirlController*> Customers() {
        std::vector<dye::GirlController*> girls;
        for (eng::Object* child : Controller().GirlHolder->Children()) {
            if (auto* girl = child->GetComponent<dye::GirlController>(); girl && !girl->IsDestroyed()) girls.push_back(girl);
        }
        return girls;
    }
    // An empty name stands for a customer who is gone or has no pose animation, so callers can
    // compare states without checking first.
    static std::string StateOf(const eng::Ref<dye::GirlController>& girl) {
        return girl && girl->PoseAnimation ? girl->PoseAnimation->CurrentStateName() : "";
    }
};

TEST_F(CustomerVisitTest, TheFirstLevelSkipsTheCustomerScreenButHerModelIsThere) {
    UntilPhase("FoldPhase");
    EXPECT_TRUE(Controller().GirlController) << "the skip loads her";
    EXPECT_TRUE(Phase().ShouldSkip(false));
    EXPECT_TRUE(Phase().DoesAndroidBackQuitGame());
}

TEST_F(CustomerVisitTest, OnTheSecondLevelOfADayThePreviousCustomerWavesWalksOutAndIsGoneAfterTheWalkIn) {
    UntilPhase("FoldPhase");
    // The reference turns false once she is destroyed, which is how the loop below notices that
    // she has gone.
    const eng::Ref<dye::GirlController> previous = Controller().GirlController;
    ASSERT_TRUE(previous);
    Controller().LoadLevel(Controller().LevelSeries->GetLevels()[1]);
    UntilCustomerPhase();

    std::vector<std::string> previousStates;
    std::optional<float> walkOutStarted;
    std::optional<float> walkInStarted;
    std::optional<float> previousGone;
    eng::Ref<dye::GirlController> next;
    for (int i = 0; i < 900 && !Phase().HasEnteredPhase; ++i) {
        Frames(1);
        const auto now = static_cast<float>(scene.GetTime().TimeSinceStart());
        if (previous) {
            const std::string state = StateOf(previous);
            // Only changes of state are noted. A pose held for many frames appears once, and the
            // list reads as the order of her poses.
            if (previousStates.empty() || previousStates.back() != state) previousStates.push_back(state);
            if (state == "WalkOut" && !walkOutStarted) walkOutStarted = now;
        } else if (!previousGone) {
            previousGone = now;
        }
        // The controller still names the previous customer at first. Whoever takes her place there
        // is the new one.
        if (Controller().GirlController.Get() != previous.Get()) next = Controller().GirlController;
        // The new customer has to be active as well as in the right state, so the time noted is
        // the first frame in which she is seen walking in.
        if (next && next->GetObject().ActiveInHierarchy() && StateOf(next) == "WalkIn" && !walkInStarted) walkInStarted = now;
    }
    ASSERT_TRUE(Phase().HasEnteredPhase);
    ASSERT_TRUE(next);
    EXPECT_EQ(previousStates, (std::vector<std::string>{"Stand", "IdleWave", "WalkOut"})) << "standing since her skip";
    ASSERT_TRUE(walkOutStarted && walkInStarted && previousGone);
    // Two and a half frames, about 0.04 seconds, allow for both moments being noticed only at the
    // end of a frame.
    EXPECT_NEAR(*walkInStarted - *walkOutStarted, Phase().WalkOutDelay, 2.5f * kFrame);
    EXPECT_GT(*previousGone, *walkInStarted + 1.0f) << "she stays until the new customer has walked in";
    EXPECT_EQ(Customers(), (std::vector<dye::GirlController*>{next.Get()}));
    EXPECT_TRUE(Phase().StartGameButtonGO->ActiveSelf());
}

TEST_F(CustomerVisitTest, TheFirstLevelOfADayWalksHerInAtOnceAndClearsNobody) {
    UntilPhase("FoldPhase");
    const auto& levels = Controller().LevelSeries->GetLevels();
    // The first level of a day with day screens: the day's start removes every customer, the phase no one.
    Controller().LoadLevel(levels[static_cast<std::size_t>(Controller().LevelSeries->GetGlobalLevelIndex(1, 0))]);
    UntilCustomerPhase();
    // The bystander is added after the customer phase has become current, because the day's start
    // would have removed her with the others. From then on only the phase could clear her.
    eng::Object* bystander = scene.CreateObject("Bystander", Controller().GirlHolder.Get());
    bystander->AddComponent<dye::GirlController>();
    for (int i = 0; i < 120 && !Controller().GirlController; ++i) Frames(1);
    ASSERT_TRUE(Controller().GirlController) << "the phase loads her as it enters";
    int framesToWalkIn = 0;
    // Bounded at 60 frames, so a customer who never walks in makes the check below fail instead of
    // hanging the test.
    while (StateOf(Controller().GirlController) != "WalkIn" && framesToWalkIn < 60) {
        Frames(1);
        ++framesToWalkIn;
    }
    EXPECT_LE(framesToWalkIn, 3) << "no one to wave goodbye first";
    for (int i = 0; i < 600 && !Phase().HasEnteredPhase; ++i) Frames(1);
    ASSERT_TRUE(Phase().HasEnteredPhase);
    Frames(2);
    // The two are the bystander and the newly loaded customer.
    EXPECT_EQ(Customers().size(), 2U) << "the bystander is still there";
}

TEST_F(CustomerVisitTest, TheStartButtonReportsTheMissionOnceAndBeginsTheCrafting) {
    UntilPhase("FoldPhase");
    Controller().LoadLevel(Controller().LevelSeries->GetLevels()[1]);
    UntilCustomerPhase();
    for (int i = 0; i < 900 && !Phase().HasEnteredPhase; ++i) Frames(1);
    // The button's place is read only after the phase has been entered, when the start button is
    // shown.
    const glm::vec2 at =
        Phase().StartGameButtonGO->GetComponent<eng::RectTransform>()->ScreenRect().Center();
    scene.GetInput().PointerDown(at);
    Frames(2);
    scene.GetInput().PointerUp(at);
    Frames(120);
    EXPECT_EQ(CurrentPhase(), "FoldPhase");
    // Level 0's from its skipped customer screen, level 1's from the button.
    EXPECT_EQ(MissionsStarted(), (std::vector<int>{1, 2}));
}

TEST_F(CustomerVisitTest, TheBubbleTintsOneSwatchPerRequiredColourAndRefusesMoreThanItHas) {
    UntilPhase("FoldPhase");
    auto* request = scene.FindComponent<dye::ClientRequest>();
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(request->ColorImages.size(), 5U);
    const auto* inventory = scene.FindComponent<dye::TieDyeInventory>();
    const auto colourOf = [&](const std::string& id) {
        for (const dye::DyeInventoryItem* dye : inventory->Dyes->Items) {
            if (dye->UniqueId == id) return inventory->GetPaintToolDataForDyeItem(dye)->ColorToPaint;
        }
        // No real colour has negative parts, so an id missing from the inventory makes the
        // comparison fail rather than match by chance.
        return glm::vec4(-1.0f);
    };
    struct Case {
        std::vector<std::string> colours;
        int shown;
        bool error;
    };
    // The same bubble is filled again and again, so each case also has to clear what the one
    // before left. The order matters: five swatches are showing when six colours are asked for,
    // and all five must then be hidden.
    const std::vector<Case> cases = {
        {{"red", "blue", "yellow"}, 3, false},
        {{}, 0, false},
        {{"red", "orange", "yellow", "green", "blue"}, 5, false},
        {{"red", "orange", "yellow", "green", "blue", "purple"}, 0, true},
    };
    for (const Case& c : cases) {
        dye::Level level;
        level.Name = "test";
        level.Model = Controller().CurrentLevel->Model;
        level.RequiredColors = c.colours;
        // Opened anew for each case, so an error from one cannot be counted for another.
        eng::LogCapture log;
        request->Setup(&level, false);
        EXPECT_TRUE(request->GetObject().ActiveSelf()) << c.colours.size();
        EXPECT_NE(request->OutfitImage->Sprite, nullptr);
        EXPECT_EQ(log.Contains(eng::LogSeverity::Error, "There are more required colors than color icons on the screen"),
                  c.error);
        for (int i = 0; i < 5; ++i) {
            const dye::ClientRequest& r = *request;
            // Swatches fill from the first one on. With three colours, 0 to 2 are active and 3 and
            // 4 are hidden, and each active one takes the colour at its own place in the list.
            EXPECT_EQ(r.ColorImages[i]->GetObject().ActiveSelf(), i < c.shown) << c.colours.size() << " swatch " << i;
            if (i < c.shown) {
                EXPECT_EQ(r.ColorImages[i]->Color, colourOf(c.colours[i]));
            }
        }
    }
    request->Hide();
    EXPECT_FALSE(request->GetObject().ActiveSelf());
}

}  // namespace
