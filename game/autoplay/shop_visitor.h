#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "game/autoplay/gesture_queue.h"

namespace eng {
class Button;
class Random;
class Scene;
}  // namespace eng

namespace dye {

class ShopCategoryUI;

// The bot's visits to the shop and the collections, through the pointer: now and then it opens one
// from the customer's screen; in the shop it buys every level whose mark says it can be had (paying
// or tapping the video face, whose ad the bot then watches or closes), then leaves; in the
// collections it opens a tab, taps a tile (choosing it, or asking for its video) and closes.
class ShopVisitor {
public:
    ShopVisitor(eng::Scene& scene, eng::Random& random, GestureQueue& gestures)
        : scene_(scene), random_(random), gestures_(gestures) {}

    // While the shop or the collections are open: plans the next steps there and returns true.
    bool PlanOpenScreen(glm::vec2 screen);
    // At most once per level (told apart by `visitKey`): perhaps opens one of them; true when it does.
    bool MaybeVisit(glm::vec2 screen, int visitKey);

private:
    void PlanShop(glm::vec2 screen);
    void PlanCollections(glm::vec2 screen);

    eng::Scene& scene_;
    eng::Random& random_;
    GestureQueue& gestures_;
    std::optional<int> visitedKey_;
    // Boards tapped in this visit, so one the bot chose to leave is not tapped again and again.
    std::vector<eng::Ref<ShopCategoryUI>> tapped_;
    bool choseInCollections_ = false;
};

}  // namespace dye
