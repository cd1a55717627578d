/*
 * Turns a JSON value into one string by appending to a shared output as it walks the tree.
 * ToJsonString picks the form for the top value; AppendObject and AppendArray call each other for
 * nested containers and leave the plain values to AppendText.
 */
#include "game/storage/json_utils.h"

namespace dye {

std::string JsonUtils::ToJsonString(const nlohmann::ordered_json& parameters) {
    std::string out;
    if (parameters.is_null()) {
        out = "NULL";
    } else if (parameters.is_array()) {
        AppendArray(parameters, out);
    } else if (parameters.is_object()) {
        AppendObject(parameters, out);
    } else {
        AppendText(parameters, out);
    }
    return out;
}

void JsonUtils::AppendObject(const nlohmann::ordered_json& object, std::string& out) {
    out += "{ ";
    bool first = true;
    for (const auto& [key, value] : object.items()) {
        if (!first) out += ", ";
        first = false;
        out += '"';
        out += key;
        out += "\": ";
        if (value.is_object()) {
            AppendObject(value, out);
        } else if (value.is_array()) {
            AppendArray(value, out);
        } else {
            // The quotes go around numbers and booleans as well, so {"n": 5} becomes { "n": "5" }.
            out += '"';
            AppendText(value, out);
            out += '"';
        }
    }
    out += " }";
}

void JsonUtils::AppendArray(const nlohmann::ordered_json& array, std::string& out) {
    out += "[ ";
    bool first = true;
    for (const nlohmann::ordered_json& element : array) {
        if (!first) out += ", ";
        first = false;
        if (element.is_object()) {
            AppendObject(element, out);
        } else if (element.is_array()) {
            AppendArray(element, out);
        } else {
            // A null adds nothing here, so [1, null] becomes "[ 1,  ]".
            AppendText(element, out);
        }
    }
    out += " ]";
}

void JsonUtils::AppendText(const nlohmann::ordered_json& value, std::string& out) {
    if (value.is_string()) {
        // Strings are taken as they are, because dump would add quotes and escapes.
        out += value.get_ref<const std::string&>();
    } else if (!value.is_null()) {
        out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
}

}  // namespace dye
