/*
 * Turns JSON text into a PublisherSettings, or into one line of error that names the source and
 * the fault. Load reads the whole file and hands its text to Parse. Parse checks the document's
 * shape, then its key names, and then lets one FieldReader check and copy the values. The reader
 * does nothing more after its first fault, so Parse asks about failure once, at the end. The error
 * string is written on failure and otherwise left as it was.
 */
#include "engine/sdk/publisher_settings.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

// The keys Parse accepts. Each also needs its read call in Parse. A field that is read but not
// listed here can never load: it is refused as unknown when present and as missing when absent.
constexpr std::array<std::string_view, 6> kFields{"privacy_policy_url",         "terms_of_use_url",
                                                   "init_delay_seconds",         "ad_seconds",
                                                   "close_button_delay_seconds", "queue_limit"};

// Reads the fields one by one, keeping the first fault.
class FieldReader {
public:
    // Keeps references to all three arguments, so they must outlive the reader.
    FieldReader(const nlohmann::json& root, const std::string& source, std::string& error)
        : root_(root), source_(source), error_(error) {}

    bool Failed() const { return failed_; }

    void Url(std::string_view field, std::string& out) {
        const nlohmann::json* value = Find(field);
        if (!value) return;
        if (!value->is_string()) return Fault(field, "expected a text address");
        const std::string& text = value->get_ref<const std::string&>();
        if (!text.starts_with("https://") || text.size() <= 8 || text.find_first_of(" \t\r\n") != std::string::npos) {
            return Fault(field, "expected an https:// address, got '" + text + "'");
        }
        out = text;
    }

    void Seconds(std::string_view field, float min, float max, bool minIncluded, float& out) {
        const nlohmann::json* value = Find(field);
        if (!value) return;
        if (!value->is_number()) return Fault(field, "expected a number of seconds");
        const double seconds = value->get<double>();
        const bool aboveMin = minIncluded ? seconds >= min : seconds > min;
        // The test runs on the double, before narrowing: 60.0000001 is refused against a maximum
        // of 60, though as a float it would round to exactly 60.
        if (!std::isfinite(seconds) || !aboveMin || seconds > max) {
            return Fault(field, "expected seconds " + std::string(minIncluded ? "from " : "above ") + Number(min) +
                                    " up to " + Number(max) + ", got " + value->dump());
        }
        out = static_cast<float>(seconds);
    }

    void Count(std::string_view field, int min, int max, int& out) {
        const nlohmann::json* value = Find(field);
        if (!value) return;
        if (!value->is_number_integer()) return Fault(field, "expected a whole number");
        // Read at 64 bits so that the range test sees the real number: 4294967297 is refused,
        // where a 32-bit int could wrap it to 1. A value written as 5.0 is a float to the parser
        // and was refused above.
        const auto count = value->get<long long>();
        if (count < min || count > max) {
            return Fault(field, "expected " + std::to_string(min) + " to " + std::to_string(max) + ", got " +
                                    std::to_string(count));
        }
        out = static_cast<int>(count);
    }

private:
    // The JSON dump writes 120.0f as 120.0; cutting the ending makes the message say "up to 120".
    static std::string Number(float value) {
        std::string text = nlohmann::json(value).dump();
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text;
    }

    // Null means a fault is already recorded, now or earlier, so callers just return and leave
    // their output untouched.
    const nlohmann::json* Find(std::string_view field) {
        if (failed_) return nullptr;
        const auto it = root_.find(field);
        if (it == root_.end()) {
            Fault(field, "missing");
            return nullptr;
        }
        return &*it;
    }

    void Fault(std::string_view field, const std::string& fault) {
        if (failed_) return;
        failed_ = true;
        error_ = source_ + ": " + std::string(field) + ": " + fault;
    }

    const nlohmann::json& root_;
    const std::string& source_;
    std::string& error_;
    bool failed_ = false;
};

}  // namespace

std::optional<PublisherSettings> PublisherSettings::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return Parse(text, file.string(), error);
}

std::optional<PublisherSettings> PublisherSettings::Parse(std::string_view text, const std::string& sourceName,
                                                           std::string& error) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw. Empty
    // text ends up here too.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = sourceName + ": not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = sourceName + ": expected an object of settings";
        return std::nullopt;
    }
    // Unknown keys are looked for before any field is read, so a misspelt "queue_limits" is
    // reported by that name and not as a missing "queue_limit".
    for (const auto& [key, value] : root.items()) {
        bool known = false;
        for (std::string_view field : kFields) known = known || key == field;
        if (!known) {
            error = sourceName + ": " + key + ": not a setting";
            return std::nullopt;
        }
    }
    PublisherSettings settings;
    FieldReader read(root, sourceName, error);
    read.Url("privacy_policy_url", settings.privacyPolicyUrl);
    read.Url("terms_of_use_url", settings.termsOfUseUrl);
    read.Seconds("init_delay_seconds", 0.0f, 60.0f, true, settings.initDelaySeconds);
    read.Seconds("ad_seconds", 0.0f, 120.0f, false, settings.adSeconds);
    read.Seconds("close_button_delay_seconds", 0.0f, 120.0f, true, settings.closeButtonDelaySeconds);
    read.Count("queue_limit", 1, 100000, settings.queueLimit);
    if (read.Failed()) return std::nullopt;
    return settings;
}

}  // namespace eng
