#pragma once

#include <string>

namespace dye {

// Anything that can be unlocked: catalogue items and shop upgrade levels share one list of unlocked ids.
// Ids are compared as exact, case-sensitive strings.
class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;

    virtual const std::string& GetUniqueId() const = 0;
};

}  // namespace dye
