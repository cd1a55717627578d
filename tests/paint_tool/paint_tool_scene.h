#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "game/level/level_controller.h"
#include "game/models/shirt_wardrobe.h"
#include "game/ui/safe_area_input.h"
#include "game/workshop/fluid_paint_tool.h"
#include "game/workshop/fluid_simulation.h"
#include "game/workshop/fold.h"
#include "game/workshop/t_shirt_controller.h"
#include "game/workshop/tool_controller.h"
#include "tests/support/simulated_wardrobe.h"
#include "tests/support/source_dir.h"
#include "tests/support/test_scene_builder.h"

namespace paint_tool_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

// The workshop as the paint phase sees it, on the shared spine: the main camera over the table, the
// safe-area input, a folded shirt with its collider baked, the level controller that names it,
// and the paint tool rig, active. Pointer events go into the scene's input as the platform would send them.
class PaintToolScene {
public:
    explicit PaintToolScene(std::string_view tie = "accordion", std::shared_ptr<eng::Graphics> graphics = nullptr,
                            std::string_view outfit = "tshirt")
        : sounds(nullptr, "/nonexistent-sounds") {
        eng::Log::SetEcho(false);
        scene.GetTime().SetFixedStep(kFrame);
        const dye::testing::TestSceneBuilder::Parts parts =
            dye::testing::TestSceneBuilder(scene)
                .SafeArea()
                .Workshop(nullptr, sounds, dye::testing::SourceDir() / "assets" / "shaders")
                .WithPaintToolRig(std::move(graphics))
                .Build();
        root = parts.root;
        holder = parts.shirtHolder;
        camera = parts.camera;
        safeArea = parts.safeArea;
        controller = parts.controller;
        tool = parts.paintTool;
        simulation = parts.simulation;
        shirt = scene.Instantiate(dye::testing::SimulatedWardrobe().Find(outfit, tie)->Build, holder);
        controller->TShirtController = shirt;
        tool->OnPaint.AddListener([this] { ++drops; });
        Frame();
        shirt->Fold->SetFold(1.0f);
        shirt->Fold->SetMeshCollider();
        tool->GetObject().SetActive(true);
        Frame();
    }

    void Frame() { scene.RunFrame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

    void Down(glm::vec2 screen) {
        scene.GetInput().PointerDown(screen);
        Frame();
    }
    void MoveTo(glm::vec2 screen) {
        scene.GetInput().PointerMove(screen);
        Frame();
    }
    void Up(glm::vec2 screen) {
        scene.GetInput().PointerUp(screen);
        Frame();
    }

    std::uint32_t Mask() const { return eng::PhysicsWorld::LayerBit(dye::ShirtWardrobe::kPaintLayer); }

    // Every layer a drop at the table point soaks: the first hit from high above, then one ray
    // from just below each hit.
    std::vector<eng::RaycastHit> Walk(glm::vec2 table) {
        std::vector<eng::RaycastHit> hits;
        std::optional<eng::RaycastHit> hit = world.Raycast({table.x, 5.0f, table.y}, kDown, eng::PhysicsWorld::kUnlimited, Mask());
        while (hit && hits.size() < 64) {
            hits.push_back(*hit);
            hit = world.Raycast(hit->point + kDown * dye::FluidPaintTool::kLayerStep, kDown, eng::PhysicsWorld::kUnlimited, Mask());
        }
        return hits;
    }

    // The shirt's footprint on the table, from its baked pose.
    void Footprint(glm::vec2& low, glm::vec2& high) const {
        eng::Mesh baked("baked");
        shirt->TShirtRenderer->BakeMesh(baked);
        low = glm::vec2(std::numeric_limits<float>::max());
        high = glm::vec2(std::numeric_limits<float>::lowest());
        const glm::vec3 origin = shirt->TShirtRenderer->GetTransform().Position();
        for (const glm::vec3& p : baked.Positions()) {
            low = glm::min(low, glm::vec2(p.x, p.z) + glm::vec2(origin.x, origin.z));
            high = glm::max(high, glm::vec2(p.x, p.z) + glm::vec2(origin.x, origin.z));
        }
    }

    // The first table point of a grid over the footprint where a drop soaks exactly `layers`.
    std::optional<glm::vec2> PointWithLayers(std::size_t layers) {
        glm::vec2 low;
        glm::vec2 high;
        Footprint(low, high);
        constexpr int steps = 40;
        for (int i = 1; i < steps; ++i) {
            for (int j = 1; j < steps; ++j) {
                const glm::vec2 table = low + (high - low) * glm::vec2(i, j) / static_cast<float>(steps);
                if (Walk(table).size() == layers) return table;
            }
        }
        return std::nullopt;
    }

    // A point near the middle of the shirt's footprint that a drop soaks.
    glm::vec2 PointOnShirt() {
        glm::vec2 low;
        glm::vec2 high;
        Footprint(low, high);
        const glm::vec2 middle = 0.5f * (low + high);
        for (int ring = 0; ring < 20; ++ring) {
            for (int k = 0; k < 8; ++k) {
                const float angle = 0.785398f * static_cast<float>(k);
                const glm::vec2 table = middle + 0.05f * static_cast<float>(ring) * glm::vec2(std::cos(angle), std::sin(angle));
                if (!Walk(table).empty()) return table;
            }
        }
        throw std::runtime_error("no point of the shirt is soaked by a drop");
    }

    // The screen point to hold the finger at so that the nozzle ray starts over the table point.
    glm::vec2 PointerFor(glm::vec2 table) {
        const dye::ToolController* model = tool->GetToolController();
        const dye::ToolController defaults;
        const dye::ToolController& placement = model ? *model : defaults;
        const glm::vec3 offset = tool->PaintPointerOffset +
                                 glm::vec3(placement.PaintOffset.x, 0.0f, placement.PaintOffset.y) + tool->PaintOffset;
        const eng::Transform& view = camera->GetTransform();
        const float plane = (view.Position() + tool->DistanceFromCamera * view.Forward()).y;
        const glm::vec3 bottle(table.x - offset.x, plane, table.y - offset.z);
        const glm::vec2 screen = scene.GetInput().ScreenSize();
        return *camera->WorldToScreenPoint(bottle) - placement.FingerOffset * screen;
    }

    eng::Scene scene{3};
    eng::PhysicsWorld& world = scene.Service<eng::PhysicsWorld>();
    eng::AudioClipLibrary sounds;
    eng::Object* root = nullptr;
    eng::Object* holder = nullptr;
    eng::Camera* camera = nullptr;
    dye::SafeAreaInput* safeArea = nullptr;
    dye::LevelController* controller = nullptr;
    dye::TShirtController* shirt = nullptr;
    dye::FluidPaintTool* tool = nullptr;
    dye::FluidSimulation* simulation = nullptr;
    int drops = 0;
};

}  // namespace paint_tool_test
