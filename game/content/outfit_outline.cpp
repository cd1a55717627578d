/*
 * Builds a garment's closed outline from a hand-set right half and answers how far a point lies
 * from it, negative inside. The constructor mirrors the half, smooths the polygon, sorts its
 * segments into grid cells and rows, then samples exact distances into a table. Distance reads the
 * table and falls back on the exact search near the edge, so the polygon, index and table must all
 * match; a change to the polygon means rebuilding the other two in that order.
 */
#include "game/content/outfit_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace dye {

namespace {

// Corner-cutting rounds the cut like a sewn edge; a point listed twice keeps its corner crisp.
std::vector<glm::vec2> Smooth(std::vector<glm::vec2> points, int rounds) {
    // Each round replaces every point by two, at a quarter and three quarters of the side to the
    // next. A doubled point makes a side of no length, whose two new points fall on the same spot,
    // so the corner survives each round.
    for (int round = 0; round < rounds; ++round) {
        std::vector<glm::vec2> next;
        next.reserve(points.size() * 2);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const glm::vec2 a = points[i];
            const glm::vec2 b = points[(i + 1) % points.size()];
            next.push_back(a * 0.75f + b * 0.25f);
            next.push_back(a * 0.25f + b * 0.75f);
        }
        points = std::move(next);
    }
    return points;
}

// Right halves from the neck at the centre line, down the right side, to the hem at the centre line.
std::vector<glm::vec2> RightHalf(std::string_view outfit) {
    // The first and last points lie on x = 0.5, as the constructor mirrors only those between
    // them. Repeated points hold the corners of cuff and hem.
    if (outfit == "tshirt") {
        return {{0.50f, 0.83f}, {0.56f, 0.845f}, {0.60f, 0.875f}, {0.62f, 0.92f}, {0.74f, 0.89f},
                {0.80f, 0.865f}, {0.97f, 0.745f}, {0.97f, 0.745f}, {0.91f, 0.605f}, {0.91f, 0.605f},
                {0.765f, 0.665f}, {0.765f, 0.09f}, {0.765f, 0.09f}, {0.50f, 0.075f}};
    }
    if (outfit == "tank_top") {
        return {{0.50f, 0.77f}, {0.57f, 0.79f}, {0.615f, 0.85f}, {0.625f, 0.94f}, {0.625f, 0.94f},
                {0.69f, 0.94f}, {0.69f, 0.94f}, {0.70f, 0.85f}, {0.725f, 0.74f}, {0.75f, 0.67f},
                {0.75f, 0.09f}, {0.75f, 0.09f}, {0.50f, 0.075f}};
    }
    if (outfit == "crop_top") {
        return {{0.50f, 0.83f}, {0.56f, 0.845f}, {0.60f, 0.875f}, {0.62f, 0.92f}, {0.74f, 0.89f},
                {0.80f, 0.865f}, {0.95f, 0.765f}, {0.95f, 0.765f}, {0.895f, 0.645f}, {0.895f, 0.645f},
                {0.765f, 0.685f}, {0.765f, 0.37f}, {0.765f, 0.37f}, {0.50f, 0.35f}};
    }
    if (outfit == "long_sleeve") {
        return {{0.50f, 0.83f}, {0.56f, 0.845f}, {0.60f, 0.875f}, {0.62f, 0.92f}, {0.74f, 0.89f},
                {0.80f, 0.865f}, {0.905f, 0.62f}, {0.985f, 0.33f}, {0.985f, 0.33f}, {0.895f, 0.295f},
                {0.895f, 0.295f}, {0.84f, 0.50f}, {0.765f, 0.655f}, {0.765f, 0.09f}, {0.765f, 0.09f},
                {0.50f, 0.075f}};
    }
    if (outfit == "dress") {
        return {{0.50f, 0.80f}, {0.57f, 0.82f}, {0.61f, 0.87f}, {0.625f, 0.95f}, {0.625f, 0.95f},
                {0.705f, 0.95f}, {0.705f, 0.95f}, {0.72f, 0.84f}, {0.735f, 0.72f}, {0.71f, 0.58f},
                {0.705f, 0.52f}, {0.79f, 0.28f}, {0.90f, 0.04f}, {0.90f, 0.04f}, {0.50f, 0.015f}};
    }
    // Thrown while the arguments for the constructor are being made, so no outline exists for an
    // unknown name.
    throw std::invalid_argument("unknown outfit '" + std::string(outfit) + "'");
}

