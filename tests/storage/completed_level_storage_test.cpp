/*
 * Runs a gallery storage over a real temporary directory and checks what lands on disk and what a
 * later run reads back. Many tests save shirts, call Restart to scan the same directory again, and
 * then load the listed levels, either directly or through routines that need RunUntil to run
 * frames. A level and its images load separately, so a test has to load the level before it can
 * ask for an image. Faults are set up by changing files behind the storage's back, and the outcome
 * is read from the captured log, the level list and the directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/gfx_error.h"
#include "tests/storage/storage_fixture.h"

namespace dye::testing {
namespace {

TEST_F(StorageTest, FirstStartMakesTheDirectoriesAndTheFirstShirtIsNumberZero) {
    CompletedLevelStorage* storage = CreateStorage();
    EXPECT_TRUE(storage->Levels().empty());
    // The four folders have to exist as soon as the storage is made; nothing has been saved yet.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"completed", "painted", "selfie", "thumbsnail"}));
    const std::shared_ptr<eng::Texture> painted = FlatTexture(32, 16, 200, 0, 0);

    StoredLevel& level = storage->SaveNewLevel("tshirt", "spiral", painted, FlatTexture(8, 8, 0, 200, 0),
                                               FlatTexture(16, 32, 0, 0, 200));

    ASSERT_EQ(storage->Levels().size(), 1u);
    // The returned reference is the listed entry itself, so a caller may go on using it without
    // looking it up in the list.
    EXPECT_EQ(storage->Levels()[0].get(), &level);
    EXPECT_TRUE(level.Loaded());
    EXPECT_EQ(level.OutfitUID(), "tshirt");
    // A fresh level holds the very texture that was passed in. A copy decoded from the JPEG would
    // be another object and fail here.
    EXPECT_EQ(level.PaintedTexture()->Texture(), painted);
    const std::string root = dir.Path().string();
    // The text is compared byte for byte, so the order of the members, the lack of spaces and the
    // absolute image paths all belong to the stored format. Changing any of them changes what
    // existing galleries look like on disk.
    EXPECT_EQ(ReadBytes(Json(0)), "{\"outfit\":\"tshirt\",\"tie\":\"spiral\",\"painted\":\"" + root +
                                      "/painted/0.jpg\",\"thumbnail\":\"" + root + "/thumbsnail/0.jpg\",\"selfie\":\"" +
                                      root + "/selfie/0.jpg\"}");
    for (const char* image : {"painted/0.jpg", "thumbsnail/0.jpg", "selfie/0.jpg"}) {
        // A JPEG starts with the bytes FF D8, so two bytes tell encoded data from raw pixels.
        EXPECT_EQ(ReadBytes(dir / image).substr(0, 2), "\xFF\xD8") << image << " is a JPEG";
    }
}

TEST_F(StorageTest, ShirtsRoundTripLoadedAtOnce) {
    CompletedLevelStorage* storage = CreateStorage();
    // SaveShirt puts the shade in another channel for each image: red for painted, green for the
    // thumbnail, blue for the selfie. A mix-up of the three files therefore shows as a wrong
    // colour further down.
    SaveShirt(*storage, "tshirt", 220);
    SaveShirt(*storage, "dress", 90);

    storage = Restart();

    ASSERT_EQ(storage->Levels().size(), 2u);
    StoredLevel& second = *storage->Levels()[1];
    EXPECT_FALSE(second.Loaded()) << "listing reads no file";
    ASSERT_TRUE(second.Load());
    EXPECT_EQ(second.OutfitUID(), "dress");
    EXPECT_EQ(second.TieUID(), "spiral");
    StoredTexture& painted = *second.PaintedTexture();
    EXPECT_FALSE(painted.Loaded()) << "images load separately";
    EXPECT_EQ(painted.Path(), Painted(1));
    ASSERT_TRUE(painted.Load());
    // The size comes from SaveShirt's 32 x 16 painted texture; the 16 x 32 selfie would fail both
    // checks.
    EXPECT_EQ(painted.Texture()->Width(), 32);
    EXPECT_EQ(painted.Texture()->Height(), 16);
    EXPECT_TRUE(IsNear(*painted.Texture(), 90, 0, 0));
    ASSERT_TRUE(second.SelfieTexture()->Load());
    EXPECT_TRUE(IsNear(*second.SelfieTexture()->Texture(), 0, 0, 90));

    second.Unload();
    EXPECT_FALSE(second.Loaded());
    // After Unload the level gives out no image, so the reference taken above must not be used
    // from here on.
    EXPECT_EQ(second.PaintedTexture(), nullptr);
    EXPECT_TRUE(second.OutfitUID().empty());
    // Unloading a level that is not loaded has to be harmless.
    second.Unload();
    // Two shirts hold the numbers 0 and 1, so the next one gets 2. Unloading a level does not free
    // its number.
    EXPECT_EQ(SaveShirt(*storage, "tshirt", 10).Path(), Json(2));
}

TEST_F(StorageTest, ShirtsRoundTripLoadedInTheBackground) {
    CompletedLevelStorage* storage = CreateStorage();
    SaveShirt(*storage, "tshirt", 220);
    SaveShirt(*storage, "dress", 90);
    storage = Restart();
    bool done[2] = {false, false};
    // Track keeps a reference to its flag, so the array has to outlive both routines. Both loads
    // are started before any frame runs and are in flight together.
    for (std::size_t i = 0; i < 2; ++i) storage->StartRoutine(Track(storage->Levels()[i]->LoadAsync(), done[i]));
    EXPECT_FALSE(storage->Levels()[0]->Loaded()) << "results arrive on the main thread, at the end of a frame";
    EXPECT_TRUE(storage->Levels()[0]->IsLoading());

    ASSERT_TRUE(RunUntil([&] { return done[0] && done[1]; }));

    StoredLevel& first = *storage->Levels()[0];
    EXPECT_TRUE(first.Loaded());
    EXPECT_FALSE(first.IsLoading());
    EXPECT_EQ(first.OutfitUID(), "tshirt");
    bool paintedDone = false;
    bool thumbnailDone = false;
    storage->StartRoutine(Track(first.PaintedTexture()->LoadAsync(), paintedDone));
    storage->StartRoutine(Track(first.ThumbnailTexture()->LoadAsync(), thumbnailDone));
    ASSERT_TRUE(RunUntil([&] { return paintedDone && thumbnailDone; }));
    EXPECT_TRUE(IsNear(*first.PaintedTexture()->Texture(), 220, 0, 0));
    EXPECT_TRUE(IsNear(*first.ThumbnailTexture()->Texture(), 0, 220, 0));
    // Loading two images leaves the third alone: each StoredTexture has its own loaded state.
    EXPECT_FALSE(first.SelfieTexture()->Loaded());

    // Loaded already: it finishes at once, without a read.
    std::filesystem::remove(Json(0));
    bool again = false;
    // The JSON is gone by now, so a second read would fail and leave an error in this capture. An
    // empty log is the proof that no read took place.
    eng::LogCapture log;
    storage->StartRoutine(Track(first.LoadAsync(), again));
    // No frame has run since StartRoutine, so the routine must have reached its end inside that
    // call.
    EXPECT_TRUE(again);
    scene.RunFrame(0.02f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StorageTest, ExistingFilesNumberTheNextShirtAndAGapNeverOverwritesOne) {
    CompletedLevelStorage* storage = CreateStorage();
    SaveShirt(*storage, "tshirt", 10);
    SaveShirt(*storage, "dress", 20);
    storage = Restart();
    // The number has to come from the files found at the start, since this storage has saved
    // nothing itself: 0 and 1 are there, which gives 2.
    EXPECT_EQ(SaveShirt(*storage, "crop_top", 30).Path(), Json(2));

    // With 0 gone, the count is 2 but 2 is taken; the next free number is 3.
    std::filesystem::remove(Json(0));
    // The bytes of shirt 2 are kept to show that the next save leaves them untouched.
    const std::string kept = ReadBytes(Json(2));
    storage = Restart();
    ASSERT_EQ(storage->Levels().size(), 2u);
    EXPECT_EQ(SaveShirt(*storage, "dress", 40).Path(), Json(3));
    EXPECT_EQ(ReadBytes(Json(2)), kept);
    // The images take the same number as the JSON, so selfie 3 belongs to 3.json.
    EXPECT_TRUE(std::filesystem::exists(dir / "selfie" / "3.jpg"));
}

TEST_F(StorageTest, AnyFileOfTheDirectoryIsAnEntryButUnfinishedWritesInEveryFolderAreRemoved) {
    CreateStorage();
    // The storage was only needed to make the folders. It is destroyed before the files are
    // planted, so that the next one meets them in its first scan.
    scene.DestroyAll();
    const std::filesystem::path unfinished[] = {dir / "completed" / "0.json.tmp", dir / "painted" / "4.jpg.tmp",
                                                dir / "thumbsnail" / "4.jpg.tmp", dir / "selfie" / "4.jpg.tmp"};
    // One of the unfinished files is a cut-off JSON and the others stand in the image folders,
    // where no level list would ever show them. The clean-up has to visit all four folders.
    for (const std::filesystem::path& file : unfinished) WriteBytes(file, "{\"outfit\":");
    WriteBytes(dir / "completed" / "notes.txt", "hello");
    WriteBytes(Json(10), "{}");
    WriteBytes(Json(9), "{}");

    CompletedLevelStorage* storage = CreateStorage();

    ASSERT_EQ(storage->Levels().size(), 3u);
    // Numbered files are ordered by value: 9 comes before 10, though as text "10.json" sorts
    // before "9.json". A name without a number follows them.
    EXPECT_EQ(storage->Levels()[0]->Path(), Json(9));
    EXPECT_EQ(storage->Levels()[1]->Path(), Json(10));
    EXPECT_EQ(storage->Levels()[2]->Path().filename(), "notes.txt");
    for (const std::filesystem::path& file : unfinished) EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

// A damaged stored shirt is skipped with an error naming its file; the others still load.
TEST_F(StorageTest, AGalleryJsonWithWrongFieldsIsSkipped) {
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
    };
    const std::string painted = Painted(0).string();
    const std::string thumbnail = (dir / "thumbsnail" / "0.jpg").string();
    const std::string selfie = (dir / "selfie" / "0.jpg").string();
    // Builds a document that is valid apart from what the caller changes. The extra text goes in
    // just before the closing brace, so it has to bring its own leading comma.
    auto document = [&](const std::string& paintedPath, const std::string& extra) {
        return "{\"outfit\":\"tshirt\",\"tie\":\"spiral\",\"painted\":\"" + paintedPath + "\",\"thumbnail\":\"" +
               thumbnail + "\",\"selfie\":\"" + selfie + "\"" + extra + "}";
    };
    // Each fault is a piece of the error text that has to be logged. In the case of a number,
    // "outfit" appears twice, first as a string and then as 3, and the later one has to be
    // noticed. The case with a missing member lacks the selfie too, but the thumbnail is the one
    // reported.
    const std::vector<Case> cases = {
        {"not JSON", "{\"outfit\":\"tshirt\"", "is not JSON"},
        {"a list", "[\"tshirt\",\"spiral\"]", "is not a JSON object"},
        {"a missing member", "{\"outfit\":\"tshirt\",\"tie\":\"spiral\",\"painted\":\"" + painted + "\"}",
         "no member \"thumbnail\""},
        {"a number", document(painted, ",\"outfit\":3"), "member \"outfit\" is not a string"},
        {"a nested object", document(painted, ",\"extra\":{}"), "member \"extra\" is not a string"},
        {"an image outside the gallery", document("/etc/passwd", ""), "\"painted\" is not an image of the gallery"},
        {"an image with another name", document((dir / "painted" / "x.jpg").string(), ""), "\"painted\""},
        {"an image in the wrong directory", document((dir / "selfie" / "0.jpg").string(), ""), "\"painted\""},
        {"an empty file", "", "is not JSON"},
    };
    CompletedLevelStorage* storage = CreateStorage();
    SaveShirt(*storage, "tshirt", 50);
    // This second shirt is never damaged; it shows in every case that one bad file does not stop
    // its neighbour from loading.
    SaveShirt(*storage, "dress", 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Json(0), c.text);
        // Only a restart gives a level that has not been loaded, so the damaged text is really
        // read. The old storage and its levels are gone after this.
        storage = Restart();
        // A new capture for each case keeps an error of an earlier case from satisfying the
        // checks.
        eng::LogCapture log;

        EXPECT_FALSE(storage->Levels()[0]->Load());
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, Json(0).string())) << "the error names the file";
        EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, c.fault));
        EXPECT_TRUE(storage->Levels()[1]->Load());
        EXPECT_TRUE(storage->Levels()[1]->PaintedTexture()->Load());
    }

    // In the background the same: the routine ends, the level stays unloaded and can be asked again.
    storage = Restart();
    eng::LogCapture log;
    bool done = false;
    storage->StartRoutine(Track(storage->Levels()[0]->LoadAsync(), done));
    // The routine has to end on failure too; one that waited for success would run into the
    // ten-second limit.
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(storage->Levels()[0]->Loaded());
    EXPECT_FALSE(storage->Levels()[0]->IsLoading());
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, Json(0).string()));
    // A failed load must not be remembered. Once the file is whole again, the same level object
    // loads without a restart.
    WriteBytes(Json(0), document(painted, ""));
    EXPECT_TRUE(storage->Levels()[0]->Load());
}

TEST_F(StorageTest, ATruncatedOrMissingImageIsSkipped) {
    CompletedLevelStorage* storage = CreateStorage();
    SaveShirt(*storage, "tshirt", 50);
    const std::string bytes = ReadBytes(Painted(0));
    // Half of the file keeps the JPEG's beginning, so the fault only shows while the image is
    // decoded. The selfie, removed below, covers the other case, where there is nothing to read.
    WriteBytes(Painted(0), bytes.substr(0, bytes.size() / 2));
    std::filesystem::remove(dir / "selfie" / "0.jpg");
    storage = Restart();
    StoredLevel& level = *storage->Levels()[0];
    // Loading the level reads only the JSON, which is intact, so it succeeds in spite of the
    // broken images.
    ASSERT_TRUE(level.Load());
    eng::LogCapture log;

    EXPECT_FALSE(level.PaintedTexture()->Load());
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, Painted(0).string()));
    EXPECT_FALSE(level.SelfieTexture()->Load());
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, (dir / "selfie" / "0.jpg").string() + " cannot be read"));
    EXPECT_TRUE(level.ThumbnailTexture()->Load());

    // The errors of the direct loads are dropped, so the one expected below can only come from the
    // background load.
    log.Clear();
    // Without this the thumbnail would still be loaded and its LoadAsync would have nothing to
    // read.
    level.ThumbnailTexture()->Unload();
    bool paintedDone = false;
    bool thumbnailDone = false;
    storage->StartRoutine(Track(level.PaintedTexture()->LoadAsync(), paintedDone));
    storage->StartRoutine(Track(level.ThumbnailTexture()->LoadAsync(), thumbnailDone));
    ASSERT_TRUE(RunUntil([&] { return paintedDone && thumbnailDone; }));
    EXPECT_FALSE(level.PaintedTexture()->Loaded());
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, Painted(0).string()));
    EXPECT_TRUE(level.ThumbnailTexture()->Loaded());
}

TEST_F(StorageTest, AFailedSaveThrowsAndLeavesTheGalleryAsItWas) {
    CompletedLevelStorage* storage = CreateStorage();
    // The selfie directory is gone and a file stands in its place.
    std::filesystem::remove(dir / "selfie");
    WriteBytes(dir / "selfie", "not a directory");
    const auto painted = FlatTexture(4, 4, 1, 2, 3);

    // The selfie cannot be written because its parent is a file. The error has to reach the caller
    // of a direct save as an exception.
    EXPECT_THROW(storage->SaveNewLevel("tshirt", "spiral", painted, painted, painted), eng::GfxError);

    EXPECT_TRUE(storage->Levels().empty());
    // The JSON must not be written before its images are: a listed shirt would otherwise name
    // images that do not exist. That leaves the painted image as an orphan, as checked next.
    EXPECT_FALSE(std::filesystem::exists(Json(0)));
    EXPECT_TRUE(std::filesystem::exists(Painted(0))) << "what was written before the fault stays";
}

// Every file under the directory, by its path inside it.
std::vector<std::string> FilesUnder(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    // Directory iteration has no fixed order, so the list is sorted to let two trees be compared.
    std::sort(files.begin(), files.end());
    return files;
}

// Two shirts kept as at two level ends in a row: the second is asked for while the first is still written.
TEST_F(StorageTest, BackgroundSavesWriteWhatTheSynchronousSaveWrites) {
    // The directory is declared before the scene and so destroyed after it: the storage in that
    // scene still has its files when it goes.
    TempDir referenceDir;
    eng::Scene referenceScene;
    CompletedLevelStorage* reference = CreateStorage(referenceScene, referenceDir.Path());
    CompletedLevelStorage* storage = CreateStorage();
    struct Shirt {
        const char* outfit;
        std::uint8_t shade;
    };
    const Shirt shirts[] = {{"tshirt", 220}, {"dress", 90}};
    std::vector<std::shared_ptr<eng::Texture>> painted;
    for (const Shirt& shirt : shirts) {
        // Both storages get images of equal size and colour, made separately, so their files can
        // be compared byte for byte.
        reference->SaveNewLevel(shirt.outfit, "spiral", FlatTexture(320, 160, shirt.shade, 0, 0),
                                FlatTexture(80, 80, 0, shirt.shade, 0), FlatTexture(160, 320, 0, 0, shirt.shade));
        painted.push_back(FlatTexture(320, 160, shirt.shade, 0, 0));
        storage->SaveNewLevelInBackground(shirt.outfit, "spiral", painted.back(), FlatTexture(80, 80, 0, shirt.shade, 0),
                                          FlatTexture(160, 320, 0, 0, shirt.shade));
    }
    // No frame has run yet, so nothing may have joined the list, even if the files are already
    // written.
    EXPECT_TRUE(storage->Levels().empty()) << "a shirt joins at the end of the frame its files are done in";

    ASSERT_TRUE(RunUntil([&] { return storage->Levels().size() == 2; }));

    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(shirts[i].outfit);
        const StoredLevel& level = *storage->Levels()[i];
        // Shirts must join in the order they were asked for. The second number also has to be
        // picked while the first shirt is not yet in the list, so the list's size alone would give
        // 0 twice.
        EXPECT_EQ(level.Path(), Json(static_cast<int>(i)));
        EXPECT_FALSE(level.Loaded()) << "on disk, it is read back when looked at";
    }
    // The lists have to agree before the loop, as it reads each file under both roots.
    ASSERT_EQ(FilesUnder(dir), FilesUnder(referenceDir)) << "no temporary file is left";
    for (const std::string& file : FilesUnder(dir)) {
        // In a stored shirt the reference root stands three times, once for each image, and each
        // is replaced by the root of the directory under test. Searching on from one past the last
        // hit keeps the loop moving forward even if the new path contains the old one at its
        // start.
        std::string expected = ReadBytes(referenceDir / file);
        // The stored shirts name their images by absolute path.
        for (std::size_t at = expected.find(referenceDir.Path().string()); at != std::string::npos;
             at = expected.find(referenceDir.Path().string(), at + 1)) {
            expected.replace(at, referenceDir.Path().string().size(), dir.Path().string());
        }
        EXPECT_EQ(ReadBytes(dir / file), expected) << file;
    }
}

TEST_F(StorageTest, AFailedBackgroundSaveWarnsAndTheNextShirtIsStillKept) {
    CompletedLevelStorage* storage = CreateStorage();
    std::filesystem::remove(dir / "selfie");
    WriteBytes(dir / "selfie", "not a directory");
    const auto texture = FlatTexture(4, 4, 1, 2, 3);
    eng::LogCapture log;

    storage->SaveNewLevelInBackground("tshirt", "spiral", texture, texture, texture);

    // A failed save adds nothing to the list, so the warning is the only sign that the work has
    // ended.
    ASSERT_TRUE(RunUntil([&] {
        return log.Contains(eng::LogSeverity::Warning, "The finished tshirt (spiral) is not kept in the gallery: ");
    }));
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Warning, (dir / "selfie" / "0.jpg").string())) << "it names the file";
    EXPECT_TRUE(storage->Levels().empty());
    EXPECT_FALSE(std::filesystem::exists(Json(0)));
    EXPECT_TRUE(std::filesystem::exists(Painted(0))) << "what was written before the fault stays";

    std::filesystem::remove(dir / "selfie");
    std::filesystem::create_directory(dir / "selfie");
    storage->SaveNewLevelInBackground("dress", "spiral", texture, texture, texture);
    ASSERT_TRUE(RunUntil([&] { return storage->Levels().size() == 1; }));
    // The list is empty, so its size would give 0, but painted/0.jpg is still there from the
    // failed save. Taking 1 keeps the new shirt from writing over it.
    EXPECT_EQ(storage->Levels()[0]->Path(), Json(1)) << "the failed shirt's image keeps its number";
    storage = Restart();
    ASSERT_EQ(storage->Levels().size(), 1u);
    EXPECT_TRUE(storage->Levels()[0]->Load());
}

// As when the game quits right after a level's end: nothing in flight is lost, and a failure is still told.
TEST_F(StorageTest, DestroyingTheStorageWaitsForItsSaves) {
    CompletedLevelStorage* storage = CreateStorage();
    eng::LogCapture log;
    // The images are much larger than in the other tests, which makes it likely that saves are
    // still under way when the storage is destroyed.
    for (std::uint8_t shade : {30, 60, 90}) {
        storage->SaveNewLevelInBackground("tshirt", "spiral", FlatTexture(512, 512, shade, 0, 0),
                                          FlatTexture(512, 640, 0, shade, 0), FlatTexture(864, 1080, 0, 0, shade));
    }

    // No frame runs between the requests and this call, so the shirts can only be complete if the
    // destruction waits for the writes.
    storage = Restart();

    ASSERT_EQ(storage->Levels().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        StoredLevel& level = *storage->Levels()[i];
        ASSERT_TRUE(level.Load());
        ASSERT_TRUE(level.SelfieTexture()->Load());
        // Shirts 0, 1 and 2 carry the shades 30, 60 and 90, so this also checks that the numbers
        // follow the order of the requests.
        EXPECT_TRUE(IsNear(*level.SelfieTexture()->Texture(), 0, 0, static_cast<std::uint8_t>(30 * (i + 1))));
    }
    EXPECT_TRUE(log.Lines().empty());

    // The folder holds three selfies by now, and a plain remove throws on a folder that is not
    // empty.
    std::filesystem::remove_all(dir / "selfie");
    WriteBytes(dir / "selfie", "not a directory");
    const auto texture = FlatTexture(4, 4, 1, 2, 3);
    storage->SaveNewLevelInBackground("dress", "spiral", texture, texture, texture);
    // Again no frame runs, so the warning has to be logged during the destruction itself.
    scene.DestroyAll();
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Warning, "The finished dress (spiral) is not kept in the gallery: "));
}

TEST_F(StorageTest, WithoutUsableDirectoriesTheGalleryIsEmptyAndSayingSo) {
    // The file is there before the storage is made, so the folder of that name cannot be created.
    WriteBytes(dir / "painted", "a file where a directory belongs");
    eng::LogCapture log;

    CompletedLevelStorage* storage = CreateStorage();

    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, (dir / "painted").string()));
    EXPECT_TRUE(storage->Levels().empty());
    const auto texture = FlatTexture(4, 4, 1, 2, 3);
    EXPECT_THROW(storage->SaveNewLevel("tshirt", "spiral", texture, texture, texture), std::runtime_error);
    // Without its folders even the background save throws at the call, unlike a write that fails
    // later, which only ends in a warning.
    EXPECT_THROW(storage->SaveNewLevelInBackground("tshirt", "spiral", texture, texture, texture), std::runtime_error);
}

}  // namespace
}  // namespace dye::testing
