/*
 * Walks a canvas geometry's batches triangle by triangle, so tests can measure the drawn shape
 * without a GPU. Area and coverage share that walk, while the bounds come straight from the vertex
 * list. The probe holds only a reference, so the geometry must outlive it.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/ui/canvas_geometry.h"

// Reads back what a canvas would draw: total triangle area, and whether a point is
// covered, over every batch or one of them.
class GeometryProbe {
public:
    explicit GeometryProbe(const eng::CanvasGeometry& geometry) : geometry_(geometry) {}

    template <class F>
    void ForEachTriangle(F&& f) const {
        const auto& positions = geometry_.Positions();
        const auto& indices = geometry_.Indices();
        for (const auto& batch : geometry_.Batches()) {
            // Written as i + 2 so that an empty batch or a trailing partial triangle is skipped
            // without unsigned underflow: 7 indices give the triangles at 0 and 3.
            for (std::uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
                const auto at = [&](std::uint32_t k) {
                    // Indices count from the batch's first vertex: with firstVertex 8, index 2
                    // reads position 10.
                    return glm::vec2(positions[batch.firstVertex + indices[batch.firstIndex + i + k]]);
                };
                f(at(0), at(1), at(2));
            }
        }
    }

    // Overlapping triangles are counted once each; the absolute value makes winding irrelevant.
    float Area() const {
        float area = 0.0f;
        ForEachTriangle([&](glm::vec2 a, glm::vec2 b, glm::vec2 c) { area += std::abs(Cross(b - a, c - a)) * 0.5f; });
        return area;
    }

    bool Covers(glm::vec2 point) const {
        bool covered = false;
        ForEachTriangle([&](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            const float d1 = Cross(b - a, point - a);
            const float d2 = Cross(c - b, point - b);
            const float d3 = Cross(a - c, point - c);
            const bool negative = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
            const bool positive = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
            // A point is outside when the edge products differ in sign. Zero counts as neither, so
            // points on an edge are covered, in either winding.
            if (!(negative && positive)) covered = true;
        });
        return covered;
    }

    // Smallest and largest vertex positions.
    glm::vec2 Min() const { return Extreme(true); }
    glm::vec2 Max() const { return Extreme(false); }

private:
    static float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

    // With no vertices the starting infinities come back unchanged.
    glm::vec2 Extreme(bool low) const {
        glm::vec2 result(low ? INFINITY : -INFINITY);
        for (const auto& p : geometry_.Positions()) {
            result = low ? glm::min(result, glm::vec2(p)) : glm::max(result, glm::vec2(p));
        }
        return result;
    }

    const eng::CanvasGeometry& geometry_;
};