// On the 72-cell cloth grid, so the radial ties' seam runs along grid lines.
glm::vec2 BodyCentreOf(std::string_view outfit) {
    if (outfit == "crop_top") return {36.0f / 72.0f, 44.0f / 72.0f};
    if (outfit == "dress") return {36.0f / 72.0f, 30.0f / 72.0f};
    return {36.0f / 72.0f, 34.0f / 72.0f};
}

// Clamping t to 0..1 measures to the nearer end when the foot of the perpendicular falls outside
// the segment. Doubled points do give segments of no length; for those t is 0 and the distance is
// to a.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

OutfitOutline OutfitOutline::ForOutfit(std::string_view outfit) {
    return OutfitOutline(std::string(outfit), RightHalf(outfit), BodyCentreOf(outfit));
}

OutfitOutline::OutfitOutline(std::string outfit, const std::vector<glm::vec2>& rightHalf, glm::vec2 bodyCentre)
    : outfit_(std::move(outfit)), bodyCentre_(bodyCentre) {
    // Down the right side, back up the left: clockwise; reversed to counter-clockwise below.
    std::vector<glm::vec2> control(rightHalf.begin(), rightHalf.end());
    // Skips the last and first points, which lie on the centre line and would otherwise appear
    // twice. A cuff at x = 0.97 gets its partner at 0.03.
    for (auto it = rightHalf.rbegin() + 1; it + 1 != rightHalf.rend(); ++it) control.emplace_back(1.0f - it->x, it->y);
    std::reverse(control.begin(), control.end());
    // Three rounds multiply the points by eight: the tshirt's 14 become 26 with the mirrored ones
    // and 208 in the end.
    polygon_ = Smooth(std::move(control), 3);
    // Must come after the polygon is set and before the table is filled, because ExactDistance
    // reads both lists.
    IndexSegments();
    // One more sample than cells each way, so the last cell has values on its far edge too.
    table_.resize(static_cast<std::size_t>(kTableCells + 1) * (kTableCells + 1));
    for (int j = 0; j <= kTableCells; ++j) {
        for (int i = 0; i <= kTableCells; ++i) {
            table_[static_cast<std::size_t>(j) * (kTableCells + 1) + i] =
                ExactDistance(glm::vec2(static_cast<float>(i), static_cast<float>(j)) / static_cast<float>(kTableCells));
        }
    }
}

float OutfitOutline::Distance(glm::vec2 uv) const {
    const glm::vec2 cell = glm::clamp(uv, 0.0f, 1.0f) * static_cast<float>(kTableCells);
    // A coordinate of exactly 1 would give a cell past the end; the limit keeps it in the last one
    // with a fraction of 1.
    const int i = std::min(static_cast<int>(cell.x), kTableCells - 1);
    const int j = std::min(static_cast<int>(cell.y), kTableCells - 1);
    const float fx = cell.x - static_cast<float>(i);
    const float fy = cell.y - static_cast<float>(j);
    const auto at = [&](int x, int y) { return table_[static_cast<std::size_t>(y) * (kTableCells + 1) + x]; };
    const float bottom = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const float top = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    // Off the table (outside 0..1) the clamped point's distance only grows.
    const float coarse = bottom + (top - bottom) * fy + glm::length(uv - glm::clamp(uv, 0.0f, 1.0f));
    // Blending between samples blurs the outline's corners, so it is trusted only away from the
    // edge. Within the band the exact distance decides, which also settles the sign.
    return std::fabs(coarse) > kExactBand ? coarse : ExactDistance(uv);
}

