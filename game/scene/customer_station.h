#pragma once

#include <memory>

#include "game/scene/workshop_context.h"
#include "game/ui/zoom_data.h"

namespace eng {
class Object;
class Shader;
}  // namespace eng

namespace dye {

class ClientRequest;
class CustomerPhase;
class GameplayBackground;

// The customer's stage: the phase with its front-on view of her, the customer screen (day title,
// start button, tap-to-start prompt, the day's progress marks and the bar towards the next
// unlock), the request bubble the paint phase shows too, the backdrops behind her and the
// white flash between the customer and the crafting.
class CustomerStation {
public:
    // Front-on, at her chest, from far enough that she stands left of the middle with room for
    // her request beside her head.
    static inline const ZoomData kCustomerView{0.3f, 1.0f, -2.3f, 2.0f, 0.0f, 0.0f, 45.0f};
    static constexpr float kTapToStartTextDelay = 0.6f;
    static constexpr int kSwatchCount = 5;
    static constexpr int kBackdropWidth = 1024;
    static constexpr int kBackdropHeight = 768;

    struct Parts {
        CustomerPhase* phase = nullptr;
        ClientRequest* request = nullptr;
        GameplayBackground* background = nullptr;
    };

    // The phase object goes under context.phaseParent; the bubble and the backdrop under the root.
    // Without a shader the backdrop draws nothing.
    static Parts Build(const WorkshopContext& context, eng::Object& girlHolder, std::shared_ptr<eng::Shader> unlitShader);
};

}  // namespace dye
