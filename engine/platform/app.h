#pragma once

#include <functional>
#include <vector>

#include "engine/platform/command_line.h"

namespace eng {

class Input;
class Scene;

// The frame loop: feeds input sources, runs the scene's frame, and stops after the
// requested number of frames or when the game asks to quit.
class App {
public:
    using InputSource = std::function<void(double time, Input& input)>;
    using FrameHook = std::function<void()>;

    explicit App(const RunOptions& options);

    // Sources are fed in order before each frame with the time that frame will reach.
    void AddInputSource(InputSource source);
    // Runs between the scene's simulation and its end of frame (rendering, captures).
    void AddFrameHook(FrameHook hook);

    // Returns the process exit code.
    int Run(Scene& scene);

private:
    const RunOptions& options_;
    std::vector<InputSource> inputSources_;
    std::vector<FrameHook> frameHooks_;
};

}  // namespace eng
