#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace dye {

// Reacts to the back key on behalf of a screen or object. Among the subscribed handlers
// the highest Priority is asked first; a disabled handler passes the key on.
class AndroidBackButtonHandler : public eng::Component {
public:
    int Priority = 0;
    eng::Event<> BackButtonAction;

    // False when disabled. Enabled, it takes the key, and acts only if its object is
    // active: a handler on a hidden screen still swallows the key.
    bool HandleBackButton();

protected:
    void Start() override;
};

}  // namespace dye
