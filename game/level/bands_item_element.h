#pragma once

#include "game/level/item_element.h"

namespace dye {

// A band tile, its icon tinted by the band's own colour (and darkened by the disabled tint while the
// band is still to come). A band without a colour record takes the plain tints.
class BandsItemElement : public ItemElement {
protected:
    glm::vec4 GetEnabledTint() const override;
    glm::vec4 GetDisabledTint() const override;
};

}  // namespace dye
