#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"

namespace eng {

// Opaque meshes draw first, nearest first; transparent ones after them, farthest first.
enum class RenderQueue { Opaque, Transparent };

// Draws a mesh with a material through every camera while its object is active, the
// component is enabled and Visible is set. Meshes and materials are shared between
// renderers; GetMaterialInstance gives this renderer a copy of its own to change.
class MeshRenderer : public Component {
public:
    RenderQueue Queue = RenderQueue::Opaque;
    bool Visible = true;

    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

    // Replacing the shared material drops this renderer's instance.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }

    // This renderer's own copy of the shared material, made on the first call; from then
    // on it is what draws. The renderer must have a shared material to copy.
    Material& GetMaterialInstance();
    bool HasMaterialInstance() const { return instance_ != nullptr; }

    // What draws: the instance if there is one, else the shared material; null for none.
    Material* DrawnMaterial() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> sharedMaterial_;
    std::unique_ptr<Material> instance_;
};

}  // namespace eng
