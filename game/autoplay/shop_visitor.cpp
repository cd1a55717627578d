/*
 * Plans visits to the shop and the collections as taps in the shared gesture queue. MaybeVisit
 * decides whether to go and queues the tap on the entry button; once a screen is up,
 * PlanOpenScreen queues the next few steps on it. Each call plans a small part from what is shown
 * at that moment, so a visit is built from repeated calls, with tapped_ and choseInCollections_
 * remembering what was already done.
 */
#include "game/autoplay/shop_visitor.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/level/collections_popup.h"
#include "game/level/shop_category_ui.h"
#include "game/level/shop_scene_controller.h"
#include "game/level/shop_ui.h"

namespace dye {

namespace {

constexpr float kShopVisitChance = 0.4f;
constexpr float kCollectionsVisitChance = 0.3f;
// A player now and then leaves a video offer alone.
constexpr float kSkipVideoChance = 0.3f;
constexpr float kLookSeconds = 0.5f;
constexpr float kGiveUpSeconds = 6.0f;
constexpr int kTilesInView = 6;

// A button the finger can reach: shown, interactable, on screen and done moving.
GestureQueue::Locator Reachable(eng::Ref<eng::Button> button, glm::vec2 screen) {
    // Held by shared pointer so that the position survives between calls and is common to all
    // copies of the locator. The first call that gets this far has nothing to compare with and
    // finds nothing; a later one succeeds once the button has moved less than half a pixel since
    // the call before.
    auto last = std::make_shared<std::optional<glm::vec2>>();
    return [button, screen, last]() -> std::optional<glm::vec2> {
        if (!button || !button->GetObject().ActiveInHierarchy() || !button->IsInteractableInHierarchy()) return std::nullopt;
        const glm::vec2 at = button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center();
        const bool still = *last && glm::length(**last - at) < 0.5f;
        *last = at;
        if (!still || at.x < 0.0f || at.y < 0.0f || at.x >= screen.x || at.y >= screen.y) return std::nullopt;
        return at;
    };
}

// A missing object gives an empty reference, which Reachable treats as not there yet, so the tap
// gives up after its time limit instead of failing.
eng::Ref<eng::Button> ButtonNamed(eng::Scene& scene, std::string_view name) {
    eng::Object* object = scene.Find(name);
    return eng::Ref<eng::Button>(object ? object->GetComponent<eng::Button>() : nullptr);
}

}  // namespace

// Returns false, with nothing queued, when neither screen is shown. The collections are checked
// first and win if both are.
bool ShopVisitor::PlanOpenScreen(glm::vec2 screen) {
    if (const auto* collections = scene_.FindComponent<CollectionsPopup>(); collections && collections->IsShown()) {
        PlanCollections(screen);
        return true;
    }
    const auto* shop = scene_.FindComponent<ShopUI>();
    if (!shop || !shop->IsShown()) return false;
    PlanShop(screen);
    return true;
}

bool ShopVisitor::MaybeVisit(glm::vec2 screen, int visitKey) {
    if (visitedKey_ == visitKey) return false;
    // Stored before the roll, so a decision to stay is also final for this key and repeated calls
    // do not roll again.
    visitedKey_ = visitKey;
    const float roll = random_.Value();
    // One roll covers both chances: 0.25 goes to the shop, 0.55 to the collections, and 0.8 stays.
    const char* entry = roll < kShopVisitChance                              ? "ShopButton"
                        : roll < kShopVisitChance + kCollectionsVisitChance ? "ToolsCollectionButton"
                                                                            : nullptr;
    if (!entry) return false;
    tapped_.clear();
    choseInCollections_ = false;
    gestures_.Wait(kLookSeconds);
    gestures_.TapWhenFound(Reachable(ButtonNamed(scene_, entry), screen), kGiveUpSeconds);
    gestures_.Wait(kLookSeconds);
    return true;
}

void ShopVisitor::PlanShop(glm::vec2 screen) {
    const auto* corner = scene_.FindComponent<ShopSceneController>();
    const auto* shop = scene_.FindComponent<ShopUI>();
    // The boards show once the camera is there, and step aside while a bought level is revealed.
    if ((corner && corner->IsRevealing()) || !shop->ShopUIObject || !shop->ShopUIObject->ActiveInHierarchy()) {
        gestures_.Wait(0.2f);
        return;
    }
    std::vector<ShopCategoryUI*> boards;
    shop->ShopUIObject->GetComponentsInChildren(boards);
    for (ShopCategoryUI* board : boards) {
        const bool offered = board->UpgradeAvailableGO && board->UpgradeAvailableGO->ActiveSelf();
        const bool tappedBefore = std::find(tapped_.begin(), tapped_.end(), eng::Ref<ShopCategoryUI>(board)) != tapped_.end();
        if (!offered || tappedBefore) continue;
        // Marked before the video roll, so a skipped offer stays skipped until MaybeVisit starts
        // another visit. At most one board is tapped per call; when all offered ones are marked,
        // the loop falls through to leaving.
        tapped_.emplace_back(board);
        const bool video = board->RvImage && board->RvImage->GetObject().ActiveSelf();
        if (video && random_.Value() < kSkipVideoChance) continue;
        gestures_.Wait(kLookSeconds);
        gestures_.TapWhenFound(Reachable(board->BuyButton, screen), kGiveUpSeconds);
        gestures_.Wait(kLookSeconds);
        return;
    }
    // Nothing more to have: on with the day, or back to the customer.
    const bool dayStart = shop->StartNewDayButton && shop->StartNewDayButton->ActiveSelf();
    gestures_.Wait(kLookSeconds);
    gestures_.TapWhenFound(Reachable(ButtonNamed(scene_, dayStart ? "StartNewDayButton" : "ShopBackButton"), screen),
                           kGiveUpSeconds);
    gestures_.Wait(kLookSeconds);
}

void ShopVisitor::PlanCollections(glm::vec2 screen) {
    eng::Object* tabs = scene_.Find("CollectionTabs");
    // The first call picks a tab and a tile, and the next one closes the screen. Without tabs
    // there is nothing to pick, so it closes at once.
    if (choseInCollections_ || !tabs) {
        gestures_.TapWhenFound(Reachable(ButtonNamed(scene_, "CollectionsCloseButton"), screen), kGiveUpSeconds);
        gestures_.Wait(kLookSeconds);
        return;
    }
    choseInCollections_ = true;
    const std::vector<eng::Object*>& tabButtons = tabs->FindChild("Tabs")->Children();
    const int tab = random_.Range(0, static_cast<int>(tabButtons.size()));
    gestures_.Wait(kLookSeconds);
    gestures_.TapWhenFound(Reachable(eng::Ref<eng::Button>(tabButtons[static_cast<std::size_t>(tab)]->GetComponent<eng::Button>()),
                                     screen),
                           kGiveUpSeconds);
    gestures_.Wait(kLookSeconds);
    // The tile is picked when the finger gets there: the page is drawn when its tab shows.
    const int pick = random_.Range(0, kTilesInView);
    // The tab's index also selects its page, so Tabs and Pages must list their children in the
    // same order.
    const eng::Ref<eng::Object> page(tabs->FindChild("Pages")->Children()[static_cast<std::size_t>(tab)]);
    // Keeps the chosen tile's locator from one call to the next. Making a new one each time would
    // lose the last position, and the tile would never count as still.
    auto reach = std::make_shared<GestureQueue::Locator>();
    gestures_.TapWhenFound(
        [page, pick, screen, reach]() -> std::optional<glm::vec2> {
            if (!page || !page->ActiveInHierarchy()) return std::nullopt;
            if (!*reach) {
                eng::Object* tiles = page->FindChild("Viewport")->FindChild("Tiles");
                std::vector<eng::Object*> shown;
                for (eng::Object* tile : tiles->Children()) {
                    if (tile->ActiveSelf()) shown.push_back(tile);
                }
                // A page with no active tiles yet is tried again on the next call, which also
                // keeps the remainder below from dividing by zero.
                if (shown.empty()) return std::nullopt;
                // The pick wraps when fewer tiles are shown: pick 5 among 4 tiles takes index 1.
                eng::Object* tile = shown[static_cast<std::size_t>(pick) % shown.size()];
                *reach = Reachable(eng::Ref<eng::Button>(tile->GetComponent<eng::Button>()), screen);
            }
            return (*reach)();
        },
        kGiveUpSeconds);
    gestures_.Wait(kLookSeconds * 2.0f);
}

}  // namespace dye
