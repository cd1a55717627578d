/*
 * Renders still pictures of each customer and saves them as PNG files. A scene with one light and
 * one camera is set up once and reused for the whole run. For each customer the code builds a
 * fresh model, poses it, renders it to a texture, reads the pixels back and then destroys the
 * model, first for the poses and then for the outfits. A last picture shows all customers side by
 * side. Posing has to come before aiming and rendering, because the camera follows where the pose
 * has put her.
 */
#include "game/models/customer_portraits.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "game/content/customer_look.h"
#include "game/content/outfit_outline.h"
#include "game/models/customer_animator.h"
#include "game/models/customer_models.h"
#include "game/models/shirt_wardrobe.h"
#include "game/models/tie_patterns.h"

namespace dye {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 480;
constexpr glm::vec4 kBackground{0.99f, 0.93f, 0.87f, 1.0f};

// The name ends up in the file name after the customer's id, as in "<id>_wave.png"; seconds is how
// far the animator is advanced before the picture is taken.
struct Shot {
    const char* name;
    int pose;
    float seconds;
};

// Each pose at a moment that shows it: the wave's hand up, the walk mid-stride, the selfie held.
constexpr std::array<Shot, 4> kShots = {{{"idle", 0, 0.6f},
                                         {"wave", CustomerAnimator::kIdleWave, 0.62f},
                                         {"walk", CustomerAnimator::kWalkIn, 1.0f},
                                         {"selfie", CustomerAnimator::kSelfie, CustomerAnimator::kSelfieSeconds}}};
// The sample dye of each outfit, by OutfitOutline order: a tie that shows how the cloth lies on her.
constexpr std::array<std::string_view, 5> kSampleTies = {"accordion", "bullseye", "sunburst", "spiral", "crumple"};

// Expects a freshly built model: pose 0 leaves the "Pose" parameter untouched, so a model posed
// before would keep its earlier value. The parameter is set ahead of the zero-length step, so the
// animator sees it before any time passes.
void Pose(const CustomerModels::Model& model, int pose, float seconds) {
    if (pose != 0) model.animator->SetInteger("Pose", pose);
    model.animator->Evaluate(0.0f);
    model.animator->Evaluate(seconds);
}

}  // namespace

