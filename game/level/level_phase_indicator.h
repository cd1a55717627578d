#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace dye {

// One mark of the phase strip: a body that takes the completed look when its phase is done, and
// a highlight shown while its phase is the current one.
class LevelPhaseIndicator : public eng::Component {
public:
    eng::Ref<eng::UiImage> IndicatorBackgroundImage;
    eng::Ref<eng::UiImage> CurrentPhaseIndicatorImage;
    std::shared_ptr<eng::Sprite> CompletedPhaseSprite;

    void SetCurrent();
    void SetCompleted();

    bool IsHighlighted() const;

protected:
    void Awake() override;

private:
    void HideCurrentPhaseIndicator();
};

}  // namespace dye
