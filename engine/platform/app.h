#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/platform/command_line.h"
#include "engine/platform/frame_stats.h"
#include "engine/platform/platform_event.h"
#include "engine/platform/window.h"

namespace eng {

class Input;
class Scene;

// The window and the frame loop. One frame:
//   window events and input sources -> the scene's simulation -> frame hooks (physics
//   triggers) -> rendering -> screenshots -> capture hooks -> the scene's end of frame
//   -> swap -> finish (headless, or when frame stats are written) -> pacing to the target
//   frame rate (windowed runs only).
// The run stops after the requested number of frames, or after the frame in which the
// game or the window asked to quit (a request from a worker's callback, which arrives
// at the end of a frame, after the next one).
class App {
public:
    using InputSource = std::function<void(double time, Input& input)>;
    using FrameHook = std::function<void()>;
    using FrameLabel = std::function<std::string_view()>;

    static constexpr glm::ivec2 kDefaultWindowSize{540, 960};

    explicit App(RunOptions options, glm::ivec2 windowSize = kDefaultWindowSize);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window (off-screen when headless) and gives the scene its screen size
    // and safe area; call it before building the scene so its objects see the real
    // screen. False, after logging (and echoing) one line saying what could not be
    // opened, when there is no display or no OpenGL ES 3.0 driver.
    bool Open(Scene& scene);

    // Sources are fed in order before each frame with the time that frame will reach,
    // after the window's own events.
    void AddInputSource(InputSource source);
    // Runs between the scene's simulation and rendering.
    void AddFrameHook(FrameHook hook);
    // Runs after rendering, while the frame just drawn can still be read back
    // (Window::ReadPixels) and before the scene's end of frame.
    void AddCaptureHook(FrameHook hook);
    // Names each frame in the --frame-stats file (the game gives its current phase).
    void SetFrameLabel(FrameLabel label) { frameLabel_ = std::move(label); }

    Renderer& GetRenderer() { return renderer_; }
    // Null until the window is open.
    Window* GetWindow() const { return window_.get(); }

    // Opens the window first when Open was not called. Returns the process exit code: 1
    // when the window cannot be opened, a shader does not build or a screenshot cannot be
    // written, 0 otherwise. Such a failure is logged as one line naming the file and the
    // fault, and echoed to stderr even when the log is muted.
    int Run(Scene& scene);

private:
    void ShowScreenTo(Scene& scene) const;
    void ApplyWindowEvents(Scene& scene);
    bool PrepareScreenshots() const;
    bool TakeScreenshots(long frameNumber, bool lastFrame);
    bool WriteScreenshot(const std::filesystem::path& path) const;

    RunOptions options_;
    glm::ivec2 windowSize_;
    std::unique_ptr<Window> window_;
    Renderer renderer_;
    std::vector<InputSource> inputSources_;
    std::vector<FrameHook> frameHooks_;
    std::vector<FrameHook> captureHooks_;
    std::vector<PlatformEvent> events_;
    Image screenshot_;
    FrameLabel frameLabel_;
    FrameStats frameStats_;
};

}  // namespace eng
