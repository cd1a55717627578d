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
    throw std::invalid_argument("unknown outfit '" + std::string(outfit) + "'");
}

// On the 72-cell cloth grid, so the radial ties' seam runs along grid lines.
glm::vec2 BodyCentreOf(std::string_view outfit) {
    if (outfit == "crop_top") return {36.0f / 72.0f, 44.0f / 72.0f};
    if (outfit == "dress") return {36.0f / 72.0f, 30.0f / 72.0f};
    return {36.0f / 72.0f, 34.0f / 72.0f};
}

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
    for (auto it = rightHalf.rbegin() + 1; it + 1 != rightHalf.rend(); ++it) control.emplace_back(1.0f - it->x, it->y);
    std::reverse(control.begin(), control.end());
    polygon_ = Smooth(std::move(control), 3);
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
    const int i = std::min(static_cast<int>(cell.x), kTableCells - 1);
    const int j = std::min(static_cast<int>(cell.y), kTableCells - 1);
    const float fx = cell.x - static_cast<float>(i);
    const float fy = cell.y - static_cast<float>(j);
    const auto at = [&](int x, int y) { return table_[static_cast<std::size_t>(y) * (kTableCells + 1) + x]; };
    const float bottom = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const float top = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    // Off the table (outside 0..1) the clamped point's distance only grows.
    const float coarse = bottom + (top - bottom) * fy + glm::length(uv - glm::clamp(uv, 0.0f, 1.0f));
    return std::fabs(coarse) > kExactBand ? coarse : ExactDistance(uv);
}

float OutfitOutline::ExactDistance(glm::vec2 uv) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = polygon_.size() - 1; i < polygon_.size(); j = i++) {
        const glm::vec2 a = polygon_[j];
        const glm::vec2 b = polygon_[i];
        nearest = std::min(nearest, SegmentDistance(uv, a, b));
        if ((a.y > uv.y) != (b.y > uv.y) && uv.x < a.x + (uv.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

}  // namespace dye
