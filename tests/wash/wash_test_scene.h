#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/in_memory_level_progress_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level_controller.h"
#include "game/models/shirt_wardrobe.h"
#include "game/models/tub_models.h"
#include "game/phases/placeholder_phase.h"
#include "game/phases/unfold_phase.h"
#include "game/phases/wash_phase.h"
#include "game/services/haptic_manager.h"
#include "game/services/haptic_play.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "game/services/sound.h"
#include "game/services/sound_play.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/main_camera_zoomable.h"
#include "game/ui/progress_bar.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/zoomable.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/move_tool.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/level/test_feedback.h"

namespace dye::testing {

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("DYE_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(".");
}

// The in-memory SDK, also keeping the interstitial placements asked for.
class RecordingSdk : public InMemorySdkFacade {
public:
    using InMemorySdkFacade::InMemorySdkFacade;
    bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinue) override {
        interstitials_.emplace_back(location);
        return InMemorySdkFacade::ShowInterstitialAd(location, std::move(onContinue));
    }
    const std::vector<std::string>& InterstitialsShown() const { return interstitials_; }

private:
    std::vector<std::string> interstitials_;
};

// The game's level flow round the wash and unfold phases: a stand-in that loads a real shirt
// model, the wash with the selected tub, the unfold, and a stand-in after them. Input goes in as
// pointer events; frames step at a fixed dt.
class WashTestScene : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kScreenHeight = 960.0f;
    static constexpr float kMoveDistance = 0.35f;
    static constexpr float kEndY = -0.72f;
    static constexpr float kTopEndY = -0.12f;
    static constexpr float kHolderY = 0.05f;

    WashTestScene()
        : catalogue(ItemCatalogueLoader::LoadFile(SourceDir() / "assets" / "content" / "items.json")),
          wardrobe(nullptr, nullptr),
          tubs(nullptr, nullptr) {}

    // The scene's components point at the catalogue, the wardrobe and the services here.
    ~WashTestScene() override { scene.DestroyAll(); }

    void SetUp() override {
        catalogue.SetTubModels([this](eng::Scene& s, const AquariumInventoryItem& item) { return tubs.Build(s, item); });
        const TShirtTemplate* model = wardrobe.Find("tshirt", "spiral");
        ASSERT_NE(model, nullptr);
        auto level = std::make_unique<Level>();
        level->Model = model;
        LevelDay day;
        day.Levels.push_back(level.get());
        series.OwnedLevels.push_back(std::move(level));
        series.Days.push_back(std::move(day));
        Build();
    }

    void Build() {
        eng::Scene::BuildScope scope(scene);
        eng::Object* platform = scene.CreateObject("Platform");
        auto* events = platform->AddComponent<eng::EventSystem>();
        platform->AddComponent<SafeAreaInput>()->SetPointerOverUiTest(
            [target = eng::Ref<eng::EventSystem>(events)](int) { return target && target->IsPointerOverUI(); });
        eng::Object* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->SetTag(eng::Camera::kMainCameraTag);
        cameraObject->GetTransform().SetPosition({0.0f, 8.8f, -5.4f});
        cameraObject->AddComponent<eng::Camera>();
        cameraObject->AddComponent<MainCameraZoomable>();

        auto* sound = scene.CreateObject("Sound")->AddComponent<Sound>();
        sound->Device = feedback.Device();
        sound->SoundChannelCount = 4;
        sound->Preferences = &feedback.Preferences();
        scene.CreateObject("Haptics")->AddComponent<HapticManager>()->Preferences = &feedback.Preferences();
        auto* inventory = scene.CreateObject("Inventory")->AddComponent<TieDyeInventory>();
        inventory->UseCatalogue(catalogue, &wardrobe.Collection());
        inventory->Preferences = &feedback.Preferences();

        eng::Object* root = scene.CreateObject("Level");
        shirtHolder = scene.CreateObject("TShirtHolder", root);
        shirtHolder->GetTransform().SetPosition({0.0f, kHolderY, 0.0f});
        controller = root->AddComponent<LevelController>();
        controller->PhaseAppearDuration = 0.3f;
        controller->PhaseDisappearDuration = 0.3f;
        controller->LevelSeries = &series;
        controller->TShirtHolder = shirtHolder;
        controller->GirlHolder = scene.CreateObject("GirlHolder", root);
        controller->ProgressStore = &progress;
        controller->Sdk = &sdk;
        controller->ConfirmationPopup = &popup;

        start = AddPlaceholder(root, "StartPhase");
        start->OnStandInEnter.AddListener([this] { controller->LoadNewTShirtModel(*series.OwnedLevels[0]->Model); });
        wash = BuildWash(root);
        unfold = BuildUnfold(root);
        after = AddPlaceholder(root, "AfterPhase");
        controller->Phases = {start, wash, unfold, after};
    }

    PlaceholderPhase* AddPlaceholder(eng::Object* root, const std::string& name) {
        eng::Object* object = scene.CreateObject(name, root);
        object->AddComponent<Zoomable>();
        return object->AddComponent<PlaceholderPhase>(name);
    }

    SoundPlay* AddSound(eng::Object* parent, const std::string& name) {
        auto* play = scene.CreateObject(name, parent)->AddComponent<SoundPlay>();
        play->SoundData.Clip = feedback.Clip(name);
        return play;
    }

    WashPhase* BuildWash(eng::Object* root) {
        eng::Object* object = scene.CreateObject("WashPhase", root);
        object->AddComponent<Zoomable>();
        eng::Object* holder = scene.CreateObject("AquariumHolder", object);
        eng::Object* barObject = scene.CreateObject("Bar", object);
        bar = barObject->AddComponent<ProgressBar>();
        bar->ProgressHolder = barObject;
        bar->ProgressFill = scene.CreateObject("Fill", barObject)->AddComponent<eng::UiImage>();
        tool = scene.CreateObject("MoveTool", object)->AddComponent<MoveTool>();
        tool->TShirtHolder = shirtHolder;
        tool->LevelController = controller;
        tool->EndY = kEndY;
        tool->TopEndY = kTopEndY;
        tool->MoveDistance = kMoveDistance;
        auto* phase = object->AddComponent<WashPhase>();
        phase->TShirtOverlayAppearDuration = 0.3f;
        phase->SubmergedProgressDuration = 0.3f;
        phase->AutomoveDuration = 0.3f;
        phase->DripProgressDuration = 0.5f;
        phase->MoveTool = tool;
        phase->ProgressBar = bar;
        phase->AquariumHolder = holder;
        phase->HapticPlay = object->AddComponent<HapticPlay>();
        phase->SplashSound = AddSound(object, "splash");
        phase->WavesSound = AddSound(object, "bubbles");
        phase->DripSound = AddSound(object, "wash");
        return phase;
    }

    UnfoldPhase* BuildUnfold(eng::Object* root) {
        eng::Object* object = scene.CreateObject("UnfoldPhase", root);
        object->AddComponent<Zoomable>();
        confetti = scene.CreateObject("Confetti")->AddComponent<eng::ParticleSystem>();
        confetti->Looping = false;
        auto* phase = object->AddComponent<UnfoldPhase>();
        phase->EndLevelConfetti = confetti;
        phase->HapticPlay = object->AddComponent<HapticPlay>();
        phase->UntyingSound = AddSound(object, "unfold");
        phase->UnwrapingSound = AddSound(object, "unwrap");
        phase->ConfettiSound = AddSound(object, "confetti");
        phase->ConfettiSecondSound = AddSound(object, "confetti2");
        phase->ConfettiSecondDelay = 0.2f;
        return phase;
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.RunFrame(kStep);
            scene.GetInput().BeginFrame();
        }
    }

    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kStep) + 1); }

    template <class Condition>
    bool RunUntil(Condition condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Run();
        }
        return condition();
    }

    // Past the stand-in into the wash, entered, with the shirt on the table.
    void EnterWash() {
        ASSERT_TRUE(RunUntil([&] { return start->HasEnteredPhase; })) << "the level never started";
        ASSERT_TRUE(controller->TShirtController);
        controller->TriggerNextPhase(false, true);
        ASSERT_TRUE(RunUntil([&] { return wash->HasEnteredPhase; })) << "the wash never entered";
    }

    TShirtController& Shirt() { return *controller->TShirtController; }
    AquariumController* Tub() { return wash->GetAquariumController(); }
    float HolderY() const { return shirtHolder->GetTransform().Position().y; }

    // Pointer events, in screen heights from the bottom.
    void Press(float height) {
        scene.GetInput().PointerDown({270.0f, height * kScreenHeight});
        Run();
    }
    void MoveTo(float height) {
        scene.GetInput().PointerMove({270.0f, height * kScreenHeight});
        Run();
    }
    void Release(float height) {
        scene.GetInput().PointerUp({270.0f, height * kScreenHeight});
        Run();
    }
    // A drag from one height to another in small moves, the finger staying down.
    void DragBetween(float from, float to, int moves = 12) {
        for (int i = 1; i <= moves; ++i) MoveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(moves));
    }
    void Tap(glm::vec2 position = {270.0f, 480.0f}) {
        scene.GetInput().PointerDown(position);
        Run();
        scene.GetInput().PointerUp(position);
        Run();
    }

    TestFeedback feedback;
    ItemCatalogue catalogue;
    ShirtWardrobe wardrobe;
    TubModels tubs;
    eng::Scene scene{11};
    InMemoryLevelProgressStore progress;
    RecordingSdk sdk{scene.GetTrace()};
    InMemoryConfirmationPopup popup{scene.GetTrace()};
    LevelSeries series;

    eng::Object* shirtHolder = nullptr;
    LevelController* controller = nullptr;
    PlaceholderPhase* start = nullptr;
    WashPhase* wash = nullptr;
    UnfoldPhase* unfold = nullptr;
    PlaceholderPhase* after = nullptr;
    MoveTool* tool = nullptr;
    ProgressBar* bar = nullptr;
    eng::ParticleSystem* confetti = nullptr;
};

}  // namespace dye::testing
