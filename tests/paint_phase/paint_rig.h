/*
 * Supplies the scene, the input and the lookups that the paint phase tests share. Constructing the
 * rig fills a small catalogue and a series of two levels, builds the scene over them and then
 * unlocks the requested dyes. After that a test moves time by frames, taps at screen positions and
 * reads the public pointers to the scene's objects. The order of the members matters throughout,
 * since the scene's components use the stores and sounds declared ahead of it.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec4.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/inventory/in_memory_level_progress_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level_controller.h"
#include "game/level/level_series.h"
#include "game/phases/paint_phase.h"
#include "game/phases/tool_selector.h"
#include "game/scene/paint_station.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/level_controls.h"
#include "game/ui/ui_theme.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/tool_button.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/placeholder_phase.h"
#include "tests/support/source_dir.h"
#include "tests/support/test_feedback.h"
#include "tests/support/test_scene_builder.h"
#include "tests/support/trace_recorder.h"

namespace dye::testing {

// The id points at a string literal in the table below, so entries can be copied freely and own
// nothing.
struct DyeEntry {
    const char* id;
    glm::vec4 color;
};

// The dyes of the rig's catalogue, in catalogue order.
inline const std::vector<DyeEntry>& Dyes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Being inline, the function shares one table between all test files that include it.
    static const std::vector<DyeEntry> dyes = {
        {"red", {0.91f, 0.22f, 0.27f, 1.0f}},   {"orange", {1.0f, 0.55f, 0.15f, 1.0f}},
        {"yellow", {1.0f, 0.84f, 0.2f, 1.0f}},  {"green", {0.3f, 0.75f, 0.35f, 1.0f}},
        {"blue", {0.2f, 0.45f, 0.9f, 1.0f}},    {"purple", {0.56f, 0.32f, 0.82f, 1.0f}},
        {"pink", {0.97f, 0.45f, 0.68f, 1.0f}},  {"teal", {0.12f, 0.7f, 0.7f, 1.0f}},
    };
    return dyes;
}

inline glm::vec4 ColorOf(const std::string& id) {
    for (const DyeEntry& dye : Dyes()) {
        if (id == dye.id) return dye.color;
    }
    // An unknown id marks the test as failed but lets it run on, as ADD_FAILURE does not end it. A
    // caller that misspells a dye sees this message next to the failures that follow from it.
    ADD_FAILURE() << "no dye " << id;
    return {};
}

// The paint phase as the game builds it, between a customer stand-in (which brings the shirt)
// and a wash stand-in, on a 540 x 960 phone screen at a fixed 60 frames a second: on the shared
// spine, the level controller, the inventory over a small catalogue, the scene-wide level
// controls, the paint tool rig, the event system and the safe-area input. The pointer goes in
// through eng::Input.
class PaintRig {
public:
    // Used both as the scene's fixed step and as the time passed to each frame, so one call to
    // RunFrame stands for one step.
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr glm::vec2 kScreen{540.0f, 960.0f};

    struct Options {
        // Unlocked dyes, newest unlock first.
        std::vector<std::string> unlocked;
        // The level's required colours.
        std::vector<std::string> required;
        // Shaders for drawn runs; none in logic-only ones.
        std::shared_ptr<eng::Shader> shirtShader;
        std::shared_ptr<eng::Shader> bandShader;
        // Called inside the build, after the phases, for the drawn scene's set.
        std::function<void(eng::Scene&, eng::Object* root)> addSet;
    };

    // The short form for tests of logic alone: no shaders and no set, so nothing here needs a
    // window.
    PaintRig(std::vector<std::string> unlocked, std::vector<std::string> required)
        : PaintRig(Options{std::move(unlocked), std::move(required), nullptr, nullptr, nullptr}) {}

    // The sound library is made from the feedback's device, which is why feedback_ must stay
    // declared ahead of sounds_: members are initialised in the order of their declaration,
    // whatever the order of this list.
    explicit PaintRig(Options options)
        : resolver_(options.shirtShader, options.bandShader),
          sounds_(feedback_.Device(), std::filesystem::temp_directory_path()) {
        eng::Log::SetEcho(false);
        tap_.Clip = feedback_.Clip("tap");
        theme = std::make_shared<UiTheme>(
            eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf"), UiTheme::DefaultButtonFeel(tap_));
        // The catalogue and the series come before Build, which hands both to the scene builder;
        // the unlocks come after it, as the inventory does not exist until then.
        FillCatalogue();
        MakeSeries(options.required);
        scene.GetTime().SetFixedStep(kDt);
        scene.GetInput().SetScreenSize(kScreen);
        scene.GetInput().SetSafeArea({0.0f, 0.0f, kScreen.x, kScreen.y});
        Build(options);
        // Unlocks go to the front, so the newest is unlocked last.
        for (auto id = options.unlocked.rbegin(); id != options.unlocked.rend(); ++id) {
            inventory->Unlock({catalogue_.FindItem(*id)});
        }
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kDt);
    }
    // Adding a half rounds to the nearest frame instead of cutting off: one second gives 60 frames
    // even if the division comes out just below 60.
    void RunSeconds(float seconds) { Frame(static_cast<int>(seconds / kDt + 0.5f)); }
    // The condition is tested before each frame, so one that already holds costs no time. The
    // default of 600 frames is ten seconds of play. The last call decides the result, so a
    // condition met in the final frame still counts; it should have no side effects, as it runs
    // repeatedly.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Frame();
        return condition();
    }

    // Press and release each get a frame of their own, so a tap moves the scene on by two frames.
    void Tap(glm::vec2 position) {
        scene.GetInput().PointerDown(position);
        Frame();
        scene.GetInput().PointerUp(position);
        Frame();
    }
    void TapOn(const eng::Object& object) { Tap(ScreenCentre(object)); }
    static glm::vec2 ScreenCentre(const eng::Object& object) {
        return object.GetComponent<eng::RectTransform>()->ScreenRect().Center();
    }

    // Through the customer stand-in (a tap) until the paint phase has entered and its row is in.
    void EnterPaint() {
        // ASSERT needs a function that returns void, which is why this one reports through
        // messages and RunUntil through its result.
        ASSERT_TRUE(RunUntil([&] { return customer->HasEnteredPhase; })) << "the customer never came";
        Tap({270.0f, 700.0f});
        ASSERT_TRUE(RunUntil([&] { return paint->HasEnteredPhase; })) << "the paint phase never entered";
    }

    std::string CurrentPhase() const {
        const LevelPhase* phase = controller->GetCurrentPhase();
        // Between phases there may be no current one, and the name is then empty, so a comparison
        // fails cleanly instead of reading through null.
        return phase ? std::string(phase->PhaseName()) : "";
    }

    // The dye colours of the row's buttons, in order.
    std::vector<glm::vec4> RowColors() const {
        std::vector<glm::vec4> colors;
        for (const eng::Ref<ToolButton>& button : selector->GetButtons()) colors.push_back(button->DrawIcon->Color);
        return colors;
    }
    int SelectedCount() const {
        int count = 0;
        for (const eng::Ref<ToolButton>& button : selector->GetButtons()) count += button->IsSelected() ? 1 : 0;
        return count;
    }
    // Uses at(), so an index past the end of the row throws instead of reading outside the vector.
    ToolButton& Button(std::size_t index) const { return *selector->GetButtons().at(index); }

    eng::RectTransform& Row() const { return *selector->GetObject().GetComponent<eng::RectTransform>(); }
    eng::RectTransform& Holder() const { return *selector->ToolsHolder; }
    int LiveButtons() const {
        int count = 0;
        // A destroyed button can still be among the holder's children, so those are left out of
        // the count.
        for (const eng::Object* child : Holder().GetObject().Children()) count += child->IsDestroyed() ? 0 : 1;
        return count;
    }

    float ResetX() const { return XOf(*controls->ResetButton); }
    float ConfirmX() const { return XOf(*controls->ConfirmButton); }

    // Declared before the scene, which goes first: its components use them.
    eng::LogCapture log;

private:
    // Everything from here to the sound library is destroyed after the scene, because members go
    // in reverse order. Moving one of them below the scene would leave components with a dangling
    // pointer during teardown.
    TestFeedback feedback_;
    SoundData tap_;
    ItemCatalogue catalogue_;
    InMemoryLevelContentResolver resolver_;
    LevelSeries series_;
    InMemoryLevelProgressStore progress_;
    eng::AudioClipLibrary sounds_;

public:
    std::shared_ptr<UiTheme> theme;
    eng::Scene scene{7};
    // The recorder, the SDK and the popup are set up from the scene or its trace, so they have to
    // be declared after it.
    TraceRecorder trace{scene};
    InMemorySdkFacade sdk{scene.GetTrace()};
    InMemoryConfirmationPopup popup{scene.GetTrace()};

    // These pointers own nothing. Build fills them, and they refer to objects of the scene.
    eng::Object* root = nullptr;
    eng::EventSystem* events = nullptr;
    TieDyeInventory* inventory = nullptr;
    LevelControls* controls = nullptr;
    FluidPaintTool* paintTool = nullptr;
    LevelController* controller = nullptr;
    PlaceholderPhase* customer = nullptr;
    PlaceholderPhase* wash = nullptr;
    PaintPhase* paint = nullptr;
    ToolSelector* selector = nullptr;

private:
    static float XOf(const eng::Button& button) {
        return button.GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition.x;
    }

    void FillCatalogue() {
        // Each dye is added first and its result passed on to AddPaint with the colour, so the
        // catalogue follows the order of the table.
        for (const DyeEntry& entry : Dyes()) catalogue_.AddPaint(catalogue_.AddDye(entry.id, ""), entry.color);
        catalogue_.SetDefaults(catalogue_.AddAquarium("tub_plain", ""), catalogue_.AddBand("band_white", ""),
                               catalogue_.AddBottle("bottle_plain", ""));
    }

    void MakeSeries(const std::vector<std::string>& required) {
        LevelDay day;
        // Two levels let a test finish the first and go on to the paint phase of the next.
        for (int i = 0; i < 2; ++i) {
            auto level = std::make_unique<Level>();
            level->Name = "level_" + std::to_string(i);
            level->Model = resolver_.FindModel("tshirt", "spiral");
            level->Girl = resolver_.FindCustomer("mia");
            level->RequiredColors = required;
            // The day keeps a plain pointer and the series takes ownership on the next line. The
            // pointer must be read before the move, which empties the unique_ptr but leaves the
            // level at the same address.
            day.Levels.push_back(level.get());
            series_.OwnedLevels.push_back(std::move(level));
        }
        series_.Days.push_back(std::move(day));
    }

    PlaceholderPhase* AddStandIn(eng::Object* parent, const char* name) {
        eng::Object* object = scene.CreateObject(name, parent);
        object->AddComponent<Zoomable>();
        auto* phase = object->AddComponent<PlaceholderPhase>(name);
        phase->DontJump = true;
        return phase;
    }

    // The builder makes the shared parts, then calls back for the phases. Inside the callback the
    // parts have to be reached through its argument, as the rig's own pointers to the controller
    // and the paint tool are assigned after the builder returns.
    void Build(const Options& options) {
        const TestSceneBuilder::Parts parts =
            TestSceneBuilder(scene)
                .Series(series_)
                .Services(&progress_, &sdk, &popup)
                .Feedback(feedback_)
                .EventSystem()
                .SafeArea()
                .Inventory(catalogue_, nullptr)
                .WithLevelControls()
                .Workshop(theme, sounds_, SourceDir() / "assets" / "shaders")
                .WithPaintToolRig()
                .Build([&](const TestSceneBuilder::Parts& built) {
                    customer = AddStandIn(built.phaseParent, "CustomerPhase");
                    // The listener reads the rig's controller when the phase is entered, not when
                    // it is registered. That works as long as no phase is entered before Build has
                    // finished.
                    customer->OnStandInEnter.AddListener([this] {
                        controller->ClearAllGirlModels(nullptr);
                        // Loads the shirt of the level being played, so the paint phase that comes
                        // next finds one to work on.
                        controller->LoadNewTShirtModel(*controller->CurrentLevel->Model);
                    });
                    const PaintStation::Parts station = PaintStation::Build(built.Context(), built.paintTool);
                    paint = station.phase;
                    selector = station.toolSelector;
                    wash = AddStandIn(built.phaseParent, "WashPhase");
                    built.controller->Phases = {customer, paint, wash};
                    // An empty function means a run without a set, and calling it would throw.
                    if (options.addSet) options.addSet(scene, built.root);
                });
        root = parts.root;
        events = parts.events;
        inventory = parts.inventory;
        controls = parts.levelControls;
        paintTool = parts.paintTool;
        controller = parts.controller;
    }
};

}  // namespace dye::testing
