/*
 * Finds the image once in Awake and swaps its sprite on each SetState. The on/off value is not
 * stored, so callers must keep it themselves.
 */
#include "game/ui/toggle_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/ui_image.h"

namespace dye {

void ToggleButton::Awake() {
    image_ = GetObject().GetComponent<eng::UiImage>();
    if (!image_)
        eng::Log::Error("ToggleButton on '" + Name() + "' has no UiImage on its object; its state never shows");
}

void ToggleButton::SetState(bool on) {
    if (eng::UiImage* image = image_.Get()) image->Sprite = on ? OnImage : OffImage;
}

}  // namespace dye
