#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace eng {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // corners kept, edges and middle stretched (needs a sprite border)
    Filled,  // only FillAmount of the rectangle, cut as FillMethod says
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Horizontal fills start on the left or right side, vertical ones at the bottom or top;
// radial fills start at the middle of any side.
enum class FillOrigin { Bottom, Right, Top, Left };

// A sprite (or, without one, plain colour) drawn in the rectangle: the UI's image
// component (eng::Image is a pixel buffer).
class UiImage : public Graphic {
public:
    std::shared_ptr<eng::Sprite> Sprite;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    // Radial fills only.
    bool Clockwise = true;
    // 0..1; values outside are clamped.
    float FillAmount = 1.0f;
    // Simple and filled images keep the sprite's proportions, centred in the rectangle.
    bool PreserveAspect = false;
    // Larger values draw sliced borders and padding smaller.
    float PixelsPerUnitMultiplier = 1.0f;

    void Populate(CanvasGeometry& out, const DrawState& state) override;
};

}  // namespace eng
