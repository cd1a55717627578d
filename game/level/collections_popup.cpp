#include "game/level/collections_popup.h"

#include "engine/core/object.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/tab_group.h"

namespace dye {

void CollectionsPopup::Awake() { Hide(); }

void CollectionsPopup::Show() {
    if (Shown) return;
    Shown = true;
    GetObject().SetActive(true);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
    if (TabGroup) TabGroup->PreselectFirstTab();
}

void CollectionsPopup::Hide() {
    if (!Shown) return;
    Shown = false;
    // A handler on a hidden screen would still take the key.
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    GetObject().SetActive(false);
}

}  // namespace dye
