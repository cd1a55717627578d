/*
 * Generates tub geometry as vertex and index lists and hands them to eng::Mesh. Turn sweeps each
 * profile edge around the y axis as a ring of separate quads, taking shading normals from
 * EdgeNormal and blending them across gentle bends. Disc fans triangles around a centre point, and
 * Collar joins a round hole to a square border, slice by slice. Nothing is kept between calls;
 * each builds a new mesh.
 */
#include "game/content/tub_lathe.h"

#include <cmath>
#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/mesh.h"

namespace dye {

namespace {

// Edges meeting at a sharper angle than this keep their own normals: the rim's corners stay crisp.
constexpr float kSmoothCosine = 0.6f;

// Perpendicular to the edge in the (radius, height) plane: an edge running straight up, (0, 1),
// yields (1, 0), away from the axis. Two equal profile points have no direction, so they get a
// fixed normal instead of a division by zero.
glm::vec2 EdgeNormal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    return length > 0.0f ? glm::vec2(d.y, -d.x) / length : glm::vec2(1.0f, 0.0f);
}

}  // namespace

// Needs at least two profile points to produce faces; with fewer, the edge count is zero or
// negative and the loop is skipped.
std::shared_ptr<eng::Mesh> TubLathe::Turn(const std::vector<glm::vec2>& profile, int segments,
                                          const Colouring& colour) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colours;
    std::vector<std::uint32_t> indices;
    const int edges = static_cast<int>(profile.size()) - 1;
    for (int e = 0; e < edges; ++e) {
        const glm::vec2 a = profile[static_cast<std::size_t>(e)];
        const glm::vec2 b = profile[static_cast<std::size_t>(e + 1)];
        const glm::vec2 own = EdgeNormal(a, b);
        // Normal at an end shared with a neighbouring edge. Both edges compute the same blend, so
        // shading runs on without a step: a 45 degree bend has cosine 0.71 and is blended, a right
        // angle has 0 and keeps each edge's own normal.
        auto smoothed = [&](int neighbour, glm::vec2 p, glm::vec2 q) {
            if (neighbour < 0 || neighbour >= edges) return own;
            const glm::vec2 other = EdgeNormal(p, q);
            return glm::dot(other, own) > kSmoothCosine ? glm::normalize(other + own) : own;
        };
        // The range test must come before the call, because the profile lookups in the arguments
        // are evaluated before smoothed can check its neighbour.
        const glm::vec2 na = e > 0 ? smoothed(e - 1, profile[static_cast<std::size_t>(e - 1)], a) : own;
        const glm::vec2 nb = e + 1 < edges ? smoothed(e + 1, b, profile[static_cast<std::size_t>(e + 2)]) : own;
        for (int s = 0; s < segments; ++s) {
            const float u0 = static_cast<float>(s) / static_cast<float>(segments);
            const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
            // Asked once per quad, with the edge's index as the point, so a colour is flat over
            // the quad. An empty function gives white.
            const glm::vec4 tint = colour ? colour(s, e) : glm::vec4(1.0f);
            // Four fresh vertices per quad, in the order a and b at u0, then a and b at u1.
            // Sharing them between quads would smear slice colours and round off the crisp
            // corners.
            const auto base = static_cast<std::uint32_t>(positions.size());
            for (float u : {u0, u1}) {
                const float angle = u * glm::two_pi<float>();
                const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
                for (int end = 0; end < 2; ++end) {
                    const glm::vec2 p = end == 0 ? a : b;
                    const glm::vec2 n = end == 0 ? na : nb;
                    positions.push_back(out * p.x + glm::vec3(0.0f, p.y, 0.0f));
                    normals.push_back(glm::normalize(out * n.x + glm::vec3(0.0f, n.y, 0.0f)));
                    // u reaches 1 on the last slice instead of returning to 0, so a texture does
                    // not run backwards across the closing slice. v counts profile edges, not
                    // their length.
                    uvs.push_back({u, static_cast<float>(e + end) / static_cast<float>(edges)});
                    colours.push_back(tint);
                }
            }
            indices.insert(indices.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
        }
    }
    auto mesh = std::make_shared<eng::Mesh>("tub");
    mesh->SetPositions(positions);
    mesh->SetNormals(normals);
    mesh->SetUv0(uvs);
    mesh->SetColors(colours);
    mesh->SetIndices(indices);
    return mesh;
}

