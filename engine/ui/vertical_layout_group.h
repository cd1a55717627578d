#pragma once

#include "engine/ui/linear_layout_group.h"

namespace eng {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace eng
