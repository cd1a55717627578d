/*
 * Runs customers through scene frames and checks the order of their poses, the animator state for
 * each pose, which garment pieces are active, where a VIP's glow sits and how long shared parts
 * stay alive. The fixture makes customers through the resolver, and the pose checks run a frame
 * between setting a pose and reading the animator. A separate test drives the gameplay backdrops
 * with painters that record when they are called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/gfx/image.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/texture.h"
#include "game/level/girl_controller.h"
#include "game/models/customer_rig.h"
#include "game/phases/gameplay_background.h"
#include "game/level/in_memory_level_content_resolver.h"
#include "game/models/customer_models.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Customers as the game builds them, without shaders: complete models that draw nothing.
class GirlControllerTest : public ::testing::Test {
protected:
    // The resolver is handed a pointer to the models, so they are declared first. Members are
    // destroyed in reverse, so the scene and its customers go before either.
    dye::CustomerModels models{nullptr, nullptr};
    dye::InMemoryLevelContentResolver resolver{nullptr, nullptr, &models};
    eng::Scene scene{3};

    dye::GirlController* Make(const std::string& id) { return scene.Instantiate(*resolver.FindCustomer(id)); }
    // The poses the animator takes over `seconds`, each once as it is entered.
    std::vector<int> PosesOver(dye::GirlController& girl, float seconds) {
        // Reads the pose after each frame and adds it only when it differs from the last one
        // listed, so 101, 101, 102, 101 becomes 101, 102, 101. A pose that comes round again is
        // listed again.
        std::vector<int> poses;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            scene.RunFrame(kFrame);
            const int pose = girl.PoseAnimation->GetInteger("Pose");
            if (poses.empty() || poses.back() != pose) poses.push_back(pose);
        }
        return poses;
    }
};

TEST_F(GirlControllerTest, TheIdleLoopsRunInTheirOrderAndSetPoseStopsThem) {
    struct Case {
        bool vip;
        std::vector<int> poses;
    };
    // The run lasts 4.8 + 0.9 + 1.6 + 0.5 = 7.8 seconds, which ends half a second into the third
    // 101. Both loops go back to 101 between the other two poses; a VIP gets 103 before 102.
    const std::vector<Case> cases = {
        {false, {101, 102, 101, 103, 101}},
        {true, {101, 103, 101, 102, 101}},
    };
    for (const Case& c : cases) {
        dye::GirlController* girl = Make("mia");
        girl->StartIdleAnimSequence(c.vip);
        // Two breaths, a blink and a wave, and the start of the next breath.
        EXPECT_EQ(PosesOver(*girl, 2 * 2.4f + 0.9f + 1.6f + 0.5f), c.poses) << (c.vip ? "vip" : "normal");
        girl->SetPose(dye::GirlPose::WalkOut);
        // Four seconds outlast the longest step of the loop, 2.4 seconds, so a loop still running
        // would add a second pose to the list.
        EXPECT_EQ(PosesOver(*girl, 4.0f), std::vector<int>{202}) << "the loop stopped";
        EXPECT_EQ(girl->PoseAnimation->CurrentStateName(), "WalkOut");
        scene.Destroy(&girl->GetObject());
    }
}

TEST_F(GirlControllerTest, EveryCustomerHasAStateForEveryPoseAndAGarmentForEveryOutfit) {
    const std::vector<std::pair<dye::GirlPose, std::string>> poses = {
        {dye::GirlPose::IdleBreathing, "IdleBreathing"}, {dye::GirlPose::IdleBlink, "IdleBlink"},
        {dye::GirlPose::IdleWave, "IdleWave"},           {dye::GirlPose::WalkIn, "WalkIn"},
        {dye::GirlPose::WalkOut, "WalkOut"},             {dye::GirlPose::Selfie, "Selfie"}};
    for (const char* id : {"mia", "zoe", "ava", "lily", "nora", "ivy", "ruby", "jade", "stella", "grace"}) {
        dye::GirlController* girl = Make(id);
        for (const auto& [pose, state] : poses) {
            girl->SetPose(pose);
            scene.RunFrame(kFrame);
            EXPECT_EQ(girl->PoseAnimation->CurrentStateName(), state) << id;
        }
        for (const char* outfit : {"tshirt", "tank_top", "crop_top", "long_sleeve", "dress"}) {
            ASSERT_FALSE(girl->RendersForOutfit[outfit].empty()) << id << " " << outfit;
            EXPECT_FALSE(girl->RenderersToHideForOutfit[outfit].empty()) << id << " " << outfit;
        }
        scene.Destroy(&girl->GetObject());
        scene.RunFrame(kFrame);
    }
}

TEST_F(GirlControllerTest, WearingAShirtShowsItsGarmentAndHidesHerOwnTopOnly) {
    dye::GirlController* girl = Make("lily");
    scene.RunFrame(kFrame);
    // Both lists are copied before the shirt goes on, so the checks before and after it look at
    // the same pieces.
    const auto garment = girl->RendersForOutfit["tank_top"];
    const auto own = girl->RenderersToHideForOutfit["tank_top"];
    for (const auto& piece : garment) EXPECT_FALSE(piece->GetObject().ActiveSelf()) << "inactive until worn";
    girl->WearShirt("tank_top", nullptr, nullptr);
    for (const auto& piece : garment) EXPECT_TRUE(piece->GetObject().ActiveSelf());
    for (const auto& piece : own) EXPECT_FALSE(piece->GetObject().ActiveSelf());
    for (const auto& piece : girl->RendersForOutfit["dress"]) EXPECT_FALSE(piece->GetObject().ActiveSelf());

    dye::GirlController* other = Make("ava");
    girl->WearShirt("poncho", nullptr, nullptr);
    other->WearShirt("poncho", nullptr, nullptr);
    for (const auto& piece : other->RenderersToHideForOutfit["tshirt"]) {
        EXPECT_TRUE(piece->GetObject().ActiveSelf()) << "an outfit she has no garment for leaves her as she is";
    }
}

TEST_F(GirlControllerTest, AVipGlowsBehindHerAndTheGlowWalksWithHerWithoutTurning) {
    for (const char* id : {"mia", "zoe", "stella", "grace"}) {
        dye::GirlController* girl = Make(id);
        eng::Object* glow = girl->GetObject().FindChild("Glow");
        const bool vip = std::string(id) == "stella" || std::string(id) == "grace";
        EXPECT_EQ(glow != nullptr, vip) << id;
        if (glow) {
            eng::Object* body = girl->GetObject().FindChild("Body");
            girl->SetPose(dye::GirlPose::WalkIn);
            // A third of a second into the walk her body has to be turned already, which tells a
            // glow that ignores her turn from one that copies it.
            for (int i = 0; i < 20; ++i) scene.RunFrame(kFrame);
            const glm::vec3 glowAt = glow->GetTransform().Position();
            const glm::vec3 bodyAt = body->GetTransform().Position();
            EXPECT_NEAR(glowAt.x, bodyAt.x, 1e-4f) << id << " walks in from the side with her glow";
            EXPECT_GT(glowAt.z, bodyAt.z) << id << ": the glow stays behind her";
            EXPECT_NEAR(glow->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f) << id << ": facing the camera";
            EXPECT_GT(std::abs(body->GetTransform().LocalEulerAngles().y), 20.0f) << id << " turns to walk";
        }
        scene.Destroy(&girl->GetObject());
        scene.RunFrame(kFrame);
    }
}

// Over a long run every customer comes by: her meshes and faces are held while a model of her is
// in the scene or while she is one of the last two built, and made again after that.
TEST_F(GirlControllerTest, ACustomersPartsLiveWhileAModelOfHersOrTheRecentOnesHoldThem) {
    const auto faceOf = [](dye::GirlController* girl) {
        return girl->GetObject().GetComponent<dye::CustomerRig>()->Faces[0];
    };
    const auto drop = [this](dye::GirlController* girl) {
        scene.Destroy(&girl->GetObject());
        scene.RunFrame(kFrame);
    };
    dye::GirlController* mia = Make("mia");
    // Held weakly, so that the test does not keep the texture alive itself; the shared pointer
    // from faceOf is gone at the end of the statement.
    const std::weak_ptr<eng::Texture> miasFace = faceOf(mia);
    EXPECT_EQ(faceOf(Make("mia")), miasFace.lock()) << "two models of her share her parts";
    drop(mia);
    // Zoe is built after both models of Mia, so the last two customers built are Mia and Zoe. Ava
    // then pushes Mia out of that pair, and only the second model, never dropped, still holds her
    // face.
    drop(Make("zoe"));
    EXPECT_FALSE(miasFace.expired()) << "one of the last two built";
    drop(Make("ava"));
    EXPECT_FALSE(miasFace.expired()) << "her second model is still in the scene";

    dye::GirlController* lily = Make("lily");
    const std::weak_ptr<eng::Texture> lilysFace = faceOf(lily);
    drop(lily);
    // Nora and Zoe take both recent places and no model of Lily is left, so nothing holds her face
    // any more.
    drop(Make("nora"));
    drop(Make("zoe"));
    EXPECT_TRUE(lilysFace.expired());
    EXPECT_NE(faceOf(Make("lily")), nullptr) << "made again when she comes back";
}

// Normal levels take the backdrops in turn by global index; each is painted when it comes on and
// only the one shown is held.
TEST(GameplayBackgroundTest, LevelsTakeTheBackdropsInTurnAndOnlyTheOneShownIsPainted) {
    eng::Scene scene{1};
    auto* background = scene.CreateObject("Backdrop")->AddComponent<dye::GameplayBackground>();
    std::vector<int> painted;
    const auto painter = [&painted](int style) {
        // The inner lambda copies style, as the outer parameter is gone by the time a backdrop is
        // painted, and refers to the shared list. The one pixel carries the style in its red byte,
        // which tells the shown backdrop apart.
        return [&painted, style] {
            painted.push_back(style);
            return eng::Image{1, 1, {static_cast<std::uint8_t>(style), 0, 0, 255}};
        };
    };
    for (int style = 0; style < 3; ++style) background->BackgroundsList.emplace_back(painter(style));
    background->VipBackground = painter(9);

    struct Case {
        int level;  // -1: the VIP backdrop
        int shown;
    };
    // With three backdrops the level index wraps: 3 gives 0, 4 gives 1 and 5 gives 2. Going from
    // level 0 to 3, or asking for the VIP backdrop twice, must not paint again; backdrop 1 is
    // painted twice because it was let go in between.
    const std::vector<Case> cases = {{0, 0}, {3, 0}, {4, 1}, {-1, 9}, {-1, 9}, {5, 2}, {1, 1}};
    std::weak_ptr<eng::Texture> before;
    for (const Case& c : cases) {
        if (c.level < 0) {
            background->ChangeToVipBG();
        } else {
            background->ChangeBG(c.level);
        }
        ASSERT_NE(background->Current(), nullptr);
        EXPECT_EQ(background->Current()->GetImage().pixels[0], c.shown) << "level " << c.level;
        // On the first pass before is empty: lock() gives null, which differs from the current
        // backdrop, and an empty weak pointer counts as expired.
        if (before.lock() != background->Current()) {
            EXPECT_TRUE(before.expired()) << "the last one is let go";
        }
        before = background->Current();
    }
    EXPECT_EQ(painted, (std::vector<int>{0, 1, 9, 2, 1})) << "painted only when another comes on";
}

}  // namespace
