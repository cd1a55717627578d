#include "tests/support/simulated_wardrobe.h"

#include "game/models/shirt_wardrobe.h"

namespace dye::testing {

const ShirtWardrobe& SimulatedWardrobe() {
    // Built once for the program: building every outfit is slow, and the wardrobe is never
    // changed after, so no test's state lives in it.
    static const ShirtWardrobe wardrobe(nullptr, nullptr);
    return wardrobe;
}

}  // namespace dye::testing
