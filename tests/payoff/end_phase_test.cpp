/*
 * Plays the whole game without graphics or sound up to a level's result screen and checks what
 * each choice there does: skip, replay, or watch a video. Start builds the game on its own data
 * and asset directories, Until drives it through the earlier phases, and the tests then press
 * buttons and let frames run. Results are read from the inventory, from the labels on screen and
 * from the trace file the scene writes. The game advances only while frames run, so the waits are
 * loops with a frame limit. Ad fill is chosen per test, because it decides whether a video can be
 * offered.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/sdk/ad_fill.h"
#include "engine/sdk/local_publisher_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/rv_single_reward_screen.h"
#include "game/inventory/single_reward_screen.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/economy.h"
#include "game/level/girl_controller.h"
#include "game/level/level.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/phases/end_phase.h"
#include "game/phases/selfie_phase.h"
#include "game/phases/selfie_tool.h"
#include "game/scene/game_scene.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/support/fixture_assets.h"
#include "tests/support/temp_dir.h"

namespace {

// Sixty frames make a second, so limits such as 60 * 12 below read as seconds times the frame
// rate.
constexpr float kFrame = 1.0f / 60.0f;

// Level 1 pays 40 + 5; level 2 rewards the sunburst; level 4 rewards the long sleeve, is the first
// tool-box level, the one whose selfie asks for a rating and the last of its day.
constexpr const char* kSeries = R"({"levels": {
    "l0": {"outfit": "tshirt", "tie": "crumple", "girl": "mia", "required_colors": ["blue"]},
    "l1": {"outfit": "tshirt", "tie": "accordion", "girl": "zoe", "required_colors": ["red", "yellow"]},
    "l2": {"outfit": "tank_top", "tie": "spiral", "girl": "ava", "required_colors": ["pink", "purple"],
           "level_reward": "sunburst"},
    "l3": {"outfit": "tshirt", "tie": "sunburst", "girl": "lily", "required_colors": ["orange", "yellow"]},
    "l4": {"outfit": "crop_top", "tie": "half_fold", "girl": "nora", "required_colors": ["teal", "blue"],
           "level_reward": "long_sleeve", "tool_box_after_level": true}},
  "days": [{"dont_show_day_ui": true, "levels": ["l0", "l1", "l2"]}, {"levels": ["l3", "l4"]}]})";
// These figures decide the expected pay, and the first box reward decides which item the tool box
// offers in the level 4 test.
constexpr const char* kEconomy = R"({"base_level_reward": 40, "step_level_reward": 5, "day_end_multiplier": 0.5,
  "base_vip_reward": 150, "base_step_vip_reward": 25, "step_vip_reward": 15,
  "box_rewards": ["bottle_squeezy", "band_pink", "tub_wooden"]})";

// The whole game, logic only, brought to a level's result screen and played from there through
// the pointer as a finger would.
class EndPhaseTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the game goes before the scene it runs in, and both
    // directories outlast the scene, which keeps its trace in one of them.
    TempDir data;
    TempDir assets;
    eng::Scene scene{5};
    std::optional<dye::GameScene> game;

    void TearDown() override { game.reset(); }

    void Start(eng::AdFill fill, int level) {
        // The trace is opened before the game is built so that events from startup, such as the
        // first money reading and the first level setup, are in it. Tests count those.
        ASSERT_TRUE(scene.GetTrace().Open(data / "trace.jsonl"));
        dye::GameSceneOptions options;
        options.dataDir = data.Path();
        options.silent = true;
        options.adFill = fill;
        options.startLevel = level;
        options.assetsDir = dye::testing::AssetsWithSeries(assets.Path(), kSeries, kEconomy);
        game.emplace(scene, options);
    }

    // These accessors go through the game or look the component up in the scene on each call, and
    // dereference the result at once, so Start has to come first.
    dye::LevelController& Controller() { return game->Controller(); }
    dye::TieDyeInventory& Inventory() { return *dye::TieDyeInventory::TieInstance(scene); }
    dye::EndPhase& End() { return *scene.FindComponent<dye::EndPhase>(); }
    const dye::SelfieTool& Tool() { return *scene.FindComponent<dye::SelfieTool>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }
    std::string CurrentPhase() {
        const dye::LevelPhase* phase = Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : "";
    }
    // A phase becomes current before it has entered. The two states are kept apart because input
    // in between is to be ignored.
    bool Entered() {
        const dye::LevelPhase* phase = Controller().GetCurrentPhase();
        return phase && phase->HasEnteredPhase;
    }
    // Press and release are two frames apart, so the game sees them in different frames. One tap
    // costs four frames in total, which matters to tests that time things.
    void TapAt(glm::vec2 at) {
        scene.GetInput().PointerDown(at);
        Frames(2);
        scene.GetInput().PointerUp(at);
        Frames(2);
    }
    // The named button, once it is up and can be pressed (and, with a label, reads so).
    bool TapButton(const std::string& name, const std::string& label = {}) {
        // Tries for up to 12 s, looking the button up afresh each frame because it may not exist
        // yet. The label makes the call wait for a state as well: an ad's close button reads
        // "Close" while the video can still be cut short and "Continue" once it has been watched.
        // The result is false if the time runs out.
        for (int i = 0; i < 60 * 12; ++i) {
            eng::Object* object = scene.Find(name);
            auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
            eng::Object* labelObject = object ? object->FindChild("Label") : nullptr;
            auto* text = labelObject ? labelObject->GetComponent<eng::Text>() : nullptr;
            if (button && object->ActiveInHierarchy() && button->IsInteractableInHierarchy() &&
                (label.empty() || (text && text->GetText() == label))) {
                TapAt(object->GetComponent<eng::RectTransform>()->ScreenRect().Center());
                return true;
            }
            Frames(1);
        }
        return false;
    }
    // Taps through the reveal and the selfie, and moves the customer
    // and the rest of the crafting on as soon as each has entered, until the named phase is current (and entered).
    void Until(const std::string& target, bool entered) {
        // Remembers the last phase acted on. A phase stays current for a while after its tap or
        // trigger, and without this it would be moved on again in each following frame.
        const dye::LevelPhase* movedOn = nullptr;
        const auto* sdk = scene.FindComponent<eng::LocalPublisherSdk>();
        // With entered false the loop ends as soon as the phase is current, which lets a test act
        // during its entrance. The limit is 3600 passes, each of at least one frame.
        for (int i = 0; i < 60 * 60 && !(CurrentPhase() == target && (!entered || Entered())); ++i) {
            // The wash's interstitial, watched through.
            if (sdk->IsAdOpen()) TapButton("AdCloseButton", "Continue");
            // Level 4's selfie asks for a rating.
            if (sdk->IsRateUsOpen()) TapButton("RateUsLaterButton");
            dye::LevelPhase* phase = Controller().GetCurrentPhase();
            if (phase && phase->HasEnteredPhase && phase != movedOn) {
                const std::string name(phase->PhaseName());
                // These two are played with a real tap, slightly off the vertical middle of the
                // screen, so their own input handling is exercised. The others are pushed on
                // through the controller.
                if (name == "UnfoldPhase" || name == "SelfiePhase") {
                    TapAt(scene.GetInput().ScreenSize() * glm::vec2(0.5f, 0.45f));
                } else {
                    Controller().TriggerNextPhase(false, true);
                }
                movedOn = phase;
            }
            Frames(1);
        }
        ASSERT_EQ(CurrentPhase(), target);
        // Ads shown on the way here, such as the one after the wash, are already in the trace.
        // Remembering how many there were lets AdPlacements report just the later ones.
        adsBefore = Events("ad").size();
    }
    void UntilResultScreen() {
        Until("EndPhase", true);
        ASSERT_TRUE(Entered());
    }
    // The trace's events of one kind so far.
    std::vector<nlohmann::json> Events(const std::string& kind) {
        // Reads the file from its beginning on each call, while the scene still has it open, so
        // events must reach the disk as they happen. A missing "event" key counts as an empty name
        // and is passed over.
        std::vector<nlohmann::json> found;
        std::ifstream file(data / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("event", "") == kind) found.push_back(std::move(event));
        }
        return found;
    }
    // The ads asked for since the result screen came up.
    std::vector<std::string> AdPlacements() {
        std::vector<std::string> placements;
        const std::vector<nlohmann::json> ads = Events("ad");
        for (std::size_t i = adsBefore; i < ads.size(); ++i) placements.push_back(ads[i].value("placement", ""));
        return placements;
    }

    std::size_t adsBefore = 0;
};

TEST_F(EndPhaseTest, TheSelfieIsTakenByOneTapOnceTheBoothIsUpWithHerInTheFinishedShirt) {
    Start(eng::AdFill::None, 1);
    // Returns while the booth is still coming up, which is the moment the first tap has to hit.
    Until("SelfiePhase", false);
    const auto& selfie = *scene.FindComponent<dye::SelfiePhase>();
    const glm::vec2 middle = scene.GetInput().ScreenSize() * glm::vec2(0.5f, 0.45f);
    TapAt(middle);
    ASSERT_FALSE(Entered());
    EXPECT_FALSE(selfie.HasTriggeredEnd()) << "a tap while the booth comes up does nothing";
    for (int i = 0; i < 600 && !Entered(); ++i) Frames(1);
    ASSERT_TRUE(Entered());
    const dye::GirlController* girl = Controller().GirlController.Get();
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->IsWearingShirt());
    // The worn texture must be the very one the shirt was dyed on, not a copy or a default.
    EXPECT_EQ(girl->WornTexture(), Controller().TShirtController->GetFluidTexture());
    EXPECT_EQ(girl->GetTransform().Position(), selfie.PhotoBoothGirlHolder->GetTransform().Position());
    TapAt(middle);
    EXPECT_TRUE(selfie.HasTriggeredEnd());
    // A second tap after the picture was taken; it must not cause another hand-over.
    TapAt(middle);
    for (int i = 0; i < 120 && CurrentPhase() == "SelfiePhase"; ++i) Frames(1);
    EXPECT_EQ(CurrentPhase(), "EndPhase");
    // One more second, so that a repeated exit from the selfie would have time to show in the
    // list.
    Frames(60);
    std::vector<std::string> left;
    for (const auto& exit : Events("phase_exit")) left.push_back(exit["phase"]);
    EXPECT_EQ(left, (std::vector<std::string>{"CustomerPhase", "FoldPhase", "TieRubberBandsPhase", "PaintPhase",
                                              "WashPhase", "UnfoldPhase", "SelfiePhase"}))
        << "one picture and one hand-over per visit";
}

TEST_F(EndPhaseTest, WithoutAVideoTheButtonIsGreyedTheBackKeyIsIgnoredAndSkippingPaysOnce) {
    Start(eng::AdFill::None, 1);
    UntilResultScreen();
    const eng::Object* video = scene.Find("RVButton");
    ASSERT_TRUE(video && video->ActiveInHierarchy());
    EXPECT_FALSE(video->GetComponent<eng::Button>()->Interactable);
    EXPECT_TRUE(video->GetComponent<eng::GreyOut>()->IsGreyed());
    EXPECT_TRUE(scene.Find("ReplayButton")->ActiveInHierarchy());

    scene.GetInput().BackKey();
    Frames(10);
    EXPECT_TRUE(Events("popup").empty()) << "the back key is ignored on the result screen";

    const int before = Inventory().GetCurrentMoney();
    const int pay = Tool().Money();
    // Level 1 pays 40 + 5: all of it for every colour, two thirds otherwise.
    EXPECT_EQ(pay, Tool().Colors() == 1.0f ? 45 : 30);
    ASSERT_TRUE(TapButton("SkipRVButton"));
    // Calls the other choices directly, past their buttons, to show that the phase itself accepts
    // one choice. If one of them got through, the money or the ad list below would differ.
    End().ShowRV();
    End().SkipRV();
    End().ReplayLevel();
    for (int i = 0; i < 60 * 10 && CurrentPhase() == "EndPhase"; ++i) Frames(1);
    EXPECT_EQ(Inventory().GetCurrentMoney(), before + pay) << "one choice, one payment";
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"postLevel"}));
}

TEST_F(EndPhaseTest, AReplayPlaysTheSameLevelAgainAndPaysAndUnlocksNothing) {
    Start(eng::AdFill::None, 2);
    UntilResultScreen();
    const int before = Inventory().GetCurrentMoney();
    ASSERT_TRUE(TapButton("ReplayButton"));
    // Half a second for the level to be set up again.
    Frames(30);
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"restartLevel"}));
    const std::vector<nlohmann::json> setups = Events("level_setup");
    // One setup from the start and one from the replay; the second must name the same level and be
    // marked as a restart.
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[1]["level"], 2);
    EXPECT_EQ(setups[1]["restart"], true);
    EXPECT_EQ(Inventory().GetCurrentMoney(), before);
    EXPECT_TRUE(Events("money").size() == 1u) << "only the money read at start";
    // The sunburst is this level's reward, so it would appear here if the replay had counted as
    // finishing the level.
    for (const auto& unlock : Events("unlock")) EXPECT_NE(unlock["id"], "sunburst");
    EXPECT_EQ(Inventory().ReadLastCompletedLevelLevelIndex(), -1) << "nothing stored as completed";
}

TEST_F(EndPhaseTest, AWatchedVideoCountsTheLabelUpToDoubleAndPaysDouble) {
    Start(eng::AdFill::Ready, 0);
    UntilResultScreen();
    const int before = Inventory().GetCurrentMoney();
    const int pay = Tool().Money();
    ASSERT_GT(pay, 0);
    const eng::Text& label = *scene.Find("PayHolder")->FindChild("PayText")->GetComponent<eng::Text>();
    ASSERT_TRUE(TapButton("RVButton"));
    // Pressing the button alone may not change the label: the video has not been watched yet.
    EXPECT_EQ(label.GetText(), std::to_string(pay)) << "the selfie's pay while the video plays";
    ASSERT_TRUE(TapButton("AdCloseButton", "Continue"));
    std::vector<int> shown;
    // Samples the label once per frame until the money arrives, since the payment comes at the end
    // of the count. For a pay of 40, say, the samples would climb from near 40 towards 80.
    for (int i = 0; i < 120 && Inventory().GetCurrentMoney() == before; ++i) {
        shown.push_back(std::stoi(label.GetText()));
        Frames(1);
    }
    EXPECT_EQ(Inventory().GetCurrentMoney(), before + 2 * pay);
    // Enough samples to prove that the change was gradual; the checks below then ask for a start
    // below double and no step backwards.
    ASSERT_GT(shown.size(), 10u) << "the count takes the shake's length";
    EXPECT_EQ(std::stoi(label.GetText()), 2 * pay);
    EXPECT_GE(shown.front(), pay);
    EXPECT_LT(shown.front(), 2 * pay) << "counted up, not jumped";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"DoubleCoinsReward"}));
}

TEST_F(EndPhaseTest, AVideoClosedEarlyPaysTheBaseAmountWithoutCounting) {
    Start(eng::AdFill::Ready, 0);
    UntilResultScreen();
    const int before = Inventory().GetCurrentMoney();
    const int pay = Tool().Money();
    ASSERT_TRUE(TapButton("RVButton"));
    // "Close" is the label before the video has run its course, so this tap gives up the doubling.
    ASSERT_TRUE(TapButton("AdCloseButton", "Close"));
    Frames(10);
    EXPECT_EQ(Inventory().GetCurrentMoney(), before + pay);
    EXPECT_EQ(scene.Find("PayHolder")->FindChild("PayText")->GetComponent<eng::Text>()->GetText(),
              std::to_string(pay));
}

TEST_F(EndPhaseTest, AfterThePayTheLevelRewardThenTheToolBoxAreShownAndAClaimedBoxIsUnlockedAndSelected) {
    // Level 4 rewards the long sleeve and is the first tool-box level.
    Start(eng::AdFill::Ready, 4);
    UntilResultScreen();
    // Fetched before the claim, because the question is which item is next at this point. The
    // check that it is still locked makes the later unlock meaningful.
    const dye::IDisplayableInventoryItem* box = dye::Economy::Instance(scene)->GetNextBoxReward();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(Inventory().IsUnlocked(box));
    ASSERT_TRUE(TapButton("SkipRVButton"));
    // Skipping leads to the interstitial, which really opens here because ads are ready. The
    // rewards follow once it has been continued.
    ASSERT_TRUE(TapButton("AdCloseButton", "Continue"));

    const auto* reward = scene.Find("RewardScreen")->GetComponent<dye::SingleRewardScreen>();
    for (int i = 0; i < 120 && !reward->IsShowingReward(); ++i) Frames(1);
    ASSERT_TRUE(reward->IsShowingReward());
    EXPECT_TRUE(reward->ItemImage->Sprite) << "the item's icon";
    bool longSleeveUnlocked = false;
    // One matching event is enough; the trace may also hold unlocks of other items.
    for (const auto& unlock : Events("unlock")) longSleeveUnlocked |= unlock["id"] == "long_sleeve";
    EXPECT_TRUE(longSleeveUnlocked) << "unlocked before its screen shows";
    // A tap high on the screen dismisses the reward, and the tool box may appear only after that.
    TapAt(scene.GetInput().ScreenSize() * glm::vec2(0.5f, 0.2f));

    const auto* toolBox = scene.FindComponent<dye::RvSingleRewardScreen>();
    for (int i = 0; i < 60 && !toolBox->IsShowingReward(); ++i) Frames(1);
    ASSERT_TRUE(toolBox->IsShowingReward());
    EXPECT_FALSE(reward->IsShowingReward());
    ASSERT_TRUE(TapButton("ToolBoxClaimButton"));
    ASSERT_TRUE(TapButton("AdCloseButton", "Continue"));
    Frames(5);
    EXPECT_TRUE(Inventory().IsUnlocked(box));
    // The first entry of box_rewards is a bottle, which is why the selected bottle is the one to
    // compare.
    EXPECT_EQ(Inventory().GetSelectedBottleId(), box->GetUniqueId());
    EXPECT_FALSE(toolBox->IsShowingReward());
    for (int i = 0; i < 120 && CurrentPhase() == "EndPhase"; ++i) Frames(1);
    // Level 4 closes its day in the series above, so the day's end follows instead of another
    // level.
    EXPECT_EQ(CurrentPhase(), "DayEndPhase") << "the level moves on";
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"postLevel", "ToolBox"}));
}

}  // namespace
