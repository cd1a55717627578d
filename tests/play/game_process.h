#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/scene/game_scene.h"

namespace dye::testing {

// Runs the game binary as a player's machine would, with a trace in workDir, and reads what it wrote.
struct GameRun {
    int exitCode = -1;
    std::string stderrText;
    std::vector<nlohmann::json> trace;
    std::string traceText;
};

std::filesystem::path GameBinary();
std::filesystem::path FreshDirectory(const std::string& name);
GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& workDir);

// Options for a game scene built inside a test: a fresh data directory, no sound device.
dye::GameSceneOptions PlaySceneOptions(const std::string& name);

// The phase names of the trace's events of one kind, in order.
std::vector<std::string> PhasesOf(const std::vector<nlohmann::json>& trace, const std::string& event);

}  // namespace dye::testing
