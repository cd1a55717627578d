#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {
class Mesh;
}  // namespace eng

namespace dye {

// The smooth solids the customers are made of, with smooth normals and one vertex colour.
class CharacterShapes {
public:
    CharacterShapes() = delete;

    // Texture coordinates: u runs once round y with u = 0.5 facing -z (her front), v from the
    // bottom pole (0) to the top (1), so a face painted in that space sits on her front.
    static std::shared_ptr<eng::Mesh> Ellipsoid(const std::string& name, glm::vec3 radii, glm::vec4 color,
                                                int rings = 16, int segments = 24);
    // A surface of revolution around y through (radius, height) points from the bottom up; ends
    // whose radius is not zero are closed. depth scales z, for flattened bodies.
    static std::shared_ptr<eng::Mesh> Lathe(const std::string& name, const std::vector<glm::vec2>& profile,
                                            glm::vec4 color, float depth = 1.0f, int segments = 24,
                                            bool closeEnds = true);
    // A piece of cloth `thickness` thick lying on a lathed body over `halfAngle` radians either
    // side of `centreAngle` (0 faces her front, -z; positive turns towards +x), between the
    // profile's first and last heights: a bib or a strap that follows the body's curve instead of
    // standing off it.
    static std::shared_ptr<eng::Mesh> Panel(const std::string& name, const std::vector<glm::vec2>& profile,
                                            glm::vec4 color, float depth, float halfAngle, float thickness,
                                            float centreAngle = 0.0f);
    // A ring round y: `radius` to the middle of its tube.
    static std::shared_ptr<eng::Mesh> Ring(const std::string& name, float radius, float tube, glm::vec4 color,
                                           float depth = 1.0f);
    // A limb hanging from the origin along -y: rounded at both ends.
    static std::shared_ptr<eng::Mesh> Limb(const std::string& name, float radius, float length, glm::vec4 color,
                                           float endRadius = -1.0f);
    // Smooth normals from the triangles, for meshes made by moving points.
    static std::vector<glm::vec3> SmoothNormals(const std::vector<glm::vec3>& positions,
                                                const std::vector<std::uint32_t>& indices);
};

}  // namespace dye
