#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace dye {

class TabButton;
class TabPanel;

// A tab bar: exactly one selected tab, whose panel is shown while the others are hidden.
// Buttons and panels are the ones among its active descendants when it first runs, paired
// by position; every activation after that goes back to the first tab.
class TabGroup : public eng::Component {
public:
    std::shared_ptr<eng::Sprite> SelectedTabBackground;
    std::shared_ptr<eng::Sprite> DeselectedTabBackground;
    std::vector<eng::Ref<TabButton>> TabButtons;
    std::vector<eng::Ref<TabPanel>> TabPanels;
    eng::Ref<TabButton> SelectedTab;

    void OnTabSelected(TabButton* tab, bool preselect);
    void PreselectFirstTab();
    void ResetTabs();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace dye
