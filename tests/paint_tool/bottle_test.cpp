/*
 * Tests the dye bottle from its parts up to the tool that holds it: colouring and pouring on a
 * bare ToolController, the sloshing of the liquid, the built-in bottle models, and the paint tool
 * loading the selected bottle. Hand-made objects are created and wired inside a BuildScope block
 * and used only after that block closes. Colour and movement enter through the controller, which
 * passes them on to the body, the liquid and the particle stream. The last test joins catalogue,
 * inventory and models, and swaps the bottle by switching the tool off and on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/preference_store.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/models/bottle_models.h"
#include "game/workshop/tool_controller.h"
#include "game/workshop/wobbble.h"
#include "tests/paint_tool/paint_tool_scene.h"
#include "tests/support/temp_dir.h"

namespace paint_tool_test {
namespace {

// The alpha of 0.5 differs from the alphas the streams carry, so a check can tell whose alpha
// ended up in a colour.
constexpr glm::vec4 kSeeThroughGreen{0.2f, 0.8f, 0.3f, 0.5f};

// Each renderer gets a material of its own, so a property found on one cannot have come from
// another.
eng::MeshRenderer* AddRenderer(eng::Scene& scene, const char* name, eng::Object* parent) {
    auto* renderer = scene.CreateObject(name, parent)->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<eng::Material>(nullptr));
    return renderer;
}

// No renderer, liquid or stream is assigned. There is nothing to compare; the test passes when the
// calls and the frame get through with those parts left unset.
TEST(ToolControllerTest, ABareBottleStillTakesColoursAndMoves) {
    eng::Scene scene;
    dye::ToolController* bare = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        bare = scene.CreateObject("Bare")->AddComponent<dye::ToolController>();
    }
    bare->SetColor(kSeeThroughGreen);
    bare->Move(true, true, {1.0f, 2.0f, 3.0f});
    bare->Move(false, false, {0.0f, 0.0f, 0.0f});
    scene.RunFrame(kFrame);
}

TEST(ToolControllerTest, ColoursReachBodyLiquidAndStreamWhichKeepsItsOwnAlpha) {
    eng::Scene scene;
    dye::ToolController* bottle = nullptr;
    eng::MeshRenderer* body = nullptr;
    eng::MeshRenderer* liquid = nullptr;
    eng::ParticleSystem* stream = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        eng::Object* root = scene.CreateObject("Bottle");
        bottle = root->AddComponent<dye::ToolController>();
        body = AddRenderer(scene, "Body", root);
        liquid = AddRenderer(scene, "Liquid", root);
        stream = scene.CreateObject("Stream", root)->AddComponent<eng::ParticleSystem>();
        stream->PlayOnAwake = false;
        // Only red, green and blue are taken from the dye: setting (0.2, 0.8, 0.3, 0.5) on a
        // stream with alpha 0.7 must give (0.2, 0.8, 0.3, 0.7).
        stream->StartColor.SetColor({1.0f, 1.0f, 1.0f, 0.7f});
        bottle->Renderer = body;
        bottle->LiquidRenderer = liquid;
        bottle->Particles = stream;
    }
    bottle->SetColor(kSeeThroughGreen);
    // The drawn material is the renderer's own view of its material. Colour written there leaves
    // other users of the shared one untouched.
    EXPECT_EQ(body->DrawnMaterial()->GetColor("_Color"), kSeeThroughGreen) << "the body takes the alpha too";
    EXPECT_EQ(liquid->DrawnMaterial()->GetColor("_BottomColor"), kSeeThroughGreen);
    EXPECT_EQ(stream->StartColor.Color(), glm::vec4(0.2f, 0.8f, 0.3f, 0.7f));
    EXPECT_FALSE(body->SharedMaterial()->HasProperty("_Color")) << "the shared material is left alone";

    // With the flag off the body keeps its previous green although the controller is given red.
    bottle->SetRendererColor = false;
    bottle->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(body->DrawnMaterial()->GetColor("_Color"), kSeeThroughGreen);

    // The second argument switches the stream on and off.
    bottle->Move(true, true, glm::vec3(0.0f));
    scene.RunFrame(kFrame);
    EXPECT_TRUE(stream->IsEmitting());
    bottle->Move(true, false, glm::vec3(0.0f));
    // Checked without running another frame: the stop takes effect within the call.
    EXPECT_FALSE(stream->IsEmitting());
    EXPECT_EQ(stream->ParticleCount(), 0u) << "stopping clears the drops in the air";
}

TEST(WobbbleTest, AStillLiquidSettlesAndAMovingOneSloshesWithinBounds) {
    eng::Scene scene;
    // A fixed step makes the damping the same on every machine.
    scene.GetTime().SetFixedStep(kFrame);
    dye::Wobbble* wobble = nullptr;
    eng::MeshRenderer* renderer = nullptr;
    {
        eng::Scene::BuildScope scope(scene);
        eng::Object* liquid = scene.CreateObject("Liquid");
        liquid->GetTransform().SetLocalPosition({2.0f, 1.0f, -1.0f});
        renderer = liquid->AddComponent<eng::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<eng::Material>(nullptr));
        wobble = liquid->AddComponent<dye::Wobbble>();
    }
    // The first frame sees the jump from the origin; standing still it dies away.
    for (int i = 0; i < 60 * 20; ++i) scene.RunFrame(kFrame);
    // 1200 frames have passed at rest, enough for the first jump to fade below a thousandth.
    EXPECT_NEAR(wobble->WobbleAmountX(), 0.0f, 1e-3f);
    EXPECT_NEAR(wobble->WobbleAmountZ(), 0.0f, 1e-3f);
    // The shader property must hold exactly the value the component reports, not one from an
    // earlier frame.
    EXPECT_EQ(renderer->DrawnMaterial()->GetFloat("_WobbleX"), wobble->WobbleAmountX());

    float largest = 0.0f;
    eng::Transform& transform = wobble->GetTransform();
    // Moves 0.05 along x each frame, 3 units in all, while the roll flips between 359 and 0
    // degrees. That is a real turn of one degree, but a plain subtraction sees 359.
    for (int i = 0; i < 60; ++i) {
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.05f, 0.0f, 0.0f));
        // An Euler angle wrapping past 360 is a jump, which the clamp holds to one step.
        transform.SetLocalEulerAngles({0.0f, 0.0f, i % 2 == 0 ? 359.0f : 0.0f});
        scene.RunFrame(kFrame);
        // The liquid swings both ways, so the size is compared without its sign.
        largest = std::max(largest, std::fabs(wobble->WobbleAmountX()));
    }
    EXPECT_GT(largest, 0.001f);
    // A generous ceiling: one full MaxWobble for each of the 60 frames.
    EXPECT_LE(largest, wobble->MaxWobble * 60.0f);
}

TEST(BottleModelsTest, EveryBottleHasItsOwnShapeAndEveryPart) {
    // Has to exist before the first model is built, because the whole loop is expected to log
    // nothing.
    eng::LogCapture log;
    const dye::BottleModels models(nullptr, nullptr);
    dye::ItemCatalogue catalogue;
    std::vector<float> heights;
    std::vector<float> widths;
    for (std::string_view id : dye::BottleModels::kBottles) {
        SCOPED_TRACE(std::string(id));
        const dye::BottleModels::Profile profile = dye::BottleModels::ProfileFor(id);
        float width = 0.0f;
        // In a profile point x is the distance from the axis and y the height, so the largest x
        // gives the bottle's width.
        for (const glm::vec2& p : profile.body) width = std::max(width, p.x);
        heights.push_back(profile.cap.back().y);
        widths.push_back(width);
        // The cap may begin a little below the top of the body: if the body ends at 1.0, the cap
        // has to start above 0.9.
        EXPECT_GT(profile.cap.front().y, profile.body.back().y * 0.9f) << "the cap sits on the shoulder";

        eng::Scene scene;
        const dye::BottleInventoryItem& item = catalogue.AddBottle(std::string(id), "icon");
        dye::ToolController* bottle = scene.Instantiate<dye::ToolController>(
            [&](eng::Scene& s) { return models.Build(s, item); });
        ASSERT_NE(bottle, nullptr);
        // Compared by address: the bottle must point at the catalogue's own item, not at an equal
        // copy.
        EXPECT_EQ(bottle->BottleInventoryItem, &item);
        ASSERT_TRUE(bottle->Renderer && bottle->LiquidRenderer && bottle->Animator && bottle->Particles);
        EXPECT_TRUE(bottle->LiquidRenderer->GetObject().GetComponent<dye::Wobbble>());
        EXPECT_TRUE(bottle->Particles->Collision.Plane == nullptr) << "no drip plane in this scene";
        // An empty fault text means the mesh was accepted.
        EXPECT_TRUE(bottle->Renderer->GetMesh()->Fault().empty());

        // Squeezing narrows the body while the bool holds, and lets go after.
        bottle->Move(true, true, glm::vec3(0.0f));
        for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
        EXPECT_LT(bottle->Renderer->GetTransform().LocalScale().x, 0.95f);
        bottle->Move(true, false, glm::vec3(0.0f));
        for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
        // The scale must come back to exactly its resting value, or repeated squeezes would leave
        // the bottle thinner.
        EXPECT_FLOAT_EQ(bottle->Renderer->GetTransform().LocalScale().x, 1.0f);
    }
    for (std::size_t a = 0; a < heights.size(); ++a) {
        for (std::size_t b = a + 1; b < heights.size(); ++b) {
            // Differing in one measure is enough. Heights of 0.50 and 0.51 are too close, but
            // widths of 0.10 and 0.12 still tell the two apart.
            EXPECT_TRUE(std::fabs(heights[a] - heights[b]) > 0.02f || std::fabs(widths[a] - widths[b]) > 0.01f)
                << dye::BottleModels::kBottles[a] << " and " << dye::BottleModels::kBottles[b] << " look alike";
        }
    }
    // Must stay ahead of the unknown id below, which writes an error into the same capture.
    EXPECT_TRUE(log.Lines().empty());

    eng::Scene scene;
    // An id without a profile still yields a usable bottle that keeps the item it was asked for;
    // the log names the id.
    const dye::BottleInventoryItem& stranger = catalogue.AddBottle("bottle_golden", "icon");
    dye::ToolController* fallback =
        scene.Instantiate<dye::ToolController>([&](eng::Scene& s) { return models.Build(s, stranger); });
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "bottle_golden"));
    EXPECT_EQ(fallback->BottleInventoryItem, &stranger);
}

// The tool holds the player's selected bottle, built by the catalogue's bottle models, and
// gives it the current dye.
TEST(FluidPaintToolModelTest, ActivatingTheToolLoadsTheSelectedBottle) {
    // Declared first and so destroyed last: the directory outlives the store whose file lies in
    // it.
    TempDir dir;
    eng::PreferenceStore store(dir / "preferences.json");
    dye::ItemCatalogue catalogue;
    const auto& tub = catalogue.AddAquarium("tub", "icon");
    const auto& bands = catalogue.AddBand("bands", "icon");
    const auto& classic = catalogue.AddBottle("bottle_classic", "icon");
    const auto& tall = catalogue.AddBottle("bottle_tall", "icon");
    // Nothing has been selected yet, so the default classic bottle is the one the tool should
    // load.
    catalogue.SetDefaults(tub, bands, classic);
    const dye::BottleModels models(nullptr, nullptr);
    // The callback holds a reference to models, which therefore has to outlive every scene that
    // builds through it. Declaring it before the scene ensures that.
    catalogue.SetBottleModels([&models](eng::Scene& scene, const dye::BottleInventoryItem& item) {
        return models.Build(scene, item);
    });
    dye::TShirtCollection shirts;

    PaintToolScene s;
    // The tool is inactive until its inventory is set, so activating it is what triggers the load
    // under test.
    s.tool->GetObject().SetActive(false);
    {
        eng::Scene::BuildScope scope(s.scene);
        auto* inventory = s.scene.CreateObject("Inventory")->AddComponent<dye::TieDyeInventory>();
        inventory->UseCatalogue(catalogue, &shirts);
        inventory->Preferences = &store;
        s.tool->Inventory = inventory;
    }
    s.Frame();
    // No bottle is held yet. The tool has to remember the colour and hand it to the bottle it
    // loads later.
    s.tool->SetColor(kSeeThroughGreen);
    s.tool->GetObject().SetActive(true);
    s.Frame();
    dye::ToolController* held = s.tool->GetToolController();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->BottleInventoryItem, &classic);
    EXPECT_EQ(held->Particles->StartColor.Color(), glm::vec4(0.2f, 0.8f, 0.3f, 0.95f));
    EXPECT_FLOAT_EQ(held->GetTransform().LocalScale().x, held->ModelScale);
    EXPECT_TRUE(held->Particles->Collision.Plane) << "the rig's drip plane stops the stream";

    // The new choice is picked up when the tool is activated again, hence the switch off and on.
    s.tool->Inventory->SetSelectedBottle(&tall);
    s.tool->GetObject().SetActive(false);
    s.tool->GetObject().SetActive(true);
    s.Frame();
    ASSERT_NE(s.tool->GetToolController(), nullptr);
    EXPECT_EQ(s.tool->GetToolController()->BottleInventoryItem, &tall);
    // A reload that failed to remove the previous model would leave two children under the pivot.
    EXPECT_EQ(s.tool->ModelRotationPivot->Children().size(), 1u) << "the old bottle is gone";
}

}  // namespace
}  // namespace paint_tool_test
