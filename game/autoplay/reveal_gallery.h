#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/autoplay/autoplay_bot.h"

namespace eng {
class Input;
class Scene;
class Window;
}  // namespace eng

namespace dye {

class GameScene;
class Level;
class LevelController;
struct TShirtTemplate;

// The development view of the played reveal: the bot plays every outfit with every tie from the
// flat shirt to the open one through the real pointer, bottle, dye simulation and wash, and the
// screen at the reveal is written as "<outfit>_<tie>.png". One level of the series is dressed as
// each shirt in turn, with two or three of the colours the series asks for together, and loaded
// again for the next shirt once the reveal is written.
class RevealGallery {
public:
    // Throws std::runtime_error naming the folder when it cannot be made.
    RevealGallery(eng::Scene& scene, GameScene& game, std::filesystem::path directory, std::uint64_t seed);

    // An input source for the app.
    void Feed(double time, eng::Input& input);
    // A capture hook: writes the frame just drawn when it is the reveal, then sets up the next shirt,
    // or asks the app to quit after the last one.
    void Capture(const eng::Window& window);

    const std::vector<std::filesystem::path>& Written() const { return written_; }
    // What went wrong (a shirt that never reached its reveal, a file not written); empty when all went well.
    const std::vector<std::string>& Faults() const { return faults_; }

    // Game seconds one shirt may take from its set-up to its reveal.
    static constexpr double kSecondsPerShirt = 150.0;

private:
    void Dress(std::size_t index);
    void Next(double time);

    eng::Scene& scene_;
    eng::Ref<LevelController> controller_;
    std::filesystem::path directory_;
    AutoplayBot bot_;
    Level* level_ = nullptr;
    std::vector<const TShirtTemplate*> shirts_;
    std::vector<std::vector<std::string>> palettes_;
    std::size_t current_ = 0;
    double startedAt_ = 0.0;
    double now_ = 0.0;
    bool done_ = false;
    std::vector<std::filesystem::path> written_;
    std::vector<std::string> faults_;
};

}  // namespace dye
