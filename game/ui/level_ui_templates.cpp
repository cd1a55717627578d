/*
 * Builds the object trees of the level controls and the hints, and the looping clips that move the
 * hints. MakeLevelControls and MakeTutorial paint their sprites once and return a template that
 * captures them, so the trees built from one template share the artwork and, for the hints, the
 * animations. A clip's pose depends on the phase alone: Ramp cuts the phase into stages, and
 * PoseImage writes the outcome to an image found by name. The names "Hand" and "Ring" given in
 * MakeHint must therefore match those in the poses.
 */
#include "game/ui/level_ui_templates.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/level_controls.h"
#include "game/ui/level_ui_sprites.h"
#include "game/ui/themed_button.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_theme.h"
#include "game/ui/widget_templates.h"

namespace dye {
namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kFoldLength = 2.4f;
constexpr float kTapLength = 1.2f;
constexpr float kSwipeLength = 1.7f;
// How far a pressing finger shrinks the hand.
constexpr float kPress = 0.12f;

// Progress through one stage: 0 before from, 1 after to, linear between, so Ramp(0.12, 0.08, 0.16)
// is 0.5. The two bounds must differ, as their difference is the divisor.
float Ramp(float phase, float from, float to) { return std::clamp((phase - from) / (to - from), 0.0f, 1.0f); }

// Skips whatever part is not bound at the path. Only the alpha of the colour is written, so the
// tint set at creation stays.
void PoseImage(const eng::AnimationClip::Context& context, const char* path, glm::vec2 position, float scale,
               float alpha) {
    if (auto* rect = context.animator.Bound<eng::RectTransform>(path)) {
        rect->AnchoredPosition = position;
        rect->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    if (auto* image = context.animator.Bound<eng::UiImage>(path)) image->Color.a = alpha;
}

// Appears, presses, drags the fingertip from `from` to `to`, lets go and fades.
void PoseDrag(const eng::AnimationClip::Context& context, glm::vec2 from, glm::vec2 to) {
    const float p = context.phase;
    // Visible from phase 0 to 0.92. The hand is fully transparent for the rest of the loop, which
    // hides its jump back to the start.
    const float alpha = Ramp(p, 0.0f, 0.08f) * (1.0f - Ramp(p, 0.8f, 0.92f));
    // The second ramp gives back what the first took: the scale falls to 0.88 by 0.16, holds
    // during the drag and returns to 1 by 0.76, before the fade begins at 0.8.
    const float scale = 1.0f - kPress * Ramp(p, 0.08f, 0.16f) + kPress * Ramp(p, 0.68f, 0.76f);
    // Travel starts when the press is complete and ends when the release begins. At phase 0.42 the
    // ramp is 0.5 and so is the eased value; the fold hint's finger is then at y -170, midway
    // between -460 and 120.
    const float travel = eng::EaseValue(eng::Ease::InOutSine, Ramp(p, 0.16f, 0.68f));
    PoseImage(context, "Hand", glm::mix(from, to, travel), scale, alpha);
}

// Wraps one pose function in a controller whose single state is "Play".
std::shared_ptr<const eng::AnimatorController> Looping(const char* name, float length,
                                                       eng::AnimationClip::Pose pose) {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Play", std::make_shared<eng::AnimationClip>(name, length, true, std::move(pose)));
    return controller;
}

eng::Button* MakeRoundButton(eng::Scene& scene, eng::Object& parent, const UiTheme& theme, const char* name,
                             std::shared_ptr<eng::Sprite> sprite, float x) {
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, &parent, glm::vec2(LevelUiTemplates::kControlsButtonDiameter),
                                                   {x, LevelUiTemplates::kControlsBottom});
    // Both anchors on the middle of the parent's lower edge make x an offset from the centre line
    // and keep the size fixed, whatever the width of the play area.
    rect->AnchorMin = rect->AnchorMax = {0.5f, 0.0f};
    UiBuilder::AddImage(rect->GetObject(), std::move(sprite), kWhite, eng::ImageType::Simple);
    return WidgetTemplates::AddThemedButton(rect->GetObject(), theme)->GetObject().GetComponent<eng::Button>();
}

eng::UiImage* MakeHintImage(eng::Scene& scene, eng::Object& parent, const char* name,
                            std::shared_ptr<eng::Sprite> sprite, glm::vec2 pivot) {
    // The size must be read here, before the sprite is moved into the image below.
    eng::RectTransform* rect = UiBuilder::MakeRect(scene, name, &parent, sprite->ShapeSize());
    rect->Pivot = pivot;
    eng::UiImage* image = UiBuilder::AddImage(rect->GetObject(), std::move(sprite), kWhite, eng::ImageType::Simple);
    image->RaycastTarget = false;
    return image;
}

// A hint filling the screen, its hand's pivot at the fingertip.
eng::Animator* MakeHint(eng::Scene& scene, eng::Object& parent, const char* name,
                        const std::shared_ptr<eng::Sprite>& hand, const std::shared_ptr<eng::Sprite>* ring,
                        std::shared_ptr<const eng::AnimatorController> animation) {
    eng::RectTransform* root = UiBuilder::MakeStretched(scene, name, &parent);
    // A null ring means a hint without a ripple. The pointer is read only during this call and not
    // kept.
    if (ring) MakeHintImage(scene, root->GetObject(), "Ring", *ring, {0.5f, 0.5f});
    // With the pivot at the middle of the top edge, the anchored position places the fingertip,
    // and the press shrinks the hand towards that point instead of its centre.
    MakeHintImage(scene, root->GetObject(), "Hand", hand, {0.5f, 1.0f});
    auto* animator = root->GetObject().AddComponent<eng::Animator>();
    animator->SetController(std::move(animation));
    return animator;
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> LevelUiTemplates::FoldHintAnimation() {
    return Looping("FoldHint", kFoldLength,
                   [](const eng::AnimationClip::Context& context) { PoseDrag(context, kFoldFrom, kFoldTo); });
}

std::shared_ptr<const eng::AnimatorController> LevelUiTemplates::TapHintAnimation() {
    return Looping("TapHint", kTapLength, [](const eng::AnimationClip::Context& context) {
        const float p = context.phase;
        // Rises to 1 between 0.1 and 0.25, holds until 0.3 and is back to 0 at 0.45. The hand has
        // the same pose at both ends of the clip, so it loops without a jump and needs no fade.
        const float press = Ramp(p, 0.1f, 0.25f) - Ramp(p, 0.3f, 0.45f);
        PoseImage(context, "Hand", kTapAt - glm::vec2(0.0f, 30.0f * press), 1.0f - kPress * press, 1.0f);
        const float ripple = Ramp(p, 0.25f, 0.8f);
        // The ripple starts when the finger is fully down. Before that ripple is 0, which would
        // show the ring at full strength, hence the separate test. At phase 0.525 ripple is 0.5,
        // giving alpha 0.5 and, with the easing at 0.75, a scale of 1.125.
        const float ringAlpha = p < 0.25f ? 0.0f : 1.0f - ripple;
        PoseImage(context, "Ring", kTapAt, 0.3f + 1.1f * eng::EaseValue(eng::Ease::OutQuad, ripple), ringAlpha);
    });
}

std::shared_ptr<const eng::AnimatorController> LevelUiTemplates::SwipeHintAnimation(bool down) {
    const glm::vec2 top(kSwipeX, kSwipeTop);
    const glm::vec2 bottom(kSwipeX, kSwipeBottom);
    // The end points are captured by value because the pose runs long after this function has
    // returned.
    return Looping(down ? "SwipeDownHint" : "SwipeUpHint", kSwipeLength,
                   [from = down ? top : bottom, to = down ? bottom : top](const eng::AnimationClip::Context& context) {
                       PoseDrag(context, from, to);
                   });
}

eng::Template<LevelControls> LevelUiTemplates::MakeLevelControls(std::shared_ptr<const UiTheme> theme, int sortOrder) {
    // Painted outside the template, so building another tree does not paint again. The template
    // also holds the theme's shared pointer, which keeps the theme alive as long as it exists.
    auto reset = LevelUiSprites::ResetButton(kControlsButtonDiameter);
    auto confirm = LevelUiSprites::ConfirmButton(kControlsButtonDiameter);
    return [theme = std::move(theme), sortOrder, reset, confirm](eng::Scene& scene) {
        eng::RectTransform* area = UiBuilder::MakePlayCanvas(scene, "LevelControls", sortOrder);
        eng::Object& object = area->GetObject();
        // On the canvas itself, which is what an instance hangs from its parent by.
        auto* controls = object.Parent()->AddComponent<LevelControls>();
        controls->ControlsHideDistance = kControlsHideDistance;
        controls->ResetButton = MakeRoundButton(scene, object, *theme, "ResetButton", reset, kResetButtonX);
        controls->ConfirmButton = MakeRoundButton(scene, object, *theme, "ConfirmButton", confirm, kConfirmButtonX);
        return controls;
    };
}

eng::Template<Tutorial> LevelUiTemplates::MakeTutorial(int sortOrder) {
    auto hand = LevelUiSprites::Hand(kHandHeight);
    auto ring = LevelUiSprites::TapRing(kTapRingDiameter);
    auto fold = FoldHintAnimation();
    auto tap = TapHintAnimation();
    auto swipeDown = SwipeHintAnimation(true);
    auto swipeUp = SwipeHintAnimation(false);
    // Captures copies of all sprites and controllers. The address of ring passed below is that of
    // the captured copy, which lasts through the call to MakeHint.
    return [=](eng::Scene& scene) {
        eng::RectTransform* root = UiBuilder::MakeRootCanvas(scene, "Tutorial", sortOrder);
        eng::Object& object = root->GetObject();
        // Hints show the way; the touch they show must reach the game below them.
        auto* group = object.AddComponent<eng::CanvasGroup>();
        group->BlocksRaycasts = false;
        group->Interactable = false;
        auto* tutorial = object.AddComponent<Tutorial>();
        tutorial->HintGroup = group;
        // The four hints have an Animator each, so they can play independently, while the hand
        // sprite is shared.
        tutorial->FoldAnimator = MakeHint(scene, object, "FoldHint", hand, nullptr, fold);
        tutorial->RubberBandsAnimator = MakeHint(scene, object, "TapHint", hand, &ring, tap);
        tutorial->SwipeDownAnimator = MakeHint(scene, object, "SwipeDownHint", hand, nullptr, swipeDown);
        tutorial->SwipeUpAnimator = MakeHint(scene, object, "SwipeUpHint", hand, nullptr, swipeUp);
        return tutorial;
    };
}

}  // namespace dye
