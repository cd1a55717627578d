/*
 * Loads the game's item catalogue, has ItemIcons paint it and judges the pictures by their pixels:
 * the share of opaque ones, the median colour and the height over width. Further tests add a kind
 * of item with its own painter, write the icons to files, and destroy the icons while background
 * jobs may still be pending. An icon found by item and one found by id have to be the same object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "engine/gfx/texture.h"
#include "engine/routine/main_thread_dispatcher.h"
#include "engine/ui/sprite.h"
#include "game/inventory/item_catalogue.h"
#include "game/inventory/item_catalogue_loader.h"
#include "game/models/item_icons.h"
#include "tests/support/source_dir.h"
#include "tests/support/temp_dir.h"

namespace {

using dye::ItemIcons;

const eng::Image& ImageOf(const std::shared_ptr<eng::Sprite>& sprite) {
    // The texture behind the sprite has to be an eng::Texture, or the cast gives null. The
    // reference stays valid only while that texture still has an owner.
    return std::dynamic_pointer_cast<eng::Texture>(sprite->GetTexture())->GetImage();
}

std::vector<const dye::InventoryItem*> EveryItemOf(const dye::ItemCatalogue& c) {
    std::vector<const dye::InventoryItem*> items;
    items.insert(items.end(), c.GetOutfits().Items.begin(), c.GetOutfits().Items.end());
    items.insert(items.end(), c.GetTies().Items.begin(), c.GetTies().Items.end());
    items.insert(items.end(), c.GetDyes().Items.begin(), c.GetDyes().Items.end());
    items.insert(items.end(), c.GetBands().Items.begin(), c.GetBands().Items.end());
    items.insert(items.end(), c.GetBottles().Items.begin(), c.GetBottles().Items.end());
    items.insert(items.end(), c.GetAquariums().Items.begin(), c.GetAquariums().Items.end());
    return items;
}

float OpaqueShare(const eng::Image& image) {
    int opaque = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) opaque += image.pixels[i] > 200 ? 1 : 0;
    return static_cast<float>(opaque) / static_cast<float>(image.width * image.height);
}

// The middle colour of the icon's opaque pixels, channel by channel: the body's colour, not its
// rim or shine.
glm::vec3 MedianColour(const eng::Image& image) {
    std::vector<float> channels[3];
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        // Half-transparent edge pixels are left out, as they would pull the median away from the
        // body's colour. At least one pixel has to pass, since the median below reads an element
        // of each list.
        if (image.pixels[i + 3] < 250) continue;
        for (int c = 0; c < 3; ++c) channels[c].push_back(static_cast<float>(image.pixels[i + c]) / 255.0f);
    }
    glm::vec3 median(0.0f);
    for (int c = 0; c < 3; ++c) {
        // nth_element puts only the middle value in its sorted place, which is all the median
        // needs. For an even count this is the upper of the two middle values: of 4 values, index
        // 2, the third smallest.
        std::nth_element(channels[c].begin(), channels[c].begin() + channels[c].size() / 2, channels[c].end());
        median[c] = channels[c][channels[c].size() / 2];
    }
    return median;
}

// Height over width of the icon's opaque pixels.
float Slenderness(const eng::Image& image) {
    // The bounds start inside out, so the first opaque pixel sets all four.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] < 200) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Both bounds are inclusive, hence the + 1: columns 10 to 19 and rows 5 to 44 give 40 / 10 =
    // 4.
    return static_cast<float>(bottom - top + 1) / static_cast<float>(right - left + 1);
}

// The game's own catalogue.
class ItemIconsTest : public ::testing::Test {
protected:
    const dye::ItemCatalogue& Catalogue() const { return catalogue_; }
    std::vector<const dye::InventoryItem*> AllItems() const { return EveryItemOf(catalogue_); }

private:
    dye::ItemCatalogue catalogue_ =
        dye::ItemCatalogueLoader::LoadFile(dye::testing::SourceDir() / "assets" / "content" / "items.json");
};

// An item outside the catalogue that offers only an id, used to try out an added kind.
class UpgradeItem : public dye::IInventoryItem {
public:
    explicit UpgradeItem(std::string id) : id_(std::move(id)) {}
    const std::string& GetUniqueId() const override { return id_; }

private:
    std::string id_;
};

TEST_F(ItemIconsTest, EveryCatalogueItemHasAPaintedIconOfItsOwnKeptForTheRun) {
    ItemIcons icons(Catalogue());
    std::vector<std::string> seen;
    for (const dye::InventoryItem* item : AllItems()) {
        SCOPED_TRACE(item->UniqueId);
        const std::shared_ptr<eng::Sprite> icon = icons.For(*item);
        ASSERT_TRUE(icon);
        const eng::Image& image = ImageOf(icon);
        EXPECT_EQ(image.width, ItemIcons::kPixels);
        EXPECT_EQ(image.height, ItemIcons::kPixels);
        // A picture with a see-through ground, not a blank or a full square.
        EXPECT_GT(OpaqueShare(image), 0.08f);
        EXPECT_LT(OpaqueShare(image), 0.8f);
        EXPECT_EQ(icons.For(*item), icon);
        EXPECT_EQ(icons.ForId(item->UniqueId), icon);
        // The whole picture as one string, so that it can be compared in a single step. It joins
        // the list after the count, or each icon would match itself.
        const std::string pixels(image.pixels.begin(), image.pixels.end());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels), 0) << "the same picture as another item";
        seen.push_back(pixels);
    }
    EXPECT_EQ(icons.ForId("no_such_item"), nullptr);
}

TEST_F(ItemIconsTest, DyeAndBandIconsAreNearestTheirOwnColour) {
    ItemIcons icons(Catalogue());
    struct Swatch {
        const dye::InventoryItem* item;
        glm::vec3 colour;
    };
    std::vector<Swatch> dyes;
    for (const dye::PaintToolData* paint : Catalogue().GetPaints().Paints) dyes.push_back({paint->InventoryItem, paint->ColorToPaint});
    std::vector<Swatch> bands;
    for (const dye::BandColorData* band : Catalogue().GetBandColors().Bands) bands.push_back({band->InventoryItem, band->BandColor});
    for (const std::vector<Swatch>* kind : {&dyes, &bands}) {
        // With a single colour the nearest would always be the right one.
        ASSERT_GE(kind->size(), 2U);
        for (const Swatch& swatch : *kind) {
            SCOPED_TRACE(swatch.item->UniqueId);
            const glm::vec3 shown = MedianColour(ImageOf(icons.For(*swatch.item)));
            const Swatch* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (const Swatch& other : *kind) {
                const float distance = glm::distance(shown, other.colour);
                // A tie keeps the earlier swatch, so two items of the same colour would fail for
                // the later one.
                if (distance < best) {
                    best = distance;
                    nearest = &other;
                }
            }
            EXPECT_EQ(nearest->item, swatch.item);
        }
    }
}

TEST_F(ItemIconsTest, BottleIconsKeepTheirModelsShapeAndShowTheDye) {
    ItemIcons icons(Catalogue());
    const auto slender = [&](const char* id) { return Slenderness(ImageOf(icons.ForId(id))); };
    EXPECT_GT(slender("bottle_tall"), slender("bottle_classic"));
    EXPECT_GT(slender("bottle_classic"), slender("bottle_squeezy"));
    EXPECT_GT(slender("bottle_squeezy"), slender("bottle_round"));
    // The body is see-through: the first dye shows inside it.
    const glm::vec3 dye(Catalogue().GetPaints().Paints.front()->ColorToPaint);
    const eng::Image& classic = ImageOf(icons.ForId("bottle_classic"));
    int dyed = 0;
    for (std::size_t i = 0; i + 3 < classic.pixels.size(); i += 4) {
        const glm::vec3 colour(classic.pixels[i] / 255.0f, classic.pixels[i + 1] / 255.0f, classic.pixels[i + 2] / 255.0f);
        // The match is loose because the dye is seen through the bottle; 0.25 is a distance in RGB
        // with channels from 0 to 1.
        dyed += classic.pixels[i + 3] > 200 && glm::distance(colour, dye) < 0.25f ? 1 : 0;
    }
    EXPECT_GT(dyed, 500);
}

TEST_F(ItemIconsTest, AnAddedKindIsPaintedByItsOwnPainterFoundByIdAndWritten) {
    // Declared before the icons, as the added kind hands out pointers to these items: they are
    // destroyed after the icons.
    const UpgradeItem first("shelf_1");
    const UpgradeItem second("shelf_2");
    ItemIcons icons(Catalogue());
    int painted = 0;
    icons.AddKind({[&] { return std::vector<const dye::IInventoryItem*>{&first, &second}; },
                   [&](const dye::IInventoryItem& item, int pixels) {
                       ++painted;
                       // The shade fills all four bytes, so the first byte alone tells which item
                       // was painted.
                       const std::uint8_t shade = item.GetUniqueId() == "shelf_1" ? 40 : 220;
                       eng::Image image{pixels, pixels, std::vector<std::uint8_t>(static_cast<std::size_t>(pixels) * pixels * 4U, shade)};
                       return image;
                   }});
    EXPECT_EQ(ImageOf(icons.For(first)).pixels[0], 40);
    EXPECT_EQ(ImageOf(icons.ForId("shelf_2")).pixels[0], 220);
    EXPECT_EQ(icons.ForId("shelf_1"), icons.For(first));
    // Four lookups by item or id, but each item is painted once.
    EXPECT_EQ(painted, 2);

    const TempDir out;
    // Nothing here creates the icons folder, so Write has to.
    const std::vector<std::filesystem::path> written = icons.Write(out / "icons");
    EXPECT_EQ(written.size(), AllItems().size() + 2);
    for (const char* id : {"shelf_2", "red", "bottle_round", "tub_glass", "accordion", "band_navy", "dress"}) {
        SCOPED_TRACE(id);
        const std::filesystem::path file = out / "icons" / (std::string(id) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(eng::ImageCodec::ReadFile(file).width, ItemIcons::kPixels);
    }
}

TEST_F(ItemIconsTest, WritingIntoAPlaceThatIsNoFolderNamesIt) {
    const TempDir out;
    // The temporary stream closes at the end of the statement, so a plain file stands in the
    // folder's place before Write is called.
    std::ofstream(out / "taken") << "a file";
    ItemIcons icons(Catalogue());
    try {
        icons.Write(out / "taken");
        FAIL() << "wrote into a file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((out / "taken").string()), std::string::npos) << error.what();
    }
}

TEST_F(ItemIconsTest, IconsGoneBeforeTheirBackgroundJobsLeaveNothingBehindToRun) {
    // Has to outlive the icons: RunPending is called after their block has ended, when a job that
    // still referred to them would reach a destroyed object.
    eng::MainThreadDispatcher dispatcher;
    {
        ItemIcons icons(Catalogue());
        icons.PaintInBackground(dispatcher);
        // Asked for before its job is back: painted at once.
        EXPECT_TRUE(icons.ForId("tub_wooden"));
    }
    // Whatever came back before the icons went must not reach them.
    dispatcher.RunPending();
    // There is no value to compare; the test passes if RunPending returns without a crash or an
    // exception.
    SUCCEED();
}

}  // namespace
