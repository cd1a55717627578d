#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound.h"
#include "game/ui/android_back_button_handler.h"
#include "game/ui/android_back_button_manager.h"
#include "game/ui/ui_theme.h"
#include "tests/support/test_feedback.h"
#include "tests/support/trace_recorder.h"
#include "tests/support/source_dir.h"

namespace dye::testing {

// Something to run routines on.
class RoutineHost : public eng::Component {};

// A 540 x 960 phone screen at a fixed 60 frames a second with the scene's feedback services
// (sound on a silent device, haptics into the trace), the back-key manager, the event system
// and a plain game canvas (1080 x 1920 reference, so a canvas unit is half a pixel). The
// pointer goes in through eng::Input and frames run the real routing.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    WidgetTest() {
        eng::Log::SetEcho(false);
        scene.GetTime().SetFixedStep(kDt);
        scene.GetInput().SetScreenSize({540.0f, 960.0f});
        scene.GetInput().SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f});
        eng::Scene::BuildScope scope(scene);
        events = scene.CreateObject("EventSystem")->AddComponent<eng::EventSystem>();
        eng::Object* services = scene.CreateObject("Services");
        backKeys = services->AddComponent<AndroidBackButtonManager>();
        auto* sound = services->AddComponent<Sound>();
        sound->Device = feedback.Device();
        sound->Preferences = &feedback.Preferences();
        services->AddComponent<HapticManager>()->Preferences = &feedback.Preferences();
        tap.Clip = feedback.Clip("tap");
        theme = std::make_shared<UiTheme>(TestFont(), UiTheme::DefaultButtonFeel(tap));
        gameCanvas = eng::RectTransform::Create(scene, "GameCanvas");
        gameCanvas->GetObject().AddComponent<eng::Canvas>();
        gameCanvas->GetObject().AddComponent<eng::CanvasScaler>();
        host = scene.CreateObject("Host")->AddComponent<RoutineHost>();
    }

    static std::filesystem::path SourceDir() { return dye::testing::SourceDir(); }

    static std::shared_ptr<eng::Font> TestFont() {
        static const std::shared_ptr<eng::Font> font =
            eng::Font::Load(SourceDir() / "assets" / "fonts" / "Quicksand-Bold.ttf");
        return font;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kDt);
    }
    void RunSeconds(float seconds) { Frame(static_cast<int>(seconds / kDt + 0.5f)); }

    void Tap(glm::vec2 position) {
        scene.GetInput().PointerDown(position);
        Frame();
        scene.GetInput().PointerUp(position);
        Frame();
    }
    void TapOn(const eng::Object& object) { Tap(ScreenCentre(object)); }

    void PressBack() {
        scene.GetInput().BackKey();
        Frame();
    }

    static glm::vec2 ScreenCentre(const eng::Object& object) {
        return object.GetComponent<eng::RectTransform>()->ScreenRect().Center();
    }

    // A plain button on the game canvas, counting its clicks.
    eng::Button* MakeGameButton(const std::string& name, glm::vec2 size, glm::vec2 position, int& clicks) {
        eng::RectTransform* rect = eng::RectTransform::Create(scene, name, &gameCanvas->GetObject());
        rect->SizeDelta = size;
        rect->AnchoredPosition = position;
        rect->GetObject().AddComponent<eng::UiImage>();
        auto* button = rect->GetObject().AddComponent<eng::Button>();
        button->OnClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // A handler standing for a screen below the widgets, recording when it acts.
    AndroidBackButtonHandler* MakeScreenBackKey(const std::string& name, int priority, int& acted) {
        auto* handler = scene.CreateObject(name)->AddComponent<AndroidBackButtonHandler>();
        handler->Priority = priority;
        handler->BackButtonAction.AddListener([&acted] { ++acted; });
        return handler;
    }

    // Declared so that the scene goes before the device and the store its services use.
    eng::LogCapture log;
    TestFeedback feedback;
    SoundData tap;
    std::shared_ptr<UiTheme> theme;
    eng::Scene scene{7};
    TraceRecorder trace{scene};
    eng::EventSystem* events = nullptr;
    AndroidBackButtonManager* backKeys = nullptr;
    eng::RectTransform* gameCanvas = nullptr;
    RoutineHost* host = nullptr;
};

}  // namespace dye::testing
