/*
 * Switches the panel's object first and invokes the event afterwards, so listeners find the new
 * state in place.
 */
#include "game/ui/tab_panel.h"

#include "engine/core/object.h"

namespace dye {

void TabPanel::Show(bool preselect) {
    GetObject().SetActive(true);
    OnShow.Invoke(preselect);
}

void TabPanel::Hide() {
    GetObject().SetActive(false);
    OnHide.Invoke();
}

}  // namespace dye
