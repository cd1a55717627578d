#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace eng {
class Tween;
}  // namespace eng

namespace dye {

// Swells its object to MaxScale and back, over and over, while it is active.
class Breathe : public eng::Component {
public:
    glm::vec3 MaxScale{1.2f, 1.2f, 1.2f};
    float Duration = 1.0f;

protected:
    void OnEnable() override;
    // The scale stays where the loop left it until the next activation resets it.
    void OnDisable() override;

private:
    std::shared_ptr<eng::Tween> loop_;
};

}  // namespace dye
