#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "game/inventory/in_memory_level_progress_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/level/level_controller.h"
#include "game/models/shirt_wardrobe.h"
#include "game/models/tub_models.h"
#include "game/phases/unfold_phase.h"
#include "game/phases/wash_phase.h"
#include "game/scene/unfold_station.h"
#include "game/scene/wash_station.h"
#include "game/scene/workshop_context.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/progress_bar.h"
#include "game/ui/ui_theme.h"
#include "game/ui/zoomable.h"
#include "game/workshop/aquarium_controller.h"
#include "game/workshop/move_tool.h"
#include "game/workshop/t_shirt_controller.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/placeholder_phase.h"
#include "tests/support/source_dir.h"
#include "tests/support/test_feedback.h"
#include "tests/support/test_scene_builder.h"

namespace dye::testing {

// The in-memory SDK, also keeping the interstitial placements asked for.
class RecordingSdk : public InMemorySdkFacade {
public:
    using InMemorySdkFacade::InMemorySdkFacade;
    // Notes the placement first, so it is kept whatever the base class then does with onContinue.
    // The view is copied into a string and may end with the call.
    bool ShowInterstitialAd(std::string_view location, std::function<void()> onContinue) override {
        interstitials_.emplace_back(location);
        return InMemorySdkFacade::ShowInterstitialAd(location, std::move(onContinue));
    }
    const std::vector<std::string>& InterstitialsShown() const { return interstitials_; }

private:
    std::vector<std::string> interstitials_;
};

// The game's level flow round the wash and unfold phases: a stand-in that loads a real shirt
// model, the wash and unfold stations as the game builds them, and a stand-in after them. Input
// goes in as pointer events; frames step at a fixed dt.
class WashTestScene : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kScreenHeight = 960.0f;
    static constexpr float kMoveDistance = WashStation::kMoveDistance;
    static constexpr float kEndY = WashStation::kEndY;
    static constexpr float kTopEndY = WashStation::kTopEndY;
    // The height at which the holder rests over the table, and to which it must return after a
    // dip.
    static constexpr float kHolderY = TestSceneBuilder::kTableHolder.y;

    WashTestScene()
        : catalogue(ItemCatalogueLoader::LoadFile(SourceDir() / "assets" / "content" / "items.json")),
          wardrobe(nullptr, nullptr),
          tubs(nullptr, nullptr) {}

    // The scene's components point at the catalogue, the wardrobe and the services here.
    ~WashTestScene() override { scene.DestroyAll(); }

    void SetUp() override {
        // Must come before Build, so that the catalogue can make tubs by the time the wash asks
        // for the selected one.
        catalogue.SetTubModels([this](eng::Scene& s, const AquariumInventoryItem& item) { return tubs.Build(s, item); });
        const TShirtTemplate* model = wardrobe.Find("tshirt", "spiral");
        ASSERT_NE(model, nullptr);
        auto level = std::make_unique<Level>();
        level->Model = model;
        LevelDay day;
        // The day keeps a plain pointer while OwnedLevels owns the level. Moving the unique_ptr
        // leaves the Level at the same address, so the pointer stays good.
        day.Levels.push_back(level.get());
        series.OwnedLevels.push_back(std::move(level));
        series.Days.push_back(std::move(day));
        Build();
    }

    void Build() {
        const TestSceneBuilder::Parts parts = TestSceneBuilder(scene)
                                                  .Series(series)
                                                  .Services(&progress, &sdk, &popup)
                                                  .Feedback(feedback, 4)
                                                  .EventSystem()
                                                  .SafeArea()
                                                  .Inventory(catalogue, &wardrobe.Collection())
                                                  .Workshop(theme, sounds, SourceDir() / "assets" / "shaders")
                                                  .Build([this](const TestSceneBuilder::Parts& built) { AddPhases(built); });
        shirtHolder = parts.shirtHolder;
        controller = parts.controller;
    }

    void AddPhases(const TestSceneBuilder::Parts& parts) {
        LevelController& level = *parts.controller;
        level.PhaseAppearDuration = 0.3f;
        level.PhaseDisappearDuration = 0.3f;
        start = AddPlaceholder(parts.phaseParent, "StartPhase");
        // Reads the controller member when the event fires, not now, when it is still null.
        start->OnStandInEnter.AddListener([this] { controller->LoadNewTShirtModel(*series.OwnedLevels[0]->Model); });
        const WorkshopContext context = parts.Context();
        wash = WashStation::Build(context, *parts.shirtHolder);
        unfold = UnfoldStation::Build(context, *parts.shirtHolder);
        after = AddPlaceholder(parts.phaseParent, "AfterPhase");
        // The order is the level's order: each request for the next phase moves one place along.
        level.Phases = {start, wash, unfold, after};
        tool = wash->MoveTool.Get();
        bar = wash->ProgressBar.Get();
        confetti = unfold->EndLevelConfetti.Get();
    }

    PlaceholderPhase* AddPlaceholder(eng::Object* parent, const std::string& name) {
        eng::Object* object = scene.CreateObject(name, parent);
        object->AddComponent<Zoomable>();
        return object->AddComponent<PlaceholderPhase>(name);
    }

    // Events posted between two calls are in place before the next RunFrame, and BeginFrame
    // follows only once that frame has run.
    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.RunFrame(kStep);
            scene.GetInput().BeginFrame();
        }
    }

    // Rounds down and adds one frame, so the time is not cut short: 0.11 s is 6.6 steps, which
    // gives 7 frames or about 0.117 s. Zero seconds still runs one frame.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kStep) + 1); }

    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more after the last. The default of 600 frames is 10 s of game time.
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
        // Shirt() dereferences this without a check, so a shirt that did not load has to stop the
        // helper here.
        ASSERT_TRUE(controller->TShirtController);
        controller->TriggerNextPhase(false, true);
        ASSERT_TRUE(RunUntil([&] { return wash->HasEnteredPhase; })) << "the wash never entered";
    }

    TShirtController& Shirt() { return *controller->TShirtController; }
    // Null after the wash has been reset, so check it where the tub may be gone.
    AquariumController* Tub() { return wash->GetAquariumController(); }
    float HolderY() const { return shirtHolder->GetTransform().Position().y; }

    // Pointer events, in screen heights from the bottom.
    void Press(float height) {
        // Heights become pixels here: 0.7 is 672 of 960. The frame run afterwards lets the game
        // see the press before the next event.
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
        // Starts at step 1 because the finger is expected to be at from already, and the last step
        // lands on to. From 0.7 to 0.3 in 12 moves is 32 pixels a frame.
        for (int i = 1; i <= moves; ++i) MoveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(moves));
    }
    // Takes pixels, not screen heights. Press and release fall in separate frames, so one tap
    // costs two.
    void Tap(glm::vec2 position = {270.0f, 480.0f}) {
        scene.GetInput().PointerDown(position);
        Run();
        scene.GetInput().PointerUp(position);
        Run();
    }

    TestFeedback feedback;
    // Takes the device from feedback, so it has to be declared after it.
    eng::AudioClipLibrary sounds{feedback.Device(), BinaryDir() / "assets" / "sounds"};
    std::shared_ptr<const UiTheme> theme = UiTheme::Load(SourceDir() / "assets", SoundData{});
    ItemCatalogue catalogue;
    ShirtWardrobe wardrobe;
    TubModels tubs;
    // Declared ahead of the SDK and the popup because both take its trace when they are built.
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
