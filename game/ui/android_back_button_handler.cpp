/*
 * Decides whether a handler takes the back key: Start subscribes it with the scene's manager,
 * which later calls HandleBackButton and moves on to the next handler on false.
 */
#include "game/ui/android_back_button_handler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ui/android_back_button_manager.h"

namespace dye {

void AndroidBackButtonHandler::Start() {
    AndroidBackButtonManager* manager = AndroidBackButtonManager::Instance(GetScene());
    if (!manager) {
        eng::Log::Error("AndroidBackButtonHandler on '" + Name() +
                        "': there is no AndroidBackButtonManager in the scene, the back key will not reach it");
        return;
    }
    manager->Subscribe(this);
}

bool AndroidBackButtonHandler::HandleBackButton() {
    if (!Enabled()) return false;
    // An inactive object skips only the action; the key still counts as taken.
    if (GetObject().ActiveInHierarchy()) BackButtonAction.Invoke();
    return true;
}

}  // namespace dye
