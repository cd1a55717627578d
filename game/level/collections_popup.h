#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Canvas;
}  // namespace eng

namespace dye {

class AndroidBackButtonHandler;
class TabGroup;

// The collections: one tab per kind of item. Hidden when created; showing it opens its first tab,
// which draws that tab's panel afresh.
class CollectionsPopup : public eng::Component {
public:
    eng::Ref<eng::Canvas> ScreenCanvas;
    eng::Ref<dye::TabGroup> TabGroup;
    eng::Ref<dye::AndroidBackButtonHandler> AndroidBackButtonHandler;

    void Show();
    void Hide();
    bool IsShown() const { return Shown; }

protected:
    void Awake() override;

private:
    bool Shown = true;
};

}  // namespace dye
