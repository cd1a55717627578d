/*
 * Shows a notice by setting its text and firing the animation trigger; without both parts it only
 * logs the message.
 */
#include "game/ui/auto_dispose_message.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace dye {

void AutoDisposeMessage::Show(std::string_view msg) {
    eng::Text* text = MessageText.Get();
    eng::Animator* animator = Animator.Get();
    if (!text || !animator) {
        // Names one missing part: with both absent, MessageText is the one reported.
        eng::Log::Error("AutoDisposeMessage on '" + Name() + "' is missing its " + (text ? "Animator" : "MessageText") +
                        "; \"" + std::string(msg) + "\" was not shown");
        return;
    }
    text->SetText(msg);
    animator->SetTrigger(kShowTrigger);
}

}  // namespace dye
