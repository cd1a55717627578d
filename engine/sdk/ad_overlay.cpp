/*
 * Builds the ad card once in the constructor and afterwards changes only texts, colours, the
 * ring's fill and visibility. Open resets the clock and sets the texts for the kind, Advance adds
 * time while the ad is open, and both end in Refresh, which works out the changing parts from the
 * elapsed time. Close hides the canvas and keeps the widgets for the next Open. Time comes only
 * from the seconds passed to Advance.
 */
#include "engine/sdk/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/sdk/sdk_look.h"

namespace eng {

AdOverlay::AdOverlay(const SdkLook& look, Object& parent) {
    canvas_ = look.ScreenCanvas("AdOverlay", parent, kSortOrder);
    Object& root = canvas_->GetObject();
    look.Blocker("AdDimmer", root, SdkLook::kDimmer);
    Object& card = look.Card("AdCard", root, {900.0f, 1260.0f}, {0.0f, 30.0f})->GetObject();

    UiImage* badge = look.Image("AdBadge", card, look.FlatPillSprite(), SdkLook::kOrange, {150.0f, 76.0f},
                                {-330.0f, 550.0f});
    look.Label("Label", badge->GetObject(), "Ad", SdkLook::kSmallTextSize, SdkLook::kWhite, {140.0f, 70.0f},
               {0.0f, 2.0f});
    title_ = look.Label("AdTitle", card, "", SdkLook::kTitleSize, SdkLook::kInk, {820.0f, 110.0f}, {0.0f, 430.0f});
    placement_ = look.Label("AdPlacement", card, "", SdkLook::kSmallTextSize, SdkLook::kInkSoft, {820.0f, 70.0f},
                            {0.0f, 345.0f});

    // The ad itself: a house ad for the game on a cream panel, with the countdown ring on it.
    Object& creative = look.Image("AdCreative", card, look.PanelSprite(), SdkLook::kCream, {780.0f, 560.0f},
                                  {0.0f, 20.0f})
                           ->GetObject();
    Object& ring =
        look.Image("AdRing", creative, look.CircleSprite(), SdkLook::kTrack, {300.0f, 300.0f}, {0.0f, 60.0f})
            ->GetObject();
    // The ring is made of discs: a track, this radially filled one, and a smaller paper-coloured
    // one over the centre. Diameters of 300 and 230 leave a band 35 wide.
    ringFill_ = look.Image("AdRingFill", ring, look.CircleSprite(), SdkLook::kPink, {300.0f, 300.0f}, {0.0f, 0.0f});
    ringFill_->Type = ImageType::Filled;
    ringFill_->Method = FillMethod::Radial360;
    ringFill_->Origin = FillOrigin::Top;
    look.Image("AdRingHole", ring, look.CircleSprite(), SdkLook::kPaper, {230.0f, 230.0f}, {0.0f, 0.0f});
    countdown_ = look.Label("AdCountdown", ring, "", 120.0f, SdkLook::kInk, {220.0f, 160.0f}, {0.0f, 4.0f});
    doneStar_ = look.Image("AdDoneStar", ring, look.StarSprite(), SdkLook::kGold, {150.0f, 150.0f}, {0.0f, 0.0f});
    look.Label("AdSponsor", creative, "Dyeworks \xC2\xB7 fresh dyes every day", SdkLook::kSmallTextSize,
               SdkLook::kOrangeDeep, {740.0f, 80.0f}, {0.0f, -190.0f});

    hint_ = look.Label("AdHint", card, "", SdkLook::kBodySize, SdkLook::kInkSoft, {820.0f, 150.0f}, {0.0f, -345.0f});
    // Shares the hint's position, so Refresh shows one of the two and hides the other.
    rewardEarned_ = look.Label("AdRewardEarned", card, "Reward earned!", 76.0f, SdkLook::kWhite, {820.0f, 120.0f},
                               {0.0f, -345.0f});
    rewardEarned_->Effect = TextEffect::Outline;
    rewardEarned_->OutlineWidth = 6.0f;
    rewardEarned_->EffectColor = SdkLook::kGreenDeep;

    close_ = look.PillButton("AdCloseButton", card, "Close", SdkLook::kCoral, SdkLook::kCoralDeep, {460.0f, 150.0f},
                             {0.0f, -520.0f});
    closeImage_ = close_->GetObject().GetComponent<UiImage>();
    // Relies on PillButton naming its text child "Label". Image and text are kept because Refresh
    // recolours both and rewrites the caption.
    closeLabel_ = close_->GetObject().FindChild("Label")->GetComponent<Text>();
}

void AdOverlay::Open(AdKind kind, std::string_view placement, float adSeconds, float closeDelaySeconds) {
    kind_ = kind;
    adSeconds_ = adSeconds;
    closeDelay_ = closeDelaySeconds;
    elapsed_ = 0.0f;
    // No countdown value is negative, so -1 makes the Refresh below write the text even if the
    // last ad ended on the same number.
    shownSeconds_ = -1;
    open_ = true;
    const bool rewarded = kind == AdKind::Rewarded;
    title_->SetText(rewarded ? "Rewarded video" : "Advertisement");
    placement_->SetText(std::string(placement));
    hint_->SetText(rewarded ? "Watch to the end to earn your reward" : "The game goes on right after this ad");
    canvas_->GetObject().SetActive(true);
    Refresh();
}

Button& AdOverlay::CloseButton() const { return *close_; }

void AdOverlay::Advance(float seconds) {
    if (!open_) return;
    elapsed_ += seconds;
    Refresh();
}

void AdOverlay::Close() {
    open_ = false;
    // The canvas is tested first, so Close still works when the reference no longer yields one.
    if (Canvas* canvas = canvas_.Get()) canvas->GetObject().SetActive(false);
}

void AdOverlay::Refresh() {
    const bool finished = Finished();
    // An ad of zero length counts as finished at once and shows a full ring instead of dividing by
    // zero.
    ringFill_->FillAmount = adSeconds_ > 0.0f ? elapsed_ / adSeconds_ : 1.0f;
    ringFill_->Color = finished ? SdkLook::kGreen : SdkLook::kPink;
    // Rounded up, so the last second reads 1 until the end: 5 seconds with 1.2 elapsed leaves 3.8
    // and shows 4.
    const int seconds = finished ? 0 : static_cast<int>(std::ceil(adSeconds_ - elapsed_));
    // The text is rebuilt only when the whole number changes, not on each frame.
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        countdown_->SetText(finished ? "" : std::to_string(seconds));
    }
    doneStar_->GetObject().SetActive(finished);
    const bool earned = finished && kind_ == AdKind::Rewarded;
    rewardEarned_->GetObject().SetActive(earned);
    hint_->GetObject().SetActive(!earned);
    // An interstitial keeps its hint visible and swaps the wording; Open puts the original text
    // back for the next ad.
    if (finished && kind_ == AdKind::Interstitial) hint_->SetText("Thanks for watching!");
    // The delay is independent of the ad's length: with a delay of 5 and an ad of 15 seconds, the
    // button reads "Close" for ten seconds and then "Continue".
    close_->GetObject().SetActive(elapsed_ >= closeDelay_);
    closeImage_->Color = finished ? SdkLook::kGreen : SdkLook::kCoral;
    closeLabel_->EffectColor = finished ? SdkLook::kGreenDeep : SdkLook::kCoralDeep;
    closeLabel_->SetText(finished ? "Continue" : "Close");
}

}  // namespace eng
