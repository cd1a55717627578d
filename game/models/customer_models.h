#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "game/content/customer_look.h"
#include "game/content/garment_wrap.h"
#include "game/models/recently_used.h"

namespace eng {
class AnimatorController;
class Animator;
class Material;
class Mesh;
class MeshRenderer;
class Object;
class Shader;
class Texture;
}  // namespace eng

namespace dye {

// The customers, made in code from CustomerLook's parts: a toy-like figure on a skeleton of
// transforms (CustomerRig) played by CustomerAnimator, with a garment for every outfit wrapped
// round her (GarmentWrap) and hidden until she wears it. The model's origin is her mark on the
// floor, facing -z.
class CustomerModels {
public:
    // What the level's customer component needs to know of a built model.
    struct Model {
        eng::Object* root = nullptr;
        eng::Animator* animator = nullptr;
        // By outfit id: her own clothes that a shirt of that outfit covers.
        std::map<std::string, std::vector<eng::MeshRenderer*>, std::less<>> ownClothes;
        // By outfit id: the garment's pieces (body and sleeves), inactive until worn.
        std::map<std::string, std::vector<eng::MeshRenderer*>, std::less<>> garments;
    };

    // The shaders may be null, for models that are only simulated: they then draw nothing. The
    // glow shader (unlit) draws the halo behind a VIP.
    CustomerModels(std::shared_ptr<eng::Shader> bodyShader, std::shared_ptr<eng::Shader> garmentShader,
                   std::shared_ptr<eng::Shader> glowShader = nullptr);
    ~CustomerModels();
    CustomerModels(const CustomerModels&) = delete;
    CustomerModels& operator=(const CustomerModels&) = delete;

    // Customers whose parts outlive their models: the one seen last and the one before her.
    static constexpr std::size_t kRecentCustomers = 2;

    // A new model of the customer; an id CustomerLook does not know is logged and gets the first
    // customer's look.
    Model Build(eng::Scene& scene, std::string_view id) const;

    // A customer's meshes, face textures and garments, made when a model of her is built and shared
    // by her models. They live while one of her models does or while she is among the
    // kRecentCustomers built last, and are made again after that.
    struct Parts;

private:
    struct Slot {
        std::string_view id;
        std::weak_ptr<const Parts> parts;
    };

    static std::shared_ptr<const Parts> MakeParts(std::string_view id);
    std::shared_ptr<const Parts> PartsFor(std::string_view id) const;

    std::shared_ptr<eng::Material> body_;
    std::shared_ptr<eng::Material> head_;
    std::shared_ptr<eng::Material> garment_;
    std::shared_ptr<eng::Material> glow_;
    std::shared_ptr<eng::Mesh> glowMesh_;
    std::shared_ptr<const eng::AnimatorController> animator_;
    // Caches behind Build: one slot for each customer, and the recent ones newest first.
    mutable std::vector<Slot> slots_;
    mutable RecentlyUsed<const Parts> recent_{kRecentCustomers};
};

}  // namespace dye
