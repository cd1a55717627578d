#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/gfx/image.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/texture.h"

namespace dye {

// The backdrop behind the customer: normal levels take the list's backdrops in turn by global
// level index, VIP levels their own. Backdrops are painted when they come on and only the one
// shown is held, so the others cost no memory.
class GameplayBackground : public eng::Component {
public:
    // Paints one backdrop, top row first.
    using Painter = std::function<eng::Image()>;

    eng::Ref<eng::MeshRenderer> Renderer;
    std::vector<Painter> BackgroundsList;
    Painter VipBackground;

    void Show();
    void Hide();
    void ChangeBG(int currentLevelIndex);
    void ChangeToVipBG();

    // The backdrop shown now; null before the first change.
    const std::shared_ptr<eng::Texture>& Current() const { return current_; }

private:
    static constexpr int kVip = -1;
    static constexpr int kNone = -2;

    // Paints the backdrop unless it is the one already shown.
    void Use(int slot, const Painter& painter);

    std::shared_ptr<eng::Texture> current_;
    int currentSlot_ = kNone;
};

}  // namespace dye
