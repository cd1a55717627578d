/*
 * Turns a subclass's play-order list of items into tiles under a scroll holder. DrawCollection
 * adds the ready and unlocked items to that list, splits it by the current level and lets each
 * tile set itself up. The tiles call back later, to refresh the count after an unlock or to move
 * the selection after a choice. The play-order list is kept from the first draw, while unlocked
 * states and the current level are read again on each draw.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/inventory/initial_inventory.h"
#include "game/inventory/inventory_item_collection.h"
#include "game/inventory/tie_dye_inventory.h"
#include "game/level/i_level_host.h"
#include "game/level/level_series.h"
#include "game/level/item_element.h"
#include "game/ui/progress_bar.h"
#include "game/ui/tab_panel.h"

namespace dye {

class ISdkFacade;
class ItemIcons;

// One tab of the collections: a scrolling set of tiles for the items of kind T, with the count of
// unlocked over listed items and its bar. It is drawn afresh each time its tab shows: the available
// items first (unlocked, reachable by now, or offered from the start), then the ones still to come
// with the day they come on, then the placeholders.
template <class T>
class ItemCollectionPanel : public eng::Component {
public:
    // Whole placeholders at the end.
    float CommingSoonItems = 0.0f;
    // Null leaves the unlocked count at 0 and makes InCollection false.
    const InventoryItemCollection<T>* CollectionOfAvailableItems = nullptr;
    // "{0}/{1}".
    eng::Ref<eng::Text> ProgressText;
    eng::Ref<dye::ProgressBar> ProgressBar;
    eng::Ref<eng::Object> CollectionItemsHolder;
    eng::Ref<eng::ScrollRect> ScrollArea;
    eng::Template<ItemElement> CollectionItemTemplate;
    eng::Ref<TieDyeInventory> Inventory;
    // Null is treated as being at level 0, and items still to come then show day index 0.
    eng::Ref<ILevelHost> LevelController;
    ISdkFacade* Sdk = nullptr;
    ItemIcons* Icons = nullptr;

    void DrawCollection() {
        for (const eng::Ref<ItemElement>& tile : tiles_) {
            if (!tile) continue;
            // Hidden first, so that an old tile is not seen beside the new ones should its
            // destruction take effect later.
            tile->GetObject().SetActive(false);
            GetScene().Destroy(&tile->GetObject());
        }
        tiles_.clear();
        // These are raw pointers to the tiles just removed, so they must go too.
        UIElementsForItem.clear();
        const std::vector<std::pair<const T*, int>>& unlockables = Unlockables();
        const std::vector<const T*> listed = GetUnlockablesJustItems(unlockables);
        RefreshProgressBar(listed);

        const int current = LevelController ? LevelController->GetCurrentGlobalLevelIndex() : 0;
        std::vector<const T*> available;
        for (const T* item : listed) {
            // Strictly less: an item handed out by level 4 is reached at level 5, not while level
            // 4 is current. The default of 0 decides nothing, since a listed item outside the map
            // is there because it is unlocked or ready.
            const bool reached = MappedIndex(unlockables, item).value_or(0) < current;
            if ((reached || IsUnlocked(item) || IsReady(item)) &&
                std::find(available.begin(), available.end(), item) == available.end()) {
                available.push_back(item);
            }
        }
        const ItemElement::ItemAction action = OnItemSelected();
        const std::optional<std::string> selectedId = GetInitiallySelectedItemId();
        for (const T* item : available) {
            ItemElement* tile = NewTile();
            if (!tile) continue;
            // The list is captured by value because the tile calls this after DrawCollection has
            // returned. The total stays as drawn; the unlocked count is taken afresh.
            tile->Setup(item, action, selectedId, [this, listed] { RefreshProgressBar(listed); });
            UIElementsForItem.emplace_back(item, tile);
        }
        LevelSeries* series = LevelController ? LevelController->GetLevelSeries() : nullptr;
        // Walking the play order misses nothing, as listed items from elsewhere are already
        // available, and it supplies the level index for the day.
        for (const auto& [item, levelIndex] : unlockables) {
            if (std::find(available.begin(), available.end(), item) != available.end()) continue;
            if (ItemElement* tile = NewTile()) tile->SetupMissing(item, series ? ShownDayIndex(*series, levelIndex) : 0);
        }
        // A value of 2 gives two tiles, for k = 0 and 1; zero or less gives none.
        for (int k = 0; static_cast<float>(k) < CommingSoonItems; ++k) {
            if (ItemElement* tile = NewTile()) tile->SetupCommingSoon();
        }
        StartRoutine(ScrollToTop());
    }

    // The tiles of the available items, in order.
    const std::vector<std::pair<const T*, ItemElement*>>& Tiles() const { return UIElementsForItem; }

protected:
    void Awake() override {
        if (auto* tab = GetObject().template GetComponent<TabPanel>()) {
            // Holds a Ref instead of a bare this, so the listener does nothing once the panel is
            // gone. On an object without a TabPanel, nothing here triggers a draw.
            tab->OnShow.AddListener([self = eng::Ref<ItemCollectionPanel<T>>(this)](bool preselect) {
                if (self) self->OnTabShown(preselect);
            });
        }
    }

    virtual void OnTabShown(bool) { DrawCollection(); }
    // What choosing an item stores; none makes the tiles display only.
    virtual ItemElement::ItemAction OnItemSelectedCustomAction() { return nullptr; }
    // Matched against each item's unique id in the tile's Setup; nullopt selects none.
    virtual std::optional<std::string> GetInitiallySelectedItemId() { return std::nullopt; }
    // Each item that play hands out, with the global index of the level that hands it out, in play order.
    virtual std::vector<std::pair<const T*, int>> GetUnlockablesInOrderUnlocked() = 0;

    // Compares addresses, not ids, so another object with the same id does not count.
    bool InCollection(const IDisplayableInventoryItem* item) const {
        if (!CollectionOfAvailableItems) return false;
        const auto& items = CollectionOfAvailableItems->Items;
        return std::find(items.begin(), items.end(), item) != items.end();
    }

private:
    const std::vector<std::pair<const T*, int>>& Unlockables() {
        // Asked for once and then kept, so later changes to what the levels hand out are not
        // picked up by this panel.
        if (!unlockables_) unlockables_ = GetUnlockablesInOrderUnlocked();
        return *unlockables_;
    }

    // The day as the player counts it (from 0): days without day screens are not counted, as on
    // the day titles, so a tile never promises a day the titles call otherwise.
    static int ShownDayIndex(const LevelSeries& series, int levelIndex) {
        // For a level on day index 3 where day 1 has DontShowDayUI, days 0 and 2 count, giving 2,
        // and the tile reads "Unlocks at day 3".
        const int dayIndex = series.GetDayIndex(levelIndex);
        int shown = 0;
        for (int day = 0; day < dayIndex; ++day) shown += series.Days[static_cast<std::size_t>(day)].DontShowDayUI ? 0 : 1;
        return shown;
    }

    static std::optional<int> MappedIndex(const std::vector<std::pair<const T*, int>>& map, const T* item) {
        // The first match wins, so an item handed out twice counts from its earliest level.
        for (const auto& [mapped, index] : map) {
            if (mapped == item) return index;
        }
        return std::nullopt;
    }

    bool IsUnlocked(const T* item) const { return Inventory && Inventory->IsUnlocked(item); }

    // Null without an inventory or its initial inventory; callers then treat no item as ready.
    const std::vector<const IDisplayableInventoryItem*>* ReadyList() const {
        const dye::InitialInventory* initial = Inventory ? Inventory->InitialInventory : nullptr;
        return initial ? &initial->InitialReadyToBeUnlockedInventoryItems : nullptr;
    }

    bool IsReady(const T* item) const {
        const auto* ready = ReadyList();
        return ready && std::find(ready->begin(), ready->end(), item) != ready->end();
    }

    // The ready items first in their own order, before them any unlocked item nothing else names.
    std::vector<const T*> GetUnlockablesJustItems(const std::vector<std::pair<const T*, int>>& map) const {
        // With C, D in play order, A, B ready and U merely unlocked, the result is U, A, B, C, D.
        std::vector<const T*> listed;
        for (const auto& entry : map) listed.push_back(entry.first);
        const auto has = [&listed](const T* item) { return std::find(listed.begin(), listed.end(), item) != listed.end(); };
        if (const auto* ready = ReadyList()) {
            // Walked backwards because each item goes in at the front: B, then A, leaves A before
            // B.
            for (auto it = ready->rbegin(); it != ready->rend(); ++it) {
                // The ready list can hold items of other kinds; the cast gives null for those and
                // they are skipped.
                const auto* item = dynamic_cast<const T*>(*it);
                if (item && !has(item)) listed.insert(listed.begin(), item);
            }
        }
        if (CollectionOfAvailableItems) {
            for (const T* item : CollectionOfAvailableItems->Items) {
                // Walked forwards while inserting at the front, so several such items end up in
                // reverse collection order.
                if (IsUnlocked(item) && !has(item)) listed.insert(listed.begin(), item);
            }
        }
        return listed;
    }

    void RefreshProgressBar(const std::vector<const T*>& listed) {
        int unlocked = 0;
        if (CollectionOfAvailableItems) {
            // Each unlocked item of the collection is also listed, so with 3 unlocked of 12 listed
            // the text is "3/12" and the bar fills to 0.25.
            for (const T* item : CollectionOfAvailableItems->Items) unlocked += IsUnlocked(item) ? 1 : 0;
        }
        const int count = static_cast<int>(listed.size());
        if (ProgressText) {
            ProgressText->SetText(std::to_string(unlocked) + "/" + std::to_string(count));
        }
        // Nothing listed reads as an empty bar.
        if (ProgressBar) ProgressBar->Fill(count > 0 ? static_cast<float>(unlocked) / static_cast<float>(count) : 0.0f);
    }

    ItemElement::ItemAction OnItemSelected() {
        ItemElement::ItemAction custom = OnItemSelectedCustomAction();
        // A null result here is what makes Setup treat the tile as display only.
        if (!custom) return nullptr;
        return [this, custom](const IDisplayableInventoryItem* item) {
            // The choice is stored before the marks move. Then the chosen item's tile is selected
            // and the other available tiles are deselected.
            custom(item);
            for (const auto& [tileItem, tile] : UIElementsForItem) {
                if (!tile) continue;
                if (tileItem == item) {
                    tile->Select();
                } else {
                    tile->DeSelect();
                }
            }
        };
    }

    ItemElement* NewTile() {
        if (!CollectionItemTemplate || !CollectionItemsHolder) return nullptr;
        ItemElement* tile = GetScene().Instantiate(CollectionItemTemplate, CollectionItemsHolder.Get());
        if (!tile) return nullptr;
        // These must be set before the caller runs Setup, which reads the icons and the unlocked
        // state at once.
        tile->Inventory = Inventory;
        tile->Sdk = Sdk;
        tile->Icons = Icons;
        // Recorded here whatever role the tile takes later, so the next draw can remove it.
        tiles_.emplace_back(tile);
        return tile;
    }

    eng::Routine ScrollToTop() {
        // Waits a frame so that the new tiles are in place before the position is set; the scroll
        // area is checked after the wait, as it may have gone meanwhile.
        co_await eng::NextFrame();
        if (!ScrollArea) co_return;
        ScrollArea->SetVerticalNormalizedPosition(1.0f);
        if (auto* rect = ScrollArea->GetObject().template GetComponent<eng::RectTransform>()) {
            eng::LayoutRebuilder::Rebuild(*rect);
        }
    }

    std::optional<std::vector<std::pair<const T*, int>>> unlockables_;
    // Only the available items' tiles, the ones a choice can mark; valid until the next draw.
    std::vector<std::pair<const T*, ItemElement*>> UIElementsForItem;
    std::vector<eng::Ref<ItemElement>> tiles_;
};

}  // namespace dye
