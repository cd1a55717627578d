/*
 * Drives the whole game scene with pointer taps and counted frames to check how the shop sells,
 * shows and stores upgrades. The fixture writes a preference store first and then builds the game
 * on the same data directory, so a test begins with money, owned items and video flags already
 * saved. Results are read from the live boards and from the stored JSON, so the screen and the
 * save are both held to the same outcome. The last test leaves the fixture aside: it launches the
 * game with command line arguments, then reads its event trace and the store it left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "engine/sdk/ad_fill.h"
#include "engine/ui/button.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/inventory.h"
#include "game/inventory/shop_category_rv_table.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/level/shop_category_ui.h"
#include "game/level/shop_scene_controller.h"
#include "game/level/shop_ui.h"
#include "game/scene/game_scene.h"
#include "game/ui/auto_dispose_message.h"
#include "game/ui/confirmation_popup.h"
#include "game/ui/zoomable.h"
#include "tests/play/game_process.h"
#include "tests/support/tapped_game.h"

namespace {

using dye::ShopCategoryUI;
using nlohmann::json;

constexpr float kFrame = TappedGame::kFrame;

// The whole game scene with a store prepared before it starts, played by pointer events.
class ShopPlay : public TappedGame {
public:
    ShopPlay() : TappedGame(7) {}

    // Passing nullopt for `level` leaves the starting level to the stored progress, as
    // PlayIntoTheSecondDay does. An empty `prepare` adds nothing to the store.
    void Start(std::optional<int> level, eng::AdFill ads, const std::function<void(eng::PreferenceStore&)>& prepare = {}) {
        {
            // The inner block ends this store's life before the game is built on the same
            // directory, so the prepared values are in place when the game reads them and this
            // object is no longer around to touch the file.
            eng::PreferenceStore store(data / std::string(eng::PreferenceStore::kFileName));
            if (prepare) prepare(store);
        }
        dye::GameSceneOptions options = dye::testing::PlaySceneOptions(data);
        options.startLevel = level;
        options.adFill = ads;
        game.emplace(scene, options);
        Frames(90);
    }
    // A failed assertion returns from this helper only, so the calling test records the failure
    // and runs on.
    void TapNamed(std::string_view name) {
        eng::Object* object = scene.Find(name);
        ASSERT_NE(object, nullptr) << name;
        TapObject(*object);
    }
    // Lets the ad play through and takes the reward.
    void WatchAd() {
        eng::Object* close = nullptr;
        // Runs at most 1200 frames. The button is looked up again on each one because it may not
        // exist yet, and the loop stops early only when it is active and its label reads
        // "Continue", the state in which a tap takes the reward.
        for (int i = 0; i < 60 * 20; ++i) {
            Frames(1);
            close = scene.Find("AdCloseButton");
            const eng::Object* label = close ? close->FindChild("Label") : nullptr;
            if (label && close->ActiveInHierarchy() && label->GetComponent<eng::Text>()->GetText() == "Continue") break;
        }
        ASSERT_NE(close, nullptr);
        TapObject(*close);
        Frames(150);
    }
    // The key must name an object that carries a ShopCategoryUI, such as "Shelves" or "Lamps",
    // since both lookups are dereferenced directly.
    ShopCategoryUI& Board(std::string_view key) { return *scene.Find(key)->GetComponent<ShopCategoryUI>(); }
    dye::ShopUI& Shop() { return *scene.FindComponent<dye::ShopUI>(); }
    std::string Message() { return dye::AutoDisposeMessage::Instance(scene)->MessageText->GetText(); }
    // Gives an empty string when the controller has no phase, so a comparison fails with readable
    // text.
    std::string CurrentPhase() const {
        const dye::LevelPhase* phase = game->Controller().GetCurrentPhase();
        return phase ? std::string(phase->PhaseName()) : "";
    }
    // Searches the stored JSON array, not the live inventory, so a match shows that the purchase
    // reached the preferences. The key must already hold valid JSON, or parse throws.
    bool Unlocked(const std::string& id) {
        const json ids = json::parse(game->Preferences().GetString(dye::Inventory::kInventoryKey));
        for (const auto& stored : ids) {
            if (stored == id) return true;
        }
        return false;
    }
    // The stored flags by category key.
    json Flags() { return json::parse(game->Preferences().GetString(dye::ShopCategoryRVTable::kStoreKey))["Entries"]; }
    // Past the day's start to the customer's screen, where the shop's button shows, and into the shop.
    void OpenShopFromTheCustomer() {
        // The tap at a fixed point leaves the day's start. The shop button is tapped only after
        // 300 more frames, when the customer's phase has come up.
        Tap({270.0f, 430.0f});
        Frames(300);
        TapNamed("ShopButton");
        Frames(60);
    }
    // The first level of the second day, reached from the last level of the first as in play.
    void PlayIntoTheSecondDay(eng::AdFill ads, const std::function<void(eng::PreferenceStore&)>& prepare) {
        // With no explicit level, the stored progress of 0 makes the game resume after its first
        // level. `prepare` runs after that write, so it could replace the value.
        Start(std::nullopt, ads, [&](eng::PreferenceStore& store) {
            store.SetInt(dye::Inventory::kLastCompletedLevelKey, 0);
            if (prepare) prepare(store);
        });
        // Global level indexes count from 0 across the days: if the first day had 4 levels, its
        // last would be index 3 and index 4 would open the second day.
        const int lastOfFirstDay = static_cast<int>(game->Series().Days[0].Levels.size()) - 1;
        while (game->Controller().GetCurrentGlobalLevelIndex() < lastOfFirstDay) {
            game->Controller().LoadNextLevel(false);
            Frames(30);
        }
        // The loop stops on the day's last level, and this one further step crosses into the next
        // day. It gets a longer wait, since the callers expect the shop to have opened by then.
        game->Controller().LoadNextLevel(false);
        Frames(90);
    }
};

std::string AllFlags(bool watch) {
    json entries = json::object();
    // The nested braces become JSON objects because each inner pair starts with a string. With
    // `watch` true, one entry reads "Lamps_rv": {"LastUpdatedTicks": 1, "WatchRv": true}.
    for (const char* key : {"Shelves_rv", "Plants_rv", "Lamps_rv", "Decor_rv"}) entries[key] = {{"WatchRv", watch}, {"LastUpdatedTicks", 1}};
    return json{{"Entries", entries}}.dump();
}

// Each of the board's four states answers its one button as it should: buying with money (and
// then asking a video for the next level), buying with a video (and then money again), and the
// three messages.
TEST(ShopPlayTest, EveryBoardStateAnswersATapThroughThePointer) {
    // A null `owned` stores no inventory, a null `message` skips the notice check, and a null
    // `bought` skips the purchase checks.
    struct Case {
        const char* name;
        int money;
        const char* owned;
        bool watchVideo;
        eng::AdFill ads;
        // What the board shows before the tap.
        const char* levelText;
        bool videoFace;
        // After the tap: the notice, or the level bought and the money left.
        const char* message;
        const char* bought;
        int moneyAfter;
        bool watchAfter;
    };
    // In the first row the upgrade costs 240 (2000 - 1760) and the flag turns on, so the next
    // level asks for a video. In the third row the video pays: the money stays at 100 and the flag
    // turns off again. The other three rows change neither money nor flag.
    const Case cases[] = {
        {"money enough", 2000, nullptr, false, eng::AdFill::Ready, "Level 1", false, nullptr, "shop_shelves_1", 1760, true},
        {"not enough money", 100, nullptr, false, eng::AdFill::Ready, "Level 1", false, "Not enough money", nullptr, 100, false},
        {"video ready", 100, "shop_shelves_1", true, eng::AdFill::Ready, "Level 2", true, nullptr, "shop_shelves_2", 100, false},
        {"ad not ready", 100, "shop_shelves_1", true, eng::AdFill::None, "Level 2", true, "Ad not ready", nullptr, 100, true},
        {"at the maximum", 5000, "shop_shelves_5", false, eng::AdFill::Ready, "Max", false, "Max level achieved", nullptr, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps one row's purchase and flags out of the next.
        ShopPlay play;
        auto& game = play.game;
        auto& scene = play.scene;
        play.Start(1, c.ads, [&](eng::PreferenceStore& store) {
            store.SetInt(dye::Inventory::kMoneyKey, c.money);
            // json::array makes a one-item list such as ["shop_shelves_1"], the form that Unlocked
            // also reads.
            if (c.owned) store.SetString(dye::Inventory::kInventoryKey, json::array({c.owned}).dump());
            if (c.watchVideo) {
                store.SetString(dye::ShopCategoryRVTable::kStoreKey,
                                R"({"Entries":{"Shelves_rv":{"WatchRv":true,"LastUpdatedTicks":1}}})");
            }
        });
        play.OpenShopFromTheCustomer();
        ASSERT_TRUE(play.Shop().IsShown());
        ShopCategoryUI& board = play.Board("Shelves");
        EXPECT_EQ(board.LevelText->GetText(), c.levelText);
        EXPECT_EQ(board.RvImage->GetObject().ActiveSelf(), c.videoFace);
        if (c.ads == eng::AdFill::None) {
            EXPECT_TRUE(board.RvImageGreyOut->On) << "no video: its face is greyed";
        }
        // The null check must come first, because building a std::string from a null pointer is
        // undefined. The conversion is needed too: comparing two char pointers with == would
        // compare addresses, not text.
        if (c.message && std::string(c.message) == "Not enough money") {
            EXPECT_FALSE(board.BuyImage->Enabled()) << "the coin goes out, its price stays";
            EXPECT_TRUE(board.ItemsToGrayoutWhenPoor[0]->On);
        }

        play.TapObject(board.BuyButton->GetObject());
        // Only a filled ad is watched. In the "ad not ready" row the tap brings a notice instead,
        // and WatchAd would wait in vain for a close button.
        if (c.videoFace && c.ads == eng::AdFill::Ready) play.WatchAd();
        play.Frames(200);
        if (c.message) {
            EXPECT_EQ(play.Message(), c.message);
        }
        if (c.bought) {
            EXPECT_TRUE(play.Unlocked(c.bought));
        }
        // The default of -1 differs from every expected amount, so a missing key fails here too.
        EXPECT_EQ(game->Preferences().GetInt(dye::Inventory::kMoneyKey, -1), c.moneyAfter);
        EXPECT_EQ(board.GetWatchRV(), c.watchAfter);
        // Rows with `watchVideo` false never wrote this key during preparation, so there it can
        // only come from the game itself.
        EXPECT_TRUE(game->Preferences().HasKey(dye::ShopCategoryRVTable::kStoreKey));
        static_cast<void>(scene);
        // This pair of conditions picks out the money purchase: level 1 is now owned, so the same
        // board has moved on to level 2.
        if (c.bought && c.watchAfter) {
            EXPECT_EQ(board.LevelText->GetText(), "Level 2");
            EXPECT_TRUE(board.RvImage->GetObject().ActiveSelf()) << "the next level is offered for a video";
        }
        if (c.bought && !c.watchAfter) {
            EXPECT_FALSE(board.RvImage->GetObject().ActiveSelf()) << "then money again";
        }
    }
}

// Levels are bought in ladder order: the highest level owned decides the next, whatever lies below.
TEST(ShopPlayTest, TheNextLevelFollowsTheHighestOwned) {
    // A null `next` stands for a finished ladder, where the board has no further item to offer.
    struct Case {
        // Newest unlock first.
        std::vector<std::string> owned;
        const char* levelText;
        const char* next;
    };
    // The third row leaves a gap: owning levels 3 and 1 offers level 4, not the missing level 2.
    // The last row shows that a shelf does not move the lamp ladder.
    const Case cases[] = {
        {{}, "Level 1", "shop_lamps_1"},
        {{"shop_lamps_1"}, "Level 2", "shop_lamps_2"},
        {{"shop_lamps_3", "shop_lamps_1"}, "Level 4", "shop_lamps_4"},
        {{"shop_lamps_5", "shop_lamps_3"}, "Max", nullptr},
        {{"shop_shelves_2"}, "Level 1", "shop_lamps_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(json(c.owned).dump());
        ShopPlay play;
        // The empty row stores "[]", an inventory that is present but holds nothing.
        play.Start(0, eng::AdFill::Ready,
                   [&](eng::PreferenceStore& store) { store.SetString(dye::Inventory::kInventoryKey, json(c.owned).dump()); });
        ShopCategoryUI& board = play.Board("Lamps");
        EXPECT_EQ(board.LevelText->GetText(), c.levelText);
        const dye::ShopItem* next = board.GetNextAvailableItem();
        // Both sides turn null into an empty string, so the "Max" row compares "" with "" and no
        // string is built from a null pointer.
        EXPECT_EQ(next ? next->UniqueId : std::string(), c.next ? c.next : "");
        // Only the highest lamp owned stands in the corner.
        const dye::ShopSceneController& corner = *play.scene.FindComponent<dye::ShopSceneController>();
        // Collects every visible lamp, each followed by a space. Two models standing at once would
        // give "shop_lamps_1 shop_lamps_3 " and fail the comparison.
        std::string standing;
        for (int level = 1; level <= 5; ++level) {
            const std::string id = "shop_lamps_" + std::to_string(level);
            if (corner.GetSceneSettingsForItemId(id)->ShopItemModel->GetObject().ActiveSelf()) standing += id + " ";
        }
        // The store lists the newest unlock first, as play leaves it.
        const std::string highest = !c.owned.empty() && c.owned.front().rfind("shop_lamps_", 0) == 0 ? c.owned.front() + " " : "";
        EXPECT_EQ(standing, highest);
    }
}

// At a later day's start the shop opens by itself, with its start-new-day button; a purchase is
// revealed and its model then stands in the corner; the back key asks whether to quit; the button
// starts the day.
TEST(ShopPlayTest, ALaterDayOpensTheShopWhosePurchaseStandsInTheCorner) {
    ShopPlay play;
    eng::Scene& scene = play.scene;
    play.PlayIntoTheSecondDay(eng::AdFill::Ready, [](eng::PreferenceStore& store) { store.SetInt(dye::Inventory::kMoneyKey, 1000); });
    ASSERT_EQ(play.CurrentPhase(), "DayStartPhase");
    ASSERT_TRUE(play.Shop().IsShown());
    EXPECT_TRUE(play.Shop().IsShowingStartNewDay());
    EXPECT_TRUE(play.Shop().StartNewDayButton->ActiveSelf());
    EXPECT_FALSE(play.Shop().BackButton->ActiveSelf());

    const dye::ShopSceneController& corner = *scene.FindComponent<dye::ShopSceneController>();
    // This pointer leads into the running game's scene, so it is used only before the game is
    // reset below.
    const dye::ShopItemSceneSettings* shelves = corner.GetSceneSettingsForItemId("shop_shelves_1");
    ASSERT_NE(shelves, nullptr);
    EXPECT_FALSE(shelves->ShopItemModel->GetObject().ActiveSelf());
    play.TapObject(play.Board("Shelves").BuyButton->GetObject());
    EXPECT_TRUE(corner.IsRevealing());
    EXPECT_FALSE(play.Shop().ShopUIObject->ActiveSelf()) << "the boards step aside for the reveal";
    play.Frames(20);
    // Sampled 20 frames into the reveal, while the camera is at the model; the later checks wait
    // another 300 frames for the reveal to end.
    const glm::vec3 eye = eng::Camera::Main(scene)->GetTransform().Position();
    EXPECT_LT(glm::distance(eye, shelves->ShopItemModel->GetObject().GetTransform().Position()), 8.0f)
        << "the camera flies to the new model";
    play.Frames(300);
    EXPECT_FALSE(corner.IsRevealing());
    EXPECT_TRUE(play.Shop().ShopUIObject->ActiveSelf());
    EXPECT_TRUE(shelves->ShopItemModel->GetObject().ActiveSelf());
    // The comparison is exact, so the animation has to finish on a scale of precisely 1, not
    // merely near it.
    EXPECT_EQ(shelves->ShopItemModel->GetObject().GetTransform().LocalScale(), glm::vec3(1.0f)) << "the wobble ends where it began";

    // At a day's start the back key brings up the quit question and leaves the shop open, unlike a
    // shop opened during play, which it closes.
    scene.GetInput().BackKey();
    play.Frames(30);
    ASSERT_TRUE(dye::ConfirmationPopup::Instance(scene)->Shown);
    EXPECT_EQ(dye::ConfirmationPopup::Instance(scene)->MessageText->GetText(), "Are you sure you want to quit the game?");
    // Answering no keeps the game running, so the start button can be tapped next.
    play.TapObject(dye::ConfirmationPopup::Instance(scene)->NegativeButton->GetObject());

    play.TapNamed("StartNewDayButton");
    play.Frames(120);
    EXPECT_FALSE(play.Shop().IsShown());
    EXPECT_EQ(play.CurrentPhase(), "CustomerPhase");
    play.Frames(300);
    EXPECT_TRUE(scene.Find("CustomerUI")->ActiveInHierarchy()) << "what the shop hid comes back with its phase";
    EXPECT_TRUE(scene.Find("ClientRequest")->ActiveInHierarchy());
    EXPECT_TRUE(scene.Find("ShopCollectionUI")->ActiveInHierarchy());

    // The next run draws what is owned, and the level it replaces stays hidden.
    play.game.reset();
    // The second run has a scene of its own, built with the same value as the fixture's, and its
    // frames are run directly. Nothing is prepared this time, so the shelf can only appear from
    // what the first run saved.
    eng::Scene next{7};
    dye::GameScene again(next, dye::testing::PlaySceneOptions(play.data));
    for (int i = 0; i < 5; ++i) next.RunFrame(kFrame);
    const dye::ShopSceneController& redrawn = *next.FindComponent<dye::ShopSceneController>();
    EXPECT_TRUE(redrawn.GetSceneSettingsForItemId("shop_shelves_1")->ShopItemModel->GetObject().ActiveSelf());
    EXPECT_FALSE(redrawn.GetSceneSettingsForItemId("shop_shelves_2")->ShopItemModel->GetObject().ActiveSelf());
}

// Opened during play, the shop flashes, hides the customer's screen and the back key closes it,
// giving every hidden object back as it was.
TEST(ShopPlayTest, OpenedDuringPlayTheBackKeyClosesTheShop) {
    ShopPlay play;
    eng::Scene& scene = play.scene;
    play.Start(1, eng::AdFill::Ready);
    play.Tap({270.0f, 430.0f});
    play.Frames(300);
    ASSERT_EQ(play.CurrentPhase(), "CustomerPhase");
    // Looked up before the shop opens and kept, so the same object is checked while shown, while
    // hidden and after its return.
    eng::Object* customerScreen = scene.Find("CustomerUI");
    ASSERT_TRUE(customerScreen->ActiveSelf());
    play.TapNamed("ShopButton");
    ASSERT_TRUE(play.Shop().IsShown());
    EXPECT_FALSE(play.Shop().IsShowingStartNewDay());
    EXPECT_TRUE(play.Shop().BackButton->ActiveSelf());
    EXPECT_FALSE(customerScreen->ActiveSelf());
    // The argument differs from the state on screen, so a second opening that took effect would
    // show up in the next check.
    play.Shop().OpenShop(true);
    EXPECT_FALSE(play.Shop().IsShowingStartNewDay()) << "opening an open shop does nothing";

    scene.GetInput().BackKey();
    play.Frames(90);
    EXPECT_FALSE(play.Shop().IsShown());
    EXPECT_FALSE(dye::ConfirmationPopup::Instance(scene)->Shown) << "closed, not asked to quit";
    EXPECT_TRUE(customerScreen->ActiveSelf());
    EXPECT_TRUE(scene.Find("ShopCollectionUI")->ActiveSelf());
    EXPECT_EQ(play.CurrentPhase(), "CustomerPhase");
}

// When a day ends every category that asked for a video is back to money; a level inside a day
// changes nothing.
TEST(ShopPlayTest, ADaysEndSendsEveryCategoryBackToMoney) {
    struct Case {
        const char* name;
        bool lastOfDay;
        bool watchAfter;
    };
    // Both rows start on level 0 with all four flags on; they differ only in whether the final
    // step leaves the day.
    for (const Case& c : {Case{"last level of the day", true, false}, Case{"a level inside the day", false, true}}) {
        SCOPED_TRACE(c.name);
        ShopPlay play;
        play.Start(0, eng::AdFill::Ready, [](eng::PreferenceStore& store) {
            store.SetString(dye::ShopCategoryRVTable::kStoreKey, AllFlags(true));
        });
        const int lastOfFirstDay = static_cast<int>(play.game->Series().Days[0].Levels.size()) - 1;
        // The first day needs at least two levels, otherwise the step from level 0 would already
        // end the day and the second row would test the wrong thing.
        ASSERT_GE(lastOfFirstDay, 1);
        // For the row inside the day the bound is 0, so the loop body never runs and the single
        // call after it moves from level 0 to level 1.
        while (play.game->Controller().GetCurrentGlobalLevelIndex() < (c.lastOfDay ? lastOfFirstDay : 0)) {
            play.game->Controller().LoadNextLevel(false);
            play.Frames(10);
        }
        play.game->Controller().LoadNextLevel(false);
        play.Frames(10);
        const json flags = play.Flags();
        // The four prepared categories must all remain, so the loop below cannot pass by visiting
        // too few entries.
        ASSERT_EQ(flags.size(), 4u);
        for (const auto& [key, entry] : flags.items()) {
            EXPECT_EQ(entry["WatchRv"], c.watchAfter) << key;
        }
        // The board must follow the stored flag without the shop being reopened.
        EXPECT_EQ(play.Board("Lamps").RvImage->GetObject().ActiveSelf(), c.watchAfter);
    }
}

// The bot plays the last level of the first day with money saved up; at the next day's start the
// shop opens by itself and the bot buys, paying money for the upgrade, which the store keeps.
TEST(ShopPlayTest, AutoplayIntoTheSecondDayBuysAnUpgrade) {
    // The game runs as a separate process here, so the length of the first day is read from the
    // level file and not from a live controller.
    const json levels = json::parse(std::ifstream(std::filesystem::path(DYE_ASSETS_DIR) / "content" / "levels.json"));
    const int lastOfFirstDay = static_cast<int>(levels["days"][0]["levels"].size()) - 1;
    TempDir dir;
    const auto preferences = dir / "data" / std::string(eng::PreferenceStore::kFileName);
    std::filesystem::create_directories(preferences.parent_path());
    {
        eng::PreferenceStore store(preferences);
        // Completing the level before the last one makes the run begin on the first day's last
        // level.
        store.SetInt(dye::Inventory::kLastCompletedLevelKey, lastOfFirstDay - 1);
        store.SetInt(dye::Inventory::kMoneyKey, 2000);
    }
    // The fixed time step, seed and frame count make the run repeatable: 3000 frames of 0.0166667
    // come to about 50 seconds of game time. With no ads to fill, a purchase has to be paid with
    // money.
    const auto run = dye::testing::RunGame({"--headless", "--autoplay", "--data-dir", (dir / "data").string(), "--fixed-dt",
                                            "0.0166667", "--frames", "3000", "--seed", "3", "--ads", "none"},
                                           dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    int secondDay = -1;
    int lastMoney = -1;
    std::vector<std::string> bought;
    // Together with `lastMoney` this holds the two latest amounts. Traced amounts of 2000 and then
    // 1760 leave 2000 here and 1760 there, so an unlock that follows counts as paid.
    int moneyBefore = -1;
    for (const auto& line : run.trace) {
        const std::string event = line.value("event", "");
        // The event name is tested first, so the other fields are read only from lines of that
        // kind. A value of -1 means the second day has not been set up yet.
        if (event == "level_setup" && line["level"] == lastOfFirstDay + 1) secondDay = line["frame"];
        if (event == "money") {
            moneyBefore = lastMoney;
            lastMoney = line["amount"];
        }
        // Other kinds of unlock may appear in the trace; only ids that begin with "shop_" count as
        // purchases.
        if (event == "unlock" && line["id"].get<std::string>().rfind("shop_", 0) == 0) {
            EXPECT_GE(secondDay, 0) << "bought before the second day started";
            EXPECT_LT(lastMoney, moneyBefore) << "each purchase is paid right before its unlock";
            bought.push_back(line["id"]);
        }
    }
    ASSERT_GE(secondDay, 0) << "the bot did not reach the second day";
    ASSERT_FALSE(bought.empty()) << run.traceText;
    EXPECT_EQ(bought.front().substr(bought.front().size() - 2), "_1") << "a ladder starts at its first level";

    // Opened only after the process has ended, so it shows what was really written to disk.
    const eng::PreferenceStore after(preferences);
    EXPECT_NE(after.GetString(dye::Inventory::kInventoryKey).find(bought.front()), std::string::npos);
    ASSERT_TRUE(after.HasKey(dye::ShopCategoryRVTable::kStoreKey));
    EXPECT_NE(after.GetString(dye::ShopCategoryRVTable::kStoreKey).find("\"WatchRv\":true"), std::string::npos)
        << "a level paid with money asks a video for the next";
}

}  // namespace
