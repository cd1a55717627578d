#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/ui/animated_counter.h"
#include "game/ui/text_label.h"

namespace eng {
class Text;
}  // namespace eng

namespace dye {

class Inventory;

// The money display: shows the player's money and keeps it current, counting each change. A
// change made while it was hidden is counted when it shows again; the first amount is written
// at once.
class MoneyHolder : public eng::Component {
public:
    eng::Ref<eng::Text> MoneyText;
    eng::Ref<AnimatedCounter> MoneyTextAnimator;
    bool AnimateChanges = true;
    // The amount shown; -1 before the first.
    int LastMoney = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Subscribe(Inventory& inventory);
    void Show(int money);

    eng::Ref<Inventory> inventory_;
    std::optional<eng::Event<int>::ListenerId> listener_;
};

}  // namespace dye
