/*
 * Runs a scene in a window until a frame limit, a quit request or a failed screenshot ends the
 * loop. Run opens the window and checks the output paths, then repeats one fixed order: input,
 * simulation, frame hooks, rendering, screenshots, capture hooks, end of frame, swap. The window
 * is made once and kept by the App, and the scene learns its size and safe area through its Input.
 * Failures are logged and become exit code 1.
 */
#include "engine/platform/app.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/gfx/gfx_error.h"
#include "engine/gfx/image_codec.h"

namespace eng {
namespace {

constexpr float kFallbackFrameRate = 60.0f;

// Every such failure ends the run, so it reaches stderr even when the log is muted.
void ReportFatal(std::string_view message) {
    Log::SetEcho(true);
    Log::Error(message);
}

// The game may only open links while the window that opens them exists.
class OpenUrlWiring {
public:
    // The handler holds a reference to the window, so the destructor clears it before that
    // reference can dangle.
    OpenUrlWiring(System& system, Window& window) : system_(system) {
        system_.SetOpenUrlHandler([&window](std::string_view url) { window.OpenUrl(url); });
    }
    ~OpenUrlWiring() { system_.SetOpenUrlHandler(nullptr); }
    OpenUrlWiring(const OpenUrlWiring&) = delete;
    OpenUrlWiring& operator=(const OpenUrlWiring&) = delete;

private:
    System& system_;
};

bool IsJpeg(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The character passes through unsigned char because tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg";
}

std::string FrameFileName(long frameNumber) {
    char name[32];
    // Frame 42 becomes frame_000042.png; the zero padding keeps names in frame order when sorted,
    // up to 999999.
    std::snprintf(name, sizeof name, "frame_%06ld.png", frameNumber);
    return name;
}

}  // namespace

App::App(RunOptions options, glm::ivec2 windowSize) : options_(std::move(options)), windowSize_(windowSize) {}

App::~App() = default;

bool App::Open(Scene& scene) {
    // A second call finds the window already there and skips to telling the new scene about the
    // screen.
    if (!window_) {
        Window::Options windowOptions;
        windowOptions.width = windowSize_.x;
        windowOptions.height = windowSize_.y;
        windowOptions.headless = options_.headless;
        try {
            window_ = std::make_unique<Window>(windowOptions);
        } catch (const std::exception& error) {
            ReportFatal(error.what());
            return false;
        }
        window_->SetSafeAreaInsets(0, options_.safeAreaTopInset, 0, options_.safeAreaBottomInset);
    }
    ShowScreenTo(scene);
    return true;
}

void App::AddInputSource(InputSource source) { inputSources_.push_back(std::move(source)); }

void App::AddFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }

void App::AddCaptureHook(FrameHook hook) { captureHooks_.push_back(std::move(hook)); }

void App::ShowScreenTo(Scene& scene) const {
    scene.GetInput().SetScreenSize(glm::vec2(window_->DrawableSize()));
    scene.GetInput().SetSafeArea(window_->SafeArea());
}

void App::ApplyWindowEvents(Scene& scene) {
    window_->Poll(events_);
    Input& input = scene.GetInput();
    for (const PlatformEvent& event : events_) {
        switch (event.type) {
            case PlatformEventType::PointerDown: input.PointerDown(event.position); break;
            case PlatformEventType::PointerMove: input.PointerMove(event.position); break;
            case PlatformEventType::PointerUp: input.PointerUp(event.position); break;
            case PlatformEventType::Back: input.BackKey(); break;
            case PlatformEventType::Quit: scene.GetSystem().Quit(); break;
            case PlatformEventType::Resize: ShowScreenTo(scene); break;
        }
    }
}

bool App::PrepareScreenshots() const {
    if (options_.screenshot) {
        const std::filesystem::path folder = options_.screenshot->parent_path();
        std::error_code error;
        // A bare file name has an empty parent path and means the current directory, so there is
        // no folder to check.
        if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
            ReportFatal("Cannot write screenshot " + options_.screenshot->string() + ": folder " + folder.string() +
                       " does not exist");
            return false;
        }
    }
    if (options_.screenshotEvery > 0 && options_.screenshotDir) {
        std::error_code error;
        std::filesystem::create_directories(*options_.screenshotDir, error);
        if (error || !std::filesystem::is_directory(*options_.screenshotDir)) {
            ReportFatal("Cannot use screenshot folder " + options_.screenshotDir->string() + ": " +
                       (error ? error.message() : std::string("it is not a folder")));
            return false;
        }
    }
    return true;
}

bool App::WriteScreenshot(const std::filesystem::path& path) const {
    try {
        if (IsJpeg(path)) {
            ImageCodec::WriteJpeg(path, screenshot_);
        } else {
            ImageCodec::WritePng(path, screenshot_);
        }
    } catch (const GfxError& error) {
        ReportFatal(error.what());
        return false;
    }
    return true;
}

