/*
 * Sets up and drives one crafting phase for tests, between a phase that loads the shirt and one
 * where the level comes to rest. A test calls Build with a function that makes its phase; the
 * scene builder calls back into AddPhases, which puts the three phases on the level controller.
 * EnterPhaseUnderTest then runs frames until the middle phase has entered, and the pointer helpers
 * play input into it. Results are read from the trace, the physics world or the shirt. The
 * services are fixture members and outlive the scene's objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_clip_library.h"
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
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_theme.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_size_override.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/simulated_wardrobe.h"
#include "tests/support/source_dir.h"
#include "tests/support/test_feedback.h"
#include "tests/support/test_scene_builder.h"
#include "tests/support/trace_recorder.h"

namespace crafting_test {

constexpr float kStep = 1.0f / 60.0f;
// The default screen of eng::Input.
constexpr glm::vec2 kScreen{540.0f, 960.0f};
constexpr glm::vec2 kMiddle{270.0f, 480.0f};

// Loads the level's shirt as the day start does, optionally folds and bakes it as a finished
// fold phase leaves it, and moves on once entered.
class ShirtLoaderPhase : public dye::LevelPhase {
public:
    // Left empty, the shirt stays unfolded. It is read in OnEnter, so it has to be set before the
    // loader is entered.
    std::optional<float> FoldTo;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return "ShirtLoader"; }

    eng::Routine OnEnter() override {
        LevelController->LoadNewTShirtModel(*LevelController->GetCurrentLevel()->Model);
        // The fold lays itself flat on its first frame.
        co_await eng::NextFrame();
        // The fold is set only after these waits, since laying itself flat would otherwise undo
        // it.
        co_await eng::NextFrame();
        if (FoldTo) {
            dye::Fold& fold = *LevelController->GetTShirtController()->Fold;
            // The fold is set before the collider is built, so that the collider takes the folded
            // shape.
            fold.SetFold(*FoldTo);
            fold.SetMeshCollider();
        }
    }

protected:
    void Update() override {
        // Update goes on running after the phase has entered, so done_ keeps it from asking for
        // the next phase more than once.
        if (!HasEnteredPhase || done_) return;
        done_ = true;
        LevelController->TriggerNextPhase(false, true);
    }
    // Clearing the flag lets the loader move on again when it is reset and entered once more.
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

// One crafting phase of the real game built by its station, in a level of one shirt, on the shared
// spine with the scene's input path (SafeAreaInput over the event system), sound, haptics, tutorial and
// inventory as the game has them; a loader phase before it brings the shirt, a rest phase after.
class CraftingScene : public ::testing::Test {
protected:
    // The scene's components point at the services below.
    ~CraftingScene() override { scene.DestroyAll(); }

    using StationBuilder = std::function<dye::LevelPhase*(const dye::WorkshopContext&, eng::Object& shirtHolder)>;

    // Call this before the helpers that use the controller or the phases. A test that wants a
    // folded shirt sets loaderFold first.
    void Build(const StationBuilder& station, std::string_view outfit = "tshirt", std::string_view tie = "accordion") {
        eng::Log::SetEcho(false);
        level.Model = dye::testing::SimulatedWardrobe().Find(outfit, tie);
        // A fatal assertion leaves Build but not the calling test, and the scene pointers below
        // then stay null, so the caller has to check for failure.
        ASSERT_NE(level.Model, nullptr) << outfit << " " << tie;
        // The day holds the level's address, so the fixture's level must stay alive as long as the
        // controller uses it.
        day.Levels = {&level};
        series.Days = {day};

        // The callback runs inside this call, before the members below are assigned. AddPhases and
        // the station therefore have to work from the parts they are given and not from controller
        // or shirtHolder.
        const dye::testing::TestSceneBuilder::Parts parts =
            dye::testing::TestSceneBuilder(scene)
                .Series(series)
                .Services(nullptr, &sdk, &popup)
                .Feedback(feedback)
                .EventSystem()
                .SafeArea()
                .Inventory(catalogue, &dye::testing::SimulatedWardrobe().Collection())
                .WithTutorial()
                .Workshop(theme, sounds, shaderDir)
                .Build([&](const dye::testing::TestSceneBuilder::Parts& built) { AddPhases(built, station); });
        events = parts.events;
        safeArea = parts.safeArea;
        inventory = parts.inventory;
        tutorial = parts.tutorial;
        shirtHolder = parts.shirtHolder;
        controller = parts.controller;
    }

    void AddPhases(const dye::testing::TestSceneBuilder::Parts& parts, const StationBuilder& station) {
        // This local name hides the fixture's member of the same name: here level is the
        // controller, not the level's data.
        dye::LevelController& level = *parts.controller;
        // At kStep a frame, 0.3 seconds are about 18 frames to appear and 0.2 about 12 to
        // disappear.
        level.PhaseAppearDuration = 0.3f;
        level.PhaseDisappearDuration = 0.2f;
        level.TShirtSizeOverride = &sizes;
        // The inventory keeps the level's progress, as in the game.
        level.ProgressStore = parts.inventory;

        loader = scene.CreateObject("ShirtLoader", parts.phaseParent)->AddComponent<ShirtLoaderPhase>();
        loader->GetObject().AddComponent<dye::Zoomable>();
        // The value is copied here, so changing loaderFold after Build does not reach the loader.
        loader->FoldTo = loaderFold;
        phase = station(parts.Context(), *parts.shirtHolder);
        eng::Object* restObject = scene.CreateObject("Rest", parts.phaseParent);
        restObject->AddComponent<dye::Zoomable>();
        rest = restObject->AddComponent<RestPhase>();
        // The order in this list is the order of play: the loader must come first, as it brings
        // the shirt that the tested phase works on.
        level.Phases = {loader, phase, rest};
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kStep);
    }

    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last. The default of 600 frames is about ten seconds of scene time.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frames();
        }
        return condition();
    }

    void EnterPhaseUnderTest() {
        // As in Build, a failure here ends this helper alone and the test body goes on.
        ASSERT_TRUE(RunUntil([this] { return phase->HasEnteredPhase; })) << "the phase never entered";
    }

    bool Current(const dye::LevelPhase* expected) const { return controller->GetCurrentPhase() == expected; }

    // Pointer events as the platform delivers them, one frame each.
    void Press(glm::vec2 at) {
        scene.GetInput().PointerDown(at);
        // The frame lets the event be handled before the next one is sent. A Tap therefore takes
        // two frames, with the pointer down in the first and up in the second.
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

    // Counts how often a phase was entered, so a phase that is entered again gives 2.
    int Entries(std::string_view phaseName) const {
        int count = 0;
        for (const std::string& name : trace.Field("phase_enter", "phase")) count += name == phaseName ? 1 : 0;
        return count;
    }
    int TraceCount(std::string_view event) const { return static_cast<int>(trace.Events(event).size()); }

    // The first hit straight down at a table point on a layer.
    std::optional<eng::RaycastHit> HitFromAbove(glm::vec2 table, int layer) {
        // The table point's y becomes the world's z. The ray starts at height 5 and looks at one
        // layer only, so anything higher or on another layer is missed; with no hit the result is
        // empty.
        return scene.Service<eng::PhysicsWorld>().Raycast({table.x, 5.0f, table.y}, {0.0f, -1.0f, 0.0f},
                                                           eng::PhysicsWorld::kUnlimited,
                                                           eng::PhysicsWorld::LayerBit(layer));
    }

    // Needs a finished Build and a shirt controller to be set, as neither pointer is checked.
    dye::TShirtController& Shirt() const { return *controller->TShirtController; }

    // Declaration order matters from here on: the preferences and sounds use the feedback, the
    // paths feed the theme and catalogue, and the trace, sdk and popup need the scene. Destruction
    // runs the other way round, so the sdk, popup and level data would go before the scene if its
    // objects were not destroyed first.
    dye::testing::TestFeedback feedback;
    eng::PreferenceStore& preferences = feedback.Preferences();
    eng::AudioClipLibrary sounds{feedback.Device(), dye::testing::BinaryDir() / "assets" / "sounds"};
    std::filesystem::path assetsDir = dye::testing::SourceDir() / "assets";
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

    // The scene owns what these point to. They are null until Build has run, and the phase
    // pointers are filled in first, by AddPhases.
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
