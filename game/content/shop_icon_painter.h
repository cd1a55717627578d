#pragma once

#include <memory>

namespace eng {
class Sprite;
}  // namespace eng

namespace dye {

// The drawn marks of the shop and the collections, white on clear so an image's colour tints them:
// the play triangle of a video, the shop's awning, the collections' box and the dots of a tile
// still to come.
class ShopIconPainter {
public:
    ShopIconPainter() = delete;

    static std::shared_ptr<eng::Sprite> Play(float size);
    static std::shared_ptr<eng::Sprite> Shop(float size);
    static std::shared_ptr<eng::Sprite> Box(float size);
    static std::shared_ptr<eng::Sprite> ComingSoon(float size);
};

}  // namespace dye
