/*
 * Collects the tab buttons and panels below its object, subscribes to each button and keeps one
 * tab selected. Clicks and the automatic first choice both go through OnTabSelected, which shows
 * the chosen tab's panel and then lets ResetTabs put the others back.
 */
#include "game/ui/tab_group.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_panel.h"

namespace dye {

void TabGroup::Start() {
    std::vector<TabButton*> buttons;
    GetObject().GetComponentsInChildren(buttons);
    std::vector<TabPanel*> panels;
    GetObject().GetComponentsInChildren(panels);
    TabButtons.assign(buttons.begin(), buttons.end());
    TabPanels.assign(panels.begin(), panels.end());

    for (TabButton* button : buttons) {
        // The closure holds refs instead of raw pointers, so a click after the group or the tab is
        // gone does nothing.
        button->Subscribe([self = eng::Ref<TabGroup>(this), tab = eng::Ref<TabButton>(button)] {
            if (self && tab) self->OnTabSelected(tab.Get(), false);
        });
    }
    if (buttons.size() != panels.size()) {
        eng::Log::Error("The number of tab buttons and panels does not match. TabButtons(" +
                        std::to_string(buttons.size()) + ") - TabPanel(" + std::to_string(panels.size()) + ")");
    }
    PreselectFirstTab();
}

void TabGroup::OnEnable() { PreselectFirstTab(); }

void TabGroup::PreselectFirstTab() {
    // Until Start has filled the list there is nothing to select, so an earlier OnEnable ends
    // here.
    if (TabButtons.empty()) return;
    OnTabSelected(TabButtons.front().Get(), true);
}

void TabGroup::OnTabSelected(TabButton* tab, bool preselect) {
    // Set before ResetTabs runs, because that method skips the tab stored here; otherwise the new
    // tab would be hidden again at once.
    SelectedTab = tab;
    if (tab) tab->ChangeBackground(SelectedTabBackground);
    for (std::size_t i = 0; i < TabButtons.size(); ++i) {
        if (!tab || TabButtons[i] != tab) continue;
        // A button without a panel at its index still changes its background. With three buttons
        // and two panels, choosing index 2 shows no panel and hides panels 0 and 1.
        if (i < TabPanels.size()) {
            if (TabPanel* panel = TabPanels[i].Get()) panel->Show(preselect);
        }
        break;
    }
    ResetTabs();
}

void TabGroup::ResetTabs() {
    for (std::size_t i = 0; i < TabButtons.size(); ++i) {
        TabButton* button = TabButtons[i].Get();
        if (!button || button == SelectedTab.Get()) continue;
        button->ChangeBackground(DeselectedTabBackground);
        if (i < TabPanels.size()) {
            // Panels that are already hidden are hidden again, so their OnHide fires on every
            // selection.
            if (TabPanel* panel = TabPanels[i].Get()) panel->Hide();
        }
    }
}

}  // namespace dye
