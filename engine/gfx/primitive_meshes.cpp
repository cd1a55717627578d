/*
 * Generates vertex and index data for simple solids and hands it to a new Mesh. Each shape fills a
 * Builder, either face by face through Quad or vertex by vertex with indices of its own, and Build
 * copies the result out. Vertices are duplicated where normals or uvs differ, and triangles wind
 * counter-clockwise seen from the side their normals point to, so back-face culling keeps the
 * visible side.
 */
#include "engine/gfx/primitive_meshes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/mesh.h"

namespace eng {
namespace {

struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    // Counter-clockwise seen from the side the normal points to.
    void Quad(glm::vec3 origin, glm::vec3 right, glm::vec3 up) {
        // The order of the cross product sets the facing: right +x and up +y give +z.
        const glm::vec3 normal = glm::normalize(glm::cross(right, up));
        const std::uint32_t a = Vertex(origin, normal, {0, 0});
        const std::uint32_t b = Vertex(origin + right, normal, {1, 0});
        const std::uint32_t c = Vertex(origin + right + up, normal, {1, 1});
        const std::uint32_t d = Vertex(origin + up, normal, {0, 1});
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    std::shared_ptr<Mesh> Build(const char* name) const {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetPositions(positions);
        mesh->SetNormals(normals);
        mesh->SetUv0(uvs);
        const std::vector<glm::vec4> white(positions.size(), glm::vec4(1.0f));
        mesh->SetColors(white);
        mesh->SetIndices(indices);
        return mesh;
    }
};

}  // namespace

// Every face has four vertices of its own, 24 in all with 36 indices, so normals stay flat at the
// edges.
std::shared_ptr<Mesh> PrimitiveMeshes::Box(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    Builder b;
    b.Quad({-h.x, -h.y, h.z}, {size.x, 0, 0}, {0, size.y, 0});    // +z
    b.Quad({h.x, -h.y, -h.z}, {-size.x, 0, 0}, {0, size.y, 0});   // -z
    b.Quad({h.x, -h.y, h.z}, {0, 0, -size.z}, {0, size.y, 0});    // +x
    b.Quad({-h.x, -h.y, -h.z}, {0, 0, size.z}, {0, size.y, 0});   // -x
    b.Quad({-h.x, h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z});    // +y
    b.Quad({-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z});   // -y
    return b.Build("box");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Plane(float width, float depth) {
    Builder b;
    b.Quad({-width * 0.5f, 0.0f, depth * 0.5f}, {width, 0, 0}, {0, 0, -depth});
    return b.Build("plane");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Cylinder(float radius, float height, int segments) {
    Builder b;
    const float half = height * 0.5f;
    // Runs to segments inclusive: the last column repeats the first position with u = 1, so the
    // texture does not run backwards across the seam. With 32 segments that makes 33 columns and
    // 66 side vertices.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = u * glm::two_pi<float>();
        const glm::vec3 out(std::cos(angle), 0.0f, std::sin(angle));
        b.Vertex(out * radius + glm::vec3(0, -half, 0), out, {u, 0});
        b.Vertex(out * radius + glm::vec3(0, half, 0), out, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i holds its bottom vertex at 2i and its top at 2i + 1, so base + 2 and base + 3
        // are the next column.
        const auto base = static_cast<std::uint32_t>(i * 2);
        b.indices.insert(b.indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
    for (const float y : {half, -half}) {
        const glm::vec3 normal(0, y > 0 ? 1.0f : -1.0f, 0);
        // Caps get their own vertices because their normals point along y rather than outwards.
        // With 32 segments the top centre is vertex 66 and its ring 67 to 99.
        const std::uint32_t centre = b.Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        const std::uint32_t first = centre + 1;
        for (int i = 0; i <= segments; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(segments) * glm::two_pi<float>();
            const glm::vec2 ring(std::cos(angle), std::sin(angle));
            b.Vertex({ring.x * radius, y, ring.y * radius}, normal, ring * 0.5f + 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            const auto a = first + static_cast<std::uint32_t>(i);
            // Angles grow from +x towards +z, which is clockwise seen from above, so the top cap
            // takes its ring vertices in reverse.
            if (y > 0) {
                b.indices.insert(b.indices.end(), {centre, a + 1, a});
            } else {
                b.indices.insert(b.indices.end(), {centre, a, a + 1});
            }
        }
    }
    return b.Build("cylinder");
}

std::shared_ptr<Mesh> PrimitiveMeshes::Sphere(float radius, int segments) {
    Builder b;
    // Half as many rings as segments, as latitude spans pi and longitude two pi; 24 segments give
    // 12 bands and 13 * 25 = 325 vertices.
    const int rings = segments / 2;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * glm::pi<float>();
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * glm::two_pi<float>();
            const glm::vec3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            b.Vertex(normal * radius, normal, {u, 1.0f - v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            // Quads touching a pole give one triangle of practically no area, as a whole pole row
            // shares a position.
            b.indices.insert(b.indices.end(), {a, a + 1, a + stride, a + 1, a + stride + 1, a + stride});
        }
    }
    return b.Build("sphere");
}

}  // namespace eng
