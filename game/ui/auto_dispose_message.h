#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "game/services/scene_singleton.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace dye {

// A short notice ("Not enough money") that shows and removes itself: its animation, started
// by the "NotEnough" trigger, does both. A new notice while one plays replaces the text and
// starts the animation again.
class AutoDisposeMessage : public SceneSingleton<AutoDisposeMessage> {
public:
    static constexpr std::string_view kShowTrigger = "NotEnough";

    eng::Ref<eng::Text> MessageText;
    eng::Ref<eng::Animator> Animator;

    void Show(std::string_view msg);
};

}  // namespace dye
