/*
 * Template packs the placements and shared assets into a function that builds a root with one
 * child per band whenever it is run on a scene. The bands share the material and the animation
 * controller, but each has its own deformer and animator, so they can be posed one by one.
 * SetColor later tints the renderers below the root.
 */
#include "game/workshop/rubber_band_set.h"

#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/gfx/deformed_mesh_renderer.h"
#include "engine/gfx/material.h"
#include "engine/physics/mesh_collider.h"
#include "game/content/band_loop_deformer.h"

namespace dye {

eng::Template<RubberBandSet> RubberBandSet::Template(std::vector<BandPlacement> placements,
                                                     std::shared_ptr<eng::Material> material,
                                                     std::shared_ptr<const eng::AnimatorController> animation,
                                                     int layer) {
    // The captures are only read when the function runs, so it can build any number of sets.
    return [placements = std::move(placements), material = std::move(material), animation = std::move(animation),
            layer](eng::Scene& scene) {
        eng::Object* root = scene.CreateObject("RubberBands");
        auto* set = root->AddComponent<RubberBandSet>();
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const BandPlacement& placement = placements[i];
            eng::Object* band = scene.CreateObject("Band " + std::to_string(i + 1), root);
            band->SetLayer(layer);
            band->GetTransform().SetLocalPosition(placement.Centre);
            // The yaw is in radians and turns the band about the vertical axis.
            band->GetTransform().SetLocalRotation(glm::angleAxis(placement.Yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
            auto loop = std::make_shared<BandLoopDeformer>(placement.HalfSize);
            auto* renderer = band->AddComponent<eng::DeformedMeshRenderer>();
            // The rest mesh has to be built before the next line moves the deformer away and
            // leaves the pointer null.
            renderer->SetRestMesh(loop->BuildRestMesh());
            renderer->SetDeformer(std::move(loop));
            renderer->SetSharedMaterial(material);
            // Hidden from the start, so the band does not show before its animator first poses it.
            renderer->Visible = false;
            // Gets no mesh here; RubberBandsTool bakes the tightened pose into it.
            band->AddComponent<eng::MeshCollider>();
            band->AddComponent<eng::Animator>()->SetController(animation);
        }
        return set;
    };
}

void RubberBandSet::SetColor(glm::vec4 color) {
    std::vector<eng::DeformedMeshRenderer*> renderers;
    GetObject().GetComponentsInChildren(renderers);
    for (eng::DeformedMeshRenderer* renderer : renderers) {
        // Tinting the instance leaves the material shared with other sets unchanged; a renderer
        // without a material is passed over.
        if (renderer->SharedMaterial()) renderer->GetMaterialInstance().SetColor("_Color", color);
    }
}

}  // namespace dye
