#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace eng {
class Object;
}  // namespace eng

namespace dye {

class Economy;
class ILevelHost;
class TieDyeInventory;

// The collections' entry button, with a mark while a box already handed out, or an item offered
// from the start, is still locked.
class EnterToolsCollectionButton : public eng::Component {
public:
    eng::Ref<eng::Object> ItemsAvailableIndicatorGO;
    eng::Ref<TieDyeInventory> Inventory;
    eng::Ref<ILevelHost> LevelController;
    eng::Ref<dye::Economy> Economy;

    void ReEvaluateUpgradeIcon();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool AnythingToUnlock();

    eng::Ref<TieDyeInventory> subscribed_;
    std::optional<eng::Event<const std::string&>::ListenerId> unlockListener_;
    std::optional<eng::Event<int>::ListenerId> levelListener_;
};

}  // namespace dye
