#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/atomic_file.h"

namespace eng {

// The player's key-value store: ints and strings in one JSON file of the data directory. Every change is
// written through with an atomic replace before the call returns, so a crash never loses a change that was
// made. Ints and strings are separate namespaces: a key read with the other type gives the default.
// Main thread only.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    struct Contents {
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> strings;

        bool operator==(const Contents&) const = default;
    };

    // The file format. Parse accepts exactly what Serialize writes (any member order and spacing);
    // on anything else it returns false and puts a one-line, printable-ASCII description in `fault`.
    // Serialize expects UTF-8 keys and strings, as Parse and the setters guarantee.
    static bool Parse(std::string_view text, Contents& contents, std::string& fault);
    static std::string Serialize(const Contents& contents);

    // Loads the file. Missing means first run; unreadable or damaged means it is moved aside, an error
    // naming it is logged, and the store starts empty. A temp file left by an interrupted write is removed.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return file_.Path(); }
    bool IsFirstRun() const { return firstRun_; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // A change is written before these return. Setting the value a key already holds is no change.
    // A failed write is logged and the value kept in memory; the next setter call writes everything again.
    // Keys and string values must be UTF-8 text: anything else is refused with an error.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // Removes the key from both namespaces.
    void DeleteKey(std::string_view key);

    // Told the key after each change, once its write has been made (or has failed and been logged).
    void SetChangeListener(std::function<void(std::string_view key)> listener);

private:
    // A change is written through and reported; no change still retries an earlier failed write.
    void Commit(std::string_view key, bool changed);
    void Load();
    void Save();
    void Changed(std::string_view key);

    AtomicFile file_;
    Contents contents_;
    std::function<void(std::string_view)> listener_;
    bool firstRun_ = false;
    bool unsaved_ = false;
};

}  // namespace eng
