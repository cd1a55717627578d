/*
 * Tests a stored level and a stored image without the gallery around them, mainly what happens
 * when loads overlap. There is no scene, so each test begins its routines by hand and Drain plays
 * the part of the frame loop. HoldWorker blocks the worker first, which fixes the order of the
 * jobs queued behind it, and Release lets them run. The last tests need no worker and check the
 * stored format and the accepted image names.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/routine/main_thread_dispatcher.h"
#include "engine/routine/worker_thread.h"
#include "game/storage/gallery_directories.h"
#include "game/storage/stored_level.h"
#include "tests/support/temp_dir.h"
#include "tests/storage/storage_fixture.h"

namespace dye::testing {
namespace {

// A stored shirt on its own, with a worker the test can hold back.
class StoredLevelTest : public ::testing::Test {
protected:
    StoredLevelTest() {
        // No storage is there to make the folders, and the JSON below needs its own to exist.
        for (const auto* directory : {&directories.LevelsPath(), &directories.PaintedPath(),
                                      &directories.ThumbsnailPath(), &directories.SelfiePath()}) {
            std::filesystem::create_directories(*directory);
        }
        // Only the paths are set; no image file is written. Loading the level works without them,
        // and a test that loads an image has to write it first.
        content = {"tshirt", "spiral", directories.PaintedPath() / "0.jpg", directories.ThumbsnailPath() / "0.jpg",
                   directories.SelfiePath() / "0.jpg"};
        WriteBytes(file, StoredLevel::Serialize(content));
    }

    // Keeps the worker busy until Release.
    void HoldWorker() {
        // The future is shared because a plain one can only be moved, which would make the job
        // itself impossible to copy.
        worker.Run<int>(
            [gate = gate.get_future().share()] {
                gate.wait();
                return 0;
            },
            [](int) {});
    }
    // To be called once per test, as a promise throws when its value is set a second time.
    void Release() { gate.set_value(); }

    // Runs main-thread callbacks and ticks the routines until all are done, for at most ten seconds.
    bool Drain(std::initializer_list<eng::Routine*> routines) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            // Results from the worker are delivered first, so a routine waiting for one can finish
            // in the tick that follows.
            dispatcher.RunPending();
            bool done = true;
            for (eng::Routine* routine : routines) {
                if (!routine->IsDone()) routine->Tick(0.0f);
                // Every routine is visited in each round, even after one is found unfinished, so
                // none holds up the others.
                done = done && routine->IsDone();
            }
            if (done) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TempDir dir;
    GalleryDirectories directories{dir.Path()};
    std::filesystem::path file = directories.LevelsPath() / "0.json";
    StoredLevel::Content content;
    eng::MainThreadDispatcher dispatcher;
    std::promise<void> gate;
    // Declared last and so destroyed first, while the dispatcher and the gate it uses still exist.
    eng::WorkerThread worker{dispatcher};
};

TEST_F(StoredLevelTest, TwoBackgroundLoadsShareOneRead) {
    StoredLevel level(file, directories, worker);
    eng::LogCapture log;
    HoldWorker();
    eng::Routine first = level.LoadAsync();
    first.Begin();
    // Queued behind the first read: a second read would find the file gone and report it.
    worker.Run<int>([path = file] { return static_cast<int>(std::filesystem::remove(path)); }, [](int) {});
    // The queue now holds the block, the first read and the removal. This load must join the first
    // read instead of adding a fourth job.
    eng::Routine second = level.LoadAsync();
    second.Begin();
    Release();

    ASSERT_TRUE(Drain({&first, &second}));

    EXPECT_TRUE(level.Loaded());
    EXPECT_EQ(level.TieUID(), "spiral");
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(StoredLevelTest, TwoBackgroundImageLoadsShareOneRead) {
    // The fixture writes no images, so the one to be read is made here.
    StoredTexture::Write(content.painted, FlatTexture(4, 4, 9, 9, 9)->GetImage());
    StoredTexture image(content.painted, worker);
    eng::LogCapture log;
    HoldWorker();
    eng::Routine first = image.LoadAsync();
    first.Begin();
    worker.Run<int>([path = content.painted] { return static_cast<int>(std::filesystem::remove(path)); }, [](int) {});
    eng::Routine second = image.LoadAsync();
    second.Begin();
    EXPECT_TRUE(image.IsLoading());
    Release();

    ASSERT_TRUE(Drain({&first, &second}));

    EXPECT_TRUE(image.Loaded());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoredLevelTest, ALevelDestroyedWhileItsReadIsInFlightIsLeftAlone) {
    auto level = std::make_unique<StoredLevel>(file, directories, worker);
    HoldWorker();
    eng::Routine load = level->LoadAsync();
    load.Begin();
    // The read is still queued behind the gate, so its result comes when the level no longer
    // exists. The routine must still end without touching it.
    level.reset();
    Release();

    EXPECT_TRUE(Drain({&load}));
}

TEST_F(StoredLevelTest, AReadThatStartsAfterASynchronousLoadChangesNothing) {
    StoredLevel level(file, directories, worker);
    HoldWorker();
    eng::Routine load = level.LoadAsync();
    load.Begin();
    // The direct load overtakes the queued one, which finds the level already loaded when its turn
    // comes.
    ASSERT_TRUE(level.Load());
    StoredTexture* painted = level.PaintedTexture();
    Release();

    ASSERT_TRUE(Drain({&load}));
    // Building the images anew from the late result would leave this pointer dangling.
    EXPECT_EQ(level.PaintedTexture(), painted) << "the images a caller holds stay the same objects";
}

TEST(StoredLevelFormat, MembersComeInAnyOrderAndMoreMayFollow) {
    StoredLevel::Content content;
    std::string fault;
    // The members stand in another order than Serialize's callers list them, and the unknown
    // "note" is accepted because it is a string.
    ASSERT_TRUE(StoredLevel::Parse(R"({ "selfie": "/d/selfie/1.jpg", "tie": "spiral", "note": "kept",
        "thumbnail": "/d/thumbsnail/1.jpg", "outfit": "dress", "painted": "/d/painted/1.jpg" })",
                                   content, fault))
        << fault;
    EXPECT_EQ(content.outfit, "dress");
    EXPECT_EQ(content.selfie, "/d/selfie/1.jpg");
    EXPECT_TRUE(StoredLevel::CheckImages(content, GalleryDirectories("/d"), fault)) << fault;
    // The same content fails against another root: the image paths have to lie in the folders of
    // the gallery that reads them.
    EXPECT_FALSE(StoredLevel::CheckImages(content, GalleryDirectories("/e"), fault));
}

TEST(GalleryDirectoriesNames, OnlyIndexedImagesOfTheDirectoryAreAccepted) {
    const std::filesystem::path directory = "/data/painted";
    // The path is resolved before it is compared, so x/.. drops out and the third one names
    // /data/painted/3.jpg.
    for (const char* good : {"/data/painted/0.jpg", "/data/painted/17.jpg", "/data/x/../painted/3.jpg"}) {
        EXPECT_TRUE(GalleryDirectories::IsIndexedImage(good, directory)) << good;
    }
    // The number must be in its plain form, so 01 is refused although 1 would do. The last path
    // starts with the right folder but resolves to /etc/1.jpg, so comparing the beginning of the
    // text would not be enough.
    for (const char* bad : {"/data/painted/01.jpg", "/data/painted/-1.jpg", "/data/painted/.jpg", "/data/painted/1.png",
                            "/data/painted/a.jpg", "/data/painted/sub/1.jpg", "/data/selfie/1.jpg", "/etc/passwd",
                            "painted/1.jpg", "/data/painted/../../etc/1.jpg"}) {
        EXPECT_FALSE(GalleryDirectories::IsIndexedImage(bad, directory)) << bad;
    }
    EXPECT_EQ(GalleryDirectories::JsonName(12), "12.json");
    EXPECT_EQ(GalleryDirectories::JpgName(0), "0.jpg");
}

}  // namespace
}  // namespace dye::testing
