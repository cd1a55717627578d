/*
 * Runs a level controller in a small scene and records what it does to its phases. Build has
 * TestSceneBuilder lay out the spine and, inside that builder's callback, AddLevelParts adds the
 * strip, the feedback and the phases. Run then steps the scene, JournalPhase objects write into
 * the one journal the fixture holds, and other events are read back from the trace. The series,
 * makePhase, usePlaceholders, holderScale and startingIntensity are read while the scene is built,
 * so a test sets them before it calls Build.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/texture_source.h"
#include "engine/routine/waits.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/in_memory_level_progress_store.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/level/level_controller.h"
#include "game/level/level_phase_indicator.h"
#include "game/level/level_phase_progress.h"
#include "game/services/haptic_play.h"
#include "game/services/sound_play.h"
#include "game/ui/in_memory_confirmation_popup.h"
#include "game/ui/main_camera_zoomable.h"
#include "game/ui/zoomable.h"
#include "game/workshop/fluid_paint_tool.h"
#include "tests/support/in_memory_sdk_facade.h"
#include "tests/support/placeholder_phase.h"
#include "tests/support/source_dir.h"
#include "tests/support/test_feedback.h"
#include "tests/support/test_scene_builder.h"
#include "tests/support/trace_recorder.h"

namespace dye::testing {

// Stands for a texture; only its identity matters here.
class FakeTexture : public eng::TextureSource {
public:
    int Width() const override { return 4; }
    int Height() const override { return 4; }
    bool Bind(int) override { return false; }
};

// A phase that writes what the controller does to it into a shared journal: "enable:X",
// "enter:X" ... "entered:X", "exit:X" ... "exited:X", "skip:X".
class JournalPhase : public LevelPhase {
public:
    // Keeps a reference to the journal, not a copy: phases given the same vector write one
    // sequence, so a test can compare the order of events between phases.
    JournalPhase(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    // Frames waited between the opening and the closing entry. With 0 the routine never suspends
    // there, and "enter:X" is followed at once by "entered:X".
    int EnterFrames = 1;
    int ExitFrames = 1;
    bool SkipAlways = false;
    bool BackQuitsGame = false;
    bool HandlesBack = true;
    // Both hooks run after their entry is written. WhenEntering also runs before the first wait,
    // so a test can act while the phase is still entering.
    std::function<void()> WhenSkipped;
    std::function<void()> WhenEntering;

    int ResetCount = 0;
    // Position at the moment the body of OnEnter starts, taken before WhenEntering has a chance to
    // move the phase.
    float XAtEnter = 0.0f;

    using LevelPhase::Reset;
    std::string_view PhaseName() const override { return name_; }

    eng::Routine OnEnter() override {
        journal_.push_back("enter:" + name_);
        XAtEnter = GetTransform().Position().x;
        if (WhenEntering) WhenEntering();
        // EnterFrames is read again on each pass, so a change made by WhenEntering still counts.
        for (int i = 0; i < EnterFrames; ++i) co_await eng::NextFrame();
        journal_.push_back("entered:" + name_);
    }

    eng::Routine OnExit() override {
        journal_.push_back("exit:" + name_);
        for (int i = 0; i < ExitFrames; ++i) co_await eng::NextFrame();
        journal_.push_back("exited:" + name_);
    }

    void OnSkip() override {
        journal_.push_back("skip:" + name_);
        if (WhenSkipped) WhenSkipped();
    }

    // SkipAlways can add a skip but cannot suppress one the base class asks for.
    bool ShouldSkip(bool isRestart) override { return LevelPhase::ShouldSkip(isRestart) || SkipAlways; }
    bool DoesAndroidBackQuitGame() override { return BackQuitsGame; }
    bool ShouldHandleAndroirBackButton() override { return HandlesBack; }

    void Enable() override {
        // The base runs first, so by the time "enable:X" is in the journal its work has been done.
        LevelPhase::Enable();
        journal_.push_back("enable:" + name_);
    }

    // What a phase does when its work is done.
    void Finish(bool checkVip = true) { LevelController->TriggerNextPhase(false, checkVip); }

    float X() const { return GetTransform().Position().x; }

protected:
    // Counts the call and does nothing more; the base version is not called from here.
    void Reset() override { ++ResetCount; }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// A small game scene on the shared spine: a main camera, the controller with its holders, strip and
// phases, and a series of levels whose sizes the test gives.
class LevelTestScene : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;
    static constexpr float kDistance = 10.0f;
    static constexpr float kHolderY = 0.5f;
    static constexpr float kJumpY = 2.0f;

    // Days of that many levels each; level i wears outfit kOutfits[i % 5] with tie "spiral".
    void MakeSeries(const std::vector<int>& dayLevelCounts) {
        // The outfit follows the running count, not the place within the day. For {3, 2, 4} the
        // second day wears long_sleeve and dress, and the third starts again at tshirt because 5 %
        // 5 is 0. A second call appends more days but counts from 0 again.
        static const char* const kOutfits[] = {"tshirt", "tank_top", "crop_top", "long_sleeve", "dress"};
        int made = 0;
        for (int count : dayLevelCounts) {
            LevelDay day;
            for (int i = 0; i < count; ++i, ++made) {
                auto level = std::make_unique<Level>();
                level->Model = resolver.FindModel(kOutfits[made % 5], "spiral");
                level->Girl = resolver.FindCustomer("mia");
                // The raw pointer has to be taken before the move on the next line, which leaves
                // level null. It stays good afterwards because the Level itself does not move,
                // only its owner.
                day.Levels.push_back(level.get());
                series.OwnedLevels.push_back(std::move(level));
            }
            series.Days.push_back(std::move(day));
        }
    }

    // The index runs on across days: with {3, 2, 4}, index 3 is the first level of the second day.
    // It is not checked against the range.
    Level& LevelAt(int index) { return *series.OwnedLevels[static_cast<std::size_t>(index)]; }

    // Builds the scene; the named phases form Phases, then VipPhases (shared names share the object).
    void Build(const std::vector<std::string>& phaseNames, const std::vector<std::string>& vipPhaseNames = {}) {
        // A test that wants its own days calls MakeSeries first; otherwise it gets nine levels in
        // three days.
        if (series.Days.empty()) MakeSeries({3, 2, 4});
        const TestSceneBuilder::Parts parts =
            TestSceneBuilder(scene)
                .Series(series)
                .Services(&progress, &sdk, &popup)
                .Camera({.position = {0.0f, 5.0f, -10.0f}, .eulerAngles = {}, .fieldOfView = {}})
                .ShirtHolder({0.0f, kHolderY, 0.0f}, holderScale)
                .Feedback(feedback, 4)
                .Workshop(nullptr, sounds, SourceDir() / "assets" / "shaders")
                .WithPaintToolRig()
                .Build([&](const TestSceneBuilder::Parts& built) { AddLevelParts(built, phaseNames, vipPhaseNames); });
        // These members are filled after the builder has returned. AddLevelParts, and a makePhase
        // hook called from it, run earlier and still see them null, which is why the parts are
        // passed in as an argument.
        camera = parts.camera;
        shirtHolder = parts.shirtHolder;
        girlHolder = parts.girlHolder;
        paintTool = parts.paintTool;
        controller = parts.controller;
    }

    // What the level flow needs beyond the spine: the phase strip, the landing feedback and the phases.
    void AddLevelParts(const TestSceneBuilder::Parts& parts, const std::vector<std::string>& phaseNames,
                       const std::vector<std::string>& vipPhaseNames) {
        eng::Object* stripObject = scene.CreateObject("Strip", parts.root);
        strip = stripObject->AddComponent<LevelPhaseProgress>();
        stripHolder = scene.CreateObject("Indicators", stripObject);
        strip->IndicatorsHolder = stripHolder;
        // Makes one mark each time it is called. doneSprite is read through this at that moment,
        // and ShowsDone later looks for the same sprite object on the mark's background.
        strip->LevelPhaseIndicatorTemplate = [this](eng::Scene& s) {
            eng::Object* mark = s.CreateObject("Mark");
            auto* indicator = mark->AddComponent<LevelPhaseIndicator>();
            indicator->IndicatorBackgroundImage = mark->AddComponent<eng::UiImage>();
            indicator->CurrentPhaseIndicatorImage = s.CreateObject("Highlight", mark)->AddComponent<eng::UiImage>();
            indicator->CompletedPhaseSprite = doneSprite;
            return indicator;
        };
        parts.paintTool->ToolIntensityData = startingIntensity;
        landing = scene.CreateObject("Landing", parts.root)->AddComponent<SoundPlay>();
        landing->SoundData.Clip = feedback.Clip("landing");
        haptic = scene.CreateObject("Haptic", parts.root)->AddComponent<HapticPlay>();
        haptic->Haptic = HapticType::LightImpact;

        LevelController& level = *parts.controller;
        // At kStep a frame, appearing takes about 10 frames (0.5 / 0.05), disappearing about 6,
        // and each half of the jump about 4.
        level.PhaseAppearDuration = 0.5f;
        level.PhaseDisappearDuration = 0.3f;
        level.PhaseDistanceFromOutOfScreen = kDistance;
        level.TShirtJumpY = kJumpY;
        level.TShirtJumpUpDuration = 0.2f;
        level.TShirtJumpDownDuration = 0.2f;
        level.LevelPhaseProgress = strip;
        level.LandingSound = landing;
        level.TShirtJumpHaptic = haptic;

        // Gives back the phase already made under a name, or makes it. Build({"A", "B"}, {"A",
        // "C"}) therefore creates three objects, and the first entries of Phases and VipPhases are
        // the same pointer. The match is on PhaseName(), so a phase from makePhase has to report
        // the name it was asked for to be shared.
        auto phaseNamed = [&](const std::string& name) -> LevelPhase* {
            for (LevelPhase* phase : allPhases) {
                if (phase->PhaseName() == name) return phase;
            }
            eng::Object* object = scene.CreateObject(name, parts.phaseParent);
            object->GetTransform().SetPosition({0.0f, 1.0f, 2.0f});
            // Added before the phase, so the makePhase hook already finds a Zoomable on the object
            // it is given.
            auto* zoom = object->AddComponent<Zoomable>();
            zoom->HasCustomZoom = true;
            // The phase is not in allPhases yet, so the first value is its own index: 0 for the
            // first phase, 1 for the second. That makes the zooms of different phases
            // distinguishable.
            zoom->ZoomData = ZoomData(static_cast<float>(allPhases.size()), 3.0f, -5.0f, 30.0f, 0.0f, 0.0f, 0.0f);
            LevelPhase* phase = nullptr;
            if (makePhase) phase = makePhase(name, *object);
            if (!phase) {
                // The cast gives both branches a common type; the two component pointers do not
                // convert to each other.
                phase = usePlaceholders ? static_cast<LevelPhase*>(object->AddComponent<PlaceholderPhase>(name))
                                        : object->AddComponent<JournalPhase>(name, journal);
            }
            allPhases.push_back(phase);
            return phase;
        };
        for (const std::string& name : phaseNames) level.Phases.push_back(phaseNamed(name));
        for (const std::string& name : vipPhaseNames) level.VipPhases.push_back(phaseNamed(name));
    }

    // An unknown name fails the test but still has to return a reference, so the first phase
    // stands in. At least one phase must have been built.
    LevelPhase& AnyPhase(std::string_view name) {
        for (LevelPhase* phase : allPhases) {
            if (phase->PhaseName() == name) return *phase;
        }
        ADD_FAILURE() << "no phase " << name;
        return *allPhases.front();
    }

    // Throws std::bad_cast when the phase is not a JournalPhase, as with usePlaceholders or a
    // phase supplied by makePhase.
    JournalPhase& Phase(std::string_view name) { return dynamic_cast<JournalPhase&>(AnyPhase(name)); }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.RunFrame(kStep);
    }

    // Runs frames until the condition holds; fails after maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 200) {
        // The condition is tested before each frame, so nothing runs if it already holds, and once
        // more after the last frame. A timeout is reported as false; the caller has to assert on
        // it.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Run();
        }
        return condition();
    }

    bool Journaled(std::string_view entry) const {
        for (const std::string& line : journal) {
            if (line == entry) return true;
        }
        return false;
    }

    // Runs until the named phase has entered.
    void EnterPhase(std::string_view name) {
        // A failed ASSERT_TRUE returns from this helper alone; the calling test carries on with
        // its next line.
        ASSERT_TRUE(RunUntil([&] { return AnyPhase(name).HasEnteredPhase; })) << name << " never entered";
    }

    int LevelSetupCount() const { return static_cast<int>(trace.Events("level_setup").size()); }
    // Needs at least one level_setup event, since back() is taken without a check.
    nlohmann::json LastLevelSetup() const { return trace.Events("level_setup").back(); }

    float HolderY() const { return shirtHolder->GetTransform().Position().y; }

    bool ShowsDone(const LevelPhaseIndicator& mark) const {
        return mark.IndicatorBackgroundImage && mark.IndicatorBackgroundImage->Sprite == doneSprite;
    }

    template <class T>
    int LiveChildrenWith(eng::Object* parent) const {
        // Looks at direct children, not deeper ones, and passes over those already marked
        // destroyed even if the parent still lists them.
        int count = 0;
        for (eng::Object* child : parent->Children()) {
            if (!child->IsDestroyed() && child->GetComponent<T>()) ++count;
        }
        return count;
    }

    TestFeedback feedback;
    // Only the paint tool rig asks for sounds, and none of them is heard here.
    eng::AudioClipLibrary sounds{nullptr, "/nonexistent-sounds"};
    // Has to stay above trace, sdk and popup: members are initialised in the order of declaration,
    // and those three are built from the scene or its trace.
    eng::Scene scene{7};
    TraceRecorder trace{scene};
    InMemoryLevelProgressStore progress;
    InMemorySdkFacade sdk{scene.GetTrace()};
    InMemoryConfirmationPopup popup{scene.GetTrace()};
    InMemoryLevelContentResolver resolver;
    LevelSeries series;
    ToolIntensityData startingIntensity{0.02f, 1.0f, 0.05f};
    glm::vec3 holderScale{1.0f};
    std::shared_ptr<eng::Sprite> doneSprite = std::make_shared<eng::Sprite>(std::make_shared<FakeTexture>());
    std::vector<std::string> journal;

    eng::Camera* camera = nullptr;
    eng::Object* shirtHolder = nullptr;
    eng::Object* girlHolder = nullptr;
    eng::Object* stripHolder = nullptr;
    LevelPhaseProgress* strip = nullptr;
    FluidPaintTool* paintTool = nullptr;
    SoundPlay* landing = nullptr;
    HapticPlay* haptic = nullptr;
    LevelController* controller = nullptr;
    // Build makes PlaceholderPhases instead of JournalPhases.
    bool usePlaceholders = false;
    // Adds the game's own phase for a name to its object; null leaves the name to the above.
    std::function<LevelPhase*(const std::string& name, eng::Object& object)> makePhase;
    // Each distinct phase once, in the order made, whichever lists it is in.
    std::vector<LevelPhase*> allPhases;
};

}  // namespace dye::testing
