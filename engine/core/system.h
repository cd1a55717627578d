#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

// Operating-system services the game asks for. The app wires the platform's answers in;
// without them (tests, headless runs) requests are only recorded.
class System {
public:
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void OpenUrl(std::string_view url) {
        lastOpenedUrl_ = std::string(url);
        if (openUrl_) openUrl_(url);
    }
    const std::string& LastOpenedUrl() const { return lastOpenedUrl_; }
    void SetOpenUrlHandler(std::function<void(std::string_view)> handler) { openUrl_ = std::move(handler); }

    // Asks for the heap's free pages to go back to the system once this frame is over, when what
    // the game let go of in it has been destroyed.
    void ReleaseFreeMemory() { releaseFreeMemory_ = true; }
    // Whether that was asked since the last call; clears the request.
    bool TakeFreeMemoryRequest() { return std::exchange(releaseFreeMemory_, false); }

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

private:
    bool quitRequested_ = false;
    std::string lastOpenedUrl_;
    std::function<void(std::string_view)> openUrl_;
    int targetFrameRate_ = 60;
    bool releaseFreeMemory_ = false;
};

}  // namespace eng
