#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace eng {
class Object;
class Scene;
class Tween;
}  // namespace eng

namespace dye {

// What a selector's strip of choice buttons does whatever its buttons offer: the strip (the
// selector's own rectangle, the visible part) slides to a height below its anchor and back, and its
// scroll view scrolls to centre the chosen button. It holds the two tweens; its owner kills them
// when it goes.
class ButtonStrip {
public:
    // Tweens the strip's anchored y to `y`, replacing a slide still running.
    std::shared_ptr<eng::Tween> SlideY(eng::Scene& scene, const eng::Ref<eng::RectTransform>& strip, float y,
                                       float duration);
    // Scrolls so that the button's centre comes as near the middle of the strip as the content allows;
    // nothing when a part is missing or the content fits the strip.
    void Centre(eng::Scene& scene, const eng::RectTransform* strip, const eng::RectTransform* content,
                const eng::Ref<eng::ScrollRect>& scroll, const eng::Object* button, float duration);
    // At once: no tweens, the strip hidden just below its anchor, the content's buttons destroyed and
    // the scroll at its start.
    void Clear(eng::Scene& scene, eng::RectTransform* strip, eng::RectTransform* content, eng::ScrollRect* scroll);
    void KillTweens();

    // Selects the button of the chosen item and deselects the others; buttons[i] shows items[i].
    // Returns the chosen item's button, null when it has none.
    template <class Item, class Button>
    static const Button* ShowChosen(const std::vector<const Item*>& items, const std::vector<eng::Ref<Button>>& buttons,
                                    const Item* chosen) {
        const Button* shown = nullptr;
        for (std::size_t i = 0; i < std::min(items.size(), buttons.size()); ++i) {
            Button* button = buttons[i].Get();
            if (!button) continue;
            if (items[i] == chosen) {
                button->Select();
                shown = button;
            } else {
                button->Deselect();
            }
        }
        return shown;
    }

private:
    std::shared_ptr<eng::Tween> slide_;
    std::shared_ptr<eng::Tween> scroll_;
};

}  // namespace dye
