#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Sprite;
class UiImage;
}  // namespace eng

namespace dye {

// An on/off switch's look: the image on its object shows one of two sprites.
class ToggleButton : public eng::Component {
public:
    std::shared_ptr<eng::Sprite> OnImage;
    std::shared_ptr<eng::Sprite> OffImage;

    void SetState(bool on);

protected:
    void Awake() override;

private:
    eng::Ref<eng::UiImage> image_;
};

}  // namespace dye
