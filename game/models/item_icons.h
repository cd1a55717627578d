#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "game/inventory/i_inventory_item.h"

namespace eng {
class MainThreadDispatcher;
class Sprite;
class WorkerThread;
}  // namespace eng

namespace dye {

class ItemCatalogue;

// The icon of every item, painted from the item's own art and kept for the run, so icon and item
// always agree: an outfit from its cut, a tie from the pattern its fold makes, a dye as a drop of
// its colour, a band colour as a band looped in it, a bottle and a tub from their own meshes.
// Screens that show items (request bubble, reward screens, selectors, collections, shop) all ask
// here. Other kinds of items (the shop's) plug in their own painter with AddKind.
class ItemIcons {
public:
    static constexpr int kPixels = 192;

    struct Kind {
        // Every item of the kind, in display order; the items outlive the icons.
        std::function<std::vector<const IInventoryItem*>()> items;
        // The item's icon, `pixels` square, top row first. Runs on the main thread, the first time
        // the icon is asked for.
        std::function<eng::Image(const IInventoryItem& item, int pixels)> paint;
    };

    explicit ItemIcons(const ItemCatalogue& catalogue);
    ~ItemIcons();
    ItemIcons(const ItemIcons&) = delete;
    ItemIcons& operator=(const ItemIcons&) = delete;

    // An item no kind holds gets a plain disc.
    std::shared_ptr<eng::Sprite> For(const IInventoryItem& item);
    // By item id, over the catalogue and the added kinds; null for an id no item carries.
    std::shared_ptr<eng::Sprite> ForId(const std::string& id);

    void AddKind(Kind kind);

    // Paints every catalogue icon on a worker thread, one job per icon, each handed back at the end
    // of a frame; the first screen to show an item finds its icon ready without the start having
    // waited for any. An icon asked for before its job is back is painted there and then.
    void PaintInBackground(eng::MainThreadDispatcher& dispatcher);

    // Every icon of every kind as "<id>.png" into `directory` (made if missing). Returns the files
    // written; throws std::runtime_error naming the directory or file that could not be written.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& directory);

private:
    struct Found {
        const IInventoryItem* item = nullptr;
        const Kind* kind = nullptr;
    };
    Found Find(const IInventoryItem& item) const;
    Found Find(const std::string& id) const;
    std::shared_ptr<eng::Sprite> Keep(const std::string& id, eng::Image image);

    std::vector<Kind> catalogueKinds_;
    std::vector<Kind> addedKinds_;
    std::map<std::string, std::shared_ptr<eng::Sprite>, std::less<>> icons_;
    // Shared with the jobs still queued: they skip their work once the icons are gone.
    std::shared_ptr<std::atomic<bool>> alive_;
    std::unique_ptr<eng::WorkerThread> worker_;
};

}  // namespace dye
