#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/sdk/ad_kind.h"

namespace eng {

class Button;
class Canvas;
class Object;
class SdkLook;
class Text;
class UiImage;

// The full-screen ad the local SDK plays: a dimmer that takes every touch, a card with the kind of ad
// and its placement, a ring counting the seconds down, and a close button that appears after a delay.
// A rewarded ad shows "Reward earned!" once its countdown ends. Objects are named for bots and tests:
// "AdOverlay" (the canvas), "AdDimmer", "AdCard", "AdTitle", "AdPlacement", "AdCountdown", "AdHint",
// "AdRewardEarned" and "AdCloseButton".
class AdOverlay {
public:
    static constexpr int kSortOrder = 1000;

    AdOverlay(const SdkLook& look, Object& parent);

    void Open(AdKind kind, std::string_view placement, float adSeconds, float closeDelaySeconds);
    void Advance(float seconds);
    void Close();

    bool IsOpen() const { return open_; }
    // The countdown has run out: a rewarded ad has been watched.
    bool Finished() const { return elapsed_ >= adSeconds_; }
    Button& CloseButton() const;

private:
    void Refresh();

    Ref<Canvas> canvas_;
    Ref<Text> title_;
    Ref<Text> placement_;
    Ref<UiImage> ringFill_;
    Ref<Text> countdown_;
    Ref<UiImage> doneStar_;
    Ref<Text> hint_;
    Ref<Text> rewardEarned_;
    Ref<Button> close_;
    Ref<UiImage> closeImage_;
    Ref<Text> closeLabel_;
    AdKind kind_ = AdKind::Rewarded;
    float adSeconds_ = 0.0f;
    float closeDelay_ = 0.0f;
    float elapsed_ = 0.0f;
    int shownSeconds_ = -1;
    bool open_ = false;
};

}  // namespace eng
