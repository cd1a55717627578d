/*
 * Rasterizes triangles in software, in two passes over the parts: the first finds their bounds in
 * the view, the second turns them into screen triangles scaled to fit. Opaque triangles go first
 * and fill the depth buffer, then the see-through ones are sorted and blended against it. The
 * oversized premultiplied buffer is finally averaged down into a straight-alpha image. Paint
 * changes nothing in the object, so the parts can be painted again at another size.
 */
#include "game/content/icon_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/mesh.h"

namespace dye {
namespace {

// Drawn at twice the size and averaged down, for smooth edges.
constexpr int kSupersample = 2;
// A surface facing the light gets 0.6 + 0.48 = 1.08 of its colour, which shade clamps to 1 per
// channel.
constexpr float kAmbient = 0.6f;
constexpr float kDiffuse = 0.48f;
constexpr float kSpecular = 0.28f;
constexpr float kShininess = 28.0f;

struct Vertex {
    glm::vec3 screen;  // pixels across, pixels down, depth (larger is farther)
    glm::vec3 normal;  // world
    glm::vec4 colour;
    float height;  // world y
};

// Carries its part's clip height, so rasterizing needs no way back to the part. The mean depth
// serves only for sorting; the depth test works per pixel.
struct Triangle {
    Vertex v[3];
    float clipAbove;
    float depth;
};

// Twice the signed area of a, b, p: the sign tells the side of the line ab on which p lies, and
// zero means on it.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

// Yaw is applied outside pitch, so the tilt is about the already turned sideways axis. The inverse
// takes world to view; it holds no translation, because Paint centres the parts itself.
IconRasterizer::IconRasterizer(float pitch, float yaw) {
    const glm::mat4 yawed = glm::rotate(glm::mat4(1.0f), glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 camera = glm::rotate(yawed, glm::radians(pitch), glm::vec3(1.0f, 0.0f, 0.0f));
    view_ = glm::inverse(camera);
}

eng::Image IconRasterizer::Paint(int size, float margin) const {
    const int side = size * kSupersample;
    const glm::mat3 toView(view_);
    // The view is a pure rotation, so its transpose is its inverse. Depth grows along +z in the
    // view, hence -z points back to the viewer.
    const glm::vec3 towardsViewer = glm::transpose(toView) * glm::vec3(0.0f, 0.0f, -1.0f);
    const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.55f));
    // One halfway vector does for the whole picture, as an orthographic view has the same
    // direction at every pixel.
    const glm::vec3 halfway = glm::normalize(light + towardsViewer);

    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const Part& part : parts_) {
        for (const glm::vec3& p : part.mesh->Positions()) {
            const glm::vec3 world(part.toWorld * glm::vec4(p, 1.0f));
            // Vertices above the clip height do not count, so the hidden upper part of a liquid
            // does not shrink the picture.
            if (world.y > part.clipAbove) continue;
            const glm::vec3 v = toView * world;
            low = glm::min(low, glm::vec2(v));
            high = glm::max(high, glm::vec2(v));
        }
    }
    // The floor avoids a division by zero for a single point, and when no vertex counted at all.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
    // The longer side decides the scale: a size of 64 gives a side of 128, and with margin 0.1 and
    // an extent of 2 by 1 that is 128 * 0.8 / 2 = 51.2 pixels per unit.
    const float scale = static_cast<float>(side) * (1.0f - 2.0f * margin) / std::max(extent.x, extent.y);
    const glm::vec2 centre = (low + high) * 0.5f;

