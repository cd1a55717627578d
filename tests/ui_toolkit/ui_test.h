/*
 * A small UI world is built for each test and driven by hand. The constructor sets up the input,
 * the event system and a canvas, the Make helpers add rectangles and images below a parent, and
 * the pointer helpers feed one input event and then run one frame. Nothing advances between these
 * calls, so a test decides exactly when input is handled.
 */
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "tests/support/source_dir.h"

// A 540 x 960 screen with an event system and one canvas made for 1080 x 1920, so a
// canvas unit is half a screen pixel and the canvas centre is screen point (270, 480).
class UiTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    UiTest() {
        // The screen size must be set before MakeCanvas is called, which lays the canvas out with
        // it.
        scene.GetInput().SetScreenSize({540.0f, 960.0f});
        scene.GetInput().SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f});
        events = scene.CreateObject("event system")->AddComponent<eng::EventSystem>();
        canvas = MakeCanvas("canvas", 0);
    }

    static std::filesystem::path SourceDir() { return dye::testing::SourceDir(); }

    eng::Canvas* MakeCanvas(const std::string& name, int sortOrder) {
        eng::RectTransform* rect = eng::RectTransform::Create(scene, name);
        auto* made = rect->GetObject().AddComponent<eng::Canvas>();
        made->SortOrder = sortOrder;
        rect->GetObject().AddComponent<eng::CanvasScaler>();
        // Laying out at once, after the scaler has been added, lets a test read sizes and
        // positions before any frame has run.
        made->UpdateLayout(scene.GetInput().ScreenSize());
        return made;
    }

    // A fixed-size rectangle centred on its anchor point in the middle of its parent.
    eng::RectTransform* MakeRect(const std::string& name, eng::Object& parent, glm::vec2 size,
                                 glm::vec2 position = {0.0f, 0.0f}) {
        eng::RectTransform* rect = eng::RectTransform::Create(scene, name, &parent);
        rect->SizeDelta = size;
        rect->AnchoredPosition = position;
        return rect;
    }

    eng::UiImage* MakeImage(const std::string& name, eng::Object& parent, glm::vec2 size,
                            glm::vec2 position = {0.0f, 0.0f}) {
        return MakeRect(name, parent, size, position)->GetObject().AddComponent<eng::UiImage>();
    }

    eng::Object& CanvasObject() { return canvas->GetObject(); }

    void Frame() { scene.RunFrame(kDt); }
    // The frame runs after the event is recorded, so its effects can be checked as soon as the
    // helper returns. A click is Down followed by Up and takes two frames.
    void Down(glm::vec2 position) {
        scene.GetInput().PointerDown(position);
        Frame();
    }
    void Move(glm::vec2 position) {
        scene.GetInput().PointerMove(position);
        Frame();
    }
    void Up(glm::vec2 position) {
        scene.GetInput().PointerUp(position);
        Frame();
    }

    eng::Scene scene{3};
    // Both are set in the constructor and point into the scene, which is declared first and owns
    // the objects.
    eng::EventSystem* events = nullptr;
    eng::Canvas* canvas = nullptr;
};
