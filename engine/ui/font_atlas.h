#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/texture.h"

namespace eng {

// One texture that glyph coverage is packed into, shelf by shelf, as glyphs are first
// needed. White with the coverage as alpha, so texts tint it with their colour. When
// it is full it starts over, larger until its size limit, and its generation changes:
// whoever kept places in it must ask again.
class FontAtlas {
public:
    struct Region {
        glm::vec2 uvMin{0.0f};  // lower-left corner
        glm::vec2 uvMax{0.0f};
    };

    explicit FontAtlas(int size = 512, int maxSize = 2048);

    // Copies width x height coverage bytes (rows top first, pitch bytes apart) into a
    // free place; nothing when the atlas is full. An empty bitmap takes no room.
    std::optional<Region> Insert(int width, int height, const std::uint8_t* coverage, int pitch);
    // Forgets every glyph; grows when allowed and asked to.
    void Reset(bool grow);

    int Size() const { return size_; }
    bool CanGrow() const { return size_ < maxSize_; }
    std::uint64_t Generation() const { return generation_; }

    // The texture with every glyph inserted so far.
    const std::shared_ptr<Texture>& GetTexture();

private:
    static constexpr int kGap = 1;  // clear pixels between glyphs, against filtering bleed

    int size_;
    int maxSize_;
    std::uint64_t generation_ = 1;
    int cursorX_ = kGap;
    int shelfY_ = kGap;
    int shelfHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::shared_ptr<Texture> texture_;
    bool dirty_ = true;
    bool resized_ = true;
};

}  // namespace eng
