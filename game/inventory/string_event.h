#pragma once

#include <string>

#include "engine/core/event.h"

namespace dye {

// An event with one string: an item id.
class StringEvent : public eng::Event<const std::string&> {};

}  // namespace dye
