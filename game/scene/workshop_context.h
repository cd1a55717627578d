#pragma once

#include <filesystem>
#include <memory>

namespace eng {
class AudioClipLibrary;
class Object;
class Scene;
}  // namespace eng

namespace dye {

class Economy;
class ISdkFacade;
class ItemIcons;
class LevelController;
class LevelControls;
class MoneyHolder;
class TieDyeInventory;
class Tutorial;
class UiTheme;

// What every builder of a workshop station is handed: the scene, where the phase objects hang
// (the level controller's object), the shared look, sounds, shaders and the scene-wide widgets
// the phases talk to.
struct WorkshopContext {
    eng::Scene& scene;
    // The game's root object, for things that are not a phase's (tools that move on their own).
    eng::Object* root = nullptr;
    // Phase objects are children of the level controller's object.
    eng::Object* phaseParent = nullptr;
    std::shared_ptr<const UiTheme> theme;
    eng::AudioClipLibrary& sounds;
    std::filesystem::path shaderDir;
    LevelController* levelController = nullptr;
    TieDyeInventory* inventory = nullptr;
    Tutorial* tutorial = nullptr;
    LevelControls* levelControls = nullptr;
    ISdkFacade* sdk = nullptr;
    Economy* economy = nullptr;
    ItemIcons* itemIcons = nullptr;
    // On the "MoneyUI" canvas: showing the money is activating the holder's object.
    MoneyHolder* moneyHolder = nullptr;
};

}  // namespace dye
