#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Button;
class GreyOut;
class Object;
class Sprite;
class Text;
class UiImage;
}  // namespace eng

namespace dye {

class IDisplayableInventoryItem;
class ISdkFacade;
class ItemIcons;
class TieDyeInventory;

// One tile of a collection: an available item (unlocked, or locked with a video mark that unlocks
// it), a future item ("Unlocks at day {0}") or a "Coming Soon" placeholder. A tap on an unlocked
// item runs the panel's action with it (choosing it); on a locked one it asks for a video.
class ItemElement : public eng::Component {
public:
    static constexpr std::string_view kComingSoonMessage = "Coming Soon";
    static constexpr std::string_view kAdNotReadyMessage = "Ad not ready";

    using ItemAction = std::function<void(const IDisplayableInventoryItem*)>;

    eng::Ref<eng::UiImage> BackgroundImage;
    eng::Ref<eng::UiImage> ItemImage;
    eng::Ref<eng::Button> Button;
    eng::Ref<eng::GreyOut> RvButtonGrayscaleEffect;
    eng::Ref<eng::GreyOut> IconGrayscaleEffect;
    eng::Ref<eng::Object> RvButton;
    eng::Ref<eng::UiImage> SelectedFrame;
    // "Unlocks at day {0}".
    eng::Ref<eng::Text> UnlocksAtText;
    std::shared_ptr<eng::Sprite> DisabledItemBackgroundSprite;
    std::shared_ptr<eng::Sprite> EnabledItemBackgroundSprite;
    std::shared_ptr<eng::Sprite> SelectedItemBackgroundSprite;
    std::shared_ptr<eng::Sprite> CommingSoonSprite;
    glm::vec4 TintDisabledItemColor{1.0f};
    glm::vec4 TintEnabledItemColor{1.0f};
    // Set by the panel that makes the tile.
    eng::Ref<TieDyeInventory> Inventory;
    ISdkFacade* Sdk = nullptr;
    ItemIcons* Icons = nullptr;

    // An available item. Without an action the tile only shows it.
    void Setup(const IDisplayableInventoryItem* item, ItemAction onItemSelectedAction,
               const std::optional<std::string>& initiallySelectedItemId, std::function<void()> onItemUnlocked);
    // An item that becomes available on a later day (counted from 0).
    virtual void SetupMissing(const IDisplayableInventoryItem* item, int dayIndexWhenUnlocked);
    virtual void SetupCommingSoon();
    void Select();
    void DeSelect();

    bool GetIsSelected() const { return IsSelected; }
    const IDisplayableInventoryItem* GetItem() const { return Item; }

protected:
    virtual glm::vec4 GetEnabledTint() const { return TintEnabledItemColor; }
    virtual glm::vec4 GetDisabledTint() const { return TintDisabledItemColor; }

    void Awake() override;

    const IDisplayableInventoryItem* Item = nullptr;

private:
    void RenderUIBasedOnState();
    void OnTap();
    void ShowMessage(std::string_view message);
    void SetIcon(std::shared_ptr<eng::Sprite> sprite, glm::vec4 tint);

    ItemAction OnItemSelectedAction;
    std::function<void()> onItemUnlocked_;
    // What a tap does now.
    std::function<void()> tap_;
    bool IsSelected = false;
};

}  // namespace dye
