/*
 * Holds int and string preferences in two maps and mirrors them to a JSON file. Construction loads
 * the file through Parse; one that cannot be read or parsed is moved aside and the store starts
 * empty. The setters check their text, update a map through Assign and go through Commit to Save,
 * which rewrites the whole file before the listener is told. A failed write is remembered in
 * unsaved_, so a later setter or delete tries again even when it changes nothing.
 */
#include "engine/platform/preference_store.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// These names are part of the file format: after renaming one, Parse would refuse existing files
// and Load would treat them as damaged.
constexpr std::string_view kInts = "ints";
constexpr std::string_view kStrings = "strings";

// Well-formed UTF-8 as JSON text requires: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The bounds apply to the second byte alone, where the special cases show. After E0 it
        // must be at least A0 and after F0 at least 90, or the form is overlong; after ED it stops
        // at 9F to keep surrogates out, and after F4 at 8F so that U+10FFFF is the last code
        // point.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none
        // of them is accepted as a lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Must come before the reads below: a text ending in E2 82 has two bytes left where three
        // are needed, and is refused without reading past its end.
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

// Log lines end up in the JSON trace, so faults quoted from a damaged file are cut short and made ASCII.
std::string Printable(std::string_view text) {
    constexpr std::size_t kMaxLength = 160;
    std::string result;
    for (const char c : text.substr(0, kMaxLength)) {
        const auto byte = static_cast<unsigned char>(c);
        result += (byte >= 0x20 && byte < 0x7F) ? c : '?';
    }
    if (text.size() > kMaxLength) result += "...";
    return result;
}

// Dumping the key as JSON adds the quotes and, with the ASCII flag, escapes other letters, so
// Printable has only the length left to cut. The key must be UTF-8, or dump throws.
std::string Quoted(std::string_view key) {
    return Printable(Json(std::string(key)).dump(-1, ' ', true));
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ", which says nothing to a reader.
std::string_view WithoutCode(std::string_view message) {
    if (!message.starts_with('[')) return message;
    const std::size_t end = message.find("] ");
    return end == std::string_view::npos ? message : message.substr(end + 2);
}

using Contents = PreferenceStore::Contents;

bool ReadInts(const Json& member, Contents& contents, std::string& fault) {
    for (const auto& [key, value] : member.items()) {
        // The parser stores 1.0 and 1e3 as floats, and also whole numbers too large for 64 bits,
        // so these end here and not at the range check.
        if (!value.is_number_integer()) {
            fault = "wrong value type: ints." + Quoted(key) + " is " + value.type_name() + ", not an integer";
            return false;
        }
        constexpr int kMax = std::numeric_limits<int>::max();
        constexpr int kMin = std::numeric_limits<int>::min();
        // The parser stores a number without a minus sign as unsigned. Comparing in the stored
        // type keeps the test exact: 3000000000 is refused instead of wrapping to a negative int.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                              : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
        if (!fits) {
            fault = "out of range: ints." + Quoted(key) + " = " + value.dump() + " does not fit an int";
            return false;
        }
        contents.ints.insert_or_assign(key, value.get<int>());
    }
    return true;
}

bool ReadStrings(const Json& member, Contents& contents, std::string& fault) {
    for (const auto& [key, value] : member.items()) {
        if (!value.is_string()) {
            fault = "wrong value type: strings." + Quoted(key) + " is " + value.type_name() + ", not a string";
            return false;
        }
        contents.strings.insert_or_assign(key, value.get<std::string>());
    }
    return true;
}

}  // namespace

bool PreferenceStore::Parse(std::string_view text, Contents& contents, std::string& fault) {
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // The parser counts the end of input as a character read: a fault past the last byte is a cut-off file.
        const bool cutShort = error.byte > text.size();
        fault = std::string(cutShort ? "truncated, it ends part way through: " : "not valid JSON: ") +
                Printable(WithoutCode(error.what()));
        return false;
    } catch (const Json::exception& error) {
        // Not all failures are parse errors: a number such as 1e999 throws out_of_range instead.
        fault = "not valid JSON: " + Printable(WithoutCode(error.what()));
        return false;
    }
    if (!document.is_object()) {
        fault = std::string("wrong shape: the top level is ") + document.type_name() + ", not an object";
        return false;
    }
    // An unknown member refuses the whole file. If it were let through, the next Save would drop
    // it, since Serialize writes just the two known members.
    for (const auto& [name, member] : document.items()) {
        if (name != kInts && name != kStrings) {
            fault = "wrong shape: unexpected member " + Quoted(name);
            return false;
        }
        if (!member.is_object()) {
            fault = "wrong shape: " + Quoted(name) + " is " + member.type_name() + ", not an object";
            return false;
        }
    }
    // The loop above cannot notice an absent member. Both must be present, even if empty, because
    // indexing a missing name below would insert a null.
    for (const std::string_view name : {kInts, kStrings}) {
        if (!document.contains(name)) {
            fault = "wrong shape: missing " + Quoted(name);
            return false;
        }
    }
    // Filled apart and moved out at the end, so bad strings after good ints leave the caller's
    // contents untouched. Load relies on this to start empty after a failed parse.
    Contents parsed;
    if (!ReadInts(document[std::string(kInts)], parsed, fault)) return false;
    if (!ReadStrings(document[std::string(kStrings)], parsed, fault)) return false;
    contents = std::move(parsed);
    return true;
}

