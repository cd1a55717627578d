/*
 * Turns the VIP phase now on screen into a queue of waits, flicks and taps. Plan picks a helper by
 * the phase's dynamic type, and that helper queues its gestures in the order they are to be
 * played. Taps are queued as locators, closures that look the button up when they are called, so a
 * tap can be planned before its button has appeared or settled. Random choices are rolled while
 * planning, but what a strip shows is read when its locator runs.
 */
#include "game/autoplay/vip_visit_planner.h"

#include <memory>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/level/level_phase.h"
#include "game/phases/vip_customer_phase.h"
#include "game/phases/vip_outift_choice_phase.h"
#include "game/phases/vip_rewards_phase.h"
#include "game/ui/level_controls.h"

namespace dye {
namespace {

constexpr float kLookSeconds = 0.5f;
constexpr float kGiveUpSeconds = 6.0f;
constexpr float kSwipeSeconds = 0.35f;
// The tie strip comes in once the outfit strip has gone.
constexpr float kStripChangeSeconds = 1.2f;

// A button on screen, interactable and done moving; with a clip, only while its centre is inside it.
GestureQueue::Locator StillButton(eng::Ref<eng::Button> button, glm::vec2 screen, eng::Ref<eng::RectTransform> clip = {}) {
    // The lambda's call operator is const, so the last centre lives behind a shared pointer, where
    // each call can update it and copies of the locator share it.
    auto last = std::make_shared<std::optional<glm::vec2>>();
    return [button, screen, clip, last]() -> std::optional<glm::vec2> {
        // The lookup starts again from the button at each call, so one that is destroyed, hidden
        // or disabled after planning gives no point.
        if (!button || !button->GetObject().ActiveInHierarchy() || !button->IsInteractableInHierarchy()) return std::nullopt;
        const glm::vec2 at = button->GetObject().GetComponent<eng::RectTransform>()->ScreenRect().Center();
        // Stillness needs two calls: the first only records the centre. Moving from x = 100.0 to
        // 100.3 counts as still, to 101.0 does not.
        const bool still = *last && glm::length(**last - at) < 0.5f;
        *last = at;
        const bool inside = at.x >= 0.0f && at.y >= 0.0f && at.x < screen.x && at.y < screen.y;
        if (!still || !inside || (clip && !clip->Contains(at))) return std::nullopt;
        return at;
    };
}

// The button at `share` along the strip's items that can be seen now, once the strip stands still.
template <class Selector>
GestureQueue::Locator StripButton(eng::Ref<Selector> strip, float share, glm::vec2 screen) {
    // Holds the locator of the button picked. It is empty until a call finds something visible and
    // is then kept, so the stillness check follows a single button from call to call.
    auto chosen = std::make_shared<GestureQueue::Locator>();
    return [strip, share, screen, chosen]() -> std::optional<glm::vec2> {
        if (!strip) return std::nullopt;
        if (!*chosen) {
            // The strip's own rectangle is the clip. Without one no button counts as visible, and
            // the locator never answers.
            const eng::Ref<eng::RectTransform> clip(strip->GetObject().template GetComponent<eng::RectTransform>());
            std::vector<eng::Ref<InventorySelectorButton>> visible;
            for (const auto& button : strip->GetButtons()) {
                if (!button || !button->Button) continue;
                const auto* rect = button->Button->GetObject().template GetComponent<eng::RectTransform>();
                if (clip && clip->Contains(rect->ScreenRect().Center())) visible.push_back(button);
            }
            // Leaves the choice open, so a later call looks again. It also keeps size() - 1 below
            // from wrapping round.
            if (visible.empty()) return std::nullopt;
            // With 5 visible buttons a share of 0.75 gives 3.75, so index 3. A share of 1.0 would
            // give 5 and is held to 4, the last.
            const auto index = std::min(visible.size() - 1, static_cast<std::size_t>(share * static_cast<float>(visible.size())));
            *chosen = StillButton(visible[index]->Button, screen, clip);
        }
        return (*chosen)();
    };
}

// A flick across the strip, the way a player looks at what it holds.
void Swipe(GestureQueue& gestures, const eng::RectTransform* strip, eng::Random& random) {
    if (!strip) return;
    // The rectangle is read now, so the flick's points are fixed at planning time, unlike those of
    // a tap.
    const eng::Rect rect = strip->ScreenRect();
    const glm::vec2 centre = rect.Center();
    // The reach is to each side of the centre, so the finger travels 40 to 70 percent of the
    // width. At width 1000 and reach 300, direction -1 goes from 300 left of the centre to 300
    // right of it.
    const float reach = rect.width * random.Range(0.2f, 0.35f);
    const float direction = random.Value() < 0.5f ? -1.0f : 1.0f;
    gestures.Down(centre + glm::vec2(direction * reach, 0.0f));
    gestures.Move(centre - glm::vec2(direction * reach, 0.0f), kSwipeSeconds);
    gestures.Up();
    gestures.Wait(kLookSeconds);
}

void PlanArrival(const VipCustomerPhase& phase, GestureQueue& gestures, eng::Random& random, glm::vec2 screen) {
    gestures.Wait(kLookSeconds);
    const bool serve = random.Value() < VipVisitPlanner::kServeChance;
    // A roll to serve still falls through to the skip button when the start button is absent or
    // not interactable at this moment.
    if (serve && phase.StartVipButton && phase.StartVipButton->Interactable) {
        gestures.TapWhenFound(StillButton(phase.StartVipButton, screen), kGiveUpSeconds);
        return;
    }
    // Stays empty when the loader or its button is absent; the locator then finds nothing at each
    // call.
    eng::Ref<eng::Button> skip;
    if (phase.SkipRVLoader && phase.SkipRVLoader->SkipRVButton) {
        skip = phase.SkipRVLoader->SkipRVButton->GetComponent<eng::Button>();
    }
    gestures.TapWhenFound(StillButton(skip, screen), kGiveUpSeconds);
}

void PlanChoice(const VipOutiftChoicePhase& phase, GestureQueue& gestures, eng::Random& random, glm::vec2 screen) {
    // Nothing is queued unless both strips and the controls exist, though Plan still answers true.
    if (!phase.OutfitSelector || !phase.TieSelector || !phase.Controls) return;
    const eng::Ref<eng::Button> confirm = phase.Controls->ConfirmButton;
    gestures.Wait(kLookSeconds);
    Swipe(gestures, phase.OutfitSelector->GetObject().GetComponent<eng::RectTransform>(), random);
    gestures.TapWhenFound(StripButton(phase.OutfitSelector, random.Value(), screen), kGiveUpSeconds);
    gestures.TapWhenFound(StillButton(confirm, screen), kGiveUpSeconds);
    // One button confirms both choices, so the pause separates the first confirmation from the
    // gestures meant for the ties.
    gestures.Wait(kStripChangeSeconds);
    Swipe(gestures, phase.TieSelector->GetObject().GetComponent<eng::RectTransform>(), random);
    gestures.TapWhenFound(StripButton(phase.TieSelector, random.Value(), screen), kGiveUpSeconds);
    gestures.TapWhenFound(StillButton(confirm, screen), kGiveUpSeconds);
}

}  // namespace

// True means the phase was recognised, not that a gesture was queued.
bool VipVisitPlanner::Plan(const LevelPhase& phase, GestureQueue& gestures, eng::Random& random, glm::vec2 screen) {
    if (const auto* arrival = dynamic_cast<const VipCustomerPhase*>(&phase)) {
        PlanArrival(*arrival, gestures, random, screen);
        return true;
    }
    if (const auto* choice = dynamic_cast<const VipOutiftChoicePhase*>(&phase)) {
        PlanChoice(*choice, gestures, random, screen);
        return true;
    }
    if (const auto* rewards = dynamic_cast<const VipRewardsPhase*>(&phase)) {
        eng::Ref<eng::Button> claim(rewards->ClaimButton ? rewards->ClaimButton->GetComponent<eng::Button>() : nullptr);
        gestures.Wait(kLookSeconds * 2.0f);
        gestures.TapWhenFound(StillButton(claim, screen), kGiveUpSeconds);
        return true;
    }
    return false;
}

}  // namespace dye
