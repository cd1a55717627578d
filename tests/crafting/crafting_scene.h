#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_device.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/platform/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/ui/event_system.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level_controller.h"
#include "game/models/shirt_wardrobe.h"
#include "game/scene/workshop_context.h"
#include "game/services/haptic_manager.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "game/services/sound.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/main_camera_zoomable.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_theme.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_size_override.h"
#include "tests/level/trace_recorder.h"
#include "tests/support/temp_dir.h"

namespace crafting_test {

constexpr float kStep = 1.0f / 60.0f;
// The default screen of eng::Input.
constexpr glm::vec2 kScreen{540.0f, 960.0f};
constexpr glm::vec2 kMiddle{270.0f, 480.0f};

inline std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) throw std::runtime_error(std::string(name) + " is not set; run the tests through ctest");
    return value;
}

// The game's shirt models, simulated only (they draw nothing), built once for the program.
inline const dye::ShirtWardrobe& Wardrobe() {
    static const dye::ShirtWardrobe wardrobe(nullptr, nullptr);
    return wardrobe;
}

// Loads the level's shirt as the day start does, optionally folds and bakes it as a finished
// fold phase leaves it, and moves on once entered.
class ShirtLoaderPhase : public dye::LevelPhase {
public:
    std::optional<float> FoldTo;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "ShirtLoader"; }

    eng::Routine OnEnter() override {
        LevelController->LoadNewTShirtModel(*LevelController->GetCurrentLevel()->Model);
        // The fold lays itself flat on its first frame.
        co_await eng::NextFrame();
        co_await eng::NextFrame();
        if (FoldTo) {
            dye::Fold& fold = *LevelController->GetTShirtController()->Fold;
            fold.SetFold(*FoldTo);
            fold.SetMeshCollider();
        }
    }

protected:
    void Update() override {
        if (!HasEnteredPhase || done_) return;
        done_ = true;
        LevelController->TriggerNextPhase(false, true);
    }
    void Reset() override { done_ = false; }

private:
    bool done_ = false;
};

// Where the level rests after the phase under test; it never ends by itself.
class RestPhase : public dye::LevelPhase {
public:
    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "Rest"; }

protected:
    void Reset() override {}
};

// One crafting phase of the real game built by its station, in a level of one shirt, with the
// scene's input path (SafeAreaInput over the event system), sound, haptics, tutorial and
// inventory as the game has them; a loader phase before it brings the shirt, a rest phase after.
class CraftingScene : public ::testing::Test {
protected:
    // The scene's components point at the services below.
    ~CraftingScene() override { scene.DestroyAll(); }

    using StationBuilder = std::function<dye::LevelPhase*(const dye::WorkshopContext&, eng::Object& shirtHolder)>;

