/*
 * Opens the collections popup in a running game and checks what its tiles show, what tapping them
 * changes, and that the chosen tools turn up in the next level. The fixture creates the game in
 * Start, so a test can first write levels, an economy or a stored inventory into the data
 * directory. Start leads to the customer's screen, OpenTab to a page, and the tile helpers then
 * look up the elements to read or tap. Results are read back from the tiles, the stored
 * preferences, the analytics trace and the workshop's own objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/platform/preference_store.h"
#include "engine/sdk/ad_fill.h"
#include "engine/ui/grey_out.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/inventory/inventory.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/collections_popup.h"
#include "game/level/item_element.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase.h"
#include "game/level/shop_scene_controller.h"
#include "game/phases/wash_phase.h"
#include "game/scene/game_scene.h"
#include "game/ui/auto_dispose_message.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/rubber_band_set.h"
#include "game/workshop/t_shirt_controller.h"
#include "game/workshop/tool_controller.h"
#include "tests/play/game_process.h"
#include "tests/support/tapped_game.h"
#include "tests/support/trace_recorder.h"

namespace {

constexpr float kFrame = TappedGame::kFrame;

// Two days. Tool boxes follow levels 1, 2 and 3: the first gives a bottle, the second a band
// (another kind, which still counts), the third the next bottle. The series' first level has no
// customer's screen, where the collections open, so the cases start after it.
constexpr const char* kLevels = R"({
  "levels": {
    "z": {"outfit": "tshirt", "tie": "accordion", "girl": "ava", "required_colors": ["blue"]},
    "a": {"outfit": "tshirt", "tie": "accordion", "girl": "mia", "required_colors": ["red"], "tool_box_after_level": true},
    "b": {"outfit": "tshirt", "tie": "accordion", "girl": "ava", "required_colors": ["blue"], "tool_box_after_level": true},
    "c": {"outfit": "tshirt", "tie": "accordion", "girl": "mia", "required_colors": ["red"], "tool_box_after_level": true},
    "d": {"outfit": "tshirt", "tie": "accordion", "girl": "ava", "required_colors": ["blue"]}
  },
  "days": [{"levels": ["z", "a", "b"]}, {"levels": ["c", "d"]}]
})";
// Box rewards are handed out in the order of the flagged levels: "a" (index 1) gives bottle_tall,
// "b" gives band_mint and "c" gives bottle_round. As "c" lies in the second day, its bottle reads
// "Unlocks at day 2".
constexpr const char* kEconomy = R"({
  "base_level_reward": 40, "step_level_reward": 5, "day_end_multiplier": 0.5,
  "base_vip_reward": 150, "base_step_vip_reward": 25, "step_vip_reward": 15,
  "box_rewards": ["bottle_tall", "band_mint", "bottle_round"]
})";

class CollectionsPlay : public TappedGame {
public:
    CollectionsPlay() : TappedGame(5) {}

    // Anything the game reads at startup must be in the data directory before this call. The waits
    // are one second for the scene to open and five for the customer's screen to settle.
    void Start(dye::GameSceneOptions options) {
        game.emplace(scene, options);
        Frames(60);
        // Past the day's start to the customer's screen, where the collections' button shows.
        Tap({270.0f, 430.0f});
        Frames(300);
    }
    // The collections' button is tapped only while the popup is closed, so a test can go from tab
    // to tab with repeated calls. The lookups are dereferenced unchecked: the tab must be the name
    // of an existing child.
    void OpenTab(std::string_view tab) {
        if (!scene.FindComponent<dye::CollectionsPopup>()->IsShown()) TapObject(*scene.Find("ToolsCollectionButton"));
        TapObject(*scene.Find("CollectionTabs")->FindChild("Tabs")->FindChild(tab));
    }
    // The tiles of the tab that shows, in order.
    std::vector<dye::ItemElement*> Tiles(std::string_view tab) {
        std::vector<dye::ItemElement*> tiles;
        eng::Object* page = scene.Find("CollectionTabs")->FindChild("Pages")->FindChild(std::string(tab) + " Page");
        for (eng::Object* tile : page->FindChild("Viewport")->FindChild("Tiles")->Children()) {
            // Inactive children are left out, so an index into the result counts the tiles on show
            // and not the children of the page.
            if (tile->ActiveSelf()) tiles.push_back(tile->GetComponent<dye::ItemElement>());
        }
        return tiles;
    }
    // Looks among the shown tiles of one tab. A tile without an item, such as a placeholder, is
    // passed over, and the result is null when the id is not on show.
    dye::ItemElement* Tile(std::string_view tab, std::string_view id) {
        for (dye::ItemElement* tile : Tiles(tab)) {
            if (tile->GetItem() && tile->GetItem()->GetUniqueId() == id) return tile;
        }
        return nullptr;
    }
    std::string Message() { return dye::AutoDisposeMessage::Instance(scene)->MessageText->GetText(); }
    std::string Progress(std::string_view tab) {
        return scene.Find("CollectionTabs")->FindChild("Pages")->FindChild(std::string(tab) + " Page")->FindChild("ProgressText")
            ->GetComponent<eng::Text>()->GetText();
    }
    // Polls for up to 1,200 frames (20 seconds). The close button counts only once it is active
    // and its label reads "Continue"; closing before that would not be watching the video to its
    // end. A timeout fails the test but returns to the caller, which goes on with its checks.
    void WatchAd() {
        for (int i = 0; i < 60 * 20; ++i) {
            Frames(1);
            eng::Object* close = scene.Find("AdCloseButton");
            const eng::Object* label = close ? close->FindChild("Label") : nullptr;
            if (label && close->ActiveInHierarchy() && label->GetComponent<eng::Text>()->GetText() == "Continue") {
                TapObject(*close);
                Frames(60);
                return;
            }
        }
        FAIL() << "no ad to watch";
    }
};

// What a player can tell from a tile. An empty dayText means that the day label is hidden.
struct TileLook {
    bool selected;
    bool videoMark;
    std::optional<std::string> dayText;
};

TileLook LookOf(const dye::ItemElement& tile) {
    TileLook look{tile.SelectedFrame->GetObject().ActiveSelf(), tile.RvButton->ActiveSelf(), std::nullopt};
    // The text is taken only from an active label, so words left on a hidden one do not count as
    // shown.
    if (tile.UnlocksAtText->GetObject().ActiveSelf()) look.dayText = tile.UnlocksAtText->GetText();
    return look;
}

// The bottles' tab over the small series: what each tile shows on a given level, and what a tap
// on it does with and without a video to watch.
TEST(CollectionsPlayTest, BottleTilesFollowTheSeriesAndUnlockThroughAVideo) {
    struct Case {
        const char* name;
        int level;
        eng::AdFill ads;
        const char* tile;  // null: the first placeholder
        bool selected;
        bool videoMark;
        std::optional<std::string> dayText;
        // After a tap: the notice, and whether the bottle is then the chosen one.
        std::optional<std::string> message;
        bool chosenAfter;
    };
    // The two bottle_tall rows show the boundary: its box follows level 1, so on level 1 it is
    // still locked with a day text, and on level 2 it is on offer for a video. An empty message
    // means that the notice is not checked.
    const std::vector<Case> cases = {
        {"the default, chosen", 1, eng::AdFill::Ready, "bottle_classic", true, false, std::nullopt, std::nullopt, true},
        {"offered from the start, by video", 1, eng::AdFill::Ready, "bottle_squeezy", false, true, std::nullopt, std::nullopt, true},
        {"offered from the start, no video", 1, eng::AdFill::None, "bottle_squeezy", false, true, std::nullopt, "Ad not ready", false},
        {"its box comes after this level", 1, eng::AdFill::Ready, "bottle_tall", false, false, "Unlocks at day 1",
         "Unlocks at day 1", false},
        {"its box came before this level", 2, eng::AdFill::Ready, "bottle_tall", false, true, std::nullopt, std::nullopt, true},
        {"a later day's box", 2, eng::AdFill::Ready, "bottle_round", false, false, "Unlocks at day 2", "Unlocks at day 2", false},
        {"coming soon", 1, eng::AdFill::Ready, nullptr, false, false, std::nullopt, "Coming Soon", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row brings its own data directory, so a bottle unlocked in one
        // row is locked again in the next.
        CollectionsPlay play;
        dye::GameSceneOptions options = dye::testing::PlaySceneOptions(play.data);
        options.assetsDir = dye::testing::AssetsWithSeries(play.data, kLevels, kEconomy);
        options.startLevel = c.level;
        options.adFill = c.ads;
        play.Start(options);
        play.OpenTab("Bottles");
        ASSERT_TRUE(play.scene.FindComponent<dye::CollectionsPopup>()->IsShown());
        // Listed: the unlocked default, the one offered from the start, then the two from boxes.
        EXPECT_EQ(play.Progress("Bottles"), "1/4");
        const std::vector<dye::ItemElement*> tiles = play.Tiles("Bottles");
        ASSERT_EQ(tiles.size(), 6u) << "four bottles and two placeholders";
        // The four bottles take indexes 0 to 3, so index 4 is the first placeholder. It has no id
        // and could not be found by Tile.
        dye::ItemElement* tile = c.tile ? play.Tile("Bottles", c.tile) : tiles[4];
        ASSERT_NE(tile, nullptr);
        const TileLook look = LookOf(*tile);
        EXPECT_EQ(look.selected, c.selected);
        EXPECT_EQ(look.videoMark, c.videoMark);
        EXPECT_EQ(look.dayText, c.dayText);
        // The video button turns grey when there is no ad to show. Tiles without the mark are not
        // asked, as their button is hidden.
        if (c.videoMark) {
            EXPECT_EQ(tile->RvButtonGrayscaleEffect->On, c.ads == eng::AdFill::None);
        }

        play.TapObject(tile->GetObject());
        // Without an ad the tap opens nothing to watch, and WatchAd would fail after its 20
        // seconds; that row expects the notice instead.
        if (c.videoMark && c.ads == eng::AdFill::Ready) play.WatchAd();
        if (c.message) {
            EXPECT_EQ(play.Message(), *c.message);
        }
        // The fallback stands for a choice that was never stored, so the default bottle counts as
        // chosen in the first row.
        const std::string chosen = play.game->Preferences().GetString(dye::TieDyeInventory::kSelectedBottleKey, "bottle_classic");
        // A placeholder has no id to compare; the null test comes first and makes the left side
        // false.
        EXPECT_EQ(c.tile && chosen == c.tile, c.chosenAfter) << chosen;
        // Leaves out the default bottle, which ends up chosen without an unlock and would keep the
        // count at 1/4. The tile pointer from before the video is read again here, so the popup
        // has to keep its tiles when it refreshes.
        if (c.videoMark && c.chosenAfter) {
            EXPECT_EQ(play.Progress("Bottles"), "2/4") << "the count follows the unlock";
            EXPECT_TRUE(LookOf(*tile).selected);
            EXPECT_FALSE(LookOf(*play.Tile("Bottles", "bottle_classic")).selected) << "one chosen at a time";
            EXPECT_FALSE(play.scene.FindComponent<dye::ShopSceneController>()->IsRevealing()) << "only shop levels are revealed";
        }
    }
}

// The tabs that only show: items available but locked look unlocked, without a video mark, and a
// tap changes nothing; opening a chooser's tab by hand is counted, the tab opened with the popup is not.
TEST(CollectionsPlayTest, DisplayTabsOnlyShowAndTabTapsAreCounted) {
    CollectionsPlay play;
    // Attached before the game starts, so the trace also covers the startup.
    const dye::testing::TraceRecorder trace(play.scene);
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(play.data);
    options.startLevel = 1;
    play.Start(options);
    play.OpenTab("Ties");
    const std::vector<dye::ItemElement*> ties = play.Tiles("Ties");
    ASSERT_FALSE(ties.empty());
    for (dye::ItemElement* tile : ties) {
        EXPECT_FALSE(tile->RvButton->ActiveSelf());
    }
    // The stored string is compared whole, so a tap that unlocked or added an item would show up
    // as a difference.
    const std::string before = play.game->Preferences().GetString(dye::Inventory::kInventoryKey);
    play.TapObject(ties.front()->GetObject());
    EXPECT_EQ(play.game->Preferences().GetString(dye::Inventory::kInventoryKey), before);
    play.OpenTab("Bands");
    play.OpenTab("Tubs");
    play.TapObject(*play.scene.Find("CollectionsCloseButton"));
    EXPECT_FALSE(play.scene.FindComponent<dye::CollectionsPopup>()->IsShown());
    play.Frames(60);
    std::vector<std::string> buttons;
    for (const nlohmann::json& event : trace.Events("analytics")) {
        if (event["name"] == "ui_interaction") buttons.push_back(event["params"]["button_name"]);
    }
    // An exact list in order: the tap on the Ties tab leaves no entry, and the Tubs tab reports
    // itself as aquariums_tab.
    EXPECT_EQ(buttons, (std::vector<std::string>{"tools_menu", "bands_tab", "aquariums_tab"}));
}

// A tub, band colour and bottle chosen in the collections are the ones the next level's wash,
// bands and paint bring out.
TEST(CollectionsPlayTest, TheChosenTubBandsAndBottleAreTheNextLevelsTools) {
    CollectionsPlay play;
    {
        // Fills the preference file the game is about to read, so the three tools count as owned.
        // The block ends this store's life before Start, and the game then opens the file on its
        // own.
        eng::PreferenceStore store(play.data / std::string(eng::PreferenceStore::kFileName));
        store.SetString(dye::Inventory::kInventoryKey, R"(["tub_wooden","band_pink","bottle_squeezy"])");
    }
    dye::GameSceneOptions options = dye::testing::PlaySceneOptions(play.data);
    options.startLevel = 1;
    play.Start(options);
    // The first element spells out std::pair to fix the list's type; the other two are converted
    // to it.
    for (const auto& [tab, id] : {std::pair{"Tubs", "tub_wooden"}, {"Bands", "band_pink"}, {"Bottles", "bottle_squeezy"}}) {
        play.OpenTab(tab);
        dye::ItemElement* tile = play.Tile(tab, id);
        ASSERT_NE(tile, nullptr) << id;
        play.TapObject(tile->GetObject());
        EXPECT_TRUE(LookOf(*tile).selected) << id;
    }
    play.TapObject(*play.scene.Find("CollectionsCloseButton"));

    dye::AutoplayBot bot(play.scene, play.game->Controller(), 3);
    dye::LevelController& controller = play.game->Controller();
    // Gives an empty name until the phase has finished entering, so the checks below do not look
    // at tools that are still being set up.
    auto phase = [&] {
        const dye::LevelPhase* current = controller.GetCurrentPhase();
        return current && current->HasEnteredPhase ? std::string(current->PhaseName()) : std::string();
    };
    std::optional<glm::vec4> bandColor;
    std::string bottle;
    std::string tub;
    double time = 0.0;
    // Runs for at most 7,200 frames, two minutes of game time, and stops once the tub is known.
    // The wash comes after the bands and the paint, so by then the other two values have had their
    // chance to be read.
    for (int frame = 0; frame < 60 * 120 && tub.empty(); ++frame) {
        time += kFrame;
        bot.Feed(time, play.scene.GetInput());
        play.scene.RunFrame(kFrame);
        // Sampled until the first band has a drawn material, then kept. The colour is read from
        // what is rendered and not from the inventory, which is what makes the comparison below
        // meaningful.
        if (phase() == "TieRubberBandsPhase" && !bandColor && controller.TShirtController) {
            const auto* set = controller.TShirtController->RubberBandsHolder->GetComponent<dye::RubberBandSet>();
            std::vector<eng::MeshRenderer*> bands;
            if (set) set->GetObject().GetComponentsInChildren(bands);
            if (!bands.empty() && bands.front()->DrawnMaterial()) bandColor = bands.front()->DrawnMaterial()->GetColor("_Color");
        }
        if (phase() == "PaintPhase" && bottle.empty()) {
            const dye::ToolController* tool = controller.FluidPaintTool->GetToolController();
            if (tool && tool->BottleInventoryItem) bottle = tool->BottleInventoryItem->UniqueId;
        }
        if (phase() == "WashPhase") {
            const auto* wash = play.scene.FindComponent<dye::WashPhase>();
            // The phase can run before it has an aquarium controller; the loop then tries again on
            // the next frame.
            if (wash->GetAquariumController()) tub = wash->GetAquariumController()->AquariumInventoryItem->UniqueId;
        }
    }
    // Must stop the test here, since the optional is dereferenced below.
    ASSERT_TRUE(bandColor.has_value()) << "the bot did not reach the bands";
    const dye::TieDyeInventory& inventory = *dye::TieDyeInventory::TieInstance(play.scene);
    EXPECT_EQ(*bandColor, inventory.GetSelectedBandColor()->BandColor);
    // Ties the colour check above to the tapped tile: without it, the drawn bands could match a
    // selection that was not band_pink.
    EXPECT_EQ(inventory.GetSelectedBandsId(), "band_pink");
    EXPECT_EQ(bottle, "bottle_squeezy");
    EXPECT_EQ(tub, "tub_wooden");
}

}  // namespace
