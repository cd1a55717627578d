#pragma once

#include <string_view>

#include "game/inventory/aquarium_inventory_item.h"
#include "game/workshop/aquarium.h"

namespace dye {

// The root of a washing-tub model: the tub's water behaviour, which tub item it shows, and a log
// line for everything that goes into or out of its water.
class AquariumController : public Aquarium {
public:
    const dye::AquariumInventoryItem* AquariumInventoryItem = nullptr;

protected:
    void OnTriggerNote(std::string_view what, const eng::Collider& other) override;
};

}  // namespace dye
