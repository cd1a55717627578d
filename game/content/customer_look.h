#pragma once

#include <array>
#include <string_view>

#include <glm/vec4.hpp>

namespace dye {

// One customer as a fixed choice of parts, so she looks the same every time she comes back.
struct CustomerLook {
    enum class Build { Slim, Average, Curvy };
    enum class Hair { Bob, LongStraight, Ponytail, TwoBuns, CurlyCloud, ShortCrop, Braid };
    enum class Bottom { Skirt, Trousers, Shorts, Dungarees };
    enum class Accessory { None, Glasses, Headband, Earrings, Bag };
    // What makes a VIP stand out at once.
    enum class Flourish { None, SunglassesAndScarf, TiaraAndGoldBag };

    static constexpr std::array<std::string_view, 10> kCustomers = {"mia", "zoe", "ava", "lily", "nora",
                                                                    "ivy", "ruby", "jade", "stella", "grace"};

    std::string_view id;
    Build build = Build::Average;
    glm::vec4 skin{1.0f};
    Hair hair = Hair::Bob;
    glm::vec4 hairColor{1.0f};
    glm::vec4 eyeColor{0.18f, 0.12f, 0.1f, 1.0f};
    glm::vec4 top{1.0f};
    Bottom bottom = Bottom::Skirt;
    glm::vec4 bottomColor{1.0f};
    glm::vec4 shoes{1.0f};
    Accessory accessory = Accessory::None;
    glm::vec4 accessoryColor{1.0f};
    Flourish flourish = Flourish::None;

    bool IsVip() const { return flourish != Flourish::None; }

    // Throws std::invalid_argument naming the id when it is not one of kCustomers.
    static CustomerLook ForCustomer(std::string_view id);
};

}  // namespace dye
