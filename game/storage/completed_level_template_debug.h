#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace dye {

// One row of the gallery viewer: the shirt's outfit and tie ids and its three images.
class CompletedLevelTemplateDebug : public eng::Component {
public:
    eng::Ref<eng::Text> Outfit;
    eng::Ref<eng::Text> Tie;
    eng::Ref<eng::UiImage> Painted;
    eng::Ref<eng::UiImage> Thumbsnail;
    eng::Ref<eng::UiImage> Selfie;
};

}  // namespace dye
