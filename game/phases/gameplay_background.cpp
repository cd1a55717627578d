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
    Use(BackgroundsList[static_cast<std::size_t>(((currentLevelIndex % count) + count) % count)]);
}

void GameplayBackground::ChangeToVipBG() { Use(VipBackground); }

void GameplayBackground::Use(std::shared_ptr<eng::Texture> texture) {
    current_ = std::move(texture);
    if (Renderer && Renderer->DrawnMaterial() && current_) Renderer->GetMaterialInstance().SetTexture("_MainTex", current_);
}

}  // namespace dye
