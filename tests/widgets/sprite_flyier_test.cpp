/*
 * Fires bursts of coins from a flyier on the game canvas and follows them until they reach a
 * destination and disappear. Coins are found again by name among the canvas's children at each
 * check, so the tests see what is really in the scene. The haptic buzz is checked next to the
 * coins because its end is tied to a burst finishing, and bursts can overlap.
 */
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/ui/ui_image.h"
#include "game/services/haptic_manager.h"
#include "game/ui/sprite_flyier.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

// Coins burst from the lower middle of the screen and fly to a money pill at the top left.
class SpriteFlyierTest : public WidgetTest {
protected:
    SpriteFlyierTest() {
        flyier = scene.Instantiate(WidgetTemplates::MakeCoinFlyier(theme, "Coins"), &gameCanvas->GetObject());
        flyier->GetObject().GetComponent<eng::RectTransform>()->AnchoredPosition = kStart;
        money = eng::RectTransform::Create(scene, "Money", &gameCanvas->GetObject());
        money->SizeDelta = {300.0f, 100.0f};
        money->AnchoredPosition = kMoney;
        flyier->Destination = money;
        // A flight therefore lasts 30 frames, the base for the frame counts in the tests.
        flyier->FlyAnimationDuration = 0.5f;
        flyier->NumberOfSpritesToGenerate = 12;
        flyier->RadiusSizeInPixels = 150;
        Frame();
    }

    std::vector<eng::RectTransform*> Coins() const {
        std::vector<eng::RectTransform*> coins;
        for (eng::Object* child : gameCanvas->GetObject().Children()) {
            // Skips coins already marked destroyed, so a coin counts as gone even if it is still
            // listed under the canvas. Coins parented elsewhere would not be found.
            if (child->Name() == "Coin" && !child->IsDestroyed())
                coins.push_back(child->GetComponent<eng::RectTransform>());
        }
        return coins;
    }

    bool Buzzing() { return HapticManager::Instance(scene)->IsPlayingContinuous(); }

    // The largest distance of a coin from the burst's start, in canvas units.
    float Spread() const {
        // With no coins the result stays 0, so a lower bound on the spread also proves that coins
        // exist.
        float spread = 0.0f;
        for (const eng::RectTransform* coin : Coins())
            spread = std::max(spread, glm::distance(coin->AnchoredPosition, kStart));
        return spread;
    }

    static constexpr glm::vec2 kStart{0.0f, -300.0f};
    static constexpr glm::vec2 kMoney{-300.0f, 850.0f};

    SpriteFlyier* flyier = nullptr;
    eng::RectTransform* money = nullptr;
};

TEST_F(SpriteFlyierTest, ABurstSpreadsAroundItsStartFliesToTheDestinationAndCleansUp) {
    flyier->CreateAndFly();
    EXPECT_TRUE(Buzzing());
    ASSERT_EQ(Coins().size(), 12u);
    EXPECT_LE(Spread(), 150.0f);
    EXPECT_GT(Spread(), 50.0f);
    RunSeconds(0.25f);
    for (const eng::RectTransform* coin : Coins()) {
        // The whole way is about 1188 units, so at half time each coin must be within about 594 of
        // the pill.
        EXPECT_LT(glm::distance(coin->AnchoredPosition, kMoney), glm::distance(kStart, kMoney) * 0.5f);
    }
    RunSeconds(0.3f);
    EXPECT_TRUE(Coins().empty());
    EXPECT_FALSE(Buzzing());
}

TEST_F(SpriteFlyierTest, ACoinLandsOnTheDestinationsPivotWhereverItSits) {
    // The destination under another rectangle, off centre: the flight is in canvas space.
    eng::RectTransform* bar = eng::RectTransform::Create(scene, "TopBar", &gameCanvas->GetObject());
    bar->SizeDelta = {1080.0f, 200.0f};
    bar->AnchoredPosition = {0.0f, 860.0f};
    money->GetObject().SetParent(&bar->GetObject(), false);
    // Now relative to the bar: on the canvas the pill is at about (350, 860), and a flight to the
    // raw anchored position would head for (350, 0).
    money->AnchoredPosition = {350.0f, 0.0f};
    Frame();
    // One coin with radius 0 has no scatter, so its start can be compared with the flyier's
    // centre.
    host->StartRoutine(flyier->CreateAndFlyRoutine(1, 0));
    std::vector<eng::RectTransform*> coins = Coins();
    ASSERT_EQ(coins.size(), 1u);
    eng::RectTransform* coin = coins[0];
    EXPECT_NEAR(glm::distance(coin->ScreenRect().Center(), ScreenCentre(flyier->GetObject())), 0.0f, 0.5f);
    // Frame 29 of 30 is the last at which the coin can be measured. The pointer must not be used
    // after the next frame, which removes the coin.
    Frame(29);
    EXPECT_NEAR(glm::distance(coin->ScreenRect().Center(), ScreenCentre(money->GetObject())), 0.0f, 1.0f);
    Frame();
    EXPECT_TRUE(Coins().empty()) << "it is gone on arrival";
}

TEST_F(SpriteFlyierTest, AnEmptyBurstEndsAtOnceWithoutABuzz) {
    bool done = false;
    // Takes its objects as parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda.
    host->StartRoutine([](SpriteFlyier& target, bool& finished) -> eng::Routine {
        co_await target.CreateAndFlyRoutine(0, 150);
        finished = true;
    }(*flyier, done));
    // No frame has run, so the empty burst must complete within StartRoutine.
    EXPECT_TRUE(done);
    EXPECT_FALSE(Buzzing());
    EXPECT_TRUE(Coins().empty());
}

TEST_F(SpriteFlyierTest, AVideoMultiplierDoublesTheCoinsAndTheirSpread) {
    host->StartRoutine(
        flyier->CreateAndFlyRoutine(flyier->NumberOfSpritesToGenerate * 2, flyier->RadiusSizeInPixels * 2));
    EXPECT_EQ(Coins().size(), 24u);
    EXPECT_LE(Spread(), 300.0f);
    // 150 is the limit of an ordinary burst, so passing it shows that the doubled radius is used.
    EXPECT_GT(Spread(), 150.0f);
}

TEST_F(SpriteFlyierTest, OverlappingBurstsShareTheOneBuzzAndTheFirstToFinishStopsIt) {
    flyier->CreateAndFly();
    Frame(10);
    // Applies to the second burst alone. The first keeps its 30 frames and is over at frame 40,
    // when the second is at 30 of 120.
    flyier->FlyAnimationDuration = 2.0f;
    flyier->CreateAndFly();
    RunSeconds(0.5f);
    EXPECT_FALSE(Buzzing());
    EXPECT_EQ(Coins().size(), 12u) << "the second burst still flies";
}

}  // namespace
}  // namespace dye::testing
