#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/girl_controller.h"

namespace dye {

// One customer order: the shirt to dye, who asks for it, the colours she wants and what
// completing it brings. Authored content; never changed while playing.
class Level {
public:
    // The id the content gives it; for development menus and logs.
    std::string Name;
    const TShirtTemplate* Model = nullptr;
    const eng::Template<dye::GirlController>* Girl = nullptr;
    // Id of the item unlocked by completing the level; empty for none.
    std::string LevelReward;
    bool VipClientAfterLevel = false;
    const eng::Template<dye::GirlController>* VipGirl = nullptr;
    bool ToolBoxAfterLevel = false;
    // Dye ids, in the order the customer names them.
    std::vector<std::string> RequiredColors;

    // The content rule for VipGirl: a level that announces a VIP customer must name her.
    bool ValidateVipGirl(const eng::Template<dye::GirlController>* vipGirl) const {
        return !VipClientAfterLevel || (vipGirl && *vipGirl);
    }
};

}  // namespace dye
