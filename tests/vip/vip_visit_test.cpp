/*
 * Plays a VIP customer's visit through the whole game scene with nothing drawn, then checks the
 * controller, the inventory and the trace. The fixture writes its own assets, builds the game and
 * loads the VIP variant of the first level; the helpers step frames, tap buttons where they stand
 * on screen and wait for phases by name. Game time moves only through Frames, so each wait is a
 * bounded number of frames and not a length of real time. Tests unlock outfits before serving her,
 * because the strips are filled afterwards, and read the trace last, because reading closes it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/phases/vip_customer_phase.h"
#include "game/phases/vip_outift_choice_phase.h"
#include "game/scene/game_scene.h"
#include "game/services/mavro_manager.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/level_controls.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/temp_dir.h"

namespace {

// Sixty steps make a second of game time, so the default limit of Until, 60 * 30 frames, is thirty
// seconds.
constexpr float kFrame = 1.0f / 60.0f;

// A two-level series whose first level announces a VIP customer, and a catalogue in which the
// dress has no model folded by the crumple tie.
void WriteAssets(const TempDir& dir) {
    // The real assets are only read. The content folder is a real directory holding links, since
    // items.json and levels.json are written into it with contents of their own; linking the whole
    // folder would send those writes to the source.
    const std::filesystem::path source = DYE_ASSETS_DIR;
    std::filesystem::create_directory(dir / "content");
    for (const char* folder : {"shaders", "fonts"}) std::filesystem::create_directory_symlink(source / folder, dir / folder);
    for (const char* file : {"economy.json", "publisher.json"}) {
        std::filesystem::create_symlink(source / "content" / file, dir / "content" / file);
    }
    nlohmann::json items = nlohmann::json::parse(std::ifstream(source / "content" / "items.json"));
    // The loop takes each model by reference so that the shortened tie list lands in the document
    // written below. The list is built anew instead of erasing from the array while walking it.
    for (auto& model : items["models"]) {
        if (model["outfit"] != "dress") continue;
        nlohmann::json ties = nlohmann::json::array();
        for (const auto& tie : model["ties"]) {
            if (tie != "crumple") ties.push_back(tie);
        }
        model["ties"] = ties;
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the game is built from it.
    std::ofstream(dir / "content" / "items.json") << items.dump();
    // "host" gets global index 0 and "next" index 1, which is why the tests expect index 1 once
    // the visit is over and 0 as the last completed level.
    std::ofstream(dir / "content" / "levels.json") << R"({"levels": {
        "host": {"outfit": "tshirt", "tie": "spiral", "girl": "mia", "required_colors": ["blue"],
                 "vip_client_after_level": true, "vip_girl": "stella"},
        "next": {"outfit": "tshirt", "tie": "accordion", "girl": "zoe", "required_colors": ["red"]}},
      "days": [{"dont_show_day_ui": true, "levels": ["host", "next"]}]})";
}

// The whole game scene, logic only, brought to the VIP level of its first level and played there
// by pointer events as a finger would.
class VipVisitTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so both folders outlive the scene, whose trace file
    // lies in one of them. The scene also has to come before the offline facade, which is given
    // its trace.
    TempDir data;
    TempDir assets;
    eng::Scene scene{11};
    // Stands in for the SDK where a test needs a video that is not there or fails.
    dye::InMemorySdkFacade offline{scene.GetTrace()};
    std::optional<dye::GameScene> game;
    std::optional<dye::AutoplayBot> bot;
    // The clock handed to the bot. It runs on over the whole test, also while there is no bot.
    double time = 0.0;

    void SetUp() override {
        WriteAssets(assets);
        // The trace is opened before the game is built, so events from the building are recorded
        // too. A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(scene.GetTrace().Open(data / "trace.jsonl"));
        dye::GameSceneOptions options;
        options.dataDir = data.Path();
        options.assetsDir = assets.Path();
        options.silent = true;
        game.emplace(scene, options);
        // The host level counts as played once a video is ready: what follows it is its VIP variant.
        ASSERT_TRUE(Until([&] { return game->Sdk().IsRewardAdReady(); }));
        // The first level has its VIP flag set, so this step stays on global index 0 and turns it
        // into the VIP variant instead of moving on to "next".
        Controller().LoadNextLevel(true);
        ASSERT_TRUE(Controller().IsVip);
    }
    void TearDown() override {
        // The bot was made from the game's controller, so it has to go before the game; the scene,
        // which both of them use, is a member and goes after them.
        bot.reset();
        game.reset();
    }

    dye::LevelController& Controller() { return game->Controller(); }
    // Looks the component up on each call and dereferences the result unchecked, so it may be used
    // only while the game exists.
    dye::TieDyeInventory& Inventory() { return *scene.FindComponent<dye::TieDyeInventory>(); }
    // The clock moves first, then the bot puts in its pointer events, then the scene runs, so the
    // frame already sees the input meant for it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time += kFrame;
            if (bot) bot->Feed(time, scene.GetInput());
            scene.RunFrame(kFrame);
        }
    }
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // called once more for the result, so it must give the same answer when asked twice within a
    // frame.
    bool Until(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    // With no current phase the name is empty, so a comparison with a real phase name simply
    // fails.
    std::string Phase() {
        const dye::LevelPhase* phase = Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : "";
    }
    // A phase can be current before it has entered, so both are asked for. The name comes first:
    // it matches only when there is a phase, which makes the dereference after it valid.
    bool Entered(const std::string& name) {
        return Until([&] { return Phase() == name && Controller().GetCurrentPhase()->HasEnteredPhase; });
    }
    // Waits until the button is on screen and has stopped moving, then taps its middle.
    void Tap(const eng::Ref<eng::Button>& button) {
        // A failed assertion leaves this helper only, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(button);
        // Empty until the button has been seen once, so rest takes at least two looks. Until asks
        // again in the same frame after success; the centre has not moved by then and the answer
        // stays true.
        std::optional<glm::vec2> last;
        const bool still = Until([&] {
            if (!button->GetObject().ActiveInHierarchy()) return false;
            const glm::vec2 at = button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center();
            // Less than half a unit between two looks counts as rest: a centre going from 100 to
            // 100.4 is still, one going to 100.6 is moving.
            const bool same = last && glm::length(*last - at) < 0.5f;
            last = at;
            const glm::vec2 screen = scene.GetInput().ScreenSize();
            // A button can stand still outside the screen before it slides in, so its centre must
            // also lie strictly inside.
            return same && at.x > 0.0f && at.y > 0.0f && at.x < screen.x && at.y < screen.y;
        });
        ASSERT_TRUE(still) << button->GetObject().Name() << " never came to rest";
        scene.GetInput().PointerDown(*last);
        // Frames run between press and release so that the two are not seen as one, and again
        // after the release so that callers can check the effect of the tap at once.
        Frames(2);
        scene.GetInput().PointerUp(*last);
        Frames(2);
    }
    // Gives null for an unknown object, on which the first assertion in Tap fails.
    eng::Ref<eng::Button> Named(const std::string& name) {
        eng::Object* object = scene.Find(name);
        return object ? object->GetComponent<eng::Button>() : nullptr;
    }
    // Also used when her phase is over: Serve reads its InputBlocker while the choice phase is
    // already current.
    dye::VipCustomerPhase& Arrival() { return *scene.FindComponent<dye::VipCustomerPhase>(); }
    dye::VipOutiftChoicePhase& Choice() { return *scene.FindComponent<dye::VipOutiftChoicePhase>(); }

    // Serves her through the video, watched to its end.
    void Serve() {
        // These assertions end Serve alone, so tests call it inside ASSERT_NO_FATAL_FAILURE to
        // stop with it.
        ASSERT_TRUE(Entered("VipCustomerPhase"));
        Tap(Arrival().StartVipButton);
        eng::Object* closeObject = scene.Find("AdCloseButton");
        ASSERT_NE(closeObject, nullptr) << "the video opens";
        const eng::Ref<eng::Text> label(closeObject->FindChild("Label")->GetComponent<eng::Text>());
        // The label turns to "Continue" when the video is through. Tapping before that would close
        // it early, which is not the case wanted here.
        ASSERT_TRUE(Until([&] { return label->GetText() == "Continue"; }));
        Tap(closeObject->GetComponent<eng::Button>());
        ASSERT_TRUE(Entered("VipOutiftChoicePhase"));
        // The white flash between the screens takes no touches.
        ASSERT_TRUE(Until([&] { return !Arrival().InputBlocker->IsFlashing; }));
    }
    // Gives the ids in the order of the buttons, for the outfit and the tie selector alike. A null
    // button becomes "?", so it shows up in a comparison instead of shifting the ids after it.
    template <class Selector>
    std::vector<std::string> Strip(const Selector& selector) {
        std::vector<std::string> ids;
        for (const auto& button : selector.GetButtons()) ids.push_back(button ? button->Item()->GetUniqueId() : "?");
        return ids;
    }
    template <class Selector>
    void Pick(const Selector& selector, const std::string& id) {
        for (const auto& button : selector.GetButtons()) {
            // Returning straight away skips the FAIL below, and the loop never resumes over a list
            // that the tap may have changed.
            if (button && button->Item()->GetUniqueId() == id) return Tap(button->Button);
        }
        FAIL() << id << " is not in the strip";
    }
    // The same button confirms the outfit and then the tie, so its meaning depends on how far the
    // choice has come.
    void Confirm() { Tap(scene.FindComponent<dye::LevelControls>()->ConfirmButton); }
    // An id that is not in the catalogue unlocks nothing and reports nothing. The order of calls
    // matters, as the strip shows the newest unlock first.
    void UnlockOutfit(const std::string& id) {
        for (const auto* outfit : Inventory().Outfits->Items) {
            if (outfit->UniqueId == id) Inventory().Unlock({outfit});
        }
    }
    // Closing the file brings all written lines to disk, but what happens later is not recorded,
    // so call this after the last step that matters. Lines without an "event" key are passed over.
    std::vector<nlohmann::json> Trace(const std::string& event) {
        scene.GetTrace().Close();
        std::vector<nlohmann::json> lines;
        std::ifstream file(data / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json parsed = nlohmann::json::parse(line);
            if (parsed.value("event", "") == event) lines.push_back(parsed);
        }
        return lines;
    }
    // The expected amount comes from the same economy file the game is given, so a change of the
    // figure there needs no change here.
    int FirstVipReward() {
        const nlohmann::json economy = nlohmann::json::parse(std::ifstream(assets / "content" / "economy.json"));
        return economy.at("base_vip_reward").get<int>();
    }
    std::vector<dye::TShirtController*> ShirtsOnTheTable() {
        std::vector<dye::TShirtController*> shirts;
        // A destroyed shirt can still hang under the holder, so it is filtered out, as are
        // children that are not shirts.
        for (eng::Object* child : Controller().TShirtHolder->Children()) {
            if (auto* shirt = child->GetComponent<dye::TShirtController>(); shirt && !shirt->IsDestroyed()) shirts.push_back(shirt);
        }
        return shirts;
    }
};

TEST_F(VipVisitTest, TheStripsListOnlyUnlockedItemsNewestFirstAndTheChosenPairIsTheShirt) {
    UnlockOutfit("dress");
    ASSERT_NO_FATAL_FAILURE(Serve());
    dye::VipOutiftChoicePhase& choice = Choice();
    // Dress unlocked last; the catalogue's first three in the order the initial inventory gave them.
    EXPECT_EQ(Strip(*choice.OutfitSelector), (std::vector<std::string>{"dress", "crop_top", "tank_top", "tshirt"}))
        << "long sleeves are locked";
    EXPECT_TRUE(Strip(*choice.TieSelector).empty()) << "the tie strip waits for the outfit";
    EXPECT_FALSE(choice.ChoosenOutfitHolder->ActiveSelf()) << "filling the strip chooses nothing";

    // Choosing again replaces the choice; only its button is framed.
    Pick(*choice.OutfitSelector, "tank_top");
    Pick(*choice.OutfitSelector, "tshirt");
    Pick(*choice.OutfitSelector, "dress");
    EXPECT_EQ(choice.GetOutfit()->UniqueId, "dress");
    EXPECT_TRUE(choice.ChoosenOutfitHolder->ActiveSelf());
    // The flags follow the strip's order of dress, crop top, tank top and T-shirt, so the dress
    // chosen last is the first flag.
    std::vector<bool> framed;
    for (const auto& button : choice.OutfitSelector->GetButtons()) framed.push_back(button->IsSelected());
    EXPECT_EQ(framed, (std::vector<bool>{true, false, false, false}));

    Confirm();
    // The ties do not have to be there in the frame after the tap, so their arrival is waited for
    // before anything is said about either strip.
    ASSERT_TRUE(Until([&] { return !choice.TieSelector->GetButtons().empty(); }));
    EXPECT_TRUE(choice.OutfitSelector->GetButtons().empty()) << "the outfit strip is cleared before the ties come";
    // Sunburst and bullseye are locked, so no shirt folded by them can be chosen.
    EXPECT_EQ(Strip(*choice.TieSelector), (std::vector<std::string>{"half_fold", "crumple", "spiral", "accordion"}));
    Pick(*choice.TieSelector, "spiral");
    Confirm();

    ASSERT_TRUE(Entered("FoldPhase"));
    const std::vector<dye::TShirtController*> shirts = ShirtsOnTheTable();
    // One shirt, and the same one the controller holds: the shirt made from the choice must not
    // lie beside another.
    ASSERT_EQ(shirts.size(), 1U);
    EXPECT_EQ(shirts[0], Controller().GetTShirtController());
    EXPECT_EQ(shirts[0]->OutfitInventoryItem, "dress");
    EXPECT_EQ(shirts[0]->TieInventoryItem, "spiral");
    EXPECT_FALSE(choice.ChoosenOutfitHolder->ActiveSelf());
}

TEST_F(VipVisitTest, AStripWiderThanTheScreenScrollsToCentreTheChosenItemAndTappingItAgainChoosesAgain) {
    UnlockOutfit("long_sleeve");
    UnlockOutfit("dress");
    ASSERT_NO_FATAL_FAILURE(Serve());
    const dye::OutfitSelector& strip = *Choice().OutfitSelector;
    // The three outfits owned from the start and the two unlocked above, which makes the strip too
    // wide for the screen. The order is dress, long sleeve, crop top, tank top, T-shirt.
    ASSERT_EQ(strip.GetButtons().size(), 5U);
    const eng::Ref<eng::ScrollRect> scroll(strip.GetObject().GetComponent<eng::ScrollRect>());
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    int raised = 0;
    // The listener holds a reference to a local counter, so it is removed before the test returns.
    const auto listener = Choice().OutfitSelector->OnItemSelected.AddListener([&](const dye::OutfitInventoryItem*) { ++raised; });

    // Right of the middle by more than the strip can scroll: as far right as it goes.
    Pick(strip, "tank_top");
    // Forty frames, two thirds of a second, let the strip finish its scroll before the position is
    // read.
    Frames(40);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
    // Left of half the visible width: back to the left end.
    Pick(strip, "dress");
    Frames(40);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
    Pick(strip, "dress");
    // One for the tank top and one for each tap on the dress.
    EXPECT_EQ(raised, 3) << "tapping the chosen item again chooses it again";
    EXPECT_EQ(Choice().GetOutfit()->UniqueId, "dress");
    Choice().OutfitSelector->OnItemSelected.RemoveListener(listener);
}

TEST_F(VipVisitTest, AMissingModelLogsTheErrorKeepsThePreviousShirtAndTheBackKeyStillSkips) {
    UnlockOutfit("dress");
    ASSERT_NO_FATAL_FAILURE(Serve());
    // Kept to show later that the failed choice put no other shirt in its place.
    dye::TShirtController* before = Controller().GetTShirtController();
    Pick(*Choice().OutfitSelector, "dress");
    Confirm();
    ASSERT_TRUE(Until([&] { return !Choice().TieSelector->GetButtons().empty(); }));
    Pick(*Choice().TieSelector, "crumple");
    Confirm();
    // Three seconds, so that a change of phase that came late would still be caught by the checks
    // below.
    Frames(180);

    EXPECT_EQ(Phase(), "VipOutiftChoicePhase");
    EXPECT_EQ(Controller().GetTShirtController(), before);
    EXPECT_TRUE(ShirtsOnTheTable().empty());

    scene.GetInput().BackKey();
    // Half a second for the popup to open before its state is read.
    Frames(30);
    dye::ConfirmationPopup& popup = *dye::ConfirmationPopup::Instance(scene);
    ASSERT_TRUE(popup.Shown);
    EXPECT_EQ(popup.MessageText->GetText(), dye::LevelController::kSkipVipLevelMessage);
    Tap(popup.PositiveButton);
    EXPECT_FALSE(Controller().IsVip);
    EXPECT_EQ(Controller().GetCurrentGlobalLevelIndex(), 1);

    int errors = 0;
    for (const auto& line : Trace("log")) {
        // The text must match the logged line to the letter. The count also shows that the error
        // comes once for the confirmation and not again on the frames that follow.
        errors += line.value("text", "") == "Model for selected outift and tie is null." ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(VipVisitTest, TheBackKeyInTheVipPaintPhaseOffersToSkipAndYesGoesOnToTheNextNormalLevel) {
    ASSERT_NO_FATAL_FAILURE(Serve());
    Pick(*Choice().OutfitSelector, "tshirt");
    Confirm();
    ASSERT_TRUE(Until([&] { return !Choice().TieSelector->GetButtons().empty(); }));
    Pick(*Choice().TieSelector, "accordion");
    Confirm();
    ASSERT_TRUE(Entered("FoldPhase"));
    // The bot's finger folds and ties the shirt.
    bot.emplace(scene, Controller(), 3);
    ASSERT_TRUE(Entered("PaintPhase"));
    // With the bot gone nobody would lift a press it had begun, so the finger is raised by hand;
    // otherwise the next tap would start with the pointer already down.
    bot.reset();
    scene.GetInput().PointerUp({270.0f, 480.0f});
    Frames(10);
    // Wipes the stored progress, so the 0 read after the skip can only have been written since
    // then.
    Inventory().SaveLastCompletedLevelIndex(-1);

    scene.GetInput().BackKey();
    Frames(30);
    dye::ConfirmationPopup& popup = *dye::ConfirmationPopup::Instance(scene);
    ASSERT_TRUE(popup.Shown);
    // The message is spelled out here, while another test compares with the constant, so a changed
    // wording is noticed.
    EXPECT_EQ(popup.MessageText->GetText(), "Are you sure you want to skip this level?\n\nYou will lose your free rewards.");
    Tap(popup.PositiveButton);

    EXPECT_EQ(Inventory().ReadLastCompletedLevelLevelIndex(), 0) << "the host level is stored as completed again";
    const std::vector<nlohmann::json> setups = Trace("level_setup");
    ASSERT_FALSE(setups.empty());
    EXPECT_EQ(setups.back()["level"], 1);
    EXPECT_EQ(setups.back()["vip"], false);
}

TEST_F(VipVisitTest, SheWearsHerChoiceTheBackKeyIsIgnoredAndTheGiftPaysTheRewardOnce) {
    UnlockOutfit("dress");
    ASSERT_NO_FATAL_FAILURE(Serve());
    Pick(*Choice().OutfitSelector, "dress");
    Confirm();
    ASSERT_TRUE(Until([&] { return !Choice().TieSelector->GetButtons().empty(); }));
    Pick(*Choice().TieSelector, "half_fold");
    Confirm();
    // The bot's finger crafts the shirt.
    ASSERT_TRUE(Entered("FoldPhase"));
    bot.emplace(scene, Controller(), 3);
    // Up to ninety seconds, as the bot plays all the crafting. Waiting for the name alone, and not
    // for the phase to have entered, drops the bot as early as possible and leaves the gift to the
    // test.
    ASSERT_TRUE(Until([&] { return Phase() == "VipRewardsPhase"; }, 60 * 90));
    bot.reset();
    scene.GetInput().PointerUp({270.0f, 480.0f});
    ASSERT_TRUE(Entered("VipRewardsPhase"));
    EXPECT_EQ(Controller().GetGirlController()->WornOutfit(), "dress");
    EXPECT_FALSE(Controller().TShirtHolder->ActiveSelf()) << "the shirt is on her, not on the table";

    scene.GetInput().BackKey();
    Frames(30);
    EXPECT_FALSE(dye::ConfirmationPopup::Instance(scene)->Shown) << "the back key is ignored at the gift";

    // Read just before the tap, so the difference is the gift alone; a reward paid twice would
    // miss the sum expected below.
    const int money = Inventory().GetCurrentMoney();
    const eng::Ref<eng::Button> claim = Named("ClaimVipRewardButton");
    Tap(claim);
    EXPECT_FALSE(claim->GetObject().ActiveInHierarchy()) << "the gift opens once";
    ASSERT_TRUE(Until([&] { return !Controller().IsVip; }));
    EXPECT_EQ(Inventory().GetCurrentMoney(), money + FirstVipReward()) << "the first VIP customer's reward";
    EXPECT_EQ(Controller().GetCurrentGlobalLevelIndex(), 1);
    EXPECT_TRUE(Controller().TShirtHolder->ActiveSelf()) << "the next level's shirt has its holder back";
}

TEST_F(VipVisitTest, DecliningHerSetsUpTheNextNormalLevelAndPaysNothing) {
    ASSERT_TRUE(Entered("VipCustomerPhase"));
    dye::VipCustomerPhase& arrival = Arrival();
    EXPECT_TRUE(arrival.StartVipButton->Interactable) << "a video is ready";
    EXPECT_FALSE(arrival.StartVipButtonGreyOut->IsGreyed());
    // The amount is looked for between the brackets of the markup around it, so it must be the
    // whole number: ">150<" is not found in ">1500<".
    EXPECT_NE(arrival.StartVipTextBonus->GetText().find(">" + std::to_string(FirstVipReward()) + "<"), std::string::npos)
        << "the first VIP customer of the series offers the base reward: " << arrival.StartVipTextBonus->GetText();
    // Her screen is the start of a level: the back key offers to quit the game.
    scene.GetInput().BackKey();
    Frames(30);
    dye::ConfirmationPopup& popup = *dye::ConfirmationPopup::Instance(scene);
    ASSERT_TRUE(popup.Shown);
    EXPECT_EQ(popup.MessageText->GetText(), dye::LevelController::kQuitGameMessage);
    Tap(popup.NegativeButton);
    EXPECT_EQ(Phase(), "VipCustomerPhase");

    const int money = Inventory().GetCurrentMoney();
    Tap(Named("SkipVipButton"));

    EXPECT_FALSE(Controller().IsVip);
    EXPECT_EQ(Controller().GetCurrentGlobalLevelIndex(), 1);
    EXPECT_EQ(Inventory().ReadLastCompletedLevelLevelIndex(), 0);
    EXPECT_EQ(Inventory().GetCurrentMoney(), money);
    // An entry without a placement reads as empty and passes.
    for (const auto& ad : Trace("ad")) {
        EXPECT_NE(ad.value("placement", ""), "Vip") << "declining shows no video";
    }
}

TEST_F(VipVisitTest, WithoutAVideoTheStartIsGreyedAndAVideoThatFailsLeavesHerAsTheSkipWould) {
    // No video by the time she has walked in: only the skip control leads on.
    Controller().Sdk = &offline;
    // The controller now points to the offline facade, which is a fixture member and outlives the
    // game that TearDown drops.
    ASSERT_TRUE(Entered("VipCustomerPhase"));
    EXPECT_FALSE(Arrival().StartVipButton->Interactable);
    EXPECT_TRUE(Arrival().StartVipButtonGreyOut->IsGreyed());
    const glm::vec2 start = Arrival().StartVipButton->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center();
    scene.GetInput().PointerDown(start);
    Frames(2);
    scene.GetInput().PointerUp(start);
    // Half a second in which a wrong reaction to the press would have time to show.
    Frames(30);
    EXPECT_TRUE(Controller().IsVip) << "a greyed start does nothing";
    Tap(Named("SkipVipButton"));
    EXPECT_FALSE(Controller().IsVip);
    EXPECT_EQ(Controller().GetCurrentGlobalLevelIndex(), 1);

    // A video that is offered but not shown through.
    offline.SetRewardAdReady(true);
    // The skip has left the controller on level 1, so the first level is loaded again and then
    // followed by its VIP variant, as in SetUp.
    Controller().LoadLevel(Controller().LevelSeries->GetLevels()[0]);
    Controller().LoadNextLevel(true);
    ASSERT_TRUE(Controller().IsVip);
    ASSERT_TRUE(Entered("VipCustomerPhase"));
    EXPECT_TRUE(Arrival().StartVipButton->Interactable);
    EXPECT_FALSE(Arrival().StartVipButtonGreyOut->IsGreyed());
    Tap(Arrival().StartVipButton);
    // Checked without a wait: the frames run by Tap are enough for the failed video to end her
    // visit.
    EXPECT_FALSE(Controller().IsVip);
    EXPECT_EQ(Controller().GetCurrentGlobalLevelIndex(), 1);
    EXPECT_EQ(Inventory().ReadLastCompletedLevelLevelIndex(), 0);
}

TEST(VipBonusTextTest, TheColourBecomesSixUpperCaseHexDigitsAndTheAmountPlainDigits) {
    struct Case {
        glm::vec4 color;
        int amount;
        std::string expected;
    };
    // In the second case 0.5 * 255 = 127.5 rounds to 128, hex 80, and 0.25 gives 63.75, so 64, hex
    // 40. In the third 0.0039 gives 0.99, so 01 with its leading zero, and 0.998 gives 254.49, so
    // FE.
    const std::vector<Case> cases = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, 150, "#FF0000 150 FF0000"},
        // Rounded to the nearest step, each channel clamped to 0..1 first; alpha is left out.
        {{0.5f, 0.25f, 1.2f, 0.3f}, 80, "#8040FF 80 8040FF"},
        {{-0.1f, 0.0039f, 0.998f, 1.0f}, 1234567, "#0001FE 1234567 0001FE"},
    };
    for (const Case& c : cases) {
        // The template names the colour twice, so replacing only its first placeholder would fail.
        EXPECT_EQ(dye::VipCustomerPhase::FormatBonusText("#{0} {1} {0}", c.color, c.amount), c.expected);
    }
}

}  // namespace
