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

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

private:
    bool quitRequested_ = false;
    std::string lastOpenedUrl_;
    std::function<void(std::string_view)> openUrl_;
    int targetFrameRate_ = 60;
};

}  // namespace eng
