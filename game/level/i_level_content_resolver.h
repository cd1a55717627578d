#pragma once

#include <string_view>

#include "engine/core/scene.h"
#include "game/inventory/t_shirt_template.h"
#include "game/level/girl_controller.h"

namespace dye {

// Turns the ids a level file names into the game's objects. What it returns lives at least as
// long as the levels loaded through it.
class ILevelContentResolver {
public:
    virtual ~ILevelContentResolver() = default;

    // Null when there is no model for that outfit and tie.
    virtual const TShirtTemplate* FindModel(std::string_view outfitId, std::string_view tieId) const = 0;
    // Null for an unknown customer.
    virtual const eng::Template<dye::GirlController>* FindCustomer(std::string_view customerId) const = 0;
    virtual bool IsKnownDye(std::string_view dyeId) const = 0;
    // Anything a level can award.
    virtual bool IsKnownRewardItem(std::string_view itemId) const = 0;
};

}  // namespace dye
