/*
 * Checks what the shirt controller sets up when it is created and how its calls change the
 * material, the drips and the band set. The fixture builds a shirt under a moved, turned and
 * scaled holder and runs one frame, so its tests start from a shirt that is already set up. One
 * test builds a bare controller by hand instead, to show what happens without a material or band
 * animators. Effects that take time are stepped with frames, while texture and drip calls are
 * checked right after they return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"
#include "engine/particles/particle_system.h"
#include "game/workshop/rubber_band_set.h"
#include "tests/shirts/shirt_scene.h"

namespace shirts_test {
namespace {

using dye::TShirtController;

// All three are fully opaque, so the lower alphas expected in the drip test cannot have come from
// the dye.
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.2f, 1.0f};
constexpr glm::vec4 kBlue{0.1f, 0.3f, 0.9f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.8f, 0.3f, 1.0f};

// Channels must lie within 0 to 1, and the cast drops the fraction: 0.9 * 255 = 229.5 becomes 229.
// The colour's own alpha is ignored and the texel is opaque.
std::shared_ptr<eng::Texture> Solid(glm::vec4 color) {
    const std::vector<std::uint8_t> rgba{static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
                                         static_cast<std::uint8_t>(color.b * 255), 255};
    return std::make_shared<eng::Texture>(1, 1, rgba);
}

// The shirt placed away from the origin, turned and scaled, as a level may hold it.
class TShirtControllerTest : public ::testing::Test {
protected:
    // The holder gets its placement before the shirt is instantiated, so everything done at
    // creation already happens under a parent that is not at the origin.
    TShirtControllerTest() {
        eng::Log::SetEcho(false);
        holder->GetTransform().SetPosition({1.0f, 0.05f, 2.0f});
        holder->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        holder->GetTransform().SetLocalScale(glm::vec3(1.2f));
        shirt = scene.Instantiate(Wardrobe().Find("tshirt", "accordion")->Build, holder);
        scene.RunFrame(1.0f / 60.0f);
    }

    eng::Material& Material() const { return *shirt->GetMaterial(); }

    // Declared before the holder, whose initializer creates an object in it; members are
    // initialized in the order they are declared.
    eng::Scene scene{3};
    eng::Object* holder = scene.CreateObject("TShirtHolder");
    TShirtController* shirt = nullptr;
};

TEST_F(TShirtControllerTest, CreationHangsTheBandSetUnderTheShirtAtWorldZeroAndListsItsBands) {
    ASSERT_TRUE(shirt->RubberBandsHolder);
    eng::Object& bands = *shirt->RubberBandsHolder;
    EXPECT_EQ(bands.Parent(), &shirt->GetObject());
    EXPECT_NEAR(glm::length(bands.GetTransform().Position()), 0.0f, 1e-5f) << "world placement kept when parented";
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 1 then means no rotation in world space, in spite of the holder's 30 degrees.
    EXPECT_NEAR(std::fabs(glm::dot(bands.GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    ASSERT_EQ(shirt->RubberBandsAnimators.size(), 3u) << "the accordion's three bands";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shirt->RubberBandsAnimators[i]->Name(), "Band " + std::to_string(i + 1)) << "in hierarchy order";
        EXPECT_TRUE(shirt->RubberBandsAnimators[i]->IsInState("Waiting"));
    }
}

TEST(TShirtControllerCreationTest, ABandSetWithoutAnimatorsLeavesTheListEmptyAndSkipsInactiveOnes) {
    eng::Log::SetEcho(false);
    eng::Scene scene;
    // Starts listening before the shirt is built, so that errors logged during creation are kept.
    eng::LogCapture log;
    auto* shirt = scene.Instantiate<TShirtController>([](eng::Scene& s) {
        auto* controller = s.CreateObject("bare shirt")->AddComponent<TShirtController>();
        // One child has no animator and the other has one but is inactive. A search that took in
        // inactive objects would put the second in the list.
        controller->RubberBandsTemplate = [](eng::Scene& inner) {
            eng::Object* root = inner.CreateObject("bands");
            inner.CreateObject("plain", root);
            eng::Object* hidden = inner.CreateObject("hidden", root);
            hidden->AddComponent<eng::Animator>();
            hidden->SetActive(false);
            return root->AddComponent<dye::RubberBandSet>();
        };
        return controller;
    });
    EXPECT_TRUE(shirt->RubberBandsHolder);
    EXPECT_TRUE(shirt->RubberBandsAnimators.empty());
    EXPECT_EQ(shirt->GetMaterial(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, "TShirtController on 'bare shirt': the shirt renderer has no material"));
    // These calls must get through without a material to write to.
    shirt->ApplyOverlay(1.0f);
    shirt->SetFluidTexture(Solid(kRed));
    EXPECT_EQ(shirt->GetOverlayTexture(), nullptr) << "without a material everything is a no-op";
}

TEST_F(TShirtControllerTest, TheShirtOwnsItsMaterialWithTheOverlayResetAndTheDyeBound) {
    // The shirt draws with a copy, so its dye and overlay do not reach the material that other
    // shirts share.
    EXPECT_NE(&Material(), shirt->TShirtRenderer->SharedMaterial().get());
    EXPECT_EQ(shirt->GetOverlayTexture(), shirt->OverlayTexture.get());
    EXPECT_NE(shirt->OverlayTexture, nullptr);
    EXPECT_FLOAT_EQ(Material().GetFloat("_OverlayOpacity"), 0.0f);

    const auto dye = Solid(kRed);
    shirt->SetFluidTexture(dye);
    EXPECT_EQ(shirt->GetFluidTexture(), dye.get());
    EXPECT_EQ(Material().GetTexture("_MainTex"), dye);
    EXPECT_NE(shirt->TShirtRenderer->SharedMaterial()->GetTexture("_MainTex"), dye) << "other shirts keep theirs";
}

TEST_F(TShirtControllerTest, ApplyOverlayFadesFromWhereItIsToFullAndReturnsAtOnce) {
    // Starting above zero tells a fade from the current value apart from one that restarts at
    // zero. At half time the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way, so the opacity
    // is 0.2 + 0.8 * 0.75 = 0.8, where a restart would give 0.75.
    Material().SetFloat("_OverlayOpacity", 0.2f);
    shirt->ApplyOverlay(1.0f);
    // No frame has run since the call, so the opacity is still at its start.
    EXPECT_FLOAT_EQ(Material().GetFloat("_OverlayOpacity"), 0.2f);
    for (int i = 0; i < 5; ++i) scene.RunFrame(0.1f);
    EXPECT_NEAR(Material().GetFloat("_OverlayOpacity"), 0.2f + 0.8f * 0.75f, 1e-3f) << "quadratic ease-out at half time";
    // One frame more than the remaining 0.5 s needs, so rounding in the summed steps cannot leave
    // the fade just short of its end.
    for (int i = 0; i < 6; ++i) scene.RunFrame(0.1f);
    EXPECT_FLOAT_EQ(Material().GetFloat("_OverlayOpacity"), 1.0f);
}

// One row of the drip test: a label for failure messages and the dyes the player is taken to have
// used, in order.
struct DripCase {
    const char* name;
    std::vector<glm::vec4> used;
};

TEST_F(TShirtControllerTest, WashDripTakesItsColoursFromTheFirstTwoUsedColours) {
    eng::ParticleSystem& drip = *shirt->WashDrip;
    EXPECT_FALSE(drip.GetObject().ActiveSelf()) << "hidden from creation";
    // The three alphas differ, so a result shows which of the drip's own colours its alpha was
    // kept from.
    const glm::vec4 lower{0.5f, 0.5f, 0.5f, 0.3f};
    const glm::vec4 upper{0.6f, 0.6f, 0.6f, 0.7f};
    const glm::vec4 single{0.7f, 0.7f, 0.7f, 0.4f};
    const DripCase cases[] = {{"none", {}}, {"one", {kRed}}, {"three", {kRed, kBlue, kGreen}}};
    for (const DripCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for every case, since the case before has changed the colours. SetBetween
        // comes last because it leaves the mode on two colours, which the empty case must find
        // untouched, while the single colour is still remembered for its alpha.
        drip.StartColor.SetColor(single);
        drip.StartColor.SetBetween(lower, upper);
        shirt->UsedColors = c.used;
        shirt->ShowWashDrip(true);
        EXPECT_TRUE(drip.GetObject().ActiveSelf());
        const eng::ParticleColor& color = drip.StartColor;
        if (c.used.empty()) {
            EXPECT_EQ(color.GetMode(), eng::ParticleColor::Mode::RandomBetweenTwo) << "left as it was";
            EXPECT_EQ(color.Lower(), lower);
            EXPECT_EQ(color.Upper(), upper);
        } else if (c.used.size() == 1) {
            EXPECT_EQ(color.GetMode(), eng::ParticleColor::Mode::Single);
            // Red, green and blue come from the dye and alpha from the drip: (0.9, 0.1, 0.2) with
            // 0.4.
            EXPECT_EQ(color.Color(), glm::vec4(glm::vec3(kRed), single.a)) << "the dye with the single colour's alpha";
        } else {
            EXPECT_EQ(color.GetMode(), eng::ParticleColor::Mode::RandomBetweenTwo);
            EXPECT_EQ(color.Lower(), glm::vec4(glm::vec3(kRed), lower.a));
            EXPECT_EQ(color.Upper(), glm::vec4(glm::vec3(kBlue), upper.a)) << "colours after the second are not used";
        }
        shirt->ShowWashDrip(false);
        EXPECT_FALSE(drip.GetObject().ActiveSelf());
    }
}

TEST_F(TShirtControllerTest, TheDripLandsOnTheDripPlaneWhenThereIsOne) {
    eng::ParticleSystem& drip = *shirt->WashDrip;
    eng::Object* previous = scene.CreateObject("table top");
    drip.Collision.Plane = previous;
    shirt->ShowWashDrip(true);
    EXPECT_EQ(drip.Collision.Plane.Get(), previous) << "no \"DripPlane\": the plane stays";
    EXPECT_TRUE(drip.GetObject().ActiveSelf()) << "and the drip still shows";

    eng::Object* tub = scene.CreateObject("tub");
    eng::Object* water = scene.CreateObject("water", tub);
    // The tag sits on a child and not on a root object, so the search has to go down the
    // hierarchy.
    water->SetTag(TShirtController::kDripPlaneTag);
    shirt->ShowWashDrip(false);
    EXPECT_EQ(drip.Collision.Plane.Get(), water) << "found anywhere in the scene, also when hiding";
}

TEST_F(TShirtControllerTest, TheFailDripShowsOnlyWhenSet) {
    ASSERT_TRUE(shirt->FailDrip);
    // Before any SetFailDrip the answer counts as no, so showing leaves the object hidden. Later
    // calls follow the value set last, in both directions.
    shirt->ShowFailDrip();
    EXPECT_FALSE(shirt->FailDrip->ActiveSelf());
    shirt->SetFailDrip(true);
    shirt->ShowFailDrip();
    EXPECT_TRUE(shirt->FailDrip->ActiveSelf());
    shirt->SetFailDrip(false);
    shirt->ShowFailDrip();
    EXPECT_FALSE(shirt->FailDrip->ActiveSelf());
}

TEST_F(TShirtControllerTest, DestroyingTheShirtDestroysItsBandSetWhereverItHangs) {
    eng::Object* phase = scene.CreateObject("TieRubberBandsPhase");
    // A Ref turns false once its object is destroyed, so it can still be asked afterwards, where a
    // plain pointer would dangle.
    const eng::Ref<eng::Object> bands = shirt->RubberBandsHolder;
    // Moved out from under the shirt, so the band set cannot go merely as one of its children; the
    // controller has to destroy it itself.
    bands->SetParent(phase, true);
    // Leaves a fade running at the moment the shirt is destroyed, so the frames after it would
    // expose a fade that still wrote to the material.
    shirt->ApplyOverlay(1.0f);
    scene.Destroy(&shirt->GetObject());
    scene.RunFrame(0.1f);
    EXPECT_FALSE(bands);
    EXPECT_FALSE(phase->IsDestroyed());
    scene.RunFrame(0.1f);  // the overlay fade died with the shirt
}

}  // namespace
}  // namespace shirts_test
