#include "engine/platform/app.h"

#include <chrono>
#include <thread>

#include "engine/core/scene.h"

namespace eng {

App::App(const RunOptions& options) : options_(options) {}

void App::AddInputSource(InputSource source) { inputSources_.push_back(std::move(source)); }

void App::AddFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }

int App::Run(Scene& scene) {
    using Clock = std::chrono::steady_clock;
    scene.GetTime().SetFixedStep(options_.fixedDeltaTime);
    auto previous = Clock::now();
    for (long frame = 0; !options_.frames || frame < *options_.frames; ++frame) {
        const auto now = Clock::now();
        float measured = std::chrono::duration<float>(now - previous).count();
        previous = now;
        // The first frame and long stalls (a debugger, a slow load) count as one ordinary frame.
        const float target = 1.0f / static_cast<float>(scene.GetSystem().TargetFrameRate());
        if (frame == 0 || measured > 0.25f) measured = target;
        const double frameTime = scene.GetTime().TimeSinceStart() +
                                 (scene.GetTime().FixedStep() > 0.0f ? scene.GetTime().FixedStep() : measured);
        for (auto& source : inputSources_) source(frameTime, scene.GetInput());
        scene.Simulate(measured);
        for (auto& hook : frameHooks_) hook();
        scene.EndFrame();
        if (scene.GetSystem().QuitRequested()) break;
        if (!options_.headless) {
            const auto budget = std::chrono::duration<float>(target);
            const auto spent = Clock::now() - now;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    return 0;
}

}  // namespace eng
