/*
 * Moves the main camera through a Zoomable on another object and checks position, rotation and
 * field of view once the tween has run. The fixture gives the camera a known placement, which
 * serves both as the start of each zoom and as the place it returns to without a custom zoom.
 * Tests run slightly longer than the zoom lasts before comparing.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "game/ui/main_camera_zoomable.h"
#include "game/ui/zoom_data.h"
#include "game/ui/zoomable.h"

namespace {

bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-3f)); }

class ZoomableTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Object* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->SetTag(eng::Camera::kMainCameraTag);
        cameraObject->GetTransform().SetPosition({0.0f, 4.0f, -6.0f});
        cameraObject->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->FieldOfView = 60.0f;
        cameraObject->AddComponent<dye::MainCameraZoomable>();
        zoomable = scene.CreateObject("phase")->AddComponent<dye::Zoomable>();
        // Gives the components a frame to start before a test moves the camera.
        scene.RunFrame(0.1f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.1f);
    }

    eng::Scene scene;
    eng::Camera* camera = nullptr;
    dye::Zoomable* zoomable = nullptr;
};

TEST_F(ZoomableTest, ZeroFieldOfViewMovesAndTurnsButKeepsTheFieldOfView) {
    // The values are position, Euler angles and field of view, in that order. A final zero means
    // "leave the field of view alone", not a target of zero.
    zoomable->Zoom(dye::ZoomData(1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 0.0f, 0.0f), 0.5f);
    Frames(6);
    EXPECT_TRUE(Near(camera->GetTransform().Position(), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(camera->GetTransform().EulerAngles(), {10.0f, 20.0f, 0.0f}));
    EXPECT_FLOAT_EQ(camera->FieldOfView, 60.0f);
}

TEST_F(ZoomableTest, PositiveFieldOfViewIsTweenedAlongside) {
    auto tween = zoomable->Zoom(dye::ZoomData(1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 40.0f), 0.5f);
    Frames(2);
    // At 0.2 of 0.5 seconds the value must lie strictly between start and target, which rules out
    // a jump at either end.
    EXPECT_GT(camera->FieldOfView, 40.0f);
    EXPECT_LT(camera->FieldOfView, 60.0f);
    Frames(4);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FLOAT_EQ(camera->FieldOfView, 40.0f);
}

TEST_F(ZoomableTest, WithoutCustomZoomTheCameraReturnsToItsStartingPlacement) {
    zoomable->HasCustomZoom = true;
    zoomable->ZoomData = dye::ZoomData(5.0f, 5.0f, 5.0f, 0.0f, 90.0f, 0.0f, 30.0f);
    zoomable->Zoom(0.3f);
    Frames(4);
    EXPECT_TRUE(Near(camera->GetTransform().Position(), {5.0f, 5.0f, 5.0f}));
    // ZoomData still holds the custom placement, so the flag alone sends the camera back.
    zoomable->HasCustomZoom = false;
    zoomable->Zoom(0.3f);
    Frames(4);
    EXPECT_TRUE(Near(camera->GetTransform().Position(), {0.0f, 4.0f, -6.0f}));
    EXPECT_TRUE(Near(camera->GetTransform().EulerAngles(), {30.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(camera->FieldOfView, 60.0f);
}

}  // namespace
