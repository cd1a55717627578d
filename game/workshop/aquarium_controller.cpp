/*
 * Logs each entry and exit the base class reports, naming the tub by its item's UniqueId, or by
 * Name() when no item is set.
 */
#include "game/workshop/aquarium_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace dye {

void AquariumController::OnTriggerNote(std::string_view what, const eng::Collider& other) {
    const std::string tub = AquariumInventoryItem ? AquariumInventoryItem->UniqueId : Name();
    eng::Log::Info("Tub " + tub + ": " + other.GetObject().Name() + " " + std::string(what) + " the water");
}

}  // namespace dye
