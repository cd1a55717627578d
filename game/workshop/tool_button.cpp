/*
 * Drives one dye button, using the frame object's active flag as the only record of selection, so
 * a button without a frame never counts as selected.
 */
#include "game/workshop/tool_button.h"

#include <utility>

#include "engine/core/object.h"

namespace dye {

// A Select made before Start is undone here.
void ToolButton::Start() { Deselect(); }

void ToolButton::Setup(const PaintToolData& toolData, std::function<void()> onClick) {
    if (DrawIcon) DrawIcon->Color = toolData.ColorToPaint;
    // Adds to the existing listeners, so call Setup once per button.
    if (Button) Button->OnClick.AddListener(std::move(onClick));
}

void ToolButton::Select() {
    if (ButtonFrame) ButtonFrame->GetObject().SetActive(true);
}

void ToolButton::Deselect() {
    if (ButtonFrame) ButtonFrame->GetObject().SetActive(false);
}

bool ToolButton::IsSelected() const { return ButtonFrame && ButtonFrame->GetObject().ActiveSelf(); }

void ToolButton::SetAlpha(float alpha) {
    for (const eng::Ref<eng::UiImage>& image : {Plate, DrawIcon, ButtonFrame}) {
        if (image) image->Color.a = alpha;
    }
}

}  // namespace dye
