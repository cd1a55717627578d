#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "game/scene/workshop_context.h"
#include "game/workshop/fluid_quality.h"

namespace eng {
class AudioClipLibrary;
class Camera;
class EventSystem;
class Graphics;
class Object;
class Scene;
}  // namespace eng

namespace dye {
class FluidPaintTool;
class FluidSimulation;
class IConfirmationPopup;
class ILevelProgressStore;
class ItemCatalogue;
class LevelController;
class LevelControls;
class LevelSeries;
class SafeAreaInput;
class TieDyeInventory;
class Tutorial;
class UiTheme;
struct TShirtCollection;
}  // namespace dye

namespace dye::testing {

class TestFeedback;

// The spine every scene-level test stands on, laid out as the game's scene lays it: a root
// "Game", the main camera, the shirt and girl holders, the level controller on its own object
// (where phases hang) wired to a series and its services, and whichever of the input objects,
// feedback, inventory, tutorial, level controls and paint tool rig the test asks for. Stations
// are then built through their own Build with Parts::Context(), so the tests exercise the
// production wiring. The builder refers to what it is given; the caller owns all of it.
//
//   TestSceneBuilder(scene).Series(series).Services(&progress, &sdk, &popup).Feedback(feedback)
//       .Build([&](const TestSceneBuilder::Parts& parts) { ... add phases ... });
class TestSceneBuilder {
public:
    struct CameraPose {
        glm::vec3 position;
        glm::vec3 eulerAngles{0.0f};
        // Empty keeps the camera's own default.
        std::optional<float> fieldOfView;
    };
    // The game's workshop camera over the table.
    static inline const CameraPose kWorkshopCamera{{0.0f, 8.8f, -5.4f}, {58.0f, 0.0f, 0.0f}, 38.0f};
    static constexpr glm::vec3 kTableHolder{0.0f, 0.05f, 0.0f};

    // What Build made; a null member was not asked for.
    struct Parts {
        eng::Scene* scene = nullptr;
        eng::Object* root = nullptr;
        // The level controller's object, where phases hang.
        eng::Object* phaseParent = nullptr;
        eng::Camera* camera = nullptr;
        eng::Object* shirtHolder = nullptr;
        eng::Object* girlHolder = nullptr;
        LevelController* controller = nullptr;
        eng::EventSystem* events = nullptr;
        SafeAreaInput* safeArea = nullptr;
        TieDyeInventory* inventory = nullptr;
        Tutorial* tutorial = nullptr;
        LevelControls* levelControls = nullptr;
        FluidPaintTool* paintTool = nullptr;
        FluidSimulation* simulation = nullptr;

        std::shared_ptr<const UiTheme> theme;
        eng::AudioClipLibrary* sounds = nullptr;
        std::filesystem::path shaderDir;
        ISdkFacade* sdk = nullptr;

        // What the game hands its station builders; needs Workshop() on the builder.
        WorkshopContext Context() const;
    };

    explicit TestSceneBuilder(eng::Scene& scene);

    TestSceneBuilder& Series(LevelSeries& series);
    // The controller's services; any may be null for a test that never reaches them.
    TestSceneBuilder& Services(ILevelProgressStore* progress, ISdkFacade* sdk, IConfirmationPopup* popup);
    TestSceneBuilder& Camera(const CameraPose& pose);
    TestSceneBuilder& ShirtHolder(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f));
    // The look, sounds and shaders the stations and the paint tool rig are built with.
    TestSceneBuilder& Workshop(std::shared_ptr<const UiTheme> theme, eng::AudioClipLibrary& sounds,
                               std::filesystem::path shaderDir);
    // Sound and haptics heard through the test's silent device and preferences; the inventory
    // and the tutorial keep their state in the same preferences.
    TestSceneBuilder& Feedback(TestFeedback& feedback, std::optional<int> soundChannels = std::nullopt);
    TestSceneBuilder& EventSystem();
    // The pointer's way into the game; it asks the event system, when there is one, whether the
    // pointer is over the UI.
    TestSceneBuilder& SafeArea();
    TestSceneBuilder& Inventory(const ItemCatalogue& catalogue, const TShirtCollection* shirts);
    TestSceneBuilder& WithTutorial();
    TestSceneBuilder& WithLevelControls();
    // The dye bottle and its simulation as PaintToolRig builds them, named to the controller.
    TestSceneBuilder& WithPaintToolRig(std::shared_ptr<eng::Graphics> graphics = nullptr,
                                   FluidQuality::Tier tier = FluidQuality::Tier::Low);

    // Builds everything in one build scope; addPhases runs inside it, after the spine, so what it
    // adds is awoken with the rest.
    Parts Build(const std::function<void(const Parts&)>& addPhases = {});

private:
    eng::Scene& scene_;
    LevelSeries* series_ = nullptr;
    ILevelProgressStore* progress_ = nullptr;
    ISdkFacade* sdk_ = nullptr;
    IConfirmationPopup* popup_ = nullptr;
    CameraPose camera_ = kWorkshopCamera;
    glm::vec3 holderPosition_ = kTableHolder;
    glm::vec3 holderScale_{1.0f};
    std::shared_ptr<const UiTheme> theme_;
    eng::AudioClipLibrary* sounds_ = nullptr;
    std::filesystem::path shaderDir_;
    TestFeedback* feedback_ = nullptr;
    std::optional<int> soundChannels_;
    bool eventSystem_ = false;
    bool safeArea_ = false;
    const ItemCatalogue* catalogue_ = nullptr;
    const TShirtCollection* shirts_ = nullptr;
    bool tutorial_ = false;
    bool levelControls_ = false;
    bool paintToolRig_ = false;
    std::shared_ptr<eng::Graphics> graphics_;
    FluidQuality::Tier tier_ = FluidQuality::Tier::Low;
};

}  // namespace dye::testing
