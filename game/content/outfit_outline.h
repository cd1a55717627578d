#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace dye {

// The cut of one outfit: a closed outline in the shirt's texture space, symmetric about
// u = 0.5 with the neck towards v = 1, and the point the radial ties gather around.
class OutfitOutline {
public:
    static constexpr std::array<std::string_view, 5> kOutfits = {"tshirt", "tank_top", "crop_top", "long_sleeve",
                                                                 "dress"};

    // Throws std::invalid_argument naming the outfit when it is not one of kOutfits.
    static OutfitOutline ForOutfit(std::string_view outfit);

    const std::string& Outfit() const { return outfit_; }
    // Signed distance in texture units to the outline: negative inside the cloth. Exact near
    // the outline; farther than kExactBand from it, read from a coarse table (its sign is
    // always right, its size within a table cell).
    float Distance(glm::vec2 uv) const;
    bool Contains(glm::vec2 uv) const { return Distance(uv) <= 0.0f; }
    // The middle of the body, on the cloth.
    glm::vec2 BodyCentre() const { return bodyCentre_; }
    // Counter-clockwise, smoothed.
    const std::vector<glm::vec2>& Polygon() const { return polygon_; }

    static constexpr int kTableCells = 128;
    static constexpr float kExactBand = 2.0f / kTableCells;
    static constexpr int kGridCells = 32;

private:
    OutfitOutline(std::string outfit, const std::vector<glm::vec2>& rightHalf, glm::vec2 bodyCentre);

    void IndexSegments();
    // From polygon vertex index - 1 to vertex index.
    std::pair<glm::vec2, glm::vec2> Segment(int index) const;
    float ExactDistance(glm::vec2 uv) const;

    std::string outfit_;
    std::vector<glm::vec2> polygon_;
    glm::vec2 bodyCentre_;
    // Segments by cell of a kGridCells grid over 0..1 (those that can be nearest to some point of
    // the cell) and by horizontal band (those whose height spans it), so a distance looks at a
    // few segments, not all of them.
    std::vector<int> cellStart_;
    std::vector<int> cellSegments_;
    std::vector<int> bandStart_;
    std::vector<int> bandSegments_;
    // Exact distances at the corners of a kTableCells grid over 0..1, and a little beyond.
    std::vector<float> table_;
};

}  // namespace dye