    void Build(const StationBuilder& station, std::string_view outfit = "tshirt", std::string_view tie = "accordion") {
        eng::Log::SetEcho(false);
        level.Model = Wardrobe().Find(outfit, tie);
        ASSERT_NE(level.Model, nullptr) << outfit << " " << tie;
        day.Levels = {&level};
        series.Days = {day};

        eng::Scene::BuildScope scope(scene);
        eng::Object* root = scene.CreateObject("Game");
        eng::Object* platform = scene.CreateObject("Platform", root);
        events = platform->AddComponent<eng::EventSystem>();
        safeArea = platform->AddComponent<dye::SafeAreaInput>();
        safeArea->SetPointerOverUiTest(
            [target = eng::Ref<eng::EventSystem>(events)](int) { return target && target->IsPointerOverUI(); });

        eng::Object* cameraObject = scene.CreateObject("Main Camera", root);
        cameraObject->SetTag(eng::Camera::kMainCameraTag);
        cameraObject->GetTransform().SetLocalPosition({0.0f, 8.8f, -5.4f});
        cameraObject->GetTransform().SetLocalEulerAngles({58.0f, 0.0f, 0.0f});
        cameraObject->AddComponent<eng::Camera>()->FieldOfView = 38.0f;
        cameraObject->AddComponent<dye::MainCameraZoomable>();

        auto* sound = root->AddComponent<dye::Sound>();
        sound->Device = device;
        sound->Preferences = &preferences;
        root->AddComponent<dye::HapticManager>()->Preferences = &preferences;

        inventory = scene.CreateObject("Inventory", root)->AddComponent<dye::TieDyeInventory>();
        inventory->Preferences = &preferences;
        inventory->UseCatalogue(catalogue, &Wardrobe().Collection());
        tutorial = scene.Instantiate(dye::LevelUiTemplates::MakeTutorial(), root);
        tutorial->Preferences = &preferences;

        shirtHolder = scene.CreateObject("TShirtHolder", root);
        shirtHolder->GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
        eng::Object* girlHolder = scene.CreateObject("GirlHolder", root);

        eng::Object* controllerObject = scene.CreateObject("LevelController", root);
        controller = controllerObject->AddComponent<dye::LevelController>();
        controller->PhaseAppearDuration = 0.3f;
        controller->PhaseDisappearDuration = 0.2f;
        controller->LevelSeries = &series;
        controller->TShirtHolder = shirtHolder;
        controller->GirlHolder = girlHolder;
        controller->TShirtSizeOverride = &sizes;
        controller->ProgressStore = inventory;
        controller->Sdk = &sdk;
        controller->ConfirmationPopup = &popup;

        loader = scene.CreateObject("ShirtLoader", controllerObject)->AddComponent<ShirtLoaderPhase>();
        loader->GetObject().AddComponent<dye::Zoomable>();
        loader->FoldTo = loaderFold;
        const dye::WorkshopContext context{scene,     root,      controllerObject, theme,     sounds,
                                           shaderDir, controller, inventory,       tutorial,  nullptr,
                                           &sdk};
        phase = station(context, *shirtHolder);
        eng::Object* restObject = scene.CreateObject("Rest", controllerObject);
        restObject->AddComponent<dye::Zoomable>();
        rest = restObject->AddComponent<RestPhase>();
        controller->Phases = {loader, phase, rest};
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kStep);
    }

    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frames();
        }
        return condition();
    }

    void EnterPhaseUnderTest() {
        ASSERT_TRUE(RunUntil([this] { return phase->HasEnteredPhase; })) << "the phase never entered";
    }

    bool Current(const dye::LevelPhase* expected) const { return controller->GetCurrentPhase() == expected; }

    // Pointer events as the platform delivers them, one frame each.
    void Press(glm::vec2 at) {
        scene.GetInput().PointerDown(at);
        Frames();
    }
    void MoveTo(glm::vec2 at) {
        scene.GetInput().PointerMove(at);
        Frames();
    }
    void Release(glm::vec2 at) {
        scene.GetInput().PointerUp(at);
        Frames();
    }
    void Tap(glm::vec2 at = kMiddle) {
        Press(at);
        Release(at);
    }

    int Entries(std::string_view phaseName) const {
        int count = 0;
        for (const std::string& name : trace.Field("phase_enter", "phase")) count += name == phaseName ? 1 : 0;
        return count;
    }
    int TraceCount(std::string_view event) const { return static_cast<int>(trace.Events(event).size()); }

    // The first hit straight down at a table point on a layer.
    std::optional<eng::RaycastHit> HitFromAbove(glm::vec2 table, int layer) {
        return scene.Service<eng::PhysicsWorld>().Raycast({table.x, 5.0f, table.y}, {0.0f, -1.0f, 0.0f},
                                                           eng::PhysicsWorld::kUnlimited,
                                                           eng::PhysicsWorld::LayerBit(layer));
    }

    dye::TShirtController& Shirt() const { return *controller->TShirtController; }

    TempDir dir;
    eng::PreferenceStore preferences{dir / "preferences.json"};
    std::shared_ptr<eng::AudioDevice> device = eng::AudioDevice::Open({.driver = "dummy", .channelCapacity = 8});
    eng::AudioClipLibrary sounds{device, FromEnvironment("DYE_BINARY_DIR") / "assets" / "sounds"};
    std::filesystem::path assetsDir = FromEnvironment("DYE_SOURCE_DIR") / "assets";
    std::filesystem::path shaderDir = assetsDir / "shaders";
    std::shared_ptr<const dye::UiTheme> theme = dye::UiTheme::Load(assetsDir, dye::SoundData{});
    dye::ItemCatalogue catalogue = dye::ItemCatalogueLoader::LoadFile(assetsDir / "content" / "items.json");
    eng::Scene scene{7};
    dye::testing::TraceRecorder trace{scene};
    dye::InMemorySdkFacade sdk{scene.GetTrace()};
    dye::InMemoryConfirmationPopup popup{scene.GetTrace()};
    dye::TShirtSizeOverride sizes;
    dye::Level level;
    dye::LevelDay day;
    dye::LevelSeries series;
    std::optional<float> loaderFold;

    eng::EventSystem* events = nullptr;
    dye::SafeAreaInput* safeArea = nullptr;
    dye::TieDyeInventory* inventory = nullptr;
    dye::Tutorial* tutorial = nullptr;
    eng::Object* shirtHolder = nullptr;
    dye::LevelController* controller = nullptr;
    ShirtLoaderPhase* loader = nullptr;
    dye::LevelPhase* phase = nullptr;
    RestPhase* rest = nullptr;
};

}  // namespace crafting_test
