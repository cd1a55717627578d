/*
 * Plays the settings screen through the full game scene: taps go in as pointer input at an
 * object's centre, and results are read from the components, the trace, the log and the stored
 * preferences. Each Game owns its scene but only borrows the data directory, so a second Game on
 * the same directory stands for the next launch. The block of privacy buttons is chosen from the
 * consent state at each opening, so a change of consent needs the screen closed and opened again
 * before it shows.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/preference_store.h"
#include "engine/sdk/local_publisher_sdk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/scene/game_scene.h"
#include "game/services/haptic_manager.h"
#include "game/services/mavro_manager.h"
#include "game/services/music.h"
#include "game/services/sound.h"
#include "game/ui/settings.h"
#include "game/ui/toggle_button.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_recorder.h"

namespace dye::testing {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The whole game scene, logic only, on a phone screen, over a data directory that outlives it.
class Game {
public:
    // Time, screen and safe area are set before the GameScene is built, so it starts with the
    // final sizes. The directory belongs to the caller and has to outlive this object.
    explicit Game(const std::filesystem::path& dataDir) {
        scene.GetTime().SetFixedStep(kDt);
        scene.GetInput().SetScreenSize({540.0f, 960.0f});
        scene.GetInput().SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f});
        GameSceneOptions options;
        options.dataDir = dataDir;
        // Sound events still reach the trace, which the tests read in place of hearing them.
        options.silent = true;
        // The first day with a day start screen, where the settings button is.
        options.startLevel = 2;
        game = std::make_unique<GameScene>(scene, options);
        // Past the SDK's start-up, on the day's screen.
        Frame(90);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kDt);
    }
    bool Active(std::string_view name) const {
        const eng::Object* object = scene.Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    void TapOn(std::string_view name) {
        eng::Object* object = scene.Find(name);
        // A failed assertion leaves only this method, so the test itself carries on without the
        // tap.
        ASSERT_NE(object, nullptr) << name;
        const glm::vec2 at = object->GetComponent<eng::RectTransform>()->ScreenRect().Center();
        scene.GetInput().PointerDown(at);
        Frame();
        scene.GetInput().PointerUp(at);
        // A third of a second for a screen to open or close before the test looks.
        Frame(20);
    }
    // The scene must hold a Settings component; there is no null result to test for.
    Settings& Screen() const { return *scene.FindComponent<Settings>(); }
    // Reads the image on display, not the service's flag, so a switch that works but is drawn
    // wrongly still fails.
    bool ShowsOn(const eng::Ref<ToggleButton>& toggle) const {
        return toggle->GetObject().GetComponent<eng::UiImage>()->Sprite == toggle->OnImage;
    }

    eng::LogCapture log;
    eng::Scene scene{4};
    TraceRecorder trace{scene};
    // Declared last so that it is destroyed first, while the scene it was built on still exists.
    std::unique_ptr<GameScene> game;
};

TEST(SettingsScreenTest, SwitchesTappedOffPersistIntoTheNextSceneAndSilenceEveryTap) {
    TempDir data;
    {
        // The inner block destroys this game before the second one opens the same directory.
        Game first(data.Path());
        ASSERT_TRUE(first.Active("SettingsButton"));
        EXPECT_FALSE(first.Screen().Shown);
        first.TapOn("SettingsButton");
        ASSERT_TRUE(first.Screen().Shown);
        // The button answered with its sound and its haptic.
        EXPECT_FALSE(first.trace.Events("sound").empty());
        EXPECT_FALSE(first.trace.Events("haptic").empty());
        first.TapOn("SoundButton");
        first.TapOn("MusicButton");
        first.TapOn("HapticButton");
        EXPECT_FALSE(Sound::Instance(first.scene)->IsSoundEnabled());
        EXPECT_FALSE(Music::Instance(first.scene)->IsMusicEnabled());
        EXPECT_FALSE(HapticManager::Instance(first.scene)->IsHapticEnabled());
        EXPECT_FALSE(first.ShowsOn(first.Screen().SoundButton));
        EXPECT_FALSE(first.ShowsOn(first.Screen().MusicButton));
        EXPECT_FALSE(first.ShowsOn(first.Screen().HapticButton));
        for (const char* key : {"sounds", "bg_music", "haptic"}) EXPECT_EQ(first.game->Preferences().GetInt(key), 0) << key;
        // Counted after the three switches, because the taps that turn them off may still be
        // answered. From here on a tap must add nothing.
        const std::size_t sounds = first.trace.Events("sound").size();
        const std::size_t haptics = first.trace.Events("haptic").size();
        first.TapOn("SettingsCloseButton");
        EXPECT_FALSE(first.Screen().Shown);
        EXPECT_EQ(first.trace.Events("sound").size(), sounds);
        EXPECT_EQ(first.trace.Events("haptic").size(), haptics);
    }
    Game second(data.Path());
    EXPECT_FALSE(Sound::Instance(second.scene)->IsSoundEnabled());
    EXPECT_FALSE(Music::Instance(second.scene)->IsMusicEnabled());
    EXPECT_FALSE(HapticManager::Instance(second.scene)->IsHapticEnabled());
    second.TapOn("SettingsButton");
    ASSERT_TRUE(second.Screen().Shown);
    EXPECT_FALSE(second.ShowsOn(second.Screen().SoundButton));
    // The trace is new with this game, so empty covers its start-up as well as the tap on the
    // settings button.
    EXPECT_TRUE(second.trace.Events("sound").empty());
    EXPECT_TRUE(second.trace.Events("haptic").empty());
    // And on again, felt at once.
    second.TapOn("SoundButton");
    second.TapOn("HapticButton");
    EXPECT_TRUE(second.ShowsOn(second.Screen().SoundButton));
    EXPECT_EQ(second.game->Preferences().GetInt("sounds"), 1);
    second.TapOn("SettingsCloseButton");
    // Nothing was recorded before the switches went back on, so these events come from those taps
    // or the closing one.
    EXPECT_FALSE(second.trace.Events("sound").empty());
    EXPECT_FALSE(second.trace.Events("haptic").empty());
}

TEST(SettingsScreenTest, TheBackKeyClosesTheScreen) {
    TempDir data;
    Game game(data.Path());
    game.TapOn("SettingsButton");
    ASSERT_TRUE(game.Screen().Shown);
    game.scene.GetInput().BackKey();
    game.Frame(3);
    EXPECT_FALSE(game.Screen().Shown);
}

TEST(PrivacySectionTest, TheConsentStateChoosesTheBlockEachTimeTheScreenOpens) {
    struct Case {
        const char* consent;
        bool privacySettings;
    };
    // PA and NPA record a choice and give the privacy button; the others give the two links. A
    // null writes no key at all, which leaves the consent unknown.
    const std::vector<Case> cases = {{"PA", true}, {"NPA", true}, {"UA", false}, {"NE", false}, {nullptr, false}};
    for (const Case& c : cases) {
        TempDir data;
        if (c.consent) {
            // This temporary store writes the value and is gone at the end of the statement,
            // before the game opens the same directory.
            eng::PreferenceStore(data / eng::PreferenceStore::kFileName).SetString(eng::LocalPublisherSdk::kConsentKey, c.consent);
        }
        Game game(data.Path());
        const std::string name = c.consent ? c.consent : "UNKNOWN";
        game.TapOn("SettingsButton");
        EXPECT_EQ(game.Active("PrivacySettingsButton"), c.privacySettings) << name;
        EXPECT_EQ(game.Active("TermsOfUseButton"), !c.privacySettings) << name;
        EXPECT_EQ(game.Active("PrivacyPolicyButton"), !c.privacySettings) << name;
        EXPECT_TRUE(game.log.Contains(eng::LogSeverity::Info, "PrivacySettingsManager::ToggleButtons::ENTER")) << name;
        EXPECT_TRUE(game.log.Contains(eng::LogSeverity::Info,
                                      c.privacySettings ? "PrivacySettingsManager::ToggleButtons:: Show Privacy Settings"
                                                        : "PrivacySettingsManager::ToggleButtons:: Show Terms of use"))
            << name;
    }
}

TEST(PrivacySectionTest, AfterRepeatedOpeningsEachButtonActsOnce) {
    TempDir data;
    Game game(data.Path());
    // If each opening added listeners on top of the old ones, a tap after the fourth opening would
    // open its address four times instead of once.
    for (int i = 0; i < 3; ++i) {
        game.TapOn("SettingsButton");
        game.TapOn("SettingsCloseButton");
    }
    game.TapOn("SettingsButton");
    game.TapOn("TermsOfUseButton");
    game.TapOn("PrivacyPolicyButton");
    EXPECT_EQ(game.trace.Field("open_url", "url"),
              (std::vector<std::string>{"https://dyeworks.example/terms", "https://dyeworks.example/privacy"}));
    EXPECT_EQ(game.scene.GetSystem().LastOpenedUrl(), "https://dyeworks.example/privacy");

    // A decision made in the SDK's own view shows its button from the next opening on.
    game.game->Sdk().SetPrivacyConsent(true);
    game.TapOn("SettingsCloseButton");
    game.TapOn("SettingsButton");
    ASSERT_TRUE(game.Active("PrivacySettingsButton"));
    auto* sdk = game.scene.FindComponent<eng::LocalPublisherSdk>();
    game.TapOn("PrivacySettingsButton");
    EXPECT_TRUE(sdk->IsPrivacySettingsOpen());
    game.TapOn("PrivacyRefuseButton");
    EXPECT_FALSE(sdk->IsPrivacySettingsOpen());
    EXPECT_EQ(game.game->Preferences().GetString(eng::LocalPublisherSdk::kConsentKey), "NPA");
    // Still the two from before: the privacy view is shown inside the scene and opens no address.
    EXPECT_EQ(game.trace.Events("open_url").size(), 2U);
}

}  // namespace
}  // namespace dye::testing