bool App::TakeScreenshots(long frameNumber, bool lastFrame) {
    // Testing the interval for being positive first also keeps the remainder from dividing by
    // zero. Frame numbers count from 1, so an interval of 10 captures frames 10, 20 and so on.
    const bool periodic = options_.screenshotEvery > 0 && options_.screenshotDir &&
                          frameNumber % options_.screenshotEvery == 0;
    const bool final = lastFrame && options_.screenshot;
    if (!periodic && !final) return true;
    // One read-back serves both files when the last frame is also a periodic one.
    if (!window_->ReadPixels(screenshot_)) {
        ReportFatal("Cannot take a screenshot: the screen cannot be read back");
        return false;
    }
    if (periodic && !WriteScreenshot(*options_.screenshotDir / FrameFileName(frameNumber))) return false;
    return !final || WriteScreenshot(*options_.screenshot);
}

int App::Run(Scene& scene) {
    using Clock = std::chrono::steady_clock;
    // Paths are checked before the loop, so a long run doesn't reach its last frame only to find
    // the folder missing.
    if (!Open(scene) || !PrepareScreenshots()) return 1;
    if (options_.frameStats && !frameStats_.Open(*options_.frameStats)) {
        ReportFatal("Cannot write frame stats " + options_.frameStats->string());
        return 1;
    }
    // Built after Open, since it dereferences the window; as a local it is undone on every way out
    // below, exceptions included.
    const OpenUrlWiring openUrl(scene.GetSystem(), *window_);
    scene.GetTime().SetFixedStep(options_.fixedDeltaTime);
    int exitCode = 0;
    try {
        auto previous = Clock::now();
        bool lastFrame = false;
        for (long frame = 0; !lastFrame; ++frame) {
            const auto now = Clock::now();
            frameStats_.BeginFrame();
            float measured = std::chrono::duration<float>(now - previous).count();
            previous = now;
            const int rate = scene.GetSystem().TargetFrameRate();
            // A rate of 50 gives 0.02 s; a rate of zero or less falls back to 1/60 s.
            const float target = 1.0f / (rate > 0 ? static_cast<float>(rate) : kFallbackFrameRate);
            // The first frame and long stalls (a debugger, a slow load) count as one ordinary frame.
            if (frame == 0 || measured > 0.25f) measured = target;
            // The scene time this frame is heading for, given to the input sources before Simulate
            // runs. A fixed step takes precedence over the clock: at 2.0 s with a step of 0.02 it
            // is 2.02, however long the last frame took.
            const double frameTime = scene.GetTime().TimeSinceStart() +
                                     (scene.GetTime().FixedStep() > 0.0f ? scene.GetTime().FixedStep() : measured);

            // Window events and then input sources feed Input ahead of Simulate, so the scene acts
            // on them in this same frame.
            ApplyWindowEvents(scene);
            for (auto& source : inputSources_) source(frameTime, scene.GetInput());
            scene.Simulate(measured);
            for (auto& hook : frameHooks_) hook();
            // Decided after simulation and hooks, so a quit raised during either still gets its
            // frame drawn and captured. The index counts from 0: a limit of 3 is met at index 2,
            // and a limit of 0 still runs one frame.
            lastFrame = (options_.frames && frame + 1 >= *options_.frames) || scene.GetSystem().QuitRequested();

            renderer_.Render(scene, window_->DrawableSize());
            // Pixels are read before SwapBuffers, after which the back buffer's contents are no
            // longer defined. On failure the frame still completes its hooks, EndFrame and swap
            // before the loop stops.
            if (!TakeScreenshots(frame + 1, lastFrame)) {
                exitCode = 1;
                lastFrame = true;
            }
            for (auto& hook : captureHooks_) hook();
            scene.EndFrame();
            window_->SwapBuffers();
            // The offscreen driver's swap never makes a software renderer draw: unfinished,
            // frames queue up without bound and the next read-back stalls on all of them.
            if (options_.headless || frameStats_.IsOpen()) window_->Finish();
            if (frameStats_.IsOpen()) frameStats_.EndFrame(frame, frameLabel_ ? frameLabel_() : std::string_view(), renderer_.DrawCalls());

            // Vsync paces windowed runs to the display; this holds them to the game's own rate.
            if (!options_.headless && !lastFrame && rate > 0) {
                // The deadline counts from the frame's start, so work already done is deducted: at
                // 50 frames per second, 8 ms of work leaves 12 ms of sleep. A frame over budget
                // doesn't sleep at all.
                const auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(target));
                std::this_thread::sleep_until(now + budget);
            }
        }
    } catch (const GfxError& error) {
        ReportFatal(error.what());
        return 1;
    }
    return exitCode;
}

}  // namespace eng
