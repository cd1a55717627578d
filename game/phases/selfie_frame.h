#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {
class Animator;
class Button;
class GreyOut;
class Object;
class Text;
class UiImage;
}  // namespace eng

namespace dye {

class HapticPlay;
class ILevelHost;
class ProgressBar;
class ProgressionController;
class SelfieTool;
class SkipRVLoader;
class SoundPlay;

// The result screen of a finished shirt: the selfie in its frame with its likes and pay, the three
// score bars (creativity, skills, colours) each with a star, the big stars, and then the replay,
// video and skip buttons. Hidden when created; the end phase shows and hides it.
class SelfieFrame : public eng::Component {
public:
    static constexpr const char* kStarTrigger = "Star";
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;

    eng::Ref<dye::SelfieTool> SelfieTool;
    // Root of the whole frame.
    eng::Ref<eng::Object> SelfieHolder;
    eng::Ref<eng::UiImage> SelfieImage;
    eng::Ref<eng::Object> LikesHolder;
    eng::Ref<eng::Text> LikesText;
    eng::Ref<eng::Object> MoneyHolder;
    // The end phase writes the doubled pay here too.
    eng::Ref<eng::Text> MoneyText;
    // In the order creativity, skills, colours; missing entries are passed over.
    std::vector<eng::Ref<dye::ProgressBar>> ProgressBars;
    std::vector<eng::Ref<eng::Animator>> ProgressBarStars;
    std::vector<eng::Ref<eng::Animator>> TopStars;
    std::vector<eng::Ref<dye::SoundPlay>> TopStarsSounds;
    eng::Ref<eng::Object> ReplayButton;
    eng::Ref<eng::Button> RVButton;
    eng::Ref<eng::GreyOut> RVButtonGreyOut;
    eng::Ref<dye::SkipRVLoader> LoadingIndicator;
    // The bar of progress towards the next unlockable item.
    eng::Ref<dye::ProgressionController> ItemProgress;
    float AfterBarFillWaitTime = 0.0f;
    float AfterStarFillWaitTime = 0.0f;
    float ButtonsWaitTime = 0.0f;
    float LikesWobbleDuration = 0.0f;
    eng::Ref<dye::HapticPlay> PhotoEnterHaptic;
    eng::Ref<dye::HapticPlay> StarFillHaptic;
    eng::Ref<dye::HapticPlay> TopStarsAppearHaptic;
    eng::Ref<dye::SoundPlay> ProgressBar100Sound;

    // Presents the tool's results and ends once the buttons and the skip control are up; the video
    // button can be pressed only when isRvReady.
    // The level is where the bar towards the next item counts up to; none leaves the bar as it is.
    eng::Routine ShowSelfie(bool isRvReady, dye::ILevelHost* level);
    void HideSelfie();
    // Once the player has chosen, so that no second choice can be made.
    void HideButtons();

protected:
    void Awake() override;

private:
    eng::Routine Shake(eng::Ref<eng::Object> target);
};

}  // namespace dye
