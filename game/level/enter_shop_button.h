#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class Inventory;
class ShopCategoryUI;

// The shop's entry button, with a mark while anything in the shop can be had now. The mark follows
// money, unlocks and finished levels; a change in video readiness alone does not move it.
class EnterShopButton : public eng::Component {
public:
    eng::Ref<eng::Object> ItemsAvailableIndicatorGO;
    eng::Ref<dye::Inventory> Inventory;

    void ReEvaluateUpgradeIcon();

protected:
    // Collects every board of the scene, hidden ones too.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<eng::Ref<ShopCategoryUI>> ShopCategoryUIs;
    eng::Ref<dye::Inventory> subscribed_;
    std::optional<eng::Event<int>::ListenerId> moneyListener_;
    std::optional<eng::Event<const std::string&>::ListenerId> unlockListener_;
    std::optional<eng::Event<int>::ListenerId> levelListener_;
};

}  // namespace dye
