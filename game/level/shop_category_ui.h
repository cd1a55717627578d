#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/inventory/shop_category.h"

namespace eng {
class Button;
class GreyOut;
class Object;
class Sprite;
class Text;
class UiImage;
}  // namespace eng

namespace dye {

class ILevelHost;
class ISdkFacade;
class ItemIcons;
class Inventory;

// The purchase board of one shop category. Its object's name is the category's key in the
// rewarded-video table. The board is in one of four states, recomputed on every money change,
// unlock and day end: at the maximum; pay with a video (ready or not); pay with money (enough or
// not). Its one button runs exactly one of the five handlers below.
class ShopCategoryUI : public eng::Component {
public:
    static constexpr std::string_view kNotEnoughMoneyMessage = "Not enough money";
    static constexpr std::string_view kAdNotReadyMessage = "Ad not ready";
    static constexpr std::string_view kMaxLevelMessage = "Max level achieved";

    eng::Ref<ILevelHost> LevelController;
    eng::Ref<dye::Inventory> Inventory;
    ISdkFacade* Sdk = nullptr;
    eng::Ref<eng::UiImage> TabImage;
    eng::Ref<eng::UiImage> BoardImage;
    std::shared_ptr<eng::Sprite> TabSprite;
    std::shared_ptr<eng::Sprite> BoardSprite;
    // "Level {0}" or "Max".
    eng::Ref<eng::Text> LevelText;
    // The level on offer, or the last one once all are owned; drawn by Icons.
    eng::Ref<eng::UiImage> LevelImage;
    ItemIcons* Icons = nullptr;
    // Shown when the next level can be had now.
    eng::Ref<eng::Object> UpgradeAvailableGO;
    // Shown on the button once the last level is owned.
    eng::Ref<eng::Object> MaxLevelGO;
    eng::Ref<eng::UiImage> BuyImage;
    eng::Ref<eng::Text> PriceText;
    eng::Ref<eng::UiImage> RvImage;
    eng::Ref<eng::Button> BuyButton;
    std::vector<eng::Ref<eng::GreyOut>> ItemsToGrayoutWhenPoor;
    eng::Ref<eng::GreyOut> RvImageGreyOut;
    const dye::ShopCategory* ShopCategory = nullptr;

    void UpdateUI();
    bool CanAffordItemWithMoneyOrRV();
    // The level after the highest one owned; the first when none is; null at the maximum.
    const ShopItem* GetNextAvailableItem() const;
    // The category's next level must be had with a video.
    bool GetWatchRV() const;

    void BuyItem();
    void RvItem();
    void CantBuyMsg();
    void NoRVMsg();
    void MaxLevelMsg();
    // A day has ended: the next level is paid with money again.
    void OnDayEnded();

protected:
    void Awake() override;
    // Video readiness is asked whenever the board shows.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowMessage(std::string_view message);
    void SetGreyOutWhenPoor(bool on);
    void OnLevelCompleted(int lastCompletedLevelIndex);

    std::function<void()> BuyItemAction;
    std::function<void()> RvItemAction;
    std::function<void()> CantBuyAction;
    std::function<void()> NoRVAction;
    std::function<void()> MaxLevelAction;
    // The one of the five the button runs now.
    std::function<void()> boundAction_;

    eng::Ref<dye::Inventory> subscribed_;
    std::optional<eng::Event<int>::ListenerId> moneyListener_;
    std::optional<eng::Event<const std::string&>::ListenerId> unlockListener_;
    std::optional<eng::Event<int>::ListenerId> levelListener_;
};

}  // namespace dye
