/*
 * Turns a JSON list of timed pointer and back-key events into a script and plays it into an Input
 * as time advances. Load reads a file and hands its text to Parse, which returns either a complete
 * script or a message naming the source and the first bad entry. Feed then walks the events with a
 * cursor that moves forward only, so it depends on the time order that Parse enforces.
 */
#include "engine/platform/input_script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/input.h"

namespace eng {

std::variant<InputScript, std::string> InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return path.string() + ": cannot be read";
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

std::variant<InputScript, std::string> InputScript::Parse(const std::string& text, const std::string& sourceName) {
    // The false argument turns exceptions off: malformed text gives a discarded value, tested
    // below, instead of a throw.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return sourceName + ": not valid JSON";
    if (!document.is_object() || !document.contains("events") || !document["events"].is_array()) {
        return sourceName + ": expected an object with an \"events\" array";
    }
    InputScript script;
    double previous = 0.0;
    std::size_t index = 0;
    for (const nlohmann::json& item : document["events"]) {
        // Counted from 0, so the first entry is reported as "event 0".
        const std::string where = sourceName + ": event " + std::to_string(index++);
        if (!item.is_object()) return where + ": not an object";
        if (!item.contains("t") || !item["t"].is_number() || item["t"].get<double>() < 0.0) {
            return where + ": \"t\" must be a time in seconds from 0";
        }
        if (!item.contains("type") || !item["type"].is_string()) return where + ": \"type\" is missing";
        Event event;
        event.time = item["t"].get<double>();
        // Equal times pass and keep their file order. Feed stops at the first event not yet due,
        // so a smaller time further down would be held back behind it.
        if (event.time < previous) return where + ": events must be in time order";
        previous = event.time;
        const std::string type = item["type"].get<std::string>();
        if (type == "down") {
            event.kind = Kind::Down;
        } else if (type == "move") {
            event.kind = Kind::Move;
        } else if (type == "up") {
            event.kind = Kind::Up;
        } else if (type == "back") {
            event.kind = Kind::Back;
        } else {
            return where + ": unknown type '" + type + "' (down, move, up or back)";
        }
        // A back event needs no coordinates; if it has any they are ignored and the position stays
        // at zero.
        if (event.kind != Kind::Back) {
            if (!item.contains("x") || !item["x"].is_number() || !item.contains("y") || !item["y"].is_number()) {
                return where + ": \"x\" and \"y\" pixel coordinates are required";
            }
            event.position = {item["x"].get<float>(), item["y"].get<float>()};
        }
        script.events_.push_back(event);
    }
    return script;
}

// One call may deliver several events: with events at 0.1, 0.2 and 0.5, a time of 0.3 feeds the
// first two and leaves the cursor on the third. A time that goes backwards replays nothing.
void InputScript::Feed(double time, Input& input) {
    // Half a microsecond of slack absorbs float drift in accumulated frame times.
    while (next_ < events_.size() && events_[next_].time <= time + 5e-7) {
        const Event& event = events_[next_++];
        switch (event.kind) {
            case Kind::Down: input.PointerDown(event.position); break;
            case Kind::Move: input.PointerMove(event.position); break;
            case Kind::Up: input.PointerUp(event.position); break;
            case Kind::Back: input.BackKey(); break;
        }
    }
}

}  // namespace eng
