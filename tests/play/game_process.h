#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/scene/game_scene.h"
#include "tests/support/fixture_assets.h"
#include "tests/support/temp_dir.h"

namespace dye::testing {

// Runs the game binary as a player's machine would, with a trace in workDir, and reads what it wrote.
struct GameRun {
    int exitCode = -1;
    std::string stderrText;
    std::vector<nlohmann::json> trace;
    std::string traceText;
};

std::filesystem::path GameBinary();
GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& workDir);

// Options for a game scene built inside a test: the given data directory, no sound device.
dye::GameSceneOptions PlaySceneOptions(const std::filesystem::path& dataDir);

// The phase names of the trace's events of one kind, in order.
std::vector<std::string> PhasesOf(const std::vector<nlohmann::json>& trace, const std::string& event);

}  // namespace dye::testing
