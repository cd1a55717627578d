#pragma once

#include <string>

#include "game/content/level_content_error.h"

namespace dye {

// A fault in the item catalogue; the message names the file, the entry and the fault. It is content
// the levels stand on, so it is reported (and refuses the start) like any other level content fault.
class ItemCatalogueError : public LevelContentError {
public:
    explicit ItemCatalogueError(const std::string& message) : LevelContentError(message) {}
};

}  // namespace dye
