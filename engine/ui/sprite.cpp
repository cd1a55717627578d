/*
 * Describes a texture region and derives from it the shape's size without padding and the
 * normalised texture coordinates. A null texture is accepted throughout.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

namespace eng {

// The texture is copied, not moved, into the other constructor, because the region arguments read
// it too and their evaluation order is unspecified.
Sprite::Sprite(std::shared_ptr<TextureSource> texture)
    : Sprite(texture, {0.0f, 0.0f, static_cast<float>(texture ? texture->Width() : 0),
                       static_cast<float>(texture ? texture->Height() : 0)}) {}

// A pixelsPerUnit of zero or less becomes 1, so it can be used as a divisor.
Sprite::Sprite(std::shared_ptr<TextureSource> texture, Rect region, glm::vec4 border, glm::vec4 padding,
               float pixelsPerUnit)
    : texture_(std::move(texture)),
      region_(region),
      border_(border),
      padding_(padding),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f) {}

bool Sprite::HasBorder() const { return border_.x > 0.0f || border_.y > 0.0f || border_.z > 0.0f || border_.w > 0.0f; }

glm::vec2 Sprite::ShapeSize() const {
    // Padding wider than the region gives 0, not a negative size.
    return {std::max(0.0f, region_.width - padding_.x - padding_.z),
            std::max(0.0f, region_.height - padding_.y - padding_.w)};
}

glm::vec2 Sprite::UvMin() const {
    // Without a usable size to divide by, the corners fall back to 0 and 1, the full texture
    // range.
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {0.0f, 0.0f};
    return {region_.x / static_cast<float>(texture_->Width()), region_.y / static_cast<float>(texture_->Height())};
}

glm::vec2 Sprite::UvMax() const {
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {1.0f, 1.0f};
    return {(region_.x + region_.width) / static_cast<float>(texture_->Width()),
            (region_.y + region_.height) / static_cast<float>(texture_->Height())};
}

}  // namespace eng
