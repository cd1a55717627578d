/*
 * Picks the material a mesh draws with, preferring a private copy over the shared one, and adds
 * the renderer to its scene's enabled set while it is enabled.
 */
#include "engine/gfx/mesh_renderer.h"

#include <cassert>

#include "engine/core/enabled_set.h"
#include "engine/core/scene.h"

namespace eng {
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Ends the life of any reference GetMaterialInstance returned.
    instance_.reset();
}

Material& MeshRenderer::GetMaterialInstance() {
    if (!instance_) {
        assert(sharedMaterial_ && "MeshRenderer::GetMaterialInstance: the renderer has no material to copy");
        instance_ = std::make_unique<Material>(*sharedMaterial_);
    }
    return *instance_;
}

Material* MeshRenderer::DrawnMaterial() const { return instance_ ? instance_.get() : sharedMaterial_.get(); }

void MeshRenderer::OnEnable() { GetScene().Service<EnabledSet<MeshRenderer>>().Add(this); }

void MeshRenderer::OnDisable() { GetScene().Service<EnabledSet<MeshRenderer>>().Remove(this); }

}  // namespace eng
