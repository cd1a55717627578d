/*
 * Renders the ad overlay and the dialogs into an offscreen texture and compares single pixels with
 * the colours in SdkLook. One test walks through the screens in turn: an ad before and after its
 * reward, the rating dialog, then the consent form. Each screen must be closed before the next is
 * opened, while the banner stays up underneath. Render replaces the shared picture, and the colour
 * checks after it read from that picture.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx/graphics.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/sdk/sdk_look.h"
#include "tests/sdk/sdk_test.h"
#include "tests/support/headless_gpu.h"

namespace eng::testing {
namespace {

// Draws the SDK's screens over a plain game screen on llvmpipe at 540 x 960, checks what landed where,
// and leaves the pictures in the build folder to be looked at.
class GpuSdkTest : public SdkTest {
protected:
    // The GPU is set up once for the whole suite and released when the suite ends, not left to
    // static destruction.
    static void SetUpTestSuite() { gpu = std::make_unique<HeadlessGpu>(SourceDir() / "assets" / "shaders"); }
    static void TearDownTestSuite() { gpu.reset(); }

    static constexpr glm::vec4 kGameColor{0.55f, 0.8f, 0.95f, 1.0f};

    // The game behind: one big sky-blue panel.
    void BuildGameScreen() {
        RectTransform* game = RectTransform::Create(scene, "GameCanvas");
        game->GetObject().AddComponent<Canvas>();
        game->GetObject().AddComponent<CanvasScaler>();
        RectTransform* panel = RectTransform::Create(scene, "Panel", &game->GetObject());
        panel->Stretch();
        panel->GetObject().AddComponent<UiImage>()->Color = kGameColor;
    }

    // Returns void because the ASSERT macros leave the function with a plain return.
    void Render(const std::string& name) {
        CanvasRenderer renderer(scene, SourceDir() / "assets" / "shaders");
        RenderTexture target(540, 960);
        // The texture is cleared before the canvases are drawn, so the picture holds nothing from
        // an earlier call.
        ASSERT_TRUE(gpu->Graphics().Clear(target, SdkLook::kCream));
        ASSERT_TRUE(target.BindTarget());
        renderer.Render({540, 960});
        ASSERT_TRUE(gpu->Graphics().ReadPixels(target, picture));
        const char* binary = std::getenv("DYE_BINARY_DIR");
        // The string from TempDir is a temporary, but it lives until the end of this full
        // expression, by which time the path has copied its characters.
        const std::filesystem::path output =
            std::filesystem::path(binary ? binary : ::testing::TempDir().c_str()) / ("sdk_" + name + ".png");
        ImageCodec::WritePng(output, picture);
        std::cout << "SDK picture: " << output.string() << "\n";
    }

    glm::vec4 At(int x, int y) const { return PixelColor(picture, x, y); }
    // The colour at a fraction of the named object's rectangle on screen.
    glm::vec4 AtInside(std::string_view name, glm::vec2 fraction = {0.5f, 0.5f}) {
        // The rectangle is the current one, while the pixels date from the last Render. Run no
        // frames that move things between the two. As an example, a fraction of 0.12 in a
        // rectangle 200 wide that starts at x = 100 reads column 124.
        const Rect rect = Named(name).GetComponent<RectTransform>()->ScreenRect();
        const glm::vec2 point = rect.Min() + fraction * glm::vec2(rect.width, rect.height);
        return At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    static inline std::unique_ptr<HeadlessGpu> gpu;
    // Holds the latest rendering only; each Render overwrites it.
    Image picture;
};

TEST_F(GpuSdkTest, TheAdAndTheDialogsReadClearlyOverADimmedGame) {
    BuildGameScreen();
    LocalPublisherSdk* sdk = MakeReadySdk();
    IPublisherSdk& api = *sdk;
    ASSERT_TRUE(api.Banners().Show());
    Answers answers;
    ASSERT_TRUE(api.RewardedVideos().Show("DoubleCoinsReward", answers.Rewarded()));
    // Past the close delay but before the countdown ends: the close button is up, still in the
    // colour it has without a reward.
    RunSeconds(kCloseDelay + 0.3f);
    Render("ad");

    // Ordinary alpha blending, worked out by hand: an alpha of 0.6 would keep 0.4 of the game's
    // colour and add 0.6 of the dimmer's.
    const glm::vec4 dimmed = kGameColor * (1.0f - SdkLook::kDimmer.a) + SdkLook::kDimmer * SdkLook::kDimmer.a;
    ExpectColor(At(10, 950), dimmed, 0.02f);
    EXPECT_LT(AtInside("Banner", {0.98f, 0.1f}).r, 0.4f) << "the banner is under the ad's dimmer too";
    ExpectColor(At(270, 880), dimmed, 0.02f);
    ExpectColor(AtInside("AdCloseButton", {0.12f, 0.5f}), SdkLook::kCoral, 0.03f);
    ExpectColor(AtInside("AdCard", {0.05f, 0.5f}), SdkLook::kPaper, 0.02f);
    // The ring has started to fill from the top.
    ExpectColor(AtInside("AdRing", {0.55f, 0.97f}), SdkLook::kPink, 0.05f);

    // Added to the time already run, a full ad length is sure to pass the end of the countdown.
    RunSeconds(kAdSeconds);
    Render("ad_rewarded");
    EXPECT_TRUE(Shown("AdRewardEarned"));
    // The same spot on the same button as before: it turns from coral to green once the reward is
    // earned.
    ExpectColor(AtInside("AdCloseButton", {0.12f, 0.5f}), SdkLook::kGreen, 0.03f);
    TapOn("AdCloseButton");
    ASSERT_EQ(answers.earned, true);

    api.RateUs().Popup();
    Frame();
    Render("rate_us");
    // With the ad closed, the banner lies under the dialog's lighter cover, so its paper colour is
    // blended with kBackdrop in the same way as above.
    ExpectColor(AtInside("Banner", {0.98f, 0.1f}), SdkLook::kPaper * (1.0f - SdkLook::kBackdrop.a) + SdkLook::kBackdrop * SdkLook::kBackdrop.a,
                0.03f);
    ExpectColor(AtInside("RateUsStars"), SdkLook::kGold, 0.03f);
    // Closes the rating dialog so that it cannot cover the consent form.
    TapOn("RateUsLaterButton");

    sdk->ShowConsentForm(nullptr);
    Frame();
    Render("consent");
    ExpectColor(AtInside("ConsentAcceptButton", {0.12f, 0.5f}), SdkLook::kGreen, 0.03f);
    ExpectColor(AtInside("ConsentRefuseButton", {0.12f, 0.5f}), SdkLook::kCoral, 0.03f);
    TapOn("ConsentAcceptButton");
    EXPECT_EQ(api.Privacy().GetConsent(), ConsentState::PA);
}

}  // namespace
}  // namespace eng::testing
