/*
 * Builds closed and open surfaces as vertex grids, joins neighbouring grid points into triangles
 * and hands the arrays to eng::Mesh::Solid. Limb and Ring only work out an outline and pass it to
 * Lathe, which spins it round y. Lathe and Panel get their normals from SmoothNormals once their
 * triangles are complete, while Ellipsoid computes its own exactly. Angles run the same way
 * throughout: 0 faces -z and a positive quarter turn faces +x. Triangle corner order matters,
 * because SmoothNormals takes the outward direction from it.
 */
#include "game/content/character_shapes.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/gfx/mesh.h"

namespace dye {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

std::shared_ptr<eng::Mesh> CharacterShapes::Ellipsoid(const std::string& name, glm::vec3 radii, glm::vec4 color,
                                                      int rings, int segments) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float latitude = (v - 0.5f) * kPi;
        // The loop includes s == segments, so the last column repeats the first column's place
        // with u = 1 instead of 0. Sharing one column would squeeze the whole texture backwards
        // into the last strip.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float longitude = (u - 0.5f) * 2.0f * kPi;
            const glm::vec3 unit(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                 -std::cos(latitude) * std::cos(longitude));
            positions.push_back(unit * radii);
            // Dividing by the radii, not multiplying, keeps the normal perpendicular to a
            // stretched surface, so no radius may be zero. With radii (1, 0.5, 1), the unit point
            // (0.71, 0.71, 0) gives about (0.45, 0.89, 0), leaning towards the flattened axis.
            normals.push_back(glm::normalize(unit / radii));
            uv.emplace_back(u, v);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s;
            const std::uint32_t b = a + row;
            // Each grid cell becomes two triangles sharing the edge from b to a + 1. With 24
            // segments a row holds 25 vertices, so cell r = 1, s = 2 has a = 27 and b = 52.
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return eng::Mesh::Solid(name, positions, normals, uv, color, indices);
}

// Each profile point becomes a ring of segments + 1 vertices, and neighbouring rings are joined
// into a wall. The profile must not be empty, and its direction decides which way the wall faces:
// going up on the outer side makes it face away from the axis.
std::shared_ptr<eng::Mesh> CharacterShapes::Lathe(const std::string& name, const std::vector<glm::vec2>& profile,
                                                  glm::vec4 color, float depth, int segments, bool closeEnds) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    // The floor keeps v finite when the profile ends at the height where it began, as Ring's does.
    const float height = std::max(profile.back().y - profile.front().y, 1e-4f);
    for (const glm::vec2& point : profile) {
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float angle = (u - 0.5f) * 2.0f * kPi;
            positions.emplace_back(point.x * std::sin(angle), point.y, -point.x * std::cos(angle) * depth);
            uv.emplace_back(u, (point.y - profile.front().y) / height);
        }
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = i * ring + s;
            const std::uint32_t b = a + ring;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    const auto cap = [&](glm::vec2 point) {
        // An end already on the axis has no hole to close.
        if (point.x <= 0.0f) return;
        const auto centre = static_cast<std::uint32_t>(positions.size());
        positions.emplace_back(0.0f, point.y, 0.0f);
        uv.emplace_back(0.5f, 0.5f);
        // The end is recognised by its height, so a profile with capped ends needs them at
        // different heights. The fan reuses the wall's rim vertices, which blends cap and wall
        // normals there.
        const std::uint32_t first = (point.y == profile.front().y ? 0U : static_cast<std::uint32_t>(profile.size() - 1)) * ring;
        const bool bottom = point.y == profile.front().y;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // Seen from above, both rims run the same way round, so the bottom fan takes them in
            // order to face down and the top fan swaps them to face up.
            if (bottom) {
                indices.insert(indices.end(), {centre, first + s, first + s + 1});
            } else {
                indices.insert(indices.end(), {centre, first + s + 1, first + s});
            }
        }
    };
    if (closeEnds) {
        cap(profile.front());
        cap(profile.back());
    }
    std::vector<glm::vec3> normals = SmoothNormals(positions, indices);
    // The seam's two columns are one place on the surface: they share a normal.
    for (std::size_t i = 0; i < profile.size(); ++i) {
        glm::vec3& first = normals[i * ring];
        glm::vec3& last = normals[i * ring + static_cast<std::size_t>(segments)];
        const glm::vec3 sum = first + last;
        // Each seam column has only gathered faces from its own side, so without this a shading
        // line would show. If the two normals cancel out, the first is kept rather than dividing
        // by zero.
        first = last = glm::length(sum) > 1e-12f ? glm::normalize(sum) : first;
    }
    return eng::Mesh::Solid(name, positions, normals, uv, color, indices);
}

