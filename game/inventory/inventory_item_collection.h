#pragma once

#include <vector>

namespace dye {

// Every item of one kind, in display order. The items belong to the catalogue that filled the list.
template <class T>
struct InventoryItemCollection {
    std::vector<const T*> Items;
};

}  // namespace dye