// Lists, for each grid cell, the segments that can be nearest to a point in it, and for each row
// those that cross its heights. Each index is one flat list plus start offsets: the entries of
// cell c run from cellStart_[c] up to cellStart_[c + 1], which is why the offsets have one element
// more than there are cells.
void OutfitOutline::IndexSegments() {
    const int count = static_cast<int>(polygon_.size());
    const float cellSize = 1.0f / static_cast<float>(kGridCells);
    // A square's half diagonal is its side times the root of one half, about 0.707.
    const float halfDiagonal = cellSize * std::sqrt(0.5f);
    cellStart_.assign(static_cast<std::size_t>(kGridCells) * kGridCells + 1, 0);
    cellSegments_.clear();
    std::vector<float> fromCentre(static_cast<std::size_t>(count));
    for (int y = 0; y < kGridCells; ++y) {
        for (int x = 0; x < kGridCells; ++x) {
            const glm::vec2 centre = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) * cellSize;
            for (int i = 0; i < count; ++i) {
                const auto [a, b] = Segment(i);
                fromCentre[static_cast<std::size_t>(i)] = SegmentDistance(centre, a, b);
            }
            // Every point of the cell has a segment within nearest + halfDiagonal, and one
            // farther than nearest + 2 halfDiagonal from the centre is farther than that.
            const float reach = *std::min_element(fromCentre.begin(), fromCentre.end()) + 2.0f * halfDiagonal;
            for (int i = 0; i < count; ++i) {
                if (fromCentre[static_cast<std::size_t>(i)] <= reach) cellSegments_.push_back(i);
            }
            cellStart_[static_cast<std::size_t>(y * kGridCells + x) + 1] = static_cast<int>(cellSegments_.size());
        }
    }
    // The clamp puts a height of exactly 1 in the last row.
    const auto bandOf = [](float v) { return std::clamp(static_cast<int>(v * kGridCells), 0, kGridCells - 1); };
    bandStart_.assign(static_cast<std::size_t>(kGridCells) + 1, 0);
    bandSegments_.clear();
    for (int band = 0; band < kGridCells; ++band) {
        for (int i = 0; i < count; ++i) {
            const auto [a, b] = Segment(i);
            // A segment that spans several rows is listed in each of them. A query reads a single
            // row, so it still counts once.
            if (bandOf(std::min(a.y, b.y)) <= band && band <= bandOf(std::max(a.y, b.y))) bandSegments_.push_back(i);
        }
        bandStart_[static_cast<std::size_t>(band) + 1] = static_cast<int>(bandSegments_.size());
    }
}

std::pair<glm::vec2, glm::vec2> OutfitOutline::Segment(int index) const {
    const std::size_t count = polygon_.size();
    const auto i = static_cast<std::size_t>(index);
    // Segment i runs from the point before it to point i, so segment 0 closes the loop from the
    // last point.
    return {polygon_[(i + count - 1) % count], polygon_[i]};
}

float OutfitOutline::ExactDistance(glm::vec2 uv) const {
    // The polygon lies inside 0..1, so a ray to +x from a point in a band meets only that
    // band's segments, and none from a point above or below the grid.
    bool inside = false;
    if (uv.y >= 0.0f && uv.y < 1.0f) {
        const auto band = static_cast<std::size_t>(std::min(static_cast<int>(uv.y * kGridCells), kGridCells - 1));
        for (int k = bandStart_[band]; k < bandStart_[band + 1]; ++k) {
            const auto [a, b] = Segment(bandSegments_[static_cast<std::size_t>(k)]);
            // Counts the crossings to the right; an odd number means inside. Treating one end as
            // above and the other as not counts a corner shared by two sides once, and skips level
            // sides, for which the division would be by zero.
            if ((a.y > uv.y) != (b.y > uv.y) && uv.x < a.x + (uv.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
    }
    float nearest = std::numeric_limits<float>::max();
    // A cell's short list holds only for points within that cell, so a point outside the grid is
    // measured against all segments instead.
    if (uv.x >= 0.0f && uv.x < 1.0f && uv.y >= 0.0f && uv.y < 1.0f) {
        const auto cell = static_cast<std::size_t>(static_cast<int>(uv.y * kGridCells) * kGridCells +
                                                   static_cast<int>(uv.x * kGridCells));
        for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            const auto [a, b] = Segment(cellSegments_[static_cast<std::size_t>(k)]);
            nearest = std::min(nearest, SegmentDistance(uv, a, b));
        }
    } else {
        for (int i = 0; i < static_cast<int>(polygon_.size()); ++i) {
            const auto [a, b] = Segment(i);
            nearest = std::min(nearest, SegmentDistance(uv, a, b));
        }
    }
    return inside ? -nearest : nearest;
}

}  // namespace dye
