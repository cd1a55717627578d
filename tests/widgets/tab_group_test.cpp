/*
 * Builds a three-tab screen with two or three pages, taps its tabs and compares what each page was
 * told with what is visible. Pages write their show and hide calls into one shared list, so the
 * tests check the order of the calls as well as the result. A test clears that list before the
 * action it wants to observe.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_group.h"
#include "game/ui/tab_panel.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

// A collection screen's tab bar: "Outfits", "Ties", "Dyes", each with its page; every page
// records what it was told.
class TabGroupTest : public WidgetTest {
protected:
    void Build(int pages) {
        screen = eng::RectTransform::Create(scene, "Collection", &gameCanvas->GetObject());
        screen->SizeDelta = {900.0f, 1200.0f};
        group = scene.Instantiate(
            WidgetTemplates::MakeTabGroup(theme, "TabBar", {"Outfits", "Ties", "Dyes"}, {900.0f, 1200.0f}),
            &screen->GetObject());
        eng::Object* holder = group->GetObject().FindChild("Pages");
        // Counts down so that removing a page cannot shift the index of one still to be removed.
        // With two pages only index 2 goes.
        for (int i = 2; i >= pages; --i) scene.Destroy(holder->Children()[static_cast<std::size_t>(i)]);
        for (int i = 0; i < pages; ++i) {
            auto* page = holder->Children()[static_cast<std::size_t>(i)]->GetComponent<TabPanel>();
            // Captures i by value because the listener outlives the loop. The suffix tells an
            // automatic first selection from a tap.
            page->OnShow.AddListener(
                [this, i](bool preselect) { told.push_back("show " + std::to_string(i) + (preselect ? " pre" : "")); });
            page->OnHide.AddListener([this, i] { told.push_back("hide " + std::to_string(i)); });
        }
        // The group makes its first selection during this frame, so pages must be removed and
        // listeners attached before it, or the opening calls would be missed.
        Frame();
    }

    eng::Object& Tab(int i) const {
        return *group->GetObject().FindChild("Tabs")->Children()[static_cast<std::size_t>(i)];
    }
    eng::Object& Page(int i) const {
        return *group->GetObject().FindChild("Pages")->Children()[static_cast<std::size_t>(i)];
    }
    bool ShowsSelected(int i) const {
        return Tab(i).GetComponent<eng::UiImage>()->Sprite == theme->SelectedTabSprite();
    }
    // Can read three tabs in any build, since Build removes pages but not tabs.
    std::vector<bool> Selected() const { return {ShowsSelected(0), ShowsSelected(1), ShowsSelected(2)}; }

    eng::RectTransform* screen = nullptr;
    TabGroup* group = nullptr;
    std::vector<std::string> told;
};

TEST_F(TabGroupTest, TheFirstTabIsPreselectedAndATapSelectsAnother) {
    Build(3);
    EXPECT_EQ(group->TabButtons.size(), 3u);
    EXPECT_EQ(group->TabPanels.size(), 3u);
    EXPECT_EQ(group->SelectedTab.Get(), Tab(0).GetComponent<TabButton>());
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    // The chosen page is told first, then the others in position order, including pages that were
    // never shown.
    EXPECT_EQ(told, (std::vector<std::string>{"show 0 pre", "hide 1", "hide 2"}));
    EXPECT_TRUE(Page(0).ActiveSelf());
    EXPECT_FALSE(Page(1).ActiveSelf());

    told.clear();
    TapOn(Tab(1));
    EXPECT_EQ(group->SelectedTab.Get(), Tab(1).GetComponent<TabButton>());
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    // Page 2 is told to hide again although it already was hidden; listeners must cope with
    // repeats.
    EXPECT_EQ(told, (std::vector<std::string>{"show 1", "hide 0", "hide 2"}));
    EXPECT_FALSE(Page(0).ActiveSelf());
    EXPECT_TRUE(Page(1).ActiveSelf());
}

TEST_F(TabGroupTest, ReopeningTheScreenGoesBackToTheFirstTab) {
    Build(3);
    TapOn(Tab(2));
    screen->GetObject().SetActive(false);
    // Cleared after hiding, so what remains comes from the reopening alone.
    told.clear();
    screen->GetObject().SetActive(true);
    EXPECT_EQ(group->SelectedTab.Get(), Tab(0).GetComponent<TabButton>());
    // No frame runs after SetActive, so the first tab is selected again within that call.
    EXPECT_EQ(told, (std::vector<std::string>{"show 0 pre", "hide 1", "hide 2"}));
    EXPECT_TRUE(Page(0).ActiveSelf());
    EXPECT_FALSE(Page(2).ActiveSelf());
}

TEST_F(TabGroupTest, ThreeTabsOverTwoPagesPairByPositionAndReportTheMismatch) {
    Build(2);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error,
                             "The number of tab buttons and panels does not match. TabButtons(3) - TabPanel(2)"));
    told.clear();
    TapOn(Tab(2));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    // The old page must still be hidden, or page 0 would stay under a tab that is no longer
    // selected.
    EXPECT_EQ(told, (std::vector<std::string>{"hide 0", "hide 1"})) << "the third tab has no page to show";
    EXPECT_FALSE(Page(0).ActiveSelf());
    EXPECT_FALSE(Page(1).ActiveSelf());
}

}  // namespace
}  // namespace dye::testing
