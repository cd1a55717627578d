/*
 * Collects a test's choices through chained setters, which only store values, flags and pointers,
 * and creates nothing in the scene until Build. Build then makes the objects in order of need
 * under one root: platform inputs and feedback, camera, inventory and UI, holders, controller, and
 * last the paint tool rig and the caller's phases. The setters can be called in any order, because
 * the combinations they need are checked only when Build starts. The Parts that Build fills also
 * yields the context from which stations and the rig are built.
 */
#include "tests/support/test_scene_builder.h"

#include <cassert>
#include <utility>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/level_controller.h"
#include "game/scene/paint_tool_rig.h"
#include "game/services/haptic_manager.h"
#include "game/services/sound.h"
#include "game/ui/level_controls.h"
#include "game/ui/level_ui_templates.h"
#include "game/ui/main_camera_zoomable.h"
#include "game/ui/safe_area_input.h"
#include "game/ui/tutorial.h"
#include "tests/support/test_feedback.h"

namespace dye::testing {

WorkshopContext TestSceneBuilder::Parts::Context() const {
    // sounds is dereferenced below and stays null unless Workshop() was called. The other pointers
    // pass through as they are, so inventory, tutorial, levelControls and sdk can be null in the
    // context.
    assert(sounds != nullptr && "call Workshop() on the builder to build stations");
    return WorkshopContext{*scene,     root,       phaseParent, theme,    *sounds,      shaderDir,
                           controller, inventory, tutorial,    levelControls, sdk};
}

TestSceneBuilder::TestSceneBuilder(eng::Scene& scene) : scene_(scene) {}

TestSceneBuilder& TestSceneBuilder::Series(LevelSeries& series) {
    series_ = &series;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::Services(ILevelProgressStore* progress, ISdkFacade* sdk, IConfirmationPopup* popup) {
    progress_ = progress;
    sdk_ = sdk;
    popup_ = popup;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::Camera(const CameraPose& pose) {
    camera_ = pose;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::ShirtHolder(glm::vec3 position, glm::vec3 scale) {
    holderPosition_ = position;
    holderScale_ = scale;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::Workshop(std::shared_ptr<const UiTheme> theme, eng::AudioClipLibrary& sounds,
                                             std::filesystem::path shaderDir) {
    theme_ = std::move(theme);
    // Only the address is kept, while the theme is shared, so the library must still exist when
    // Build and later Context() calls use it.
    sounds_ = &sounds;
    shaderDir_ = std::move(shaderDir);
    return *this;
}

TestSceneBuilder& TestSceneBuilder::Feedback(TestFeedback& feedback, std::optional<int> soundChannels) {
    feedback_ = &feedback;
    // Each call replaces both values: a second Feedback() without a channel count clears the count
    // given by the first.
    soundChannels_ = soundChannels;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::EventSystem() {
    eventSystem_ = true;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::SafeArea() {
    safeArea_ = true;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::Inventory(const ItemCatalogue& catalogue, const TShirtCollection* shirts) {
    catalogue_ = &catalogue;
    shirts_ = shirts;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::WithTutorial() {
    tutorial_ = true;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::WithLevelControls() {
    levelControls_ = true;
    return *this;
}

TestSceneBuilder& TestSceneBuilder::WithPaintToolRig(std::shared_ptr<eng::Graphics> graphics, FluidQuality::Tier tier) {
    paintToolRig_ = true;
    graphics_ = std::move(graphics);
    tier_ = tier;
    return *this;
}

TestSceneBuilder::Parts TestSceneBuilder::Build(const std::function<void(const Parts&)>& addPhases) {
    // The inventory and the tutorial both take their preferences from feedback_ further down, so
    // WithTutorial() without Feedback() stops here when asserts are on.
    assert((catalogue_ == nullptr && !tutorial_) || feedback_ != nullptr);
    assert(!levelControls_ || theme_ != nullptr);
    // The rig is built from Parts::Context(), which needs the sound library that Workshop()
    // supplies.
    assert(!paintToolRig_ || sounds_ != nullptr);

    // Stays open until Build returns, so fields assigned after AddComponent, such as the
    // controller's series and holders, are set before the components awake.
    eng::Scene::BuildScope scope(scene_);
    Parts parts;
    parts.scene = &scene_;
    parts.theme = theme_;
    parts.sounds = sounds_;
    parts.shaderDir = shaderDir_;
    parts.sdk = sdk_;
    parts.root = scene_.CreateObject("Game");

    if (eventSystem_ || safeArea_ || feedback_) {
        eng::Object* platform = scene_.CreateObject("Platform", parts.root);
        if (eventSystem_) parts.events = platform->AddComponent<eng::EventSystem>();
        if (safeArea_) {
            parts.safeArea = platform->AddComponent<SafeAreaInput>();
            // The event system has to be added first for this to find it. Without one, no UI test
            // is installed on the safe area.
            if (parts.events) {
                // The lambda outlives this call, so it holds a Ref and checks it each time; when
                // the Ref is empty, the pointer counts as not over the UI.
                parts.safeArea->SetPointerOverUiTest(
                    [target = eng::Ref<eng::EventSystem>(parts.events)](int) { return target && target->IsPointerOverUI(); });
            }
        }
        if (feedback_) {
            auto* sound = platform->AddComponent<Sound>();
            sound->Device = feedback_->Device();
            sound->Preferences = &feedback_->Preferences();
            // With no count given, the component keeps its own default.
            if (soundChannels_) sound->SoundChannelCount = *soundChannels_;
            platform->AddComponent<HapticManager>()->Preferences = &feedback_->Preferences();
        }
    }

    eng::Object* cameraObject = scene_.CreateObject("Main Camera", parts.root);
    cameraObject->SetTag(eng::Camera::kMainCameraTag);
    cameraObject->GetTransform().SetLocalPosition(camera_.position);
    cameraObject->GetTransform().SetLocalEulerAngles(camera_.eulerAngles);
    parts.camera = cameraObject->AddComponent<eng::Camera>();
    if (camera_.fieldOfView) parts.camera->FieldOfView = *camera_.fieldOfView;
    cameraObject->AddComponent<MainCameraZoomable>();

    if (catalogue_) {
        parts.inventory = scene_.CreateObject("Inventory", parts.root)->AddComponent<TieDyeInventory>();
        parts.inventory->Preferences = &feedback_->Preferences();
        parts.inventory->UseCatalogue(*catalogue_, shirts_);
    }
    // Level controls and tutorial, like the inventory, are made before the rig and addPhases, so a
    // context taken there already carries them.
    if (levelControls_) parts.levelControls = scene_.Instantiate(LevelUiTemplates::MakeLevelControls(theme_), parts.root);
    if (tutorial_) {
        parts.tutorial = scene_.Instantiate(LevelUiTemplates::MakeTutorial(), parts.root);
        parts.tutorial->Preferences = &feedback_->Preferences();
    }

    parts.shirtHolder = scene_.CreateObject("TShirtHolder", parts.root);
    parts.shirtHolder->GetTransform().SetLocalPosition(holderPosition_);
    parts.shirtHolder->GetTransform().SetLocalScale(holderScale_);
    parts.girlHolder = scene_.CreateObject("GirlHolder", parts.root);

    parts.phaseParent = scene_.CreateObject("LevelController", parts.root);
    parts.controller = parts.phaseParent->AddComponent<LevelController>();
    // The series and services go in as stored, null where their setter was not called.
    parts.controller->LevelSeries = series_;
    parts.controller->TShirtHolder = parts.shirtHolder;
    parts.controller->GirlHolder = parts.girlHolder;
    parts.controller->ProgressStore = progress_;
    parts.controller->Sdk = sdk_;
    parts.controller->ConfirmationPopup = popup_;

    if (paintToolRig_) {
        // Comes after the controller because the context passes on both the controller and its
        // object.
        const dye::PaintToolRig::Parts rig = dye::PaintToolRig::Build(parts.Context(), graphics_, tier_);
        parts.paintTool = rig.tool;
        parts.simulation = rig.simulation;
        parts.controller->FluidPaintTool = parts.paintTool;
    }

    // Runs last, so the callback sees every requested part filled in; an empty function is
    // skipped.
    if (addPhases) addPhases(parts);
    return parts;
}

}  // namespace dye::testing
