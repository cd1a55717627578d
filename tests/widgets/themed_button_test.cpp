/*
 * Presses a themed button through the real input path and checks its response: the scale punch,
 * the haptic, the sound and the click itself. The fixture holds one button and its click count,
 * and the tests read the scale from its transform and the feedback from the scene's trace. The
 * last two tests cover a component that permits one press per showing and a toggle that swaps its
 * image.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/ui/click_preventer.h"
#include "game/ui/themed_button.h"
#include "game/ui/toggle_button.h"
#include "game/ui/widget_templates.h"
#include "tests/widgets/widget_test.h"

namespace dye::testing {
namespace {

class ThemedButtonTest : public WidgetTest {
protected:
    ThemedButtonTest() {
        themed = scene.Instantiate(WidgetTemplates::MakePillButton(theme, "Claim", "Claim", UiTheme::kGreen,
                                                                   UiTheme::kGreenDeep, {500.0f, 150.0f}),
                                   &gameCanvas->GetObject());
        themed->GetObject().GetComponent<eng::Button>()->OnClick.AddListener([this] { ++clicks; });
        Frame();
    }

    // Reads x alone, which is enough to follow the punch from frame to frame.
    float ScaleX() const { return themed->GetTransform().LocalScale().x; }

    ThemedButton* themed = nullptr;
    int clicks = 0;
};

TEST_F(ThemedButtonTest, APressPunchesTheScaleAndPutsItBackExactly) {
    // With the button's own transition off, it cannot disturb the scale being measured.
    EXPECT_EQ(themed->GetObject().GetComponent<eng::Button>()->Transition, eng::ButtonTransition::None);
    // A resting scale other than 1 tells a return to rest from a reset to 1.
    themed->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    TapOn(themed->GetObject());
    EXPECT_EQ(clicks, 1);
    const ThemedButtonData& feel = *theme->ButtonFeel();
    // Starts both extremes outside the expected scales, so the first sample replaces them.
    float highest = 0.0f;
    float lowest = 10.0f;
    for (int frame = 0; frame < 40; ++frame) {
        highest = std::max(highest, ScaleX());
        lowest = std::min(lowest, ScaleX());
        Frame();
    }
    // The strength is added to the resting scale, not multiplied: a strength of 0.2 would peak at
    // 1.7, not at 1.5 * 1.2 = 1.8.
    EXPECT_NEAR(highest, 1.5f + feel.PunchStrength.x, 0.02f) << "the first swing reaches the full strength";
    EXPECT_LT(lowest, 1.5f) << "and the punch swings back past rest";
    // The backswing is limited to the strength times the elasticity; the last term allows for
    // rounding.
    EXPECT_GT(lowest, 1.5f - feel.PunchStrength.x * feel.PunchElasticity - 0.001f);
    EXPECT_FALSE(themed->IsPunching());
    // Compared without tolerance, since any remainder would build up over repeated presses.
    EXPECT_EQ(themed->GetTransform().LocalScale(), glm::vec3(1.5f, 1.5f, 1.0f));
}

TEST_F(ThemedButtonTest, QuickTapsNeverLeaveTheButtonAtAPunchedSize) {
    for (int i = 0; i < 4; ++i) {
        TapOn(themed->GetObject());
        // With the tap's two frames, presses come five frames apart. A punch that took the
        // current, swollen scale as its resting scale would leave the button at a wrong size.
        Frame(3);
    }
    EXPECT_EQ(clicks, 4);
    RunSeconds(1.0f);
    EXPECT_EQ(themed->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ThemedButtonTest, HapticAndSoundComeFromTheThemeUnlessOverridden) {
    const SoundData chime{feedback.Clip("chime")};
    struct Case {
        const char* name;
        bool overrideHaptic;
        bool overrideSound;
        SoundData sound;
        std::vector<std::string> haptics;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {"theme", false, false, {}, {"LightImpact"}, {"tap"}},
        {"own haptic", true, false, {}, {"Success"}, {"tap"}},
        {"own sound", false, true, chime, {"LightImpact"}, {"chime"}},
        {"own empty sound", false, true, {}, {"LightImpact"}, {}},
    };
    std::size_t haptics = 0;
    std::size_t sounds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        themed->OverrideHaptic = c.overrideHaptic;
        themed->HapticType = HapticType::Success;
        themed->OverrideSound = c.overrideSound;
        themed->SoundData = c.sound;
        TapOn(themed->GetObject());
        const auto hapticTrace = trace.Field("haptic", "type");
        const auto soundTrace = trace.Field("sound", "clip");
        EXPECT_EQ(std::vector<std::string>(hapticTrace.begin() + static_cast<long>(haptics), hapticTrace.end()),
                  c.haptics);
        EXPECT_EQ(std::vector<std::string>(soundTrace.begin() + static_cast<long>(sounds), soundTrace.end()), c.sounds);
        haptics = hapticTrace.size();
        sounds = soundTrace.size();
        RunSeconds(0.5f);
    }
}

TEST_F(ThemedButtonTest, WithoutSoundOrHapticsInTheSceneAPressStillPunches) {
    scene.Destroy(Sound::Instance(scene));
    scene.Destroy(HapticManager::Instance(scene));
    Frame();
    TapOn(themed->GetObject());
    EXPECT_TRUE(themed->IsPunching());
    EXPECT_TRUE(trace.Events("haptic").empty());
    EXPECT_TRUE(trace.Events("sound").empty());
}

TEST_F(ThemedButtonTest, AOnePressButtonStaysDeadUntilItsScreenIsShownAgain) {
    auto* preventer = themed->GetObject().AddComponent<ClickPreventer>();
    EXPECT_TRUE(preventer->InitialButtonState);
    TapOn(themed->GetObject());
    TapOn(themed->GetObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(themed->GetObject().GetComponent<eng::Button>()->Interactable);

    themed->GetObject().SetActive(false);
    themed->GetObject().SetActive(true);
    Frame();
    TapOn(themed->GetObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ThemedButtonTest, AToggleShowsTheImageOfItsState) {
    const auto on = theme->CoinSprite();
    const auto off = theme->PillSprite();
    auto* toggle = scene.Instantiate(WidgetTemplates::MakeToggleButton(theme, "Sound", on, off, {140.0f, 140.0f}),
                                     &gameCanvas->GetObject());
    auto* image = toggle->GetObject().GetComponent<eng::UiImage>();
    toggle->SetState(false);
    EXPECT_EQ(image->Sprite, off);
    toggle->SetState(true);
    EXPECT_EQ(image->Sprite, on);
}

}  // namespace
}  // namespace dye::testing
