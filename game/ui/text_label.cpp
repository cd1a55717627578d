/*
 * Forwards each string to the referenced text after checking that the reference still resolves.
 */
#include "game/ui/text_label.h"

#include "engine/ui/text.h"

namespace dye {

void TextLabel::SetText(std::string text) {
    if (eng::Text* label = text_.Get()) label->SetText(text);
}

}  // namespace dye
