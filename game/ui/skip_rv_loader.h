#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace dye {

// The "no thanks" under a rewarded-video offer: a loading indicator first, then after a delay
// the skip button, so the offer is seen before it can be declined. What the button does is
// bound by the owner.
class SkipRVLoader : public eng::Component {
public:
    float DelayBeforeShowingSkipRV = 0.0f;
    eng::Ref<eng::Object> LoadingObject;
    eng::Ref<eng::Object> SkipRVButton;

    void Hide();
    // Run on the owner, so the owner's reset stops it.
    eng::Routine ShowLoading();

protected:
    void OnEnable() override;
};

}  // namespace dye
