/*
 * Feeds synthetic SDL events to a headless 32x48 window and checks the engine events that come
 * out, along with its drawable size, safe area, screen read-back and link filter. Tests on the
 * fixture push to SDL's global queue first and then poll the whole batch at once, so the order of
 * the pushes is the order under test. Tests that change the size or the insets put them back
 * before they end. The last two tests build windows of their own, to check context loss and the
 * refusal to open without a display.
 */
#include <SDL.h>
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/gpu_context.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_texture.h"
#include "engine/gfx/texture.h"
#include "engine/platform/window.h"
#include "tests/gfx/gpu_test.h"

namespace {

using eng::PlatformEventType;

class WindowTest : public GpuTest {
protected:
    // SDL's queue belongs to the process, so events left by an earlier test or by window creation
    // would otherwise turn up in this test's first Poll.
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // Coordinates are SDL's: whole pixels from the upper left corner. SDL_PushEvent copies the
    // event, so a local one is enough, and the braces zero the fields that are not set here.
    static void PushMouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static void PushMouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    // Finger positions are fractions of the window from 0 to 1, measured from the upper left,
    // unlike the pixel coordinates of the mouse helpers.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // A non-zero repeat marks the key-down as one produced by holding the key.
    static void PushKey(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
    }

    // Returns a copy, so a test can keep one batch while a later call refills the member.
    std::vector<eng::PlatformEvent> Poll() {
        GetWindow().Poll(events_);
        return events_;
    }

    // Passed to the window again on each call without being cleared here, so stale events would
    // show if the window did not empty it.
    std::vector<eng::PlatformEvent> events_;
};

TEST_F(WindowTest, HeadlessWindowHasTheRequestedDrawableAndAFullSafeArea) {
    EXPECT_TRUE(GetWindow().IsHeadless());
    EXPECT_EQ(GetWindow().DrawableSize(), glm::ivec2(32, 48));
    const eng::Rect full = GetWindow().SafeArea();
    EXPECT_EQ(full.x, 0.0f);
    EXPECT_EQ(full.y, 0.0f);
    EXPECT_EQ(full.width, 32.0f);
    EXPECT_EQ(full.height, 48.0f);

    // The insets are left, top, right, bottom, and the origin is the lower left corner. So y is
    // the bottom inset 4, the width is 32 - 0 - 2 = 30 and the height is 48 - 10 - 4 = 34.
    GetWindow().SetSafeAreaInsets(0, 10, 2, 4);
    const eng::Rect notch = GetWindow().SafeArea();
    EXPECT_EQ(notch.x, 0.0f);
    EXPECT_EQ(notch.y, 4.0f);
    EXPECT_EQ(notch.width, 30.0f);
    EXPECT_EQ(notch.height, 34.0f);
    GetWindow().SetSafeAreaInsets(0, 0, 0, 0);
}

// Positions are pixel centres with y flipped: (3, 4) becomes (3 + 0.5, 48 - 4 - 0.5) = (3.5,
// 43.5). Of the six pushes three are reported; the motion before the press, the right button and
// the motion after the release leave no event.
TEST_F(WindowTest, MouseBecomesOnePointerInPixelsFromTheLowerLeft) {
    PushMouseMotion(1, 1);  // hovering is not a pointer
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 3, 4);
    PushMouseMotion(10, 20);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
    PushMouseButton(SDL_MOUSEBUTTONUP, 31, 47);
    PushMouseMotion(5, 5);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(3.5f, 43.5f));
    EXPECT_EQ(events[1].type, PlatformEventType::PointerMove);
    EXPECT_EQ(events[1].position, glm::vec2(10.5f, 27.5f));
    EXPECT_EQ(events[2].type, PlatformEventType::PointerUp);
    EXPECT_EQ(events[2].position, glm::vec2(31.5f, 0.5f));
}

// Fractions scale by the drawable and y is flipped, with no half-pixel shift: (0.25, 0.25) becomes
// (0.25 * 32, 0.75 * 48) = (8, 36). Finger 8 goes down while finger 7 holds the pointer, so its
// motion and release are dropped too.
TEST_F(WindowTest, OnlyTheFirstFingerIsThePointer) {
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 0);  // the finger owns the pointer
    PushFinger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    PushFinger(SDL_FINGERUP, 7, 0.75f, 1.0f);
    // The press was ignored, so this release has no pointer to end, even though finger 7 has let
    // go by now.
    PushMouseButton(SDL_MOUSEBUTTONUP, 0, 0);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(8.0f, 36.0f));
    EXPECT_EQ(events[1].type, PlatformEventType::PointerMove);
    EXPECT_EQ(events[1].position, glm::vec2(16.0f, 24.0f));
    EXPECT_EQ(events[2].type, PlatformEventType::PointerUp);
    EXPECT_EQ(events[2].position, glm::vec2(24.0f, 0.0f));

    // Free again: a new finger takes the pointer.
    PushFinger(SDL_FINGERDOWN, 9, 0.0f, 0.0f);
    PushFinger(SDL_FINGERUP, 9, 0.0f, 0.0f);
    EXPECT_EQ(Poll().size(), 2U);
}

// Escape, Backspace and the Android back key all map to Back. The repeated Escape and the letter
// are dropped, which leaves four events from six pushes.
TEST_F(WindowTest, BackKeysAndQuitAreReportedOnceEach) {
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_ESCAPE, 1);  // auto-repeat
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_AC_BACK);
    PushKey(SDLK_a);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 4U);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(events[static_cast<std::size_t>(i)].type, PlatformEventType::Back);
    EXPECT_EQ(events[3].type, PlatformEventType::Quit);
    // The vector is reused: a quiet frame leaves it empty.
    EXPECT_TRUE(Poll().empty());
}