std::string PreferenceStore::Serialize(const Contents& contents) {
    // Starting from an explicit object makes an empty map come out as {}; a default Json would be
    // null, which Parse refuses.
    Json ints = Json::object();
    for (const auto& [key, value] : contents.ints) ints[key] = value;
    Json strings = Json::object();
    for (const auto& [key, value] : contents.strings) strings[key] = value;
    Json document = Json::object();
    document[std::string(kInts)] = std::move(ints);
    document[std::string(kStrings)] = std::move(strings);
    return document.dump(2) + '\n';
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    if (file_.RemoveStrayTemp()) {
        Log::Info("Removed the unfinished preferences write " + file_.TempPath().string());
    }
    std::string text;
    std::string fault;
    const AtomicFile::ReadStatus status = file_.Read(text, fault);
    // A first run is no error: the store stays empty, and no file is written until something
    // changes.
    if (status == AtomicFile::ReadStatus::Missing) {
        firstRun_ = true;
        return;
    }
    if (status == AtomicFile::ReadStatus::Ok && Parse(text, contents_, fault)) return;

    const std::string problem = "Preferences file " + Path().string() +
                                (status == AtomicFile::ReadStatus::Ok ? " is damaged (" : " is unreadable (") + fault +
                                ")";
    std::filesystem::path aside;
    std::string moveError;
    // Save writes to the same path, so the bad file has to be moved before the first change if it
    // is to survive. Either way the store carries on empty.
    if (file_.MoveAside("damaged", aside, moveError)) {
        Log::Error(problem + "; moved it to " + aside.string() + " and started from defaults");
    } else {
        Log::Error(problem + "; could not keep a copy (" + moveError + "); started from defaults");
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = contents_.ints.find(key);
    return found == contents_.ints.end() ? defaultValue : found->second;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = contents_.strings.find(key);
    return found == contents_.strings.end() ? std::string(defaultValue) : found->second;
}

// True for either type, so GetInt can still return its default for a key that HasKey reports, when
// the key holds a string.
bool PreferenceStore::HasKey(std::string_view key) const {
    return contents_.ints.contains(key) || contents_.strings.contains(key);
}

namespace {

// Sets key to value; false when it already held exactly that.
template <class Map, class Value>
bool Assign(Map& map, std::string_view key, const Value& value) {
    // The maps compare with std::less<>, so the view is looked up directly and a std::string is
    // built only for a new key.
    const auto found = map.find(key);
    if (found == map.end()) {
        map.emplace(std::string(key), value);
        return true;
    }
    if (found->second == value) return false;
    found->second = value;
    return true;
}

}  // namespace

void PreferenceStore::Commit(std::string_view key, bool changed) {
    if (changed) {
        Changed(key);
    } else if (unsaved_) {
        // Nothing new, but an earlier failed write is retried.
        Save();
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Checked before the map is touched: dump throws on text that is not UTF-8, so one bad key in
    // memory would break each later Save.
    if (!IsUtf8(key)) {
        Log::Error("Preference key is not UTF-8 text; the int was not stored");
        return;
    }
    Commit(key, Assign(contents_.ints, key, value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!IsUtf8(key)) {
        Log::Error("Preference key is not UTF-8 text; the string was not stored");
        return;
    }
    if (!IsUtf8(value)) {
        Log::Error("Preference " + Quoted(key) + " was not stored: the value is not UTF-8 text");
        return;
    }
    Commit(key, Assign(contents_.strings, key, value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto intFound = contents_.ints.find(key);
    const auto stringFound = contents_.strings.find(key);
    // A key may be in both maps; removing both counts as one change, with one write and one call
    // to the listener.
    const bool present = intFound != contents_.ints.end() || stringFound != contents_.strings.end();
    if (intFound != contents_.ints.end()) contents_.ints.erase(intFound);
    if (stringFound != contents_.strings.end()) contents_.strings.erase(stringFound);
    if (present) {
        Changed(key);
    } else if (unsaved_) {
        Save();
    }
}

// Replaces the earlier listener; an empty function turns the calls off.
void PreferenceStore::SetChangeListener(std::function<void(std::string_view key)> listener) {
    listener_ = std::move(listener);
}

void PreferenceStore::Save() {
    std::string error;
    // The full contents go out each time, so one successful write also carries the changes of
    // earlier failed ones and clears the flag.
    unsaved_ = !file_.Write(Serialize(contents_), error);
    if (unsaved_) {
        Log::Error("Could not save preferences to " + Path().string() + " (" + error +
                   "); the change is kept in memory");
    }
}

// The listener is called even after a failed write, since the value in memory has changed all the
// same. A listener that changes a preference comes back through here, so it must settle on values
// that no longer change.
void PreferenceStore::Changed(std::string_view key) {
    Save();
    if (listener_) listener_(key);
}

}  // namespace eng
