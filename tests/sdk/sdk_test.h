/*
 * Gives SDK tests a scene that moves only when they run a frame. A test builds a LocalPublisherSdk
 * from MakeConfig, calls Setup through the interface (MakeReadySdk does both), advances with Frame
 * or RunSeconds, then looks at the recorded events, the trace and the log. Taps go in as pointer
 * input rather than as direct calls on a button. Answers stands apart and counts the callbacks of
 * one ad request.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "engine/sdk/local_publisher_sdk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/trace_recorder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/source_dir.h"

namespace eng::testing {

// A 540 x 960 phone screen at a fixed 60 frames a second with an event system, a preference store and a
// data directory of its own, and the local SDK on an object of its own. Short timings: up after half a
// second, ads of three seconds whose close button appears after one.
class SdkTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kInitDelay = 0.5f;
    static constexpr float kAdSeconds = 3.0f;
    static constexpr float kCloseDelay = 1.0f;

    SdkTest() {
        Log::SetEcho(false);
        scene.GetTime().SetFixedStep(kDt);
        scene.GetInput().SetScreenSize({540.0f, 960.0f});
        scene.GetInput().SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f});
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }

    static std::filesystem::path SourceDir() { return dye::testing::SourceDir(); }

    static std::shared_ptr<Font> TestFont() {
        // Loaded once per process and shared by the tests, so no test may change the font.
        static const std::shared_ptr<Font> font = Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf");
        return font;
    }

    LocalPublisherSdk::Config MakeConfig(AdFill fill = AdFill::Ready) {
        LocalPublisherSdk::Config config;
        config.settings.initDelaySeconds = kInitDelay;
        config.settings.adSeconds = kAdSeconds;
        config.settings.closeButtonDelaySeconds = kCloseDelay;
        config.fill = fill;
        config.seed = 5;
        // A plain pointer: the store belongs to the fixture and is declared before the scene, so
        // it outlives the SDK that uses it.
        config.preferences = &store;
        config.dataDir = data.Path();
        config.font = TestFont();
        return config;
    }

    // The SDK with the façade's listeners recording what it raises.
    LocalPublisherSdk* MakeSdk(LocalPublisherSdk::Config config) {
        // Listeners go on before Setup, so nothing raised during start-up is missed. Each event
        // recorded here carries one listener of the fixture's, which tests comparing ListenerCount
        // have to add in: with a MavroManager subscribed as well, OnRemoteConsentModeReady counts
        // 2.
        auto* made = scene.CreateObject("PublisherSdk")->AddComponent<LocalPublisherSdk>(std::move(config));
        IPublisherSdk& api = *made;
        api.Core().OnPauseGameMusic.AddListener([this](bool pause) { music.push_back(pause); });
        api.Core().OnNewSession.AddListener([this] { raised.push_back("session"); });
        api.Banners().OnReady.AddListener([this] { raised.push_back("banners"); });
        api.Banners().OnStatusChange.AddListener([this](int height) { bannerHeights.push_back(height); });
        api.RewardedVideos().OnReady.AddListener(
            [this](bool ready) { raised.push_back(std::string("rewarded ") + (ready ? "ready" : "gone")); });
        api.Interstitials().OnReady.AddListener(
            [this](bool ready) { raised.push_back(std::string("interstitial ") + (ready ? "ready" : "gone")); });
        api.Privacy().OnRemoteConsentModeReady.AddListener(
            [this](ConsentFormType type) { raised.push_back("form " + std::string(ConsentFormTypeName(type))); });
        return made;
    }
    LocalPublisherSdk* MakeSdk(AdFill fill = AdFill::Ready) { return MakeSdk(MakeConfig(fill)); }

    // Set up and past the start-up delay.
    LocalPublisherSdk* MakeReadySdk(AdFill fill = AdFill::Ready) {
        LocalPublisherSdk* made = MakeSdk(fill);
        static_cast<IPublisherSdk&>(*made).Core().Setup();
        // 0.6 seconds is 36 frames, six more than the 30 the delay lasts.
        RunSeconds(kInitDelay + 0.1f);
        return made;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kDt);
    }
    // The half rounds to the nearest frame: 0.6 seconds is about 36 frames, which float error
    // could leave just below, and a bare cast would then cut it to 35.
    void RunSeconds(float seconds) { Frame(static_cast<int>(seconds / kDt + 0.5f)); }

    Object& Named(std::string_view name) {
        Object* object = scene.Find(name);
        // Throwing ends the test with the missing name, where callers would otherwise use a null
        // object.
        if (object == nullptr) throw std::runtime_error("no object named " + std::string(name));
        return *object;
    }
    // A name that is not in the scene counts as not shown, so this also suits objects that do not
    // exist yet.
    bool Shown(std::string_view name) {
        Object* object = scene.Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // A finger down and up on the middle of the named object, through the scene's input.
    void TapOn(std::string_view name) { Tap(Named(name).GetComponent<RectTransform>()->ScreenRect().Center()); }
    void Tap(glm::vec2 position) {
        scene.GetInput().PointerDown(position);
        Frame();
        scene.GetInput().PointerUp(position);
        Frame();
    }

    std::vector<std::string> AdResults() const { return trace.Field("ad", "result"); }

    // Order matters from here: members are built downwards and destroyed upwards. The store needs
    // the directory's path and the recorder needs the scene, and the scene with its SDK goes
    // before the store that SDK points to.
    LogCapture log;
    TempDir data;
    PreferenceStore store{data / PreferenceStore::kFileName};
    Scene scene{9};
    dye::testing::TraceRecorder trace{scene};
    EventSystem* events = nullptr;

    std::vector<bool> music;
    std::vector<std::string> raised;
    std::vector<int> bannerHeights;
};

// Counts the answers to one show request.
struct Answers {
    int count = 0;
    // Empty until a rewarded answer arrives, so no answer can be told from an answer of false.
    // Continue leaves it empty.
    std::optional<bool> earned;

    // The returned function holds this object's address, so the object must stay in place until
    // the last answer. A callback run twice shows as a count of 2.
    std::function<void(bool)> Rewarded() {
        return [this](bool reward) {
            ++count;
            earned = reward;
        };
    }
    std::function<void()> Continue() {
        return [this] { ++count; };
    }
};

}  // namespace eng::testing
