/*
 * Turns a customer id into a fixed set of parts and colours by comparing it with one known name
 * after another. Each branch fills CustomerLook by position, so its values must keep the order of
 * the struct's fields; several neighbours are plain colours, and swapping two of them would still
 * compile. Branches that stop before the flourish leave it at None, which is what IsVip tests.
 */
#include "game/content/customer_look.h"

#include <stdexcept>
#include <string>

namespace dye {
namespace {

// Splits 0xRRGGBB into channels of 0..1 with full alpha: 0xFBE3D3 has red 0xFB = 251, so 251 / 255
// is about 0.984.
constexpr glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

// Skin tones across the human range, lightest first.
constexpr std::array<glm::vec4, 7> kSkin = {Rgb(0xFBE3D3), Rgb(0xF3CDB0), Rgb(0xE3B48F), Rgb(0xC98F68),
                                            Rgb(0xA66C48), Rgb(0x7D4D33), Rgb(0x5A3625)};

}  // namespace

// The look keeps id as a view of the caller's characters, so they must outlive it.
CustomerLook CustomerLook::ForCustomer(std::string_view id) {
    using B = Build;
    using H = Hair;
    using Bt = Bottom;
    using A = Accessory;
    // Her own clothes are muted, so the dyed shirt she puts on is the loudest thing on screen.
    if (id == "mia") {
        return {id, B::Average, kSkin[1], H::Bob, Rgb(0x6B3E26), Rgb(0x3A2A20), Rgb(0xB9C7D6), Bt::Skirt,
                Rgb(0x6F7FA0), Rgb(0xF2EEE8), A::Headband, Rgb(0xE88FA8)};
    }
    if (id == "zoe") {
        return {id, B::Slim, kSkin[5], H::CurlyCloud, Rgb(0x2B1D17), Rgb(0x2A1A12), Rgb(0xE5CFA8), Bt::Dungarees,
                Rgb(0x5C7FA8), Rgb(0xF4F1EA), A::Earrings, Rgb(0xF2C14E)};
    }
    if (id == "ava") {
        return {id, B::Average, kSkin[0], H::Ponytail, Rgb(0xE2B45E), Rgb(0x3E6A8A), Rgb(0xC9D8C2), Bt::Shorts,
                Rgb(0x8A7763), Rgb(0xD9534F), A::None, Rgb(0xFFFFFF)};
    }
    if (id == "lily") {
        return {id, B::Curvy, kSkin[3], H::TwoBuns, Rgb(0x1F1A1C), Rgb(0x2B1C14), Rgb(0xE7C6CF), Bt::Trousers,
                Rgb(0x7F6B8E), Rgb(0xFFFFFF), A::Glasses, Rgb(0x3C3C46)};
    }
    if (id == "nora") {
        return {id, B::Slim, kSkin[2], H::LongStraight, Rgb(0xB8502E), Rgb(0x3F6B3F), Rgb(0xD8D3C4), Bt::Skirt,
                Rgb(0x5E7A66), Rgb(0x8C5A3C), A::Bag, Rgb(0xC08457)};
    }
    if (id == "ivy") {
        return {id, B::Average, kSkin[6], H::Braid, Rgb(0x171212), Rgb(0x24160F), Rgb(0xCFE0E3), Bt::Trousers,
                Rgb(0xA9876A), Rgb(0xF5F5F0), A::Earrings, Rgb(0xE0E0E8)};
    }
    if (id == "ruby") {
        return {id, B::Curvy, kSkin[1], H::ShortCrop, Rgb(0xC94C7C), Rgb(0x3A2A20), Rgb(0xE9DCC4), Bt::Dungarees,
                Rgb(0x9C6E5A), Rgb(0x3B3B44), A::Glasses, Rgb(0xD95F5F)};
    }
    if (id == "jade") {
        return {id, B::Slim, kSkin[4], H::Bob, Rgb(0x3B6FB6), Rgb(0x2B1C14), Rgb(0xD3CCE3), Bt::Shorts,
                Rgb(0x5B5F73), Rgb(0xF4F1EA), A::Headband, Rgb(0xF2C14E)};
    }
    // The VIPs: richer outfits and something a player notices at once.
    if (id == "stella") {
        return {id, B::Average, kSkin[2], H::LongStraight, Rgb(0xF1D48A), Rgb(0x3E6A8A), Rgb(0xF6F0F4), Bt::Skirt,
                Rgb(0x2F2F3A), Rgb(0xD4AF37), A::Earrings, Rgb(0xD4AF37), Flourish::SunglassesAndScarf};
    }
    if (id == "grace") {
        // She has no accessory, yet its colour must be given because the flourish comes after it
        // by position.
        return {id, B::Curvy, kSkin[5], H::TwoBuns, Rgb(0x3A1E12), Rgb(0x2A1A12), Rgb(0xF3E6F0), Bt::Trousers,
                Rgb(0x4B2E5A), Rgb(0xD4AF37), A::None, Rgb(0xD4AF37), Flourish::TiaraAndGoldBag};
    }
    // kCustomers is not consulted here, so a new customer needs both an entry there and a branch
    // above; with the entry alone, looking her up ends in this throw.
    throw std::invalid_argument("unknown customer '" + std::string(id) + "'");
}

}  // namespace dye
