/*
 * Tests PreferenceStore through its public calls and through the file it leaves behind. A store
 * loads its file when constructed and saves as part of each change, so tests reopen the path in a
 * second store, or read it with OnDisk, to see what was really saved. LogCapture collects what the
 * store logs while the capture is in scope, which is how load and write faults are observed. The
 * last tests call the static Parse and Serialize directly, with no store involved.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <regex>

#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::LogCapture;
using eng::LogSeverity;
using eng::PreferenceStore;
using Strings = std::vector<std::string>;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir_ / "preferences.json"; }

    // Parses the file itself and never asks a store, so it shows what was saved even where memory
    // and disk differ. A missing or damaged file fails the calling test.
    PreferenceStore::Contents OnDisk() const {
        PreferenceStore::Contents contents;
        std::string fault;
        EXPECT_TRUE(PreferenceStore::Parse(ReadBytes(File()), contents, fault)) << fault;
        return contents;
    }

    // Tells whether the file was replaced. A save builds a new file beside the old one and renames
    // it into place, so the inode differs after a save and stays the same when nothing was
    // written.
    ino_t Inode() const {
        struct stat info {};
        ::stat(File().c_str(), &info);
        return info.st_ino;
    }

    TempDir dir_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningExactly) {
    // The NUL is appended as a char because a literal would end there. The rest covers characters
    // JSON must escape, then characters of two, three and four UTF-8 bytes.
    const std::string awkward = std::string("quote \" back \\ nul ") + '\0' + " newline \n tab \t ĉ€𝄞";
    {
        // The scope destroys this store before the path is opened again, so the values below can
        // only come from the file.
        PreferenceStore store(File());
        EXPECT_TRUE(store.IsFirstRun());
        EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before the first change";
        store.SetInt("keshkolica", 1250);
        store.SetInt("zadnjo_nivo", -1);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetString("inventory", R"(["outfit_0","tie_3"])");
        store.SetString("awkward", awkward);
        store.SetString("", "empty key");
    }
    const PreferenceStore store(File());
    EXPECT_FALSE(store.IsFirstRun());
    EXPECT_EQ(store.GetInt("keshkolica"), 1250);
    // The default of 7 differs from the stored -1, so a lost value could not pass unnoticed.
    EXPECT_EQ(store.GetInt("zadnjo_nivo", 7), -1);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetString("inventory"), R"(["outfit_0","tie_3"])");
    EXPECT_EQ(store.GetString("awkward"), awkward);
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.GetInt("sounds", 1), 1);
    EXPECT_EQ(store.GetString("bazence", "tub_0"), "tub_0");
    EXPECT_EQ(dir_.Entries(), Strings({"preferences.json"}));
}

TEST_F(PreferenceStoreTest, IntsAndStringsAreSeparateNamespaces) {
    {
        PreferenceStore store(File());
        store.SetInt("shared", 5);
        store.SetString("shared", "five");
        store.SetInt("only_int", 3);
        store.SetString("gone", "soon");
        store.DeleteKey("gone");
    }
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("shared"), 5);
    EXPECT_EQ(store.GetString("shared"), "five");
    // A getter looks only at its own type and returns the default for a key held as the other one,
    // while HasKey answers for both.
    EXPECT_EQ(store.GetString("only_int", "default"), "default");
    EXPECT_TRUE(store.HasKey("only_int"));
    EXPECT_FALSE(store.HasKey("gone"));

    // Removes the int and the string of that name together, which leaves only_int as the sole
    // entry on disk.
    store.DeleteKey("shared");
    EXPECT_FALSE(store.HasKey("shared"));
    EXPECT_EQ(store.GetInt("shared", -4), -4);
    EXPECT_EQ(OnDisk().ints, (std::map<std::string, int, std::less<>>{{"only_int", 3}}));
    EXPECT_TRUE(OnDisk().strings.empty());
}

TEST_F(PreferenceStoreTest, ListenerHearsEachChangeOnceItIsOnDisk) {
    PreferenceStore store(File());
    Strings heard;
    // The listener runs inside the call that made the change, and the file must already agree by
    // then. HasKey tells a set from a delete: after a set the key must be in one of the two maps
    // on disk, after a delete in neither.
    store.SetChangeListener([&](std::string_view key) {
        const PreferenceStore::Contents disk = OnDisk();
        const bool onDisk = store.HasKey(key) ? disk.ints.contains(key) || disk.strings.contains(key)
                                              : !disk.ints.contains(key) && !disk.strings.contains(key);
        EXPECT_TRUE(onDisk) << key;
        heard.emplace_back(key);
    });
    store.SetInt("sounds", 0);
    store.SetString("lastici", "band_red");
    store.SetInt("sounds", 1);
    store.DeleteKey("lastici");
    EXPECT_EQ(heard, Strings({"sounds", "lastici", "sounds", "lastici"}));

    // Calls that change nothing neither notify nor touch the file.
    const ino_t before = Inode();
    store.SetInt("sounds", 1);
    store.DeleteKey("lastici");
    store.DeleteKey("never_set");
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(Inode(), before);
}

TEST_F(PreferenceStoreTest, StrayTempFromACrashIsIgnoredAndRemoved) {
    {
        PreferenceStore store(File());
        store.SetInt("keshkolica", 40);
    }
    // Cut off before its closing braces and holding a different number, so reading 40 proves that
    // the value came from the real file.
    WriteBytes(dir_ / "preferences.json.tmp", R"({"ints":{"keshkolica":99)");
    LogCapture capture;
    const PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("keshkolica"), 40);
    EXPECT_FALSE(capture.Contains(LogSeverity::Error, ""));
    EXPECT_EQ(dir_.Entries(), Strings({"preferences.json"}));
}

TEST_F(PreferenceStoreTest, FailedWriteIsReportedAndKeepsBothCopiesSound) {
    PreferenceStore store(File());
    store.SetInt("keshkolica", 10);
    // Creating this path makes a non-empty directory at the temp name, which blocks every save
    // until it is removed.
    const std::filesystem::path blocker = dir_ / "preferences.json.tmp" / "blocker";
    std::filesystem::create_directories(blocker);

    Strings heard;
    store.SetChangeListener([&](std::string_view key) { heard.emplace_back(key); });
    {
        LogCapture capture;
        store.SetInt("keshkolica", 25);
        EXPECT_TRUE(capture.Contains(LogSeverity::Error, File().string())) << "the error names the file";
        EXPECT_TRUE(capture.Contains(LogSeverity::Error, "kept in memory"));
    }
    // After the failed save memory holds 25 and the file 10. The change counts as made, so the
    // listener hears it even though it is not on disk.
    EXPECT_EQ(store.GetInt("keshkolica"), 25);
    EXPECT_EQ(OnDisk().ints.at("keshkolica"), 10) << "the old file is untouched";
    EXPECT_EQ(heard, Strings({"keshkolica"}));

    // Once the disk is usable again, even a repeat of the same value saves what was kept in memory.
    std::filesystem::remove_all(dir_ / "preferences.json.tmp");
    LogCapture capture;
    // Setting an equal value normally writes nothing; here the earlier change is still unsaved, so
    // the call must save. The value itself does not change, so the listener is not called a second
    // time.
    store.SetInt("keshkolica", 25);
    EXPECT_FALSE(capture.Contains(LogSeverity::Error, ""));
    EXPECT_EQ(OnDisk().ints.at("keshkolica"), 25);
    EXPECT_EQ(heard, Strings({"keshkolica"}));
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefused) {
    PreferenceStore store(File());
    store.SetString("inventory", "[]");
    int notified = 0;
    store.SetChangeListener([&](std::string_view) { ++notified; });
    // The entries break UTF-8 in different ways, such as overlong forms, surrogates and sequences
    // cut short, so a check of lead bytes alone would not catch them all.
    const Strings badText = {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ab\xe2\x82", "\x80"};
    for (const std::string& bad : badText) {
        LogCapture capture;
        // Bad text is tried as a value, as a string key and as an int key. Each call is refused
        // with one log line of its own, hence the count of 3 for a capture made anew each round.
        store.SetString("inventory", bad);
        store.SetString(bad, "value");
        store.SetInt(bad, 1);
        EXPECT_EQ(capture.Lines().size(), 3u);
        EXPECT_TRUE(capture.Contains(LogSeverity::Error, "not UTF-8"));
        EXPECT_FALSE(store.HasKey(bad));
    }
    EXPECT_EQ(store.GetString("inventory"), "[]");
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(OnDisk().strings.at("inventory"), "[]");
}

// One damaged file: the bytes to load and a fragment that the logged fault must contain. The name
// only labels failures, so it may repeat.
struct DamageCase {
    const char* name;
    std::string bytes;
    const char* fault;
};

// Joins hand-written faults with cuts generated from real output, so the list grows with the
// serialized format.
std::vector<DamageCase> DamageCases() {
    std::vector<DamageCase> cases = {
        {"empty", "", "truncated"},
        {"not JSON", "keshkolica=10\n", "not valid JSON"},
        {"array", "[1, 2]", "the top level is array"},
        {"missing strings", R"({"ints": {}})", R"(missing "strings")"},
        {"unknown member", R"({"ints": {}, "strings": {}, "floats": {}})", R"(unexpected member "floats")"},
        {"ints not an object", R"({"ints": [], "strings": {}})", R"("ints" is array, not an object)"},
        {"string in ints", R"({"ints": {"keshkolica": "10"}, "strings": {}})",
         R"(ints."keshkolica" is string, not an integer)"},
        {"fraction in ints", R"({"ints": {"keshkolica": 1.5}, "strings": {}})", "is number, not an integer"},
        {"too large for an int", R"({"ints": {"keshkolica": 2147483648}, "strings": {}})", "does not fit an int"},
        {"too small for an int", R"({"ints": {"keshkolica": -2147483649}, "strings": {}})", "does not fit an int"},
        {"number in strings", R"({"ints": {}, "strings": {"bazence": 3}})",
         R"(strings."bazence" is number, not a string)"},
        {"bytes that are not UTF-8", "{\"ints\": {}, \"strings\": {\"bazence\": \"\xff\xfe\"}}", "not valid JSON"},
    };
    // Every cut of a real file short of its final newline must be caught.
    PreferenceStore::Contents real;
    real.ints = {{"keshkolica", 310}, {"zadnjo_nivo", 4}};
    real.strings = {{"inventory", R"(["outfit_0"])"}};
    const std::string whole = PreferenceStore::Serialize(real);
    // Starts at 1 because the empty file is listed above, and stops two short of the full size.
    // For a text of 50 bytes the cuts run from 1 to 48; a cut of 49 would drop only the final
    // newline and leave complete JSON, which is not damage.
    for (std::size_t length = 1; length + 1 < whole.size(); ++length) {
        cases.push_back({"truncated", whole.substr(0, length), "is damaged (truncated, it ends part way through"});
    }
    return cases;
}

TEST_F(PreferenceStoreTest, DamagedFileIsReportedKeptAsideAndNothingElseIsLost) {
    // Allows no clash counter after the time stamp. Every case therefore gets its own TempDir; in
    // a shared one, two copies made within the same second would clash and the second name would
    // not match.
    const std::regex asideName(R"(preferences\.json\.damaged-\d{8}-\d{6})");
    for (const DamageCase& damage : DamageCases()) {
        SCOPED_TRACE(std::string(damage.name) + ": " + damage.bytes);
        TempDir dir;
        const std::filesystem::path file = dir / "preferences.json";
        // An unrelated neighbour of the preferences file, which must come through the recovery
        // unchanged.
        std::filesystem::create_directory(dir / "completed");
        WriteBytes(dir / "completed" / "0.json", "gallery entry");
        WriteBytes(file, damage.bytes);

        LogCapture capture;
        PreferenceStore store(file);
        // Exactly one line per damaged load. This is an ASSERT because the line is indexed next.
        ASSERT_EQ(capture.Lines().size(), 1u);
        const std::string& line = capture.Lines()[0].text;
        EXPECT_EQ(capture.Lines()[0].severity, LogSeverity::Error);
        EXPECT_NE(line.find(file.string() + " is damaged"), std::string::npos) << line;
        EXPECT_NE(line.find(damage.fault), std::string::npos) << line;
        EXPECT_NE(line.find("started from defaults"), std::string::npos) << line;
        // A damaged file still proves an earlier run, so the store starts from defaults without
        // calling it a first one.
        EXPECT_FALSE(store.IsFirstRun());
        // Nothing is salvaged, not even an entry that could be read before the point of damage.
        EXPECT_FALSE(store.HasKey("keshkolica"));
        EXPECT_EQ(store.GetInt("zadnjo_nivo", -1), -1);

        const Strings entries = dir.Entries();
        // Two entries mean that the original name is free again and no temp file is left. The list
        // is in name order, so the folder comes before the copy.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], "completed");
        EXPECT_TRUE(std::regex_match(entries[1], asideName)) << entries[1];
        EXPECT_NE(line.find(entries[1]), std::string::npos) << "the log says where the copy went";
        EXPECT_EQ(ReadBytes(dir / entries[1]), damage.bytes);
        EXPECT_EQ(ReadBytes(dir / "completed" / "0.json"), "gallery entry");

        // The store stays usable after recovery: the change creates a new file at the original
        // path, a second store reads 5 from it, and the copy kept aside is not touched.
        store.SetInt("keshkolica", 5);
        EXPECT_EQ(PreferenceStore(file).GetInt("keshkolica"), 5);
        EXPECT_EQ(ReadBytes(dir / entries[1]), damage.bytes);
    }
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideToo) {
    // Makes a directory at the path of the file itself. It cannot be read as a file, so the log
    // says unreadable and not damaged, and it is moved aside with its contents.
    std::filesystem::create_directories(File() / "inside");
    LogCapture capture;
    const PreferenceStore store(File());
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, File().string() + " is unreadable"));
    EXPECT_FALSE(store.IsFirstRun());
    const Strings entries = dir_.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir_ / entries[0] / "inside"));
}

TEST(PreferenceFormat, ParseTakesAnySpacingAndOrderAndRoundTrips) {
    PreferenceStore::Contents contents;
    std::string fault;
    ASSERT_TRUE(PreferenceStore::Parse(
        " { \"strings\" : { \"b\" : \"\\u00e9\\n\" } ,\n\"ints\":{\"a\":-0,\"z\":2147483647}}\t", contents, fault))
        << fault;
    EXPECT_EQ(contents.ints, (std::map<std::string, int, std::less<>>{{"a", 0}, {"z", INT_MAX}}));
    EXPECT_EQ(contents.strings.at("b"), "é\n");

    PreferenceStore::Contents again;
    ASSERT_TRUE(PreferenceStore::Parse(PreferenceStore::Serialize(contents), again, fault)) << fault;
    EXPECT_EQ(again, contents);
}

TEST(PreferenceFormat, FaultsArePrintableAsciiOnOneLine) {
    // Longer than the 400 characters allowed for a fault, so a message that quotes this key has to
    // shorten it.
    const std::string longKey(500, 'k');
    const Strings inputs = {"{\"ints\": {\"\xc3\xa9\\u0001" + longKey + "\": \"x\"}, \"strings\": {}}",
                            "{\"ints\": {}, \"strings\": {\"s\": \"\x01\x02\"}}", "\x80\x81\n\n\xff"};
    for (const std::string& input : inputs) {
        PreferenceStore::Contents contents;
        std::string fault;
        EXPECT_FALSE(PreferenceStore::Parse(input, contents, fault));
        EXPECT_LT(fault.size(), 400u);
        // Accepts space up to tilde. Bytes above 0x7f fail whether char is signed or not: they are
        // negative in one case and too large in the other.
        for (const char c : fault) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << fault;
    }
}

}  // namespace
