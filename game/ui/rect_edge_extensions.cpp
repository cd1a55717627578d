/*
 * Moves one side edge of a rectangle by rewriting an offset's x; a right inset of 30 is stored as
 * -30.
 */
#include "game/ui/rect_edge_extensions.h"

#include "engine/ui/rect_transform.h"

namespace dye {

void RectEdgeExtensions::SetLeft(eng::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void RectEdgeExtensions::SetRight(eng::RectTransform& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

}  // namespace dye
