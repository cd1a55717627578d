#pragma once

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class TShirtController;

// What a crafting tool may ask of the level it works in. The level controller answers; the tools
// know nothing else of it.
class ICraftingHost {
public:
    virtual ~ICraftingHost() = default;

    // The shirt model being worked on; null before the first one is loaded.
    virtual dye::TShirtController* GetTShirtController() const = 0;
    // Parent of the shirt model: what jumps, what is scaled and what is dipped.
    virtual eng::Object* GetTShirtHolder() const = 0;
    // Where the holder stands at the start of the level.
    virtual glm::vec3 GetStartingTShirtPosition() const = 0;
    // Ends the current phase and starts the change to the next.
    virtual void TriggerNextPhase(bool restart, bool checkVip) = 0;
};

}  // namespace dye
