#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "game/models/shirt_wardrobe.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"

namespace shirts_test {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
// How far below a hit the paint tool starts its next ray.
constexpr float kWalkStep = 0.00001f;

// The game's shirt models, built once for the whole program (they only simulate here).
inline const dye::ShirtWardrobe& Wardrobe() {
    static const dye::ShirtWardrobe wardrobe(nullptr, nullptr);
    return wardrobe;
}

// One shirt model in a scene of its own, under a holder as the level puts it.
class ShirtScene {
public:
    explicit ShirtScene(std::string_view outfit = "tshirt", std::string_view tie = "accordion") {
        eng::Log::SetEcho(false);
        holder = scene.CreateObject("TShirtHolder");
        shirt = scene.Instantiate(Wardrobe().Find(outfit, tie)->Build, holder);
        scene.RunFrame(1.0f / 60.0f);
    }

    // Folds to `progress` and bakes the collider, as the fold phase does at its end.
    void FoldTo(float progress) {
        shirt->Fold->SetFold(progress);
        shirt->Fold->SetMeshCollider();
    }

    // One drop: the first hit from high above, then a new ray from just below each hit.
    std::vector<eng::RaycastHit> Walk(glm::vec2 table) {
        std::vector<eng::RaycastHit> hits;
        const std::uint32_t mask = eng::PhysicsWorld::LayerBit(dye::ShirtWardrobe::kPaintLayer);
        std::optional<eng::RaycastHit> hit =
            world.Raycast({table.x, 5.0f, table.y}, kDown, eng::PhysicsWorld::kUnlimited, mask);
        while (hit && hits.size() < 64) {
            hits.push_back(*hit);
            hit = world.Raycast(hit->point + kDown * kWalkStep, kDown, eng::PhysicsWorld::kUnlimited, mask);
        }
        return hits;
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) scene.RunFrame(dt);
    }

    eng::Scene scene{7};
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();
    eng::Object* holder = nullptr;
    dye::TShirtController* shirt = nullptr;
};

}  // namespace shirts_test