// Returns the paths in the order written: for each customer her poses and then her outfits, and
// the line-up last. A failure throws, so the caller gets no list, though pictures already saved
// stay on disk.
std::vector<std::filesystem::path> CustomerPortraits::Write(eng::Renderer& renderer,
                                                            const std::filesystem::path& shaderDir,
                                                            const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) throw std::runtime_error("cannot create '" + directory.string() + "': " + error.message());
    const CustomerModels models(eng::Shader::Load(shaderDir / "standard.glsl"), eng::Shader::Load(shaderDir / "garment.glsl"),
                                eng::Shader::Load(shaderDir / "unlit.glsl"));
    eng::Graphics graphics(shaderDir);
    eng::Scene scene(1);

    eng::Object* sun = scene.CreateObject("Sun");
    sun->GetTransform().SetLocalEulerAngles({50.0f, 25.0f, 0.0f});
    auto* light = sun->AddComponent<eng::Light>();
    light->Color = {0.5f, 0.46f, 0.4f, 1.0f};
    light->Ambient = {0.68f, 0.66f, 0.68f, 1.0f};
    eng::Object* cameraObject = scene.CreateObject("Camera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    camera->FieldOfView = 34.0f;
    camera->ClearColor = kBackground;

    std::vector<std::filesystem::path> written;
    const auto shoot = [&](const std::string& name, int width, int height) {
        // Each shot gets a new target of its own size, which lets the wide line-up go through the
        // same lambda as the portraits.
        camera->Target = std::make_shared<eng::RenderTexture>(width, height, eng::RenderTextureFormat::Rgba8, true);
        renderer.RenderCamera(*camera, {width, height});
        eng::Image image;
        if (!graphics.ReadPixels(*camera->Target, image)) throw std::runtime_error("cannot read back " + name);
        const std::filesystem::path file = directory / (name + ".png");
        eng::ImageCodec::WritePng(file, image);
        written.push_back(file);
    };
    // Only x varies. She faces -z, so the camera stands on the negative side to see her front.
    const auto aimAt = [&](float x) {
        cameraObject->GetTransform().SetLocalPosition({x, 0.88f, -3.1f});
    };

    // The sample shirts: one dyed pattern for each outfit, and a neutral overlay.
    const ShirtWardrobe wardrobe(nullptr, nullptr);
    std::vector<std::shared_ptr<eng::Texture>> dyes;
    // Outfits and kSampleTies are paired by index, and dyes keeps that order for the garment shots
    // below. An outfit added to kOutfits needs a tie at the same position.
    for (std::size_t i = 0; i < OutfitOutline::kOutfits.size(); ++i) {
        const TShirtTemplate* shirt = wardrobe.Find(OutfitOutline::kOutfits[i], kSampleTies[i]);
        if (!shirt) throw std::runtime_error("no sample shirt for " + std::string(OutfitOutline::kOutfits[i]));
        dyes.push_back(std::make_shared<eng::Texture>(PaintTiePattern(*shirt, 256)));
    }
    const std::array<std::uint8_t, 4> grey = {128, 128, 128, 255};
    const auto overlay = std::make_shared<eng::Texture>(1, 1, grey);

    for (std::string_view id : CustomerLook::kCustomers) {
        for (const Shot& shot : kShots) {
            const CustomerModels::Model model = models.Build(scene, id);
            Pose(model, shot.pose, shot.seconds);
            // Read after Pose, since an animation can carry the body away from the root's mark;
            // the camera then stays centred on her.
            aimAt(model.root->FindChild("Body")->GetTransform().Position().x);
            shoot(std::string(id) + "_" + shot.name, kWidth, kHeight);
            scene.Destroy(model.root);
            // Every model is built on the same mark, so one left over would show up in the next
            // picture.
            scene.EndFrame();
        }
        for (std::size_t i = 0; i < OutfitOutline::kOutfits.size(); ++i) {
            const std::string outfit(OutfitOutline::kOutfits[i]);
            const CustomerModels::Model model = models.Build(scene, id);
            // Her own clothes fill the same space as the garment and would show through it. The
            // lookup by at() throws if the model has no entry for the outfit.
            for (eng::MeshRenderer* own : model.ownClothes.at(outfit)) own->GetObject().SetActive(false);
            for (eng::MeshRenderer* piece : model.garments.at(outfit)) {
                piece->GetObject().SetActive(true);
                // The dye goes on this piece's material instance, as the garments start from a
                // material that CustomerModels holds for all of them.
                eng::Material& material = piece->GetMaterialInstance();
                material.SetTexture("_MainTex", dyes[i]);
                material.SetTexture("_OverlayMap", overlay);
                material.SetFloat("_OverlayOpacity", 1.0f);
            }
            Pose(model, 0, 0.6f);
            aimAt(0.0f);
            shoot(std::string(id) + "_wearing_" + outfit, kWidth, kHeight);
            scene.Destroy(model.root);
            scene.EndFrame();
        }
    }

    // The line-up, to see at a glance that they differ.
    std::vector<CustomerModels::Model> lineup;
    constexpr float kSpacing = 0.78f;
    // Centres the row on x = 0. With four customers, for example, first is -0.5 * 0.78 * 3 = -1.17
    // and the last stands at +1.17.
    const float first = -0.5f * kSpacing * static_cast<float>(CustomerLook::kCustomers.size() - 1);
    for (std::size_t i = 0; i < CustomerLook::kCustomers.size(); ++i) {
        lineup.push_back(models.Build(scene, CustomerLook::kCustomers[i]));
        lineup.back().root->GetTransform().SetLocalPosition({first + kSpacing * static_cast<float>(i), 0.0f, 0.0f});
        // Staggered times, 0, 0.3, 0.6 and so on, keep the figures from all holding the same
        // moment of the idle.
        Pose(lineup.back(), 0, 0.3f * static_cast<float>(i));
    }
    cameraObject->GetTransform().SetLocalPosition({0.0f, 0.85f, -9.5f});
    camera->FieldOfView = 30.0f;
    shoot("lineup", 1600, 560);
    return written;
}

}  // namespace dye
