#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Sprite;
class UiImage;
}  // namespace eng

namespace dye {

class IDisplayableInventoryItem;
class RewardScreenAnimation;

// Shows one reward item's icon on the animated reward panel until the player taps the screen.
class SingleRewardScreen : public eng::Component {
public:
    using IconLookup = std::function<std::shared_ptr<eng::Sprite>(const IDisplayableInventoryItem&)>;

    eng::Ref<dye::RewardScreenAnimation> RewardScreenAnimation;
    eng::Ref<eng::UiImage> ItemImage;
    // The item's icon, as every screen that shows items paints it.
    IconLookup IconFor;

    // Bound to the panel's full-screen tap area.
    void Click() { ScreenTapped = true; }
    // Ends when the player has dismissed the screen. A call while another shows only waits for
    // the same tap.
    virtual eng::Routine ShowReward(const IDisplayableInventoryItem& reward);

    bool IsShowingReward() const { return ShowingReward; }

protected:
    bool ScreenTapped = false;
    bool ShowingReward = false;
};

}  // namespace dye
