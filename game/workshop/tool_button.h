#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/inventory/paint_tool_data.h"

namespace dye {

// One dye of the paint phase's row: a round button showing the dye's colour, with a frame that
// shows while it is the chosen dye.
class ToolButton : public eng::Component {
public:
    eng::Ref<eng::Button> Button;
    // The round plate the dye sits on; fades with the rest of the button.
    eng::Ref<eng::UiImage> Plate;
    // Tinted with the dye colour.
    eng::Ref<eng::UiImage> DrawIcon;
    // Its object is active only while the button is selected.
    eng::Ref<eng::UiImage> ButtonFrame;

    // Tints the icon with the dye and makes a click call onClick.
    void Setup(const PaintToolData& toolData, std::function<void()> onClick);
    void Select();
    void Deselect();
    bool IsSelected() const;
    // The button's images take this alpha and keep their colours.
    void SetAlpha(float alpha);

protected:
    void Start() override;
};

}  // namespace dye
