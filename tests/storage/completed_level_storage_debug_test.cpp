/*
 * Saves shirts through the level storage, restarts it and checks the rows that the debug viewer
 * builds from what is on disk. The viewer makes its rows in the first frame, but their texts and
 * pictures arrive later, so the tests run frames until the expected contents are there. Two tests
 * damage the stored files first, to show that a bad record or picture is marked in its own row and
 * leaves the rest readable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/storage/completed_level_storage_debug.h"
#include "tests/storage/storage_fixture.h"

namespace dye::testing {
namespace {

// Builds a bare row for the viewer to copy: three pictures and two texts, each on a child object
// of its own, with the row's fields pointing at them. The viewer fills a row through those fields,
// so all five have to be set.
eng::Template<CompletedLevelTemplateDebug> RowTemplate() {
    return [](eng::Scene& scene) {
        eng::Object& root = eng::RectTransform::Create(scene, "Row")->GetObject();
        auto* row = root.AddComponent<CompletedLevelTemplateDebug>();
        auto child = [&](const char* name) { return &eng::RectTransform::Create(scene, name, &root)->GetObject(); };
        row->Outfit = child("Outfit")->AddComponent<eng::Text>();
        row->Tie = child("Tie")->AddComponent<eng::Text>();
        row->Painted = child("Painted")->AddComponent<eng::UiImage>();
        row->Thumbsnail = child("Thumbsnail")->AddComponent<eng::UiImage>();
        row->Selfie = child("Selfie")->AddComponent<eng::UiImage>();
        return row;
    };
}

class StorageViewerTest : public StorageTest {
protected:
    CompletedLevelStorageDebug* CreateViewer() {
        eng::Scene::BuildScope scope(scene);
        auto* viewer =
            eng::RectTransform::Create(scene, "Viewer")->GetObject().AddComponent<CompletedLevelStorageDebug>();
        viewer->Template = RowTemplate();
        return viewer;
    }

    // Lists the rows in child order, which is the order the shirts were saved in. A child without
    // the row component would show up as null.
    std::vector<CompletedLevelTemplateDebug*> Rows(const CompletedLevelStorageDebug& viewer) const {
        std::vector<CompletedLevelTemplateDebug*> rows;
        for (eng::Object* child : viewer.GetObject().Children())
            rows.push_back(child->GetComponent<CompletedLevelTemplateDebug>());
        return rows;
    }
};

TEST_F(StorageViewerTest, WithNoStoredShirtsThereAreNoRows) {
    CreateStorage();
    CompletedLevelStorageDebug* viewer = CreateViewer();
    scene.RunFrame(0.02f);
    EXPECT_TRUE(viewer->GetObject().Children().empty());
}

TEST_F(StorageViewerTest, EachStoredShirtGetsARowThatFillsInAsItLoads) {
    CompletedLevelStorage* storage = CreateStorage();
    SaveShirt(*storage, "tshirt", 200);
    SaveShirt(*storage, "dress", 100);
    SaveShirt(*storage, "crop_top", 50);
    // Cuts the third shirt's record off in the middle. Records are numbered from 0, so this is the
    // one for the crop top.
    WriteBytes(Json(2), "{\"outfit\":");
    // Comes after the damage, so the storage starts again from the files as they now are.
    Restart();
    CompletedLevelStorageDebug* viewer = CreateViewer();
    // Has to be open before the first frame, when the viewer starts loading, so that the error
    // about the broken record is caught.
    eng::LogCapture log;

    scene.RunFrame(0.02f);
    const std::vector<CompletedLevelTemplateDebug*> rows = Rows(*viewer);
    // The unreadable record still gets its row.
    ASSERT_EQ(rows.size(), 3u);
    // The third row's text marks the failed load as finished, just as the sprites do for the good
    // ones. The assertion stops the test on a timeout, before the lines below follow a sprite that
    // is still null.
    ASSERT_TRUE(RunUntil([&] {
        return rows[1]->Painted->Sprite && rows[1]->Thumbsnail->Sprite && rows[1]->Selfie->Sprite &&
               rows[0]->Selfie->Sprite && rows[2]->Outfit->GetText() == CompletedLevelStorageDebug::kUnreadable;
    }));

    EXPECT_EQ(rows[0]->Outfit->GetText(), "tshirt");
    EXPECT_EQ(rows[1]->Outfit->GetText(), "dress");
    EXPECT_EQ(rows[1]->Tie->GetText(), "spiral");
    EXPECT_EQ(rows[1]->Painted->Color, CompletedLevelStorageDebug::kLoadedTint);
    EXPECT_EQ(rows[1]->Painted->Sprite->GetTexture()->Width(), 32);
    EXPECT_EQ(rows[1]->Painted->Sprite->PixelsPerUnit(), 100.0f);
    // With no tie to show, the row names the file that could not be read.
    EXPECT_EQ(rows[2]->Tie->GetText(), "2.json");
    EXPECT_EQ(rows[2]->Painted->Sprite, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogSeverity::Error, Json(2).string()));
}

TEST_F(StorageViewerTest, AnImageThatCannotBeReadIsMarkedAndTheRestOfItsRowShows) {
    CompletedLevelStorage* storage = CreateStorage();
    SaveShirt(*storage, "tshirt", 200);
    // Only the small picture goes; the record and the other two pictures stay in place.
    std::filesystem::remove(dir / "thumbsnail" / "0.jpg");
    Restart();
    CompletedLevelStorageDebug* viewer = CreateViewer();
    eng::LogCapture log;
    scene.RunFrame(0.02f);
    CompletedLevelTemplateDebug* row = Rows(*viewer).at(0);

    // Waits for the failure mark together with the two good pictures, so one missing file must not
    // hold up or cancel the others.
    ASSERT_TRUE(RunUntil([&] {
        return row->Painted->Sprite && row->Selfie->Sprite &&
               row->Thumbsnail->Color == CompletedLevelStorageDebug::kFailedTint;
    }));
    EXPECT_EQ(row->Thumbsnail->Sprite, nullptr);
}

}  // namespace
}  // namespace dye::testing
