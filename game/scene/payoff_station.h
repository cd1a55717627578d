#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/rect.h"
#include "game/ui/zoom_data.h"

namespace eng {
class Graphics;
class Renderer;
}  // namespace eng

namespace dye {

class EndPhase;
class ItemCatalogue;
class LevelSelect;
class SelfiePhase;
struct WorkshopContext;

// The end of a level: the selfie phase with its photo booth, the selfie camera and the capture
// of her picture; the end phase with the result screen, the coins that fly to the money display,
// the reward screens and the keeping of the shirt in the gallery. Also the gallery's viewer,
// opened from the development level menu.
class PayoffStation {
public:
    // Front-on, a little closer than the customer screen, with her in the middle.
    static inline const ZoomData kBoothView{0.0f, 1.25f, -1.8f, 2.0f, 0.0f, 0.0f, 45.0f};
    // Where she stands for the selfie, and the camera that takes it (arm's length, at her chest).
    static constexpr glm::vec3 kBoothPlace{0.0f, 0.0f, 1.2f};
    static constexpr glm::vec3 kSelfieCameraPosition{0.0f, 1.22f, -0.85f};
    static constexpr glm::vec3 kSelfieCameraRotation{3.0f, 0.0f, 0.0f};
    static constexpr float kSelfieFieldOfView = 50.0f;
    // The selfie: a 4:5 portrait out of the middle of the full-size target.
    static constexpr eng::Rect kSelfieRect{108.0f, 420.0f, 864.0f, 1080.0f};
    // The gallery's thumbnail: a square of her at the tap, from a smaller target.
    static constexpr int kThumbnailTargetWidth = 540;
    static constexpr int kThumbnailTargetHeight = 960;
    static constexpr eng::Rect kThumbnailRect{70.0f, 300.0f, 400.0f, 400.0f};
    static constexpr int kMinLikes = 120;
    static constexpr int kMaxLikes = 2500;

    struct Services {
        const ItemCatalogue* catalogue = nullptr;
        // Without them the selfie has no picture and the gallery keeps nothing.
        eng::Renderer* renderer = nullptr;
        std::shared_ptr<eng::Graphics> graphics;
        std::optional<std::filesystem::path> selfieDir;
    };

    struct Parts {
        SelfiePhase* selfie = nullptr;
        EndPhase* end = nullptr;
    };

    PayoffStation() = delete;

    // Both phase objects go under context.phaseParent, in play order.
    static Parts Build(const WorkshopContext& context, const Services& services);
    // A "Gallery" button beside the menu's close button opens the viewer, made anew on each
    // opening so that it lists what is stored then.
    static void AddGalleryViewer(const WorkshopContext& context, LevelSelect& menu);
};

}  // namespace dye
