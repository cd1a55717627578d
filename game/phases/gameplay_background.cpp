/*
 * Chooses a backdrop by slot number and paints it only when the slot changes.
 */
#include "game/phases/gameplay_background.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/gfx/material.h"

namespace dye {

void GameplayBackground::Show() {
    if (Renderer) Renderer->GetObject().SetActive(true);
}

void GameplayBackground::Hide() {
    if (Renderer) Renderer->GetObject().SetActive(false);
}

void GameplayBackground::ChangeBG(int currentLevelIndex) {
    if (BackgroundsList.empty()) return;
    const auto count = static_cast<int>(BackgroundsList.size());
    // Wraps in both directions: with 4 backdrops, 5 gives 1 and -1 gives 3. A plain remainder
    // would leave -1, which is kVip.
    const int slot = ((currentLevelIndex % count) + count) % count;
    Use(slot, BackgroundsList[static_cast<std::size_t>(slot)]);
}

void GameplayBackground::ChangeToVipBG() { Use(kVip, VipBackground); }

void GameplayBackground::Use(int slot, const Painter& painter) {
    // currentSlot_ starts at kNone, which matches no slot, so the first change gets painted. An
    // empty painter leaves the present backdrop in place.
    if (slot == currentSlot_ || !painter) return;
    currentSlot_ = slot;
    current_ = std::make_shared<eng::Texture>(painter());
    if (Renderer && Renderer->DrawnMaterial()) Renderer->GetMaterialInstance().SetTexture("_MainTex", current_);
}

}  // namespace dye
