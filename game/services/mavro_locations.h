#pragma once

#include <string_view>

namespace dye {

// The ad placement names, passed to the SDK exactly as written: rewarded videos start with a
// capital letter, interstitials with a small one.
struct MavroLocations {
    struct RV {
        static constexpr std::string_view DoubleCoinsReward = "DoubleCoinsReward";
        static constexpr std::string_view Vip = "Vip";
        static constexpr std::string_view TipJar = "TipJar";
        static constexpr std::string_view ShopItem = "ShopItem";
        static constexpr std::string_view ToolBox = "ToolBox";
        static constexpr std::string_view ToolCollection = "ToolCollection";
    };
    struct Int {
        static constexpr std::string_view PostLevel = "postLevel";
        static constexpr std::string_view RestartLevel = "restartLevel";
        static constexpr std::string_view PostPaint = "postPaint";
        static constexpr std::string_view RestartPaint = "restartPaint";
    };
};

}  // namespace dye
