/*
 * Connects a tab to the button and image on its own object, both looked up once in Awake. Without
 * an image the tab still reports clicks but keeps its look.
 */
#include "game/ui/tab_button.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace dye {

void TabButton::Awake() {
    button_ = GetObject().GetComponent<eng::Button>();
    image_ = GetObject().GetComponent<eng::UiImage>();
    if (!button_) eng::Log::Error("TabButton on '" + Name() + "' has no Button on its object; it cannot be selected");
}

void TabButton::Subscribe(std::function<void()> action) {
    // Needs Awake to have run: until the button is found, the action is dropped.
    if (eng::Button* button = button_.Get()) button->OnClick.AddListener(std::move(action));
}

void TabButton::ChangeBackground(std::shared_ptr<eng::Sprite> image) {
    if (eng::UiImage* background = image_.Get()) background->Sprite = std::move(image);
}

}  // namespace dye
