#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Canvas;
class Tween;
class UiImage;
}  // namespace eng

namespace dye {

// Blocks every touch while its canvas (on the same object, over everything else) is enabled,
// and flashes the screen white. Touches are blocked for a whole flash; the requested
// blocking state applies again when the flash ends.
class InputBlocker : public eng::Component {
public:
    // Full screen; its colour goes to opaque white and back to clear during a flash.
    eng::Ref<eng::UiImage> FlashImage;
    float DefaultFlashInDuration = 0.1f;
    float DefaultFlashStayDuration = 0.1f;
    float DefaultFlashOutDuration = 0.4f;
    eng::Ref<eng::Canvas> BlockCanvas;
    bool IsFlashing = false;
    bool BlockStatus = false;

    void BlockInput(bool block);
    // Dropped while a flash runs. An in-duration of 0 turns the screen white at once.
    void Flash(float inDuration, float stayDuration, float outDuration);
    void Flash();

protected:
    void Awake() override;
    // A flash cut short by deactivation ends at once, so the blocker is never stuck in it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine FlashRoutine(float inDuration, float stayDuration, float outDuration);
    std::shared_ptr<eng::Tween> TweenFlash(float alpha, float duration);
    void SetFlashAlpha(float alpha);
    void EndFlash();

    std::shared_ptr<eng::Tween> flashTween_;
};

}  // namespace dye
