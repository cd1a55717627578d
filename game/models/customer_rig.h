#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/gfx/texture.h"

namespace eng {
class MeshRenderer;
class Object;
class Transform;
}  // namespace eng

namespace dye {

// A customer's skeleton of transforms and her face, posed from one set of joint angles at a time,
// so a clip's pose is a plain value and posing allocates nothing. Hair and accessories on the head
// lag behind it on a spring, the skirt sways with the hips.
class CustomerRig : public eng::Component {
public:
    enum class Face { Smile, Blink, Beam };

    // Joint angles in degrees; zero is standing straight, arms down, facing the camera (-z).
    struct Pose {
        glm::vec3 offset{0.0f};  // of the whole body from her mark
        float turn = 0.0f;       // about y, towards the direction she walks
        float bob = 0.0f;
        float hipSway = 0.0f;
        float lean = 0.0f;       // forward
        float breath = 0.0f;     // 0..1: chest and shoulders rise
        float headTilt = 0.0f;
        float headNod = 0.0f;
        float headTurn = 0.0f;
        // Per side: 0 her right (-x), 1 her left (+x). Raise swings the arm out sideways, swing
        // forwards; the elbow bends forwards.
        std::array<float, 2> armRaise{8.0f, 8.0f};
        std::array<float, 2> armSwing{0.0f, 0.0f};
        std::array<float, 2> elbow{10.0f, 10.0f};
        std::array<float, 2> legSwing{0.0f, 0.0f};
        std::array<float, 2> knee{0.0f, 0.0f};
        Face face = Face::Smile;
        bool phone = false;
    };

    struct Bone {
        eng::Transform* transform = nullptr;
        glm::vec3 rest{0.0f};
    };

    Bone Body;
    Bone Hips;
    Bone Chest;
    Bone Head;
    Bone Skirt;
    std::array<Bone, 2> Shoulders;
    std::array<Bone, 2> Elbows;
    std::array<Bone, 2> Legs;
    std::array<Bone, 2> Knees;
    // Hangs from the head: hair, hat, headband; it follows the head through a spring.
    Bone HeadWear;
    // A VIP's halo: it goes where she goes but does not turn with her, and breathes slowly.
    Bone Glow;
    eng::MeshRenderer* HeadRenderer = nullptr;
    eng::Object* Phone = nullptr;
    std::array<std::shared_ptr<eng::Texture>, 3> Faces;

    void Apply(const Pose& pose);

protected:
    void LateUpdate() override;

private:
    Face shown_ = Face::Smile;
    bool faceSet_ = false;
    glm::vec3 lag_{0.0f};
    glm::vec3 lagVelocity_{0.0f};
    glm::vec3 headAngles_{0.0f};
    glm::vec3 lastHeadAngles_{0.0f};
    float glowClock_ = 0.0f;
};

}  // namespace dye
