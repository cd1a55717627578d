/*
 * Launches the game as a child process through the shell and turns its exit status, stderr and
 * JSON-lines trace into a GameRun for tests to assert on. Both output files sit in the caller's
 * work directory under fixed names, so a second run there replaces the first one's.
 */
#include "tests/play/game_process.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

namespace dye::testing {

std::filesystem::path GameBinary() {
    const char* binaryDir = std::getenv("DYE_BINARY_DIR");
    return std::filesystem::path(binaryDir ? binaryDir : ".") / "dyeworks";
}

dye::GameSceneOptions PlaySceneOptions(const std::filesystem::path& dataDir) {
    dye::GameSceneOptions options;
    options.dataDir = dataDir;
    options.silent = true;
    return options;
}

namespace {

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the string is closed, an escaped
            // quote added, and reopened: it's becomes 'it'\''s'.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& workDir) {
    const auto tracePath = workDir / "trace.jsonl";
    const auto stderrPath = workDir / "stderr.txt";
    // Without this, a game that dies before opening its trace would be credited with the previous
    // run's.
    std::filesystem::remove(tracePath);
    std::string command = Quote(GameBinary().string());
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    command += " --trace " + Quote(tracePath.string());
    command += " 2>" + Quote(stderrPath.string()) + " >/dev/null";
    const int status = std::system(command.c_str());

    GameRun run;
    // -1 marks a run that could not be started or did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.stderrText = ReadAll(stderrPath);
    run.traceText = ReadAll(tracePath);
    std::istringstream lines(run.traceText);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) run.trace.push_back(nlohmann::json::parse(line));
    }
    return run;
}

std::vector<std::string> PhasesOf(const std::vector<nlohmann::json>& trace, const std::string& event) {
    std::vector<std::string> phases;
    for (const auto& line : trace) {
        if (line.value("event", "") == event) phases.push_back(line.value("phase", ""));
    }
    return phases;
}

}  // namespace dye::testing
