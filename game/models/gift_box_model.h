#pragma once

#include <memory>

namespace eng {
class Animator;
class Object;
class Scene;
class Shader;
}  // namespace eng

namespace dye {

// The VIP customer's gift, made in code: a wrapped box with a crossing ribbon and a bow on its
// lid. Its animator waits in "Closed", wiggling now and then; the trigger "Open" plays "Open"
// once: the box squashes, the lid springs off backwards and a burst of sparkles and confetti
// comes out. The model's origin is the middle of the box's floor.
class GiftBoxModel {
public:
    static constexpr float kOpenSeconds = 1.3f;
    static constexpr float kWiggleSeconds = 2.2f;

    // With a null shader the box only animates and draws nothing.
    static eng::Animator* Build(eng::Scene& scene, eng::Object* parent, const std::shared_ptr<eng::Shader>& shader);
};

}  // namespace dye