// The window makes up the missing release at the last known position, here that of the press. The
// real button-up that follows must not give a second PointerUp.
TEST_F(WindowTest, LosingFocusMidPressReleasesThePointer) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 3, 4);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    PushMouseButton(SDL_MOUSEBUTTONUP, 3, 4);
    const auto events = Poll();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].type, PlatformEventType::PointerUp);
    EXPECT_EQ(events[1].position, events[0].position);
}

TEST_F(WindowTest, ResizingReportsTheNewDrawableSize) {
    GetWindow().SetSize(40, 60);
    bool resized = false;
    // Other events may accompany the resize, so the loop looks for the type rather than expecting
    // a fixed count.
    for (const auto& event : Poll()) {
        if (event.type == PlatformEventType::Resize) {
            resized = true;
            EXPECT_EQ(event.size, glm::ivec2(40, 60));
        }
    }
    EXPECT_TRUE(resized);
    EXPECT_EQ(GetWindow().DrawableSize(), glm::ivec2(40, 60));
    EXPECT_EQ(GetWindow().SafeArea().height, 60.0f);
    GetWindow().SetSize(32, 48);
    // Hands the window any events from the change back to 32x48, which the next SetUp would
    // otherwise flush unseen.
    Poll();
}

// OpenGL counts rows from the bottom, so the scissored rows 40 to 47 must come back as image rows
// 0 to 7. The blue is cleared with alpha 0 yet has to read as 255.
TEST_F(WindowTest, ScreenReadBackIsTopRowFirstAndOpaque) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 32, 48);
    glClearColor(0.0f, 0.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 40, 32, 8);  // the top eight rows
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    eng::Image screen;
    // Read before the swap, since the back buffer's contents are undefined after it.
    ASSERT_TRUE(GetWindow().ReadPixels(screen));
    GetWindow().SwapBuffers();
    ASSERT_EQ(screen.width, 32);
    ASSERT_EQ(screen.height, 48);
    // Four bytes a pixel, rows packed without padding: (31, 7) starts at (7 * 32 + 31) * 4 = 1020.
    // The samples at rows 7 and 8 sit on either side of the colour edge.
    const auto pixel = [&](int x, int y) {
        const auto at = static_cast<std::size_t>((y * 32 + x) * 4);
        return std::array<std::uint8_t, 4>{screen.pixels[at], screen.pixels[at + 1], screen.pixels[at + 2],
                                           screen.pixels[at + 3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(31, 7), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(0, 8), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(31, 47), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

// Besides foreign schemes, an address with a space in it and a bare scheme with nothing after it
// are refused.
TEST_F(WindowTest, OnlyWebAndMailLinksOpen) {
    eng::LogCapture log;
    // The echo setting is global, so it is switched back on below; the capture still receives
    // entries while it is off.
    eng::Log::SetEcho(false);
    EXPECT_TRUE(GetWindow().OpenUrl("https://example.org/privacy"));
    EXPECT_TRUE(GetWindow().OpenUrl("mailto:support@example.org"));
    EXPECT_FALSE(GetWindow().OpenUrl("javascript:alert(1)"));
    EXPECT_FALSE(GetWindow().OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(GetWindow().OpenUrl("https://example.org/a b"));
    EXPECT_FALSE(GetWindow().OpenUrl("https://"));
    eng::Log::SetEcho(true);
    // Headless runs never launch a browser: the request is only logged.
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Info, "Open URL https://example.org/privacy"));
}

// GPU objects outlive the context they were first drawn in and work in the next one.
TEST(WindowContext, ResourcesRebuildInANewContext) {
    eng::Image image;
    image.width = 2;
    image.height = 2;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = std::make_shared<eng::Texture>(image);
    eng::RenderTexture target(2, 2);
    eng::Window::Options options;
    options.width = 8;
    options.height = 8;
    options.headless = true;

    // Built before any context: its shader and quad are created in the first window
    // and must be rebuilt, not reused, in the second.
    eng::Graphics graphics(GpuTest::ShaderDir());
    // Starting from 0 also checks that the first context has a generation other than 0.
    std::uint64_t previousGeneration = 0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Local to the loop body, so the window and its context are destroyed at the end of each
        // pass while the texture, target and graphics live on.
        eng::Window window(options);
        EXPECT_NE(eng::GpuContext::Generation(), previousGeneration);
        previousGeneration = eng::GpuContext::Generation();
        ASSERT_TRUE(graphics.Blit(*texture, target));
        eng::Image back;
        ASSERT_TRUE(graphics.ReadPixels(target, back));
        // Four different colours make a flipped or mirrored copy fail, not just an empty one.
        EXPECT_EQ(back.pixels, image.pixels);
    }
    EXPECT_FALSE(eng::GpuContext::IsLive());
}

// Without a display, asking for a real window is refused on one line that says what to do, instead of
// SDL falling back to an invisible window.
TEST(WindowDisplayTest, AWindowWithNoDisplayIsRefusedNamingHeadless) {
    struct Saved {
        const char* name;
        // Empty means the variable was not set, which differs from being set to an empty string;
        // such a variable stays unset afterwards.
        std::optional<std::string> value;
    } saved[] = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    for (Saved& variable : saved) {
        // The value is copied before unsetenv, which may invalidate the pointer from getenv.
        if (const char* value = std::getenv(variable.name)) variable.value = value;
        ::unsetenv(variable.name);
    }
    eng::Window::Options options;
    options.width = 8;
    options.height = 8;
    // Catching the refusal here lets control reach the loop that restores the environment for
    // later tests.
    try {
        eng::Window window(options);
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("--headless"), std::string::npos) << error.what();
    }
    for (const Saved& variable : saved) {
        if (variable.value) ::setenv(variable.name, variable.value->c_str(), 1);
    }
}

}  // namespace
