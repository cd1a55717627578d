/*
 * Runs a small headless application over a scene of one quad and checks what comes out: exit
 * codes, screenshot files, input state and log lines. The fixture owns the scene, and its tests
 * each wrap it in an app with their own options, often with hooks that act inside the loop. Frame
 * hooks run before capture hooks within a frame, and Run returns 0 for a normal end and 1 for a
 * failure.
 */
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/image_codec.h"
#include "engine/platform/app.h"
#include "tests/support/temp_dir.h"
#include "tests/render/render_scene.h"

namespace {

using render_test::PixelAt;
using render_test::RenderScene;
using render_test::Rgb;

constexpr glm::ivec2 kWindow{32, 48};
constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Headless runs of a small window over a camera and one red quad in the middle.
class AppTest : public ::testing::Test {
protected:
    AppTest() {
        camera_ = scene_.AddCamera("camera");
        camera_->ClearColor = kBlue;
        quad_ = scene_.AddQuad("quad", {0, 0, 6}, 2.0f, scene_.Unlit(kRed));
        // The echo switch is process-wide, so the destructor turns it back on for the tests that
        // follow.
        eng::Log::SetEcho(false);
    }
    ~AppTest() override { eng::Log::SetEcho(true); }

    static eng::RunOptions Headless(std::optional<long> frames) {
        eng::RunOptions options;
        options.headless = true;
        options.frames = frames;
        return options;
    }

    // Uses the picture's own size rather than kWindow. For 32 by 48 the quad's centre projects to
    // x = 16, and y = 24 from the bottom becomes row 48 - 1 - 24 = 23.
    Rgb QuadColor(const eng::Image& image) const {
        return PixelAt(image, RenderScene::PixelOf(*camera_, {0, 0, 6}, {image.width, image.height}));
    }

