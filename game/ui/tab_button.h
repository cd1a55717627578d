#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {
class Button;
class Sprite;
class UiImage;
}  // namespace eng

namespace dye {

// One tab of a TabGroup: the button on its object, whose image shows whether it is selected.
class TabButton : public eng::Component {
public:
    // Called on every click of the button.
    void Subscribe(std::function<void()> action);
    void ChangeBackground(std::shared_ptr<eng::Sprite> image);

protected:
    void Awake() override;

private:
    eng::Ref<eng::Button> button_;
    eng::Ref<eng::UiImage> image_;
};

}  // namespace dye
