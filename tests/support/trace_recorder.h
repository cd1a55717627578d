#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "tests/support/temp_dir.h"

namespace dye::testing {

// Records a scene's trace into a temporary file for the life of the test and reads it back.
class TraceRecorder {
public:
    explicit TraceRecorder(eng::Scene& scene) : scene_(scene), path_(dir_ / "trace.jsonl") { scene_.GetTrace().Open(path_); }
    ~TraceRecorder() { scene_.GetTrace().Close(); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    // Every event of that name so far, in order.
    std::vector<nlohmann::json> Events(std::string_view event) const {
        std::vector<nlohmann::json> events;
        std::ifstream file(path_);
        for (std::string line; std::getline(file, line);) {
            nlohmann::json parsed = nlohmann::json::parse(line);
            if (parsed["event"] == event) events.push_back(std::move(parsed));
        }
        return events;
    }

    // One field of every event of that name, as text.
    std::vector<std::string> Field(std::string_view event, const std::string& field) const {
        std::vector<std::string> values;
        for (const nlohmann::json& parsed : Events(event)) {
            const nlohmann::json& value = parsed[field];
            values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
        }
        return values;
    }

private:
    eng::Scene& scene_;
    TempDir dir_;
    std::filesystem::path path_;
};

}  // namespace dye::testing
