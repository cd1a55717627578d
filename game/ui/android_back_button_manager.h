#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/services/scene_singleton.h"

namespace dye {

class AndroidBackButtonHandler;
class IBackKeyConsumer;

// Hands the back key to one taker a frame: the SDK first, then the subscribed handlers
// from the highest Priority down, stopping at the first that takes it.
class AndroidBackButtonManager : public SceneSingleton<AndroidBackButtonManager> {
public:
    // Handlers never unsubscribe; destroyed ones drop out of the list. Equal priorities
    // keep no particular order.
    void Subscribe(AndroidBackButtonHandler* handler);
    const std::vector<eng::Ref<AndroidBackButtonHandler>>& Handlers() const { return handlers_; }

    // Asked before any handler; null when nothing outside the screens takes the key.
    // It must outlive the manager or be cleared first.
    void SetBackKeyConsumer(IBackKeyConsumer* consumer) { consumer_ = consumer; }

protected:
    void Update() override;

private:
    void DropDestroyed();

    std::vector<eng::Ref<AndroidBackButtonHandler>> handlers_;
    IBackKeyConsumer* consumer_ = nullptr;
};

}  // namespace dye
