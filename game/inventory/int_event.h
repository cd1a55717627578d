#pragma once

#include "engine/core/event.h"

namespace dye {

// An event with one integer: an amount of money, a level index.
class IntEvent : public eng::Event<int> {};

}  // namespace dye
