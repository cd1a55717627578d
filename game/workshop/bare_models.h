#pragma once

namespace eng {
class Scene;
}  // namespace eng

namespace dye {

class AquariumController;
class BottleInventoryItem;
class AquariumInventoryItem;
class ToolController;

// Bottle and tub models with no art: a root carrying only its item's controller. Logic tests give
// them to the catalogue where the game gives the drawn models.
class BareModels {
public:
    BareModels() = delete;

    static dye::ToolController* Bottle(eng::Scene& scene, const dye::BottleInventoryItem& item);
    static dye::AquariumController* Tub(eng::Scene& scene, const dye::AquariumInventoryItem& item);
};

}  // namespace dye
