/*
 * Covers the banner from request to hiding: a Show made during start-up is remembered and carried
 * out once the SDK is initialized, and each change of height is reported to listeners.
 * bannerHeights records those reports, with 0 for a hidden banner. The last test runs the SDK idle
 * under an allocation counter.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/sdk_test.h"
#include "tests/support/counting_allocator.h"

namespace eng::testing {
namespace {

class BannerTest : public SdkTest {};

TEST_F(BannerTest, ABannerAskedForEarlyShowsOnceTheSdkIsUpAboveTheSafeAreaEdge) {
    // Leaves 40 pixels below the safe area, so the strip must start at y = 40 and not at the
    // screen's edge.
    scene.GetInput().SetSafeArea({0.0f, 40.0f, 540.0f, 880.0f});
    LocalPublisherSdk* sdk = MakeSdk();
    IPublisherSdk& api = *sdk;
    api.Core().Setup();
    // True means the request was accepted, not that the banner is up; it appears after the
    // start-up delay.
    EXPECT_TRUE(api.Banners().Show());
    Frame();
    EXPECT_FALSE(sdk->IsBannerShown());
    EXPECT_TRUE(bannerHeights.empty());
    RunSeconds(kInitDelay + 0.1f);
    EXPECT_TRUE(sdk->IsBannerShown());
    // 150 units of the 1080-wide reference screen on a 540-wide one.
    EXPECT_EQ(sdk->BannerHeight(), 75);
    EXPECT_EQ(bannerHeights, std::vector<int>{75});
    const Rect strip = Named("Banner").GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(strip.y, 40.0f);
    EXPECT_FLOAT_EQ(strip.height, 75.0f);
    EXPECT_FLOAT_EQ(strip.width, 540.0f);

    EXPECT_TRUE(api.Banners().Show());
    EXPECT_EQ(bannerHeights.size(), 1U) << "showing a shown banner changes nothing";
    EXPECT_TRUE(api.Banners().Hide());
    EXPECT_FALSE(sdk->IsBannerShown());
    EXPECT_EQ(bannerHeights, (std::vector<int>{75, 0}));
    // Nothing is shown any more, so there is nothing to hide and no further height is reported.
    EXPECT_FALSE(api.Banners().Hide());
    Frame();
    EXPECT_FALSE(Shown("Banner"));
}

TEST_F(BannerTest, WithoutFillThereIsNoBanner) {
    LocalPublisherSdk* sdk = MakeReadySdk(AdFill::None);
    EXPECT_FALSE(static_cast<IPublisherSdk&>(*sdk).Banners().Show());
    Frame();
    EXPECT_FALSE(sdk->IsBannerShown());
    EXPECT_TRUE(bannerHeights.empty());
}

TEST_F(BannerTest, AnIdleSdkWithItsBannerUpAllocatesNothingAFrame) {
    // Listeners that allocate nothing themselves.
    LocalPublisherSdk* sdk =
        scene.CreateObject("PublisherSdk")->AddComponent<LocalPublisherSdk>(MakeConfig(AdFill::Random));
    IPublisherSdk& api = *sdk;
    int changes = 0;
    api.RewardedVideos().OnReady.AddListener([&changes](bool) { ++changes; });
    api.Interstitials().OnReady.AddListener([&changes](bool) { ++changes; });
    api.Core().Setup();
    ASSERT_TRUE(api.Banners().Show());
    RunSeconds(kInitDelay + 0.1f);
    ASSERT_TRUE(sdk->IsBannerShown());
    // Settling frames, so that one-time work after the banner appears stays out of the count.
    Frame(10);
    changes = 0;
    long counted = 0;
    {
        dye::testing::AllocationCounter counter;
        // Long enough for the random fill to change its mind a few times.
        RunSeconds(60.0f);
        // Read into a plain variable inside the scope, so the checks, which may allocate, run
        // after counting has ended.
        counted = counter.Count();
    }
    EXPECT_EQ(counted, 0);
    EXPECT_GT(changes, 2) << "readiness changed meanwhile";
}

}  // namespace
}  // namespace eng::testing