// Needs at least two profile points, since v divides by rows - 1. Each sheet has 13 columns, and
// the angle sweeps from centreAngle - halfAngle at u = 0 to centreAngle + halfAngle at u = 1.
std::shared_ptr<eng::Mesh> CharacterShapes::Panel(const std::string& name, const std::vector<glm::vec2>& profile,
                                                  glm::vec4 color, float depth, float halfAngle, float thickness,
                                                  float centreAngle) {
    constexpr int kColumns = 12;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> indices;
    const auto rows = static_cast<std::uint32_t>(profile.size());
    const auto columns = static_cast<std::uint32_t>(kColumns + 1);
    // Two sheets, the one on the body and the one a thickness out, joined round the edges.
    for (float lift : {0.0f, thickness}) {
        for (const glm::vec2& point : profile) {
            for (int s = 0; s <= kColumns; ++s) {
                const float u = static_cast<float>(s) / kColumns;
                const float angle = centreAngle + (2.0f * u - 1.0f) * halfAngle;
                const float radius = point.x + lift;
                positions.emplace_back(radius * std::sin(angle), point.y, -radius * std::cos(angle) * depth);
                // The row number comes from the point's address within the profile, so the loop
                // must keep taking points by reference. v therefore advances evenly per row,
                // whatever the spacing of the heights.
                uv.emplace_back(u, static_cast<float>(&point - profile.data()) / static_cast<float>(rows - 1));
            }
        }
    }
    const std::uint32_t sheet = rows * columns;
    const auto at = [&](std::uint32_t layer, std::uint32_t row, std::uint32_t column) {
        // With 5 rows a sheet holds 65 vertices, so layer 1, row 2, column 3 is 65 + 26 + 3 = 94.
        return layer * sheet + row * columns + column;
    };
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    };
    for (std::uint32_t r = 0; r + 1 < rows; ++r) {
        for (std::uint32_t c = 0; c + 1 < columns; ++c) {
            quad(at(1, r, c), at(1, r + 1, c), at(1, r + 1, c + 1), at(1, r, c + 1));
            // The inner sheet runs its corners the opposite way to the outer one, so it faces the
            // body. The strips below close the sides, then the top and bottom edges, reusing the
            // sheets' vertices so shading bends round the rim.
            quad(at(0, r, c), at(0, r, c + 1), at(0, r + 1, c + 1), at(0, r + 1, c));
        }
        quad(at(0, r, 0), at(0, r + 1, 0), at(1, r + 1, 0), at(1, r, 0));
        quad(at(0, r, columns - 1), at(1, r, columns - 1), at(1, r + 1, columns - 1), at(0, r + 1, columns - 1));
    }
    for (std::uint32_t c = 0; c + 1 < columns; ++c) {
        quad(at(0, rows - 1, c), at(0, rows - 1, c + 1), at(1, rows - 1, c + 1), at(1, rows - 1, c));
        quad(at(0, 0, c), at(1, 0, c), at(1, 0, c + 1), at(0, 0, c + 1));
    }
    return eng::Mesh::Solid(name, positions, SmoothNormals(positions, indices), uv, color, indices);
}

std::shared_ptr<eng::Mesh> CharacterShapes::Limb(const std::string& name, float radius, float length, glm::vec4 color,
                                                 float endRadius) {
    // A negative end radius, the default, means no taper.
    if (endRadius < 0.0f) endRadius = radius;
    std::vector<glm::vec2> profile;
    constexpr int kSteps = 6;
    // The lower end's round cap, then the shaft, then the upper cap, from the bottom up.
    for (int k = 0; k <= kSteps; ++k) {
        const float t = -0.5f * kPi + 0.5f * kPi * static_cast<float>(k) / kSteps;
        // The cap is centred on y = -length, so the limb reaches endRadius below that and radius
        // above the origin: length 0.4 with both radii 0.05 spans -0.45 to 0.05. No shaft points
        // are needed, as Lathe joins this arc's last point to the next arc's first.
        profile.emplace_back(endRadius * std::cos(t), -length + endRadius * std::sin(t));
    }
    for (int k = 0; k <= kSteps; ++k) {
        const float t = 0.5f * kPi * static_cast<float>(k) / kSteps;
        profile.emplace_back(radius * std::cos(t), radius * std::sin(t));
    }
    // The cosine of a float quarter turn is not exactly zero. Pinning both ends to the axis
    // gathers each end ring into one point and makes Lathe skip its caps.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return Lathe(name, profile, color, 1.0f, 16);
}

std::shared_ptr<eng::Mesh> CharacterShapes::Ring(const std::string& name, float radius, float tube, glm::vec4 color,
                                                float depth) {
    std::vector<glm::vec2> profile;
    constexpr int kSteps = 10;
    for (int k = 0; k <= kSteps; ++k) {
        const float t = 2.0f * kPi * static_cast<float>(k) / kSteps;
        // Starts at the outer edge and climbs first, so the wall faces out of the tube all the way
        // round. Keep tube below radius, or the inner side crosses the axis.
        profile.emplace_back(radius + tube * std::cos(t), tube * std::sin(t));
    }
    // Both ends lie off the axis at radius + tube, so closing them would put discs across the
    // hole.
    return Lathe(name, profile, color, depth, 28, false);
}

std::vector<glm::vec3> CharacterShapes::SmoothNormals(const std::vector<glm::vec3>& positions,
                                                      const std::vector<std::uint32_t>& indices) {
    std::vector<glm::vec3> normals(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]];
        const glm::vec3 b = positions[indices[i + 1]];
        const glm::vec3 c = positions[indices[i + 2]];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // large faces count for more. Legs of 2 and 3 at a right angle add a vector of length 6,
        // legs of 1 and 1 only 1. Faces blend only through a shared index, not a shared position.
        const glm::vec3 face = glm::cross(b - a, c - a);
        for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += face;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float length = glm::length(normals[i]);
        // Vertices that no triangle uses, or whose faces cancel out, get straight up instead of a
        // division by zero.
        normals[i] = length > 1e-12f ? normals[i] / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    return normals;
}

}  // namespace dye
