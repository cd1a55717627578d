#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/preference_store.h"
#include "engine/sdk/ad_fill.h"
#include "game/inventory/i_level_progress_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/level/catalogue_level_content_resolver.h"
#include "game/level/economy_settings.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level_series.h"
#include "game/models/bottle_models.h"
#include "game/models/customer_models.h"
#include "game/models/item_icons.h"
#include "game/models/tub_models.h"
#include "game/scene/customer_station.h"
#include "game/scene/day_station.h"
#include "game/scene/workshop_context.h"
#include "game/workshop/fluid_quality.h"

namespace eng {
class CanvasRenderer;
class Graphics;
class Shader;
class Object;
class ParticleRenderer;
class Renderer;
class Scene;
}  // namespace eng

namespace dye {

class LevelController;
class ConfirmationPopup;
class MavroManager;
class TieDyeInventory;
class UiTheme;

struct GameSceneOptions {
    // Preferences and the gallery; the directory must exist.
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir = DYE_ASSETS_DIR;
    std::filesystem::path soundsDir = DYE_SOUNDS_DIR;
    // Sound goes to SDL's dummy driver.
    bool silent = false;
    // Where the scene's particles and canvases are drawn; none in logic-only runs.
    eng::Renderer* renderer = nullptr;
    // The GPU passes of the dye simulation; without them the dye is only bookkept.
    std::shared_ptr<eng::Graphics> graphics;
    // Start at this global level instead of the one after the stored progress.
    std::optional<int> startLevel;
    // The local publisher SDK's ad fill, whether it offers the consent form on a first run, and
    // the seed of its random fill.
    eng::AdFill adFill = eng::AdFill::Ready;
    bool consentForm = false;
    std::uint64_t seed = 0;
    // The dye simulation's tier; chosen from the GPU when not forced.
    std::optional<FluidQuality::Tier> quality;
    // Development: every selfie is also written here as a PNG.
    std::optional<std::filesystem::path> selfieDir;
    // Development: the level menu is open at start.
    bool devMenu = false;
};

// The one game scene: every object, component and tuned value, and the services the scene's
// components talk to. It must outlive nothing but the scene it built into.
class GameScene {
public:
    // Throws LevelContentError (or std::invalid_argument for a start level outside the series)
    // naming the file or option and the fault; nothing is built then.
    GameScene(eng::Scene& scene, const GameSceneOptions& options);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    LevelController& Controller() const { return *controller_; }
    ItemIcons& Icons() { return itemIcons_; }
    MavroManager& Sdk() const { return *sdk_; }
    eng::PreferenceStore& Preferences() { return preferences_; }
    LevelSeries& Series() { return series_; }
    // Every shirt model of the catalogue, one per outfit and tie.
    const TShirtCollection& Shirts() const { return resolver_.GetTShirtCollection(); }

private:
    void Build(eng::Scene& scene, const GameSceneOptions& options);
    eng::Object* BuildFeedback(eng::Scene& scene, eng::Object* root);
    // The local publisher SDK and its façade, outside every canvas.
    void BuildSdk(eng::Scene& scene, eng::Object* root, const GameSceneOptions& options);
    // The settings screen, opened from a button on the day start screen.
    void BuildSettings(eng::Scene& scene, eng::Object* root, eng::Object& dayScreen);
    TieDyeInventory* BuildInventory(eng::Scene& scene, eng::Object* root);
    // The shop corner and its boards, the collections, and the buttons that open them.
    void BuildShop(const WorkshopContext& workshop, const CustomerStation::Parts& customer,
                   const DayStation::Start& dayStart, ConfirmationPopup* popup);
    void AddRenderPasses(eng::Scene& scene);

    eng::PreferenceStore preferences_;
    std::shared_ptr<eng::AudioDevice> audio_;
    eng::AudioClipLibrary sounds_;
    std::filesystem::path shaderDir_;
    // The lit shader of the set, the bottles, the tubs and the customers: built once.
    std::shared_ptr<eng::Shader> standardShader_;
    // The customers' meshes and textures, shared by every customer model.
    CustomerModels customers_;
    InMemoryLevelContentResolver models_;
    BottleModels bottles_;
    TubModels tubs_;
    ItemCatalogue catalogue_;
    CatalogueLevelContentResolver resolver_;
    LevelSeries series_;
    EconomySettings economy_;
    ItemIcons itemIcons_;
    std::filesystem::path dataDir_;
    MavroManager* sdk_ = nullptr;
    std::shared_ptr<UiTheme> theme_;
    eng::Renderer* renderer_ = nullptr;
    std::unique_ptr<eng::ParticleRenderer> particlePass_;
    std::unique_ptr<eng::CanvasRenderer> canvasPass_;
    LevelController* controller_ = nullptr;
};

}  // namespace dye
