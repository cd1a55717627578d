#pragma once

#include <vector>

#include "game/inventory/band_color_data.h"

namespace dye {

// Every rubber-band colour; the records belong to the catalogue that filled the list.
struct BandColorDataCollection {
    std::vector<const BandColorData*> Bands;
};

}  // namespace dye
