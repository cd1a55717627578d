#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace dye {

class Level;
class LevelController;

// The development menu: one button per level of the series, in global order; a press sets that
// level up and closes the menu. The buttons are made once, when the menu first runs.
class LevelSelect : public eng::Component {
public:
    static constexpr const char* kVipSuffix = "_VIP";

    eng::Ref<dye::LevelController> LevelController;
    // The menu's root, hidden after a choice.
    eng::Ref<eng::Object> DevMenu;
    // Built once per level; the first text label in it names the level.
    eng::Template<eng::Button> ButtonTemplate;
    // Parent of the buttons, a layout group.
    eng::Ref<eng::Object> Holder;

    void ChangeLevel(const Level* level);

protected:
    void Start() override;
};

}  // namespace dye
