#pragma once

#include "engine/ui/linear_layout_group.h"

namespace eng {

// Children in a row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace eng
