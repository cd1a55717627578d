/*
 * Shares one canvas between two uses, the blocking asked for through BlockInput and a running
 * flash. While IsFlashing is true the canvas stays on and BlockInput only records the request in
 * BlockStatus, which EndFlash then applies. A flash is a routine that brings the image to opaque
 * white, waits, fades it out and calls EndFlash.
 */
#include "game/ui/input_blocker.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace dye {

void InputBlocker::Awake() {
    BlockCanvas = GetObject().GetComponent<eng::Canvas>();
    BlockStatus = false;
    if (eng::Canvas* canvas = BlockCanvas.Get()) canvas->SetEnabled(false);
}

void InputBlocker::OnDisable() {
    if (!IsFlashing) return;
    // The stopped routine never reaches its own EndFlash, so the image is cleared and the canvas
    // state restored here.
    StopAllRoutines();
    SetFlashAlpha(0.0f);
    EndFlash();
}

void InputBlocker::OnDestroy() {
    if (flashTween_) flashTween_->Kill(false);
    flashTween_.reset();
}

void InputBlocker::BlockInput(bool block) {
    BlockStatus = block;
    if (IsFlashing) return;
    if (eng::Canvas* canvas = BlockCanvas.Get()) canvas->SetEnabled(block);
}

void InputBlocker::Flash() { Flash(DefaultFlashInDuration, DefaultFlashStayDuration, DefaultFlashOutDuration); }

void InputBlocker::Flash(float inDuration, float stayDuration, float outDuration) {
    if (IsFlashing) return;
    StartRoutine(FlashRoutine(inDuration, stayDuration, outDuration));
}

eng::Routine InputBlocker::FlashRoutine(float inDuration, float stayDuration, float outDuration) {
    IsFlashing = true;
    if (eng::Canvas* canvas = BlockCanvas.Get()) canvas->SetEnabled(true);
    if (inDuration <= 0.0f) {
        SetFlashAlpha(1.0f);
    } else {
        co_await TweenFlash(1.0f, inDuration);
    }
    co_await eng::WaitSeconds(stayDuration);
    co_await TweenFlash(0.0f, outDuration);
    EndFlash();
}

std::shared_ptr<eng::Tween> InputBlocker::TweenFlash(float alpha, float duration) {
    // Only one tween at a time may write the image's colour; the new one starts from whatever
    // colour the image has by then.
    if (flashTween_) flashTween_->Kill(false);
    flashTween_.reset();
    eng::UiImage* image = FlashImage.Get();
    if (!image) return nullptr;
    eng::Ref<eng::UiImage> target(image);
    auto tween = GetScene().Tweens().To<glm::vec4>(
        [target] { return target ? target->Color : glm::vec4(1.0f, 1.0f, 1.0f, 0.0f); },
        [target](const glm::vec4& color) {
            if (target) target->Color = color;
        },
        glm::vec4(1.0f, 1.0f, 1.0f, alpha), duration);
    tween->SetTarget(image);
    flashTween_ = tween;
    return flashTween_;
}

void InputBlocker::SetFlashAlpha(float alpha) {
    // The tween goes first, or its next step would overwrite the colour set here.
    if (flashTween_) flashTween_->Kill(false);
    flashTween_.reset();
    if (eng::UiImage* image = FlashImage.Get()) image->Color = {1.0f, 1.0f, 1.0f, alpha};
}

void InputBlocker::EndFlash() {
    flashTween_.reset();
    // Applies the latest request, including one made during the flash: after BlockInput(true) in
    // mid-flash the canvas simply stays on.
    if (eng::Canvas* canvas = BlockCanvas.Get()) canvas->SetEnabled(BlockStatus);
    IsFlashing = false;
}

}  // namespace dye
