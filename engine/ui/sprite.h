#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/rect.h"
#include "engine/gfx/texture_source.h"

namespace eng {

// A region of a texture that images draw. Rectangles are texture pixels from the
// lower-left corner. The border (left, bottom, right, top, pixels in from the region's
// edges) marks the corners a sliced image keeps unstretched; the padding is the part
// of the region outside the shape itself (a soft shadow), drawn beyond the image's
// rectangle so that the rectangle is the shape.
class Sprite {
public:
    // The whole texture.
    explicit Sprite(std::shared_ptr<TextureSource> texture);
    Sprite(std::shared_ptr<TextureSource> texture, Rect region, glm::vec4 border = glm::vec4(0.0f),
           glm::vec4 padding = glm::vec4(0.0f), float pixelsPerUnit = 1.0f);

    const std::shared_ptr<TextureSource>& GetTexture() const { return texture_; }
    Rect Region() const { return region_; }
    glm::vec4 Border() const { return border_; }
    glm::vec4 Padding() const { return padding_; }
    // Texture pixels per canvas unit at a pixels-per-unit multiplier of 1.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    bool HasBorder() const;
    // The shape's own size in pixels: the region minus its padding.
    glm::vec2 ShapeSize() const;

    // Texture coordinates of the region's corners.
    glm::vec2 UvMin() const;
    glm::vec2 UvMax() const;

private:
    std::shared_ptr<TextureSource> texture_;
    Rect region_;
    glm::vec4 border_;
    glm::vec4 padding_;
    float pixelsPerUnit_;
};

}  // namespace eng
