#pragma once

#include <memory>

#include "engine/core/component.h"

namespace eng {
class Graphics;
class Texture;
}  // namespace eng

namespace dye {

class TShirtController;

// Keeps a finished shirt in the gallery: its dye texture as painted, a thumbnail and the selfie.
// The dye texture is read back from the GPU on the frame; the gallery encodes and writes the
// pictures in the background, so the level's end does not wait for the disk. A shirt that cannot
// be kept is a logged warning, now or when its writes fail; the level goes on.
class ShirtKeeper : public eng::Component {
public:
    // Reads the dye texture back from the GPU; set by the scene.
    std::shared_ptr<eng::Graphics> Graphics;

    // Returns whether the shirt was handed to the gallery.
    bool KeepShirt(const TShirtController& shirt, std::shared_ptr<eng::Texture> thumbnail,
                   std::shared_ptr<eng::Texture> selfie);

private:
    std::shared_ptr<eng::Texture> ReadPainted(const TShirtController& shirt) const;
};

}  // namespace dye
