/*
 * Keeps the subscribed handlers sorted by falling Priority and, on a frame with the back key down,
 * offers the key along that order until one takes it. Destroyed handlers are removed at the next
 * Subscribe; until then Update steps over them.
 */
#include "game/ui/android_back_button_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/services/i_back_key_consumer.h"
#include "game/ui/android_back_button_handler.h"

namespace dye {

void AndroidBackButtonManager::Subscribe(AndroidBackButtonHandler* handler) {
    if (!handler) return;
    DropDestroyed();
    handlers_.emplace_back(handler);
    // Priorities 0, 10 and 5 end up as 10, 5, 0. Sorting happens only here, so a Priority changed
    // later has no effect until another handler subscribes.
    std::sort(handlers_.begin(), handlers_.end(),
              [](const eng::Ref<AndroidBackButtonHandler>& a, const eng::Ref<AndroidBackButtonHandler>& b) {
                  return a->Priority > b->Priority;
              });
}

void AndroidBackButtonManager::DropDestroyed() {
    std::erase_if(handlers_, [](const eng::Ref<AndroidBackButtonHandler>& handler) {
        return !handler || handler->IsDestroyed();
    });
}

void AndroidBackButtonManager::Update() {
    if (!GetScene().GetInput().BackKeyDown()) return;
    if (consumer_ && consumer_->OnBackPressed()) return;
    // By index: an action may subscribe handlers, which re-sorts the list.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        AndroidBackButtonHandler* handler = handlers_[i].Get();
        if (!handler || handler->IsDestroyed()) continue;
        if (handler->HandleBackButton()) {
            eng::Log::Info("Android back button handled by " + handler->GetObject().Name());
            return;
        }
    }
}

}  // namespace dye
