/*
 * Builds the banner's objects once, in the constructor, and afterwards only switches the whole
 * canvas on or off. The strip hangs from a safe-area rect inside that canvas. The height in pixels
 * comes from the canvas scaler and a screen size alone, so it can be asked for whether or not the
 * banner is shown.
 */
#include "engine/sdk/banner_strip.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/sdk/sdk_look.h"

namespace eng {

BannerStrip::BannerStrip(const SdkLook& look, Object& parent) {
    canvas_ = look.ScreenCanvas("BannerCanvas", parent, kSortOrder);
    Object& root = canvas_->GetObject();
    scaler_ = root.GetComponent<CanvasScaler>();
    RectTransform* safe = look.Rect("BannerSafeArea", root, {0.0f, 0.0f});
    safe->GetObject().AddComponent<SafeAreaFitter>();

    RectTransform* strip = look.Rect("Banner", safe->GetObject(), {0.0f, kHeight});
    // Anchored to both bottom corners with the pivot on the bottom edge, so the strip follows its
    // parent's width and its height rises from there.
    strip->AnchorMin = {0.0f, 0.0f};
    strip->AnchorMax = {1.0f, 0.0f};
    strip->Pivot = {0.5f, 0.0f};
    strip->GetObject().AddComponent<UiImage>()->Color = SdkLook::kPaper;
    Object& object = strip->GetObject();

    RectTransform* edge = look.Rect("BannerEdge", object, {0.0f, 5.0f});
    edge->AnchorMin = {0.0f, 1.0f};
    edge->AnchorMax = {1.0f, 1.0f};
    edge->Pivot = {0.5f, 1.0f};
    auto* line = edge->GetObject().AddComponent<UiImage>();
    line->Color = SdkLook::kTrack;
    // Touches pass through the decoration to the strip's own image.
    line->RaycastTarget = false;

    UiImage* badge =
        look.Image("BannerBadge", object, look.FlatPillSprite(), SdkLook::kOrange, {110.0f, 64.0f}, {-400.0f, 0.0f});
    badge->RaycastTarget = false;
    look.Label("Label", badge->GetObject(), "Ad", 40.0f, SdkLook::kWhite, {100.0f, 60.0f}, {0.0f, 2.0f});
    look.Label("BannerLabel", object, "Dyeworks \xC2\xB7 fresh dyes every day", 48.0f, SdkLook::kInk,
               {760.0f, 100.0f}, {60.0f, 0.0f});
}

void BannerStrip::SetVisible(bool visible) {
    visible_ = visible;
    if (Canvas* canvas = canvas_.Get()) canvas->GetObject().SetActive(visible);
}

int BannerStrip::HeightPixels(glm::vec2 screenSize) const {
    const float scale = scaler_ ? scaler_->ScaleFactorFor(screenSize) : 1.0f;
    // Rounds to the nearest pixel: a scale of 0.75 gives 112.5, returned as 113.
    return static_cast<int>(std::lround(kHeight * scale));
}

}  // namespace eng
