#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/ui/i_text_label.h"

namespace eng {
class Text;
}  // namespace eng

namespace dye {

// Lets code that writes through ITextLabel (the counting tween) write into a UI text; writes
// to a text that is gone are dropped.
class TextLabel : public ITextLabel {
public:
    TextLabel() = default;
    explicit TextLabel(eng::Ref<eng::Text> text) : text_(text) {}

    void SetText(std::string text) override;

private:
    eng::Ref<eng::Text> text_;
};

}  // namespace dye
