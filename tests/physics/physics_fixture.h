#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/i_trigger_listener.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"

namespace physics_test {

constexpr float kNear = 1e-4f;
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// How far below a hit the next ray of a walk starts, as the paint tool does it.
constexpr float kWalkStep = 0.00001f;

// Triangles gathered into a mesh: square quads lying flat, facing up unless asked otherwise.
struct MeshBuilder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv0;
    std::vector<std::uint32_t> indices;

    // Corners in the order (-x, -z), (+x, -z), (+x, +z), (-x, +z), each with its uv0;
    // triangles (0, 2, 1) and (0, 3, 2) of the quad.
    MeshBuilder& Quad(float y, float half, std::array<glm::vec2, 4> uv, bool facingDown = false) {
        const auto base = static_cast<std::uint32_t>(positions.size());
        positions.insert(positions.end(), {{-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}});
        uv0.insert(uv0.end(), uv.begin(), uv.end());
        if (facingDown) {
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        return *this;
    }

    void Into(eng::Mesh& mesh) const {
        mesh.SetPositions(positions);
        mesh.SetUv0(uv0);
        mesh.SetIndices(indices);
    }
};

// The flat-shirt mapping: uv = (x + 0.5, z + 0.5) over the unit quad.
constexpr std::array<glm::vec2, 4> kPlainUv{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
// One corner moved in texture space, so each triangle has its own mapping and a hit
// interpolated from the wrong triangle, or with the wrong weights, shows.
constexpr std::array<glm::vec2, 4> kSkewedUv{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}};

// Records trigger events as "enter <other>" and "exit <other>".
struct TriggerRecorder : eng::Component, eng::ITriggerListener {
    std::vector<std::string> events;
    void OnTriggerEnter(eng::Collider& other) override { events.push_back("enter " + other.Name()); }
    void OnTriggerExit(eng::Collider& other) override { events.push_back("exit " + other.Name()); }
};

class PhysicsTest : public testing::Test {
protected:
    eng::MeshCollider* AddMesh(const std::string& name, const MeshBuilder& builder, glm::vec3 position = {},
                               eng::Object* parent = nullptr) {
        eng::Mesh mesh(name);
        builder.Into(mesh);
        eng::Object* object = scene.CreateObject(name, parent);
        object->GetTransform().SetLocalPosition(position);
        auto* collider = object->AddComponent<eng::MeshCollider>();
        EXPECT_TRUE(collider->SetMesh(mesh));
        return collider;
    }

    eng::Scene scene{1};
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();
};

}  // namespace physics_test
