#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace dye {

// Renders event parameters as JSON-like text for a log line, not for parsing: nothing is escaped.
// An object gives { "key": "value", ... } with every plain value quoted (null as ""), an array gives
// [ a, b ] with plain values bare; objects and arrays nest in either. Null on its own (no parameters)
// gives NULL; an empty object "{  }" and an empty array "[  ]".
class JsonUtils {
public:
    static std::string ToJsonString(const nlohmann::ordered_json& parameters);

private:
    static void AppendObject(const nlohmann::ordered_json& object, std::string& out);
    static void AppendArray(const nlohmann::ordered_json& array, std::string& out);
    static void AppendText(const nlohmann::ordered_json& value, std::string& out);
};

}  // namespace dye
