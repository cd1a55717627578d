#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/texture.h"

namespace dye {

// The backdrop behind the customer: normal levels take the list's backdrops in turn by global
// level index, VIP levels their own.
class GameplayBackground : public eng::Component {
public:
    eng::Ref<eng::MeshRenderer> Renderer;
    std::vector<std::shared_ptr<eng::Texture>> BackgroundsList;
    std::shared_ptr<eng::Texture> VipBackground;

    void Show();
    void Hide();
    void ChangeBG(int currentLevelIndex);
    void ChangeToVipBG();

    // The backdrop shown now; null before the first change.
    const std::shared_ptr<eng::Texture>& Current() const { return current_; }

private:
    void Use(std::shared_ptr<eng::Texture> texture);

    std::shared_ptr<eng::Texture> current_;
};

}  // namespace dye
