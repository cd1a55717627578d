/*
 * Runs AtomicFile against real directories and checks both the status it returns and what is left
 * on disk. The tests build an AtomicFile on a path inside a fresh TempDir, and several put a
 * directory, a link or leftover bytes at the target's name plus ".tmp", where a write makes its
 * own file. FailureCase lists ways to break a write, and FileSizeLimit holds a process-wide limit
 * only around the write being tested. Error texts are matched by fragment, so those fragments must
 * survive any rewording.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <optional>

#include "tests/support/temp_dir.h"

namespace {

using eng::AtomicFile;
using Strings = std::vector<std::string>;

TEST(AtomicFile, WriteReplacesTheWholeFileAndLeavesNothingElse) {
    TempDir dir;
    const AtomicFile file(dir / "data.json");
    std::string error;

    ASSERT_TRUE(file.Write("a first, longer version of the file", error)) << error;
    // The length is given because the constructor would otherwise stop at the embedded NUL and
    // keep 3 bytes instead of 11. The text is also shorter than the first version, so a tail left
    // over from that one would show up in the comparison.
    const std::string binary("two\0bytes\n\xff", 11);
    ASSERT_TRUE(file.Write(binary, error)) << error;

    std::string contents;
    EXPECT_EQ(file.Read(contents, error), AtomicFile::ReadStatus::Ok) << error;
    EXPECT_EQ(contents, binary);
    EXPECT_EQ(dir.Entries(), Strings({"data.json"}));

    // An empty file is a valid result, Ok and not Missing. Since contents still holds the 11 bytes
    // read before, the check also shows that Read replaces them.
    ASSERT_TRUE(file.Write("", error)) << error;
    EXPECT_EQ(file.Read(contents, error), AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(contents, "");
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
    TempDir dir;
    // Starts non-empty to prove that Read clears its output even when there is no file.
    std::string contents = "stale";
    std::string error;
    EXPECT_EQ(AtomicFile(dir / "absent").Read(contents, error), AtomicFile::ReadStatus::Missing);
    EXPECT_EQ(contents, "");

    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(AtomicFile(dir / "folder").Read(contents, error), AtomicFile::ReadStatus::Failed);
    EXPECT_NE(error.find("folder"), std::string::npos) << error;

    // A fifo must be refused, not waited on for a writer that never comes.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Cleared so that the next match cannot be met by the message left from the folder.
    error.clear();
    EXPECT_EQ(AtomicFile(dir / "pipe").Read(contents, error), AtomicFile::ReadStatus::Failed);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

// Each case makes one step of the write fail; the old contents must survive and no temp file may remain.
struct FailureCase {
    const char* name;
    std::function<void(const TempDir&)> arrange;
    rlim_t fileSizeLimit;  // 0: none
    const char* expectedFault;
};

// Lowers the process's file size limit for the lifetime of the object. SIGXFSZ has to be ignored
// meanwhile, because its default action kills the process; ignored, the oversized write fails with
// an error the code can report. Copies are deleted since each would restore the saved state again.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit changes. The hard limit stays as saved, so an unprivileged process
        // may raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    const std::string oldContents = "the old contents, which must survive";
    // Far above the 100-byte limit below, so the write fails with part of the data already in the
    // temp file.
    const std::string newContents(4096, 'n');
    const std::vector<FailureCase> cases = {
        {"temp name taken by a directory",
         [](const TempDir& dir) {
             // The inner directory keeps the temp name occupied: neither unlink nor rmdir removes
             // a directory that is not empty.
             std::filesystem::create_directories(dir / "data.json.tmp" / "inside");
         },
         0, "could not create"},
        {"disk full part way through", [](const TempDir&) {}, 100, "could not write"},
    };
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        TempDir dir;
        const AtomicFile file(dir / "data.json");
        std::string error;
        ASSERT_TRUE(file.Write(oldContents, error)) << error;
        failure.arrange(dir);

        std::optional<FileSizeLimit> limit;
        if (failure.fileSizeLimit != 0) limit.emplace(failure.fileSizeLimit);
        const bool written = file.Write(newContents, error);
        // The limit ends before the expectations run, so that it cannot affect other files the
        // process writes, such as a test report.
        limit.reset();

        EXPECT_FALSE(written);
        EXPECT_NE(error.find(failure.expectedFault), std::string::npos) << error;
        EXPECT_NE(error.find("data.json.tmp"), std::string::npos) << error;
        EXPECT_EQ(ReadBytes(dir / "data.json"), oldContents);
        // Not a plain existence check, because in the first case the planted directory may still
        // be there.
        EXPECT_FALSE(std::filesystem::is_regular_file(dir / "data.json.tmp"));
    }
}

TEST(AtomicFile, WriteFailsCleanlyWhenTheDirectoryIsGone) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(AtomicFile(dir / "missing" / "data.json").Write("x", error));
    EXPECT_NE(error.find("missing/data.json.tmp"), std::string::npos) << error;
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(AtomicFile, LinkPlantedAtTheTempNameIsNotWrittenThrough) {
    TempDir dir;
    WriteBytes(dir / "victim", "untouched");
    // If the write followed this link, "new" would end up in victim. The final listing also shows
    // that the link itself is gone.
    std::filesystem::create_symlink(dir / "victim", dir / "data.json.tmp");

    std::string error;
    ASSERT_TRUE(AtomicFile(dir / "data.json").Write("new", error)) << error;
    EXPECT_EQ(ReadBytes(dir / "victim"), "untouched");
    EXPECT_EQ(ReadBytes(dir / "data.json"), "new");
    EXPECT_EQ(dir.Entries(), Strings({"data.json", "victim"}));
}

TEST(AtomicFile, RemoveStrayTempDeletesOnlyTheTemp) {
    TempDir dir;
    const AtomicFile file(dir / "data.json");
    WriteBytes(dir / "data.json", "kept");
    EXPECT_FALSE(file.RemoveStrayTemp());
    WriteBytes(file.TempPath(), "half a wri");
    EXPECT_TRUE(file.RemoveStrayTemp());
    EXPECT_EQ(dir.Entries(), Strings({"data.json"}));
    EXPECT_EQ(ReadBytes(dir / "data.json"), "kept");
}

TEST(AtomicFile, MoveAsideStampsTheNameAndCountsClashes) {
    TempDir dir;
    const AtomicFile file(dir / "data.json");
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    // Lets mktime work out daylight saving. The time is built from local fields, so the expected
    // stamp is the same in any time zone; tm_mon counts from 0, which makes 2 March and the stamp
    // 20240305-070809.
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));

    // All three moves share one time and so clash: the first gets the bare stamp, the next two get
    // -2 and -3. Each move takes the file away, so it is written anew every round.
    for (const char* contents : {"first", "second", "third"}) {
        WriteBytes(file.Path(), contents);
        std::filesystem::path movedTo;
        std::string error;
        ASSERT_TRUE(file.MoveAside("damaged", movedTo, error, when)) << error;
        EXPECT_EQ(ReadBytes(movedTo), contents);
    }
    EXPECT_EQ(dir.Entries(), Strings({"data.json.damaged-20240305-070809", "data.json.damaged-20240305-070809-2",
                                      "data.json.damaged-20240305-070809-3"}));

    std::filesystem::path movedTo;
    std::string error;
    // The third move left nothing at the path, so there is no file to move and the error must name
    // it.
    EXPECT_FALSE(file.MoveAside("damaged", movedTo, error, when));
    EXPECT_NE(error.find("data.json"), std::string::npos) << error;
}

}  // namespace
