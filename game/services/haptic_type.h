#pragma once

#include <string_view>

namespace dye {

// The haptics package's feedback types, with its numbering.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// The type's name as the trace writes it ("LightImpact").
std::string_view ToString(HapticType type);

}  // namespace dye
