#include "game/models/item_icons.h"

#include <glm/vec4.hpp>

#include "engine/gfx/texture.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/sprite.h"
#include "game/content/outfit_icon_painter.h"
#include "game/content/outfit_outline.h"
#include "game/inventory/item_catalogue.h"

namespace dye {

namespace {

constexpr int kIconPixels = 192;
constexpr glm::vec4 kOutfitColor{0.98f, 0.97f, 0.95f, 1.0f};

}  // namespace

std::shared_ptr<eng::Sprite> ItemIcons::For(const IInventoryItem& item) {
    const auto found = icons_.find(item.GetUniqueId());
    if (found != icons_.end()) return found->second;
    std::shared_ptr<eng::Sprite> icon = Paint(item);
    icons_.emplace(item.GetUniqueId(), icon);
    return icon;
}

std::shared_ptr<eng::Sprite> ItemIcons::ForId(const std::string& id) {
    const InventoryItem* item = catalogue_.FindItem(id);
    return item ? For(*item) : nullptr;
}

std::shared_ptr<eng::Sprite> ItemIcons::Paint(const IInventoryItem& item) const {
    for (const OutfitInventoryItem* outfit : catalogue_.GetOutfits().Items) {
        if (outfit == &item) {
            auto texture = std::make_shared<eng::Texture>(
                OutfitIconPainter::Paint(OutfitOutline::ForOutfit(item.GetUniqueId()), kIconPixels, kOutfitColor));
            return std::make_shared<eng::Sprite>(std::move(texture));
        }
    }
    return eng::ShapeSprites::Circle(static_cast<float>(kIconPixels));
}

}  // namespace dye
