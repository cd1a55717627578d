#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace dye {

// The page a tab shows. Its object is active exactly while its tab is selected.
class TabPanel : public eng::Component {
public:
    // preselect: the group chose it (on opening), not the player.
    eng::Event<bool> OnShow;
    eng::Event<> OnHide;

    void Show(bool preselect);
    void Hide();
};

}  // namespace dye