    std::vector<Triangle> opaque;
    std::vector<Triangle> seeThrough;
    for (const Part& part : parts_) {
        const eng::Mesh& mesh = *part.mesh;
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling;
        // shade restores their length.
        const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(part.toWorld));
        // Colours and normals are used only when there is one for each vertex. Otherwise the mesh
        // counts as white, or as facing the viewer.
        const bool coloured = mesh.Colors().size() == mesh.VertexCount();
        const bool lit = mesh.Normals().size() == mesh.VertexCount();
        const std::vector<std::uint32_t>& indices = mesh.Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Triangle t{};
            t.clipAbove = part.clipAbove;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t index = indices[i + k];
                const glm::vec3 world(part.toWorld * glm::vec4(mesh.Positions()[index], 1.0f));
                const glm::vec3 v = toView * world;
                // Screen rows run downwards, so y is subtracted from the centre while x is added.
                t.v[k].screen = {(v.x - centre.x) * scale + 0.5f * static_cast<float>(side),
                                 (centre.y - v.y) * scale + 0.5f * static_cast<float>(side), v.z};
                t.v[k].normal = lit ? normalToWorld * mesh.Normals()[index] : towardsViewer;
                t.v[k].colour = (coloured ? mesh.Colors()[index] : glm::vec4(1.0f)) * part.colour;
                t.v[k].height = world.y;
            }
            // The first corner's alpha stands for the whole triangle when choosing its list, and a
            // triangle in the opaque list is written with alpha 1.
            t.depth = (t.v[0].screen.z + t.v[1].screen.z + t.v[2].screen.z) / 3.0f;
            (part.colour.a < 1.0f || t.v[0].colour.a < 1.0f ? seeThrough : opaque).push_back(t);
        }
    }
    // Blending one layer over another depends on order, so the farthest must come first.
    std::sort(seeThrough.begin(), seeThrough.end(), [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });

    std::vector<float> depth(static_cast<std::size_t>(side) * side, std::numeric_limits<float>::max());
    // Premultiplied by alpha.
    std::vector<glm::vec4> colour(static_cast<std::size_t>(side) * side, glm::vec4(0.0f));
    const auto shade = [&](glm::vec3 normal, glm::vec4 base) {
        glm::vec3 n = glm::normalize(normal);
        // Parts drawn from both sides light their inner face as their outer.
        if (glm::dot(n, towardsViewer) < 0.0f) n = -n;
        const float diffuse = std::max(0.0f, glm::dot(n, light));
        const float specular = std::pow(std::max(0.0f, glm::dot(n, halfway)), kShininess);
        // The highlight is added after the base colour is multiplied in, so it stays white on a
        // dark part.
        const glm::vec3 rgb = glm::vec3(base) * (kAmbient + kDiffuse * diffuse) + glm::vec3(kSpecular * specular);
        return glm::vec4(glm::min(rgb, glm::vec3(1.0f)), base.a);
    };
    const auto raster = [&](const Triangle& t, bool blend) {
        const glm::vec2 a(t.v[0].screen), b(t.v[1].screen), c(t.v[2].screen);
        const float area = Edge(a, b, c);
        // A triangle seen edge-on covers no pixels, and its area would be a divisor near zero.
        if (std::abs(area) < 1e-8f) return;
        // The box is cut to the buffer, which keeps the index below in range for triangles that
        // reach past the frame.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Dividing by the signed area makes the weights positive inside for either
                // winding, so triangles are drawn from both sides. The weights add up to 1 and
                // interpolate height, depth, normal and colour.
                const glm::vec3 w = glm::vec3(Edge(b, c, p), Edge(c, a, p), Edge(a, b, p)) / area;
                if (w.x < 0.0f || w.y < 0.0f || w.z < 0.0f) continue;
                // Testing each pixel cuts a triangle that crosses the clip height along a level
                // line instead of dropping it whole.
                if (w.x * t.v[0].height + w.y * t.v[1].height + w.z * t.v[2].height > t.clipAbove) continue;
                const float z = w.x * t.v[0].screen.z + w.y * t.v[1].screen.z + w.z * t.v[2].screen.z;
                const std::size_t at = static_cast<std::size_t>(y) * side + x;
                if (z >= depth[at]) continue;
                const glm::vec4 lit = shade(w.x * t.v[0].normal + w.y * t.v[1].normal + w.z * t.v[2].normal,
                                            w.x * t.v[0].colour + w.y * t.v[1].colour + w.z * t.v[2].colour);
                if (blend) {
                    // Blending leaves the depth buffer alone: opaque parts hide what is behind
                    // them, while see-through layers still show through one another.
                    colour[at] = glm::vec4(glm::vec3(lit) * lit.a, lit.a) + colour[at] * (1.0f - lit.a);
                } else {
                    depth[at] = z;
                    colour[at] = glm::vec4(glm::vec3(lit), 1.0f);
                }
            }
        }
    };
    // Opaque first: the see-through pass needs their finished depths and colours beneath it.
    for (const Triangle& t : opaque) raster(t, false);
    for (const Triangle& t : seeThrough) raster(t, true);

    eng::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4U)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec4 sum(0.0f);
            for (int dy = 0; dy < kSupersample; ++dy) {
                for (int dx = 0; dx < kSupersample; ++dx) {
                    sum += colour[static_cast<std::size_t>(y * kSupersample + dy) * side + x * kSupersample + dx];
                }
            }
            sum /= static_cast<float>(kSupersample * kSupersample);
            // The average is of premultiplied colours, so empty samples do not darken the edge.
            // One opaque red sample in four averages to red 0.25 and alpha 0.25, and the division
            // restores full red.
            const glm::vec3 rgb = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            const auto at = (static_cast<std::size_t>(y) * size + x) * 4U;
            for (int k = 0; k < 3; ++k) image.pixels[at + k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[k], 0.0f, 1.0f) * 255.0f));
            image.pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

}  // namespace dye