    TempDir dir_;
    eng::LogCapture log_;
    RenderScene scene_;
    eng::Camera* camera_ = nullptr;
    eng::MeshRenderer* quad_ = nullptr;
};

TEST_F(AppTest, TheScreenshotIsTheWindowSizedLastFrameOfTheRun) {
    // With no frame count, the Quit call in the hook is what ends this run.
    eng::RunOptions options = Headless(std::nullopt);
    options.screenshot = dir_.Path() / "shot.png";
    eng::App app(options, kWindow);
    int frames = 0;
    // The game quits in its third frame, after turning the quad green: that frame is the picture.
    app.AddFrameHook([&] {
        if (++frames < 3) return;
        quad_->GetMaterialInstance().SetColor("_Color", kGreen);
        scene_.Get().GetSystem().Quit();
    });
    ASSERT_EQ(app.Run(scene_.Get()), 0);
    EXPECT_EQ(frames, 3);

    const eng::Image shot = eng::ImageCodec::ReadFile(*options.screenshot);
    EXPECT_EQ(shot.width, kWindow.x);
    EXPECT_EQ(shot.height, kWindow.y);
    EXPECT_EQ(QuadColor(shot), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(shot, {0, 0}), (Rgb{0, 0, 255}));
}

TEST_F(AppTest, PeriodicScreenshotsAreNamedByFrameInAFolderMadeForThem) {
    eng::RunOptions options = Headless(5);
    // Over five frames, a picture every second frame gives frames 2 and 4; frame 5 appears only in
    // the end-of-run picture.
    options.screenshotEvery = 2;
    // Neither shots nor run exists yet, so the run has to create both levels.
    options.screenshotDir = dir_.Path() / "shots" / "run";
    options.screenshot = dir_.Path() / "last.jpg";
    eng::App app(options, kWindow);
    ASSERT_EQ(app.Run(scene_.Get()), 0);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*options.screenshotDir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_000002.png", "frame_000004.png"}));
    const eng::Image periodic = eng::ImageCodec::ReadFile(*options.screenshotDir / "frame_000004.png");
    EXPECT_EQ(QuadColor(periodic), (Rgb{255, 0, 0}));
    // The end-of-run picture follows its file's type.
    std::ifstream last(*options.screenshot, std::ios::binary);
    // A JPEG file opens with the bytes FF D8. The stream returns an int, so 0xFF compares as 255
    // and stays distinct from end of file.
    EXPECT_EQ(last.get(), 0xFF);
    EXPECT_EQ(last.get(), 0xD8);
}

TEST_F(AppTest, UnusableScreenshotPathsFailBeforeTheFirstFrame) {
    dir_.Write("taken", "a file, not a folder");
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> screenshot;
        std::optional<std::filesystem::path> folder;
        // Text the error must contain: the folder at fault, not the picture's file name.
        std::string named;
    };
    const Case cases[] = {
        {"missing folder", dir_.Path() / "nowhere" / "shot.png", std::nullopt, (dir_.Path() / "nowhere").string()},
        {"folder is a file", std::nullopt, dir_.Path() / "taken", (dir_.Path() / "taken").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is judged only on messages logged during its own run.
        log_.Clear();
        eng::RunOptions options = Headless(3);
        options.screenshot = c.screenshot;
        if (c.folder) {
            options.screenshotEvery = 1;
            options.screenshotDir = c.folder;
        }
        eng::App app(options, kWindow);
        int frames = 0;
        app.AddFrameHook([&] { ++frames; });
        EXPECT_EQ(app.Run(scene_.Get()), 1);
        EXPECT_EQ(frames, 0);
        EXPECT_TRUE(log_.Contains(eng::LogSeverity::Error, c.named));
    }
}

TEST_F(AppTest, WindowEventsReachTheScenesInput) {
    eng::App app(Headless(100), kWindow);
    // Open comes before the pushes so that both events are waiting when Run begins; Run then
    // carries on with the window already open.
    ASSERT_TRUE(app.Open(scene_.Get()));
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 3;
    event.button.y = 4;
    push(event);
    // SDL_Event is a union, so it is zeroed to keep the button's fields from being read as parts
    // of the key event.
    event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    push(event);

    struct Seen {
        bool down, up, held, back;
        glm::vec2 position;
    };
    std::vector<Seen> seen;
    app.AddFrameHook([&] {
        const eng::Input& input = scene_.Get().GetInput();
        seen.push_back({input.PointerWentDown(), input.PointerWentUp(), input.PointerHeld(), input.BackKeyDown(),
                        input.PointerPosition()});
    });
    app.AddCaptureHook([&] {
        SDL_Event next{};
        // The frame hook has already run for this frame, so size 1 means the first frame. The
        // release pushed here is seen in frame two, and the quit pushed after that still leaves
        // frame three to run.
        if (seen.size() == 1) {
            next.type = SDL_MOUSEBUTTONUP;
            next.button.button = SDL_BUTTON_LEFT;
            next.button.x = 31;
            next.button.y = 47;
        } else {
            next.type = SDL_QUIT;  // ends the run after the next frame
        }
        push(next);
    });
    ASSERT_EQ(app.Run(scene_.Get()), 0);

    ASSERT_EQ(seen.size(), 3U);
    EXPECT_TRUE(seen[0].down && seen[0].held && seen[0].back && !seen[0].up);
    // SDL counts y downwards from the top, the scene's input upwards from the bottom, and
    // positions are pixel centres: x = 3 + 0.5 and y = 48 - 4 - 0.5 = 43.5.
    EXPECT_EQ(seen[0].position, glm::vec2(3.5f, 43.5f));
    EXPECT_TRUE(seen[1].up && !seen[1].held && !seen[1].down && !seen[1].back);
    EXPECT_EQ(seen[1].position, glm::vec2(31.5f, 0.5f));
    EXPECT_FALSE(seen[2].down || seen[2].up || seen[2].back);
}

TEST_F(AppTest, TheSceneSeesTheScreenAndItsSafeAreaFromTheStartAndAfterAResize) {
    eng::RunOptions options = Headless(1);
    options.safeAreaTopInset = 10;
    eng::App app(options, kWindow);
    ASSERT_TRUE(app.Open(scene_.Get()));
    const eng::Input& input = scene_.Get().GetInput();
    EXPECT_EQ(input.ScreenSize(), glm::vec2(32.0f, 48.0f));
    // Here y grows upwards, so the inset at the top lowers the maximum: 48 - 10 = 38. After the
    // resize below it is 60 - 10 = 50.
    EXPECT_EQ(input.SafeArea().Max(), glm::vec2(32.0f, 38.0f));
    EXPECT_EQ(input.SafeArea().Min(), glm::vec2(0.0f, 0.0f));

    app.GetWindow()->SetSize(40, 60);
    ASSERT_EQ(app.Run(scene_.Get()), 0);
    EXPECT_EQ(input.ScreenSize(), glm::vec2(40.0f, 60.0f));
    EXPECT_EQ(input.SafeArea().Max(), glm::vec2(40.0f, 50.0f));
}

TEST_F(AppTest, LinksOpenThroughTheWindowOnlyWhileItRuns) {
    eng::App app(Headless(1), kWindow);
    app.AddFrameHook([&] { scene_.Get().GetSystem().OpenUrl("https://example.org/terms"); });
    ASSERT_EQ(app.Run(scene_.Get()), 0);
    EXPECT_TRUE(log_.Contains(eng::LogSeverity::Info, "Open URL https://example.org/terms"));

    // After the run the address is still recorded, but the window no longer handles it, so no log
    // line appears.
    scene_.Get().GetSystem().OpenUrl("https://example.org/later");
    EXPECT_EQ(scene_.Get().GetSystem().LastOpenedUrl(), "https://example.org/later");
    EXPECT_FALSE(log_.Contains(eng::LogSeverity::Info, "example.org/later"));
}

TEST_F(AppTest, ABrokenShaderEndsTheRunWithItsFileAndLine) {
    // Loaded before the window opens, it is only built at its first draw.
    const auto file = dir_.Write("broken.glsl",
                                 "#version 300 es\n"
                                 "precision highp float;\n"
                                 "#ifdef VERTEX\n"
                                 "void main() { gl_Position = vec4(0.0); }\n"
                                 "#endif\n"
                                 "#ifdef FRAGMENT\n"
                                 "out vec4 color;\n"
                                 "void main() { color = undefinedThing; }\n"
                                 "#endif\n");
    quad_->SetSharedMaterial(std::make_shared<eng::Material>(eng::Shader::Load(file)));
    eng::App app(Headless(3), kWindow);
    EXPECT_EQ(app.Run(scene_.Get()), 1);
    // The undefined name stands on the eighth line of the file, counting the #version line as the
    // first, so the message must use the file's own numbering.
    EXPECT_TRUE(log_.Contains(eng::LogSeverity::Error, file.string() + ":8:"));
}

// A machine with no GL driver at all: the run says so in one line and fails, no crash.
TEST(AppWithoutGpu, HeadlessRunFailsWithOneClearLine) {
    // The threadsafe style starts the test program afresh for the child, so it inherits no threads
    // or graphics state from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, so its environment change and muted echo do not reach this
    // process. The pattern is matched against the child's standard error and allows a newline only
    // at the end, so a second line would fail the match.
    EXPECT_EXIT(
        {
            // libglvnd finds no EGL vendor, as on a machine without Mesa.
            setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl_vendor.json", 1);
            eng::Log::SetEcho(false);  // as headless runs have it
            eng::RunOptions options;
            options.headless = true;
            options.frames = 1;
            eng::Scene scene;
            eng::App app(options, kWindow);
            std::exit(app.Run(scene));
        },
        ::testing::ExitedWithCode(1), "^\\[error\\] Cannot [^\n]*\n$");
}

}  // namespace
