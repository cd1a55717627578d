#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

class Input;

// Timed pointer and back-key events replayed into the scene's input, as a finger would.
// File format: {"events": [{"t": 0.5, "type": "down", "x": 270, "y": 480}, ...]} with
// type down, move, up or back; x and y in screen pixels from the lower-left corner.
class InputScript {
public:
    enum class Kind { Down, Move, Up, Back };
    struct Event {
        double time = 0.0;
        Kind kind = Kind::Down;
        glm::vec2 position{0.0f};
    };

    static std::variant<InputScript, std::string> Load(const std::filesystem::path& path);
    static std::variant<InputScript, std::string> Parse(const std::string& text, const std::string& sourceName);

    // Feeds every event due by `time` that has not been fed yet.
    void Feed(double time, Input& input);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
    std::size_t next_ = 0;
};

}  // namespace eng
