#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class Zoomable;

// How one bought shop level shows in the workshop: its model, which the reveal zooms to, and what it
// replaces.
struct ShopItemSceneSettings {
    eng::Ref<Zoomable> ShopItemModel;
    std::vector<eng::Ref<eng::Object>> ModelsToHide;
};

}  // namespace dye
