/*
 * Animates a strip of buttons: SlideY moves it vertically, Centre scrolls a button to the middle,
 * and Clear resets it and destroys its buttons. The slide and the scroll each have one tween slot,
 * and a new tween kills the one before it, so two never write the same value.
 */
#include "game/ui/button_strip.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"

namespace dye {

std::shared_ptr<eng::Tween> ButtonStrip::SlideY(eng::Scene& scene, const eng::Ref<eng::RectTransform>& strip, float y,
                                                float duration) {
    if (slide_) slide_->Kill();
    slide_ = scene.Tweens().To<float>(
        [strip] { return strip ? strip->AnchoredPosition.y : 0.0f; },
        [strip](const float& value) {
            if (strip) strip->AnchoredPosition.y = value;
        },
        y, duration);
    slide_->SetTarget(strip.Get());
    return slide_;
}

void ButtonStrip::Centre(eng::Scene& scene, const eng::RectTransform* strip, const eng::RectTransform* content,
                         const eng::Ref<eng::ScrollRect>& scroll, const eng::Object* button, float duration) {
    if (!strip || !content || !scroll || !button) return;
    const float visible = strip->Size().x;
    const float width = content->Size().x;
    // Content that fits has nothing to scroll, and the division below would be by zero or a
    // negative number.
    if (width - visible <= 0.0f) return;
    const auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return;
    // The button's centre measured from the content's left edge.
    const float x = rect->LocalPositionInParent().x + rect->LocalRect().Center().x + width * content->Pivot.x;
    // With 400 visible of 1000, a button centred at 500 gives (500 - 200) / 600 = 0.5. One at 100
    // gives a negative value, clamped to 0, so buttons near an end stop short of the middle.
    const float target = std::clamp((x - visible * 0.5f) / (width - visible), 0.0f, 1.0f);
    if (scroll_) scroll_->Kill();
    // Movement left over from a drag would otherwise compete with the tween for the position.
    scroll->StopMovement();
    scroll_ = scene.Tweens().To<float>(
        [scroll] { return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f; },
        [scroll](const float& value) {
            if (scroll) scroll->SetHorizontalNormalizedPosition(value);
        },
        target, duration);
    scroll_->SetTarget(scroll.Get());
}

void ButtonStrip::Clear(eng::Scene& scene, eng::RectTransform* strip, eng::RectTransform* content,
                        eng::ScrollRect* scroll) {
    // First, because a running tween would overwrite the positions set below.
    KillTweens();
    // Lowers the strip by its own height: one 200 high goes to -200.
    if (strip) strip->AnchoredPosition.y = -strip->Size().y;
    if (content) {
        // Outside a frame's walk a destroy is immediate, so the walk goes over a copy.
        const std::vector<eng::Object*> children = content->GetObject().Children();
        for (eng::Object* child : children) scene.Destroy(child);
    }
    if (scroll) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void ButtonStrip::KillTweens() {
    if (slide_) slide_->Kill();
    if (scroll_) scroll_->Kill();
    slide_.reset();
    scroll_.reset();
}

}  // namespace dye
