// Any bytes as the preference file: the store loads exactly what Parse accepts; anything else is reported
// once, naming the file, and kept aside byte for byte. Either way the store then saves and reloads, and
// takes the same bytes as a string value only if they are text it can write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"

namespace {

using eng::PreferenceStore;

// tmpfs where there is one: the store syncs every write, and a disk would make each run a hundred times slower.
class WorkDir {
public:
    WorkDir() {
        std::error_code code;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, code) ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "dyeworks-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~WorkDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

    void Empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry);
    }

private:
    std::filesystem::path path_;
};

const WorkDir& Dir() {
    static const WorkDir dir;
    return dir;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsWritableJson(const std::string& text) {
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = Dir().Path() / "preferences.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    PreferenceStore::Contents expected;
    std::string fault;
    const bool valid = PreferenceStore::Parse(bytes, expected, fault);
    {
        eng::LogCapture capture;
        PreferenceStore store(file);
        Require(!store.IsFirstRun());
        if (valid) {
            Require(capture.Lines().empty());
            Require(ReadAll(file) == bytes);
            for (const auto& [key, value] : expected.ints) Require(store.GetInt(key, value == 0 ? 1 : 0) == value);
            for (const auto& [key, value] : expected.strings) Require(store.GetString(key, value + "~") == value);
        } else {
            Require(capture.Lines().size() == 1);
            Require(capture.Lines()[0].severity == eng::LogSeverity::Error);
            Require(capture.Lines()[0].text.find(file.string()) != std::string::npos);
            Require(!std::filesystem::exists(file));
            std::size_t copies = 0;
            for (const auto& entry : std::filesystem::directory_iterator(Dir().Path())) {
                Require(entry.path().filename().string().starts_with("preferences.json.damaged-"));
                Require(ReadAll(entry.path()) == bytes);
                ++copies;
            }
            Require(copies == 1);
        }
        const std::size_t linesBefore = capture.Lines().size();
        store.SetInt("fuzz_probe", 7);
        Require(capture.Lines().size() == linesBefore);
        // The same bytes as a value: refused exactly when the JSON writer could not write them.
        store.SetString("fuzz_text", bytes);
        Require(store.HasKey("fuzz_text") == IsWritableJson(bytes));
    }
    const PreferenceStore reloaded(file);
    Require(reloaded.GetInt("fuzz_probe") == 7);
    Require(!reloaded.HasKey("fuzz_text") || reloaded.GetString("fuzz_text") == bytes);
    Dir().Empty();
    return 0;
}