std::shared_ptr<eng::Mesh> TubLathe::Disc(float radius, float y, int segments) {
    std::vector<glm::vec3> positions{{0.0f, y, 0.0f}};
    std::vector<glm::vec3> normals{{0.0f, 1.0f, 0.0f}};
    std::vector<glm::vec2> uvs{{0.5f, 0.5f}};
    std::vector<std::uint32_t> indices;
    // Runs one step past the last slice: the closing rim point repeats the first position, giving
    // segments + 1 rim points. Four segments make 6 vertices and 4 triangles.
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
        const glm::vec2 around(std::cos(angle), std::sin(angle));
        positions.push_back({around.x * radius, y, around.y * radius});
        normals.push_back({0.0f, 1.0f, 0.0f});
        uvs.push_back(around * 0.5f + 0.5f);
        if (s > 0) {
            const auto i = static_cast<std::uint32_t>(s);
            // Rim point s is stored at index s + 1 because the centre is vertex 0, so i + 1 is the
            // current point and i the previous one. This order makes the triangle's cross product
            // point up, like its normals.
            indices.insert(indices.end(), {0u, i + 1, i});
        }
    }
    return eng::Mesh::Solid("water", positions, normals, uvs, glm::vec4(1.0f), indices);
}

// Keep radius below halfSize so that the hole stays inside the square. Faces are made for the top
// and the four outer sides; the hole's wall and the underside get none.
std::shared_ptr<eng::Mesh> TubLathe::Collar(float radius, float halfSize, float height, int segments,
                                            glm::vec4 colour) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    // Corners come in rows, a and b and then c and d, not around the outline; the indices rely on
    // that. Texture coordinates are projected from above, so they do not change down a side.
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
        const auto base = static_cast<std::uint32_t>(positions.size());
        for (const glm::vec3& p : {a, b, c, d}) {
            positions.push_back(p);
            normals.push_back(normal);
            uvs.push_back(glm::vec2(p.x, p.z) / (2.0f * halfSize) + 0.5f);
        }
        indices.insert(indices.end(), {base, base + 3, base + 2, base, base + 1, base + 3});
    };
    // Where the ray at this angle leaves the square.
    auto edge = [halfSize](glm::vec2 around) {
        // Scaling the larger component to halfSize lands on the border: with halfSize 1, (0.92,
        // 0.38) becomes about (1, 0.41). A unit direction's larger component is at least 0.7, so
        // the divisor cannot vanish.
        return around * (halfSize / std::max(std::abs(around.x), std::abs(around.y)));
    };
    for (int s = 0; s < segments; ++s) {
        const float a0 = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
        const float a1 = static_cast<float>(s + 1) / static_cast<float>(segments) * glm::two_pi<float>();
        const glm::vec2 d0(std::cos(a0), std::sin(a0));
        const glm::vec2 d1(std::cos(a1), std::sin(a1));
        const glm::vec2 o0 = edge(d0);
        const glm::vec2 o1 = edge(d1);
        quad({d0.x * radius, height, d0.y * radius}, {d1.x * radius, height, d1.y * radius}, {o0.x, height, o0.y},
             {o1.x, height, o1.y}, {0.0f, 1.0f, 0.0f});
        // The slice lies on one side of the square: its outward face.
        const glm::vec2 middle = edge(glm::normalize(d0 + d1)) / halfSize;
        const glm::vec3 out = std::abs(middle.x) > std::abs(middle.y) ? glm::vec3(middle.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f)
                                                                       : glm::vec3(0.0f, 0.0f, middle.y > 0.0f ? 1.0f : -1.0f);
        quad({o0.x, height, o0.y}, {o1.x, height, o1.y}, {o0.x, 0.0f, o0.y}, {o1.x, 0.0f, o1.y}, out);
    }
    return eng::Mesh::Solid("collar", positions, normals, uvs, colour, indices);
}

}  // namespace dye
