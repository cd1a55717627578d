#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/inventory/shop_item.h"
#include "game/level/shop_item_scene_settings.h"
#include "game/ui/zoom_data.h"

namespace eng {
class Object;
class ParticleSystem;
class Sequence;
}  // namespace eng

namespace dye {

class HapticPlay;
class Inventory;
class ShopUI;
class SoundPlay;

// The shop corner as the player owns it: every bought level's model stands in the workshop, each
// newer level hiding what it replaces. A level bought now is revealed: the camera flies to it,
// what it replaces shrinks away, it grows in with confetti and a wobble, and the camera returns.
class ShopSceneController : public eng::Component {
public:
    float ItemDisappearDuration = 0.0f;
    float ItemAppearDuration = 0.0f;
    float ItemZoomDuration = 0.0f;
    float ItemZoomPauseDuration = 0.0f;
    float ItemWobbleDuration = 0.0f;
    float ItemWobbleStrength = 0.0f;
    int ItemWobbleVibrato = 0;
    float ItemWobbleRandomness = 0.0f;
    eng::Ref<eng::ParticleSystem> Confetti;
    eng::Ref<dye::HapticPlay> HapticPlay;
    // The shop's on-screen controls, hidden during a reveal.
    eng::Ref<eng::Object> ShopUI;
    // When set, the boards come back after a reveal only while the shop is still open.
    eng::Ref<dye::ShopUI> ShopScreen;
    eng::Ref<SoundPlay> SuccessSound;
    eng::Ref<dye::Inventory> Inventory;
    // Scene models per level, in the order looked up.
    std::vector<std::pair<const ShopItem*, ShopItemSceneSettings>> ShopItemSettings;

    void DrawCurrentInventory();
    void OnItemUnlocked(const std::string& itemId);
    const ShopItemSceneSettings* GetSceneSettingsForItemId(const std::string& itemId) const;

    // True while a reveal plays.
    bool IsRevealing() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    eng::Ref<dye::Inventory> subscribed_;
    std::optional<eng::Event<const std::string&>::ListenerId> listener_;
    std::shared_ptr<eng::Sequence> reveal_;
};

}  // namespace dye
