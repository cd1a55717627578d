/*
 * Creates a scene object named after the item's UniqueId, adds the matching controller and points
 * it at the item. The tub keeps only the item's address, so the item has to outlive it. No
 * collider is added here, so the tub has no trigger volume of its own.
 */
#include "game/workshop/bare_models.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/inventory/aquarium_inventory_item.h"
#include "game/inventory/bottle_inventory_item.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/tool_controller.h"

namespace dye {

ToolController* BareModels::Bottle(eng::Scene& scene, const BottleInventoryItem& item) {
    auto* controller = scene.CreateObject("Bottle " + item.UniqueId)->AddComponent<ToolController>();
    controller->BottleInventoryItem = &item;
    return controller;
}

AquariumController* BareModels::Tub(eng::Scene& scene, const AquariumInventoryItem& item) {
    auto* controller = scene.CreateObject("Tub " + item.UniqueId)->AddComponent<AquariumController>();
    controller->AquariumInventoryItem = &item;
    return controller;
}

}  // namespace dye
