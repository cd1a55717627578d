#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace eng {

// Everything a run can be told from the command line.
struct RunOptions {
    std::filesystem::path dataDir;
    bool headless = false;
    std::optional<long> frames;
    float fixedDeltaTime = 0.0f;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> trace;
    std::optional<int> level;
    // The local SDK's ad fill: "ready", "none" or "random".
    std::string ads = "ready";
    // "form" offers the consent form on a first run; "none" never does.
    std::string consent = "none";
    // "low" or "high": forces the device tier instead of choosing it from the GPU.
    std::optional<std::string> quality;
    // A bot plays through the pointer, as a player would.
    bool autoplay = false;
    std::optional<std::filesystem::path> screenshot;
    long screenshotEvery = 0;
    std::optional<std::filesystem::path> screenshotDir;
    // The window's size, or the off-screen one's when headless, in pixels.
    std::optional<glm::ivec2> screen;
    // Pixels outside the safe area: a notch or status bar above, a gesture bar below.
    int safeAreaTopInset = 0;
    int safeAreaBottomInset = 0;
    // The game's assets (content, shaders, fonts, sounds) instead of those found beside the executable.
    std::optional<std::filesystem::path> assetsDir;
    // Development: write every outfit and tie's pattern into this folder and exit.
    std::optional<std::filesystem::path> tiePatternsDir;
    // Per-frame timings, one JSON line a frame (FrameStats).
    std::optional<std::filesystem::path> frameStats;
    // Development: draw every customer in her poses and outfits into this folder and exit.
    std::optional<std::filesystem::path> customersDir;
    // Development: paint every item's icon into this folder and exit.
    std::optional<std::filesystem::path> iconsDir;
    // Development: the bot plays every outfit and tie to the reveal, writes each revealed shirt into
    // this folder and exits.
    std::optional<std::filesystem::path> revealGalleryDir;
    // Development: write every selfie taken into this folder as a PNG.
    std::optional<std::filesystem::path> selfieDir;
    // Development: open the level menu (levels and the gallery) at start.
    bool devMenu = false;
    bool help = false;
};

struct CommandLineError {
    std::string message;
};

// Parses argv; the error names the offending argument.
std::variant<RunOptions, CommandLineError> ParseCommandLine(int argc, const char* const* argv);

const char* CommandLineUsage();

}  // namespace eng
