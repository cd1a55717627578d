#include "game/content/cloth_mesh_builder.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/mesh.h"
#include "game/content/cloth_space.h"
#include "game/content/tie_fold.h"

namespace dye {

namespace {

constexpr int kVertsPerSide = ClothMeshBuilder::kCells + 1;

glm::vec2 GridUv(int i, int j) {
    return {static_cast<float>(i) / ClothMeshBuilder::kCells, static_cast<float>(j) / ClothMeshBuilder::kCells};
}

class Builder {
public:
    Builder(const OutfitOutline& outline, std::optional<glm::vec2> seam) : outline_(outline) {
        distance_.resize(static_cast<std::size_t>(kVertsPerSide) * kVertsPerSide);
        for (int j = 0; j < kVertsPerSide; ++j) {
            for (int i = 0; i < kVertsPerSide; ++i) distance_[Index(i, j)] = outline.Distance(GridUv(i, j));
        }
        if (seam) {
            const glm::vec2 snapped = ClothMeshBuilder::Snap(*seam);
            seamColumn_ = static_cast<int>(std::lround(snapped.x * ClothMeshBuilder::kCells));
            seamRow_ = static_cast<int>(std::lround(snapped.y * ClothMeshBuilder::kCells));
        }
    }

    std::shared_ptr<eng::Mesh> Build(const TieFold& fold) {
        for (int j = 0; j < ClothMeshBuilder::kCells; ++j) {
            for (int i = 0; i < ClothMeshBuilder::kCells; ++i) Cell(i, j);
        }
        if (seamRow_ >= 0) {
            const auto centre = vertices_.find(static_cast<std::uint64_t>(Index(seamColumn_, seamRow_)) << 3);
            if (centre != vertices_.end()) singular_ = static_cast<std::int64_t>(centre->second);
        }
        for (int coordinate = 0; coordinate < 2; ++coordinate) CutCreases(fold, coordinate);
        SeparateLayers(fold);
        auto mesh = std::make_shared<eng::Mesh>("cloth " + outline_.Outfit());
        std::vector<glm::vec3> positions;
        positions.reserve(uv_.size());
        for (const glm::vec2& uv : uv_) positions.push_back(ClothSpace::FlatPosition(uv));
        const std::vector<glm::vec3> normals(uv_.size(), glm::vec3(0.0f, 1.0f, 0.0f));
        mesh->SetPositions(positions);
        mesh->SetNormals(normals);
        mesh->SetUv0(uv_);
        mesh->SetIndices(indices_);
        return mesh;
    }

private:
    // A polygon corner: a grid vertex, or where the outline crosses a cell edge.
    struct Point {
        std::uint64_t key;
        glm::vec2 uv;
    };

    static std::size_t Index(int i, int j) { return static_cast<std::size_t>(j) * kVertsPerSide + i; }

    float DistanceAt(int i, int j) const { return distance_[Index(i, j)]; }

    // Vertices on the cut, seen from the cell below it, are that cell's own.
    bool BelowSeam(int cellRow, int i) const { return seamRow_ >= 0 && cellRow == seamRow_ - 1 && i < seamColumn_; }

    Point Corner(int i, int j, int cellRow) const {
        const bool lower = j == seamRow_ && BelowSeam(cellRow, i);
        glm::vec2 uv = GridUv(i, j);
        if (lower) uv.y -= ClothMeshBuilder::kSeamGap;
        return {(static_cast<std::uint64_t>(Index(i, j)) << 3) | (lower ? 1u : 0u), uv};
    }

    // The outline's crossing of the edge from grid vertex a to its neighbour b, found by
    // interpolating the distances and refining on the outline itself.
    Point Crossing(int ai, int aj, int bi, int bj, int cellRow) const {
        glm::vec2 inside = GridUv(ai, aj);
        glm::vec2 outside = GridUv(bi, bj);
        const float da = DistanceAt(ai, aj);
        const float db = DistanceAt(bi, bj);
        if (da > 0.0f) std::swap(inside, outside);
        const float t = std::fabs(da) / (std::fabs(da) + std::fabs(db));
        glm::vec2 uv = GridUv(ai, aj) + (GridUv(bi, bj) - GridUv(ai, aj)) * t;
        for (int step = 0; step < 6; ++step) {
            if (outline_.Contains(uv)) {
                inside = uv;
            } else {
                outside = uv;
            }
            uv = (inside + outside) * 0.5f;
        }
        uv = inside;
        const bool horizontal = aj == bj;
        const int ei = std::min(ai, bi);
        const int ej = std::min(aj, bj);
        const bool lower = horizontal && ej == seamRow_ && BelowSeam(cellRow, ei) && ei + 1 <= seamColumn_;
        if (lower) uv.y -= ClothMeshBuilder::kSeamGap;
        const std::uint64_t edge = (static_cast<std::uint64_t>(Index(ei, ej)) << 1) | (horizontal ? 1u : 0u);
        return {(edge << 3) | 4u | (lower ? 2u : 0u), uv};
    }

    std::uint32_t Vertex(const Point& point) {
        const auto [it, added] = vertices_.try_emplace(point.key, static_cast<std::uint32_t>(uv_.size()));
        if (added) uv_.push_back(point.uv);
        return it->second;
    }

    // Triangles facing up: counter-clockwise in texture space faces down, so fans run the other way.
    void Fan(const std::vector<Point>& polygon) {
        if (polygon.size() < 3) return;
        const std::uint32_t first = Vertex(polygon[0]);
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            indices_.insert(indices_.end(), {first, Vertex(polygon[k + 1]), Vertex(polygon[k])});
        }
    }

    void Cell(int i, int j) {
        const std::array<std::array<int, 2>, 4> corners{{{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}};
        std::array<bool, 4> in{};
        int count = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            in[c] = DistanceAt(corners[c][0], corners[c][1]) <= 0.0f;
            count += in[c] ? 1 : 0;
        }
        if (count == 0) return;
        const auto corner = [&](std::size_t c) { return Corner(corners[c][0], corners[c][1], j); };
        const auto crossing = [&](std::size_t a, std::size_t b) {
            return in[a] ? Crossing(corners[a][0], corners[a][1], corners[b][0], corners[b][1], j)
                         : Crossing(corners[b][0], corners[b][1], corners[a][0], corners[a][1], j);
        };
        // Opposite corners in, the other two out: two separate tips, not a band across the cell.
        if (count == 2 && in[0] == in[2]) {
            for (std::size_t c = in[0] ? 0 : 1; c < 4; c += 2) {
                Fan({corner(c), crossing(c, (c + 1) % 4), crossing((c + 3) % 4, c)});
            }
            return;
        }
        std::vector<Point> polygon;
        for (std::size_t c = 0; c < 4; ++c) {
            const std::size_t next = (c + 1) % 4;
            if (in[c]) polygon.push_back(corner(c));
            if (in[c] != in[next]) polygon.push_back(crossing(c, next));
        }
        Fan(polygon);
    }

    // One corner of a polygon being cut: a vertex and the folding coordinate there.
    struct PieceCorner {
        std::uint32_t vertex;
        float s;
    };

    // The coordinate at a triangle's corner. The seam's centre, where every crease meets, reads
    // as seen from inside the triangle; a corner a hair from a crease counts as lying on it, so
    // no sliver is cut off beside it.
    float CoordinateAt(const TieFold& fold, int coordinate, std::uint32_t vertex, glm::vec2 centroid) const {
        glm::vec2 uv = uv_[vertex];
        if (static_cast<std::int64_t>(vertex) == singular_) uv += (centroid - uv) * 0.01f;
        const float s = fold.FoldingCoordinates(uv)[coordinate];
        return std::fabs(s - std::round(s)) < 1e-4f ? std::round(s) : s;
    }

    // An edge's two vertices, lower first, and the crease crossing it.
    using CreaseKey = std::tuple<std::uint32_t, std::uint32_t, int, int>;

    // Where the crease at whole number `level` crosses the edge between two corners on either
    // side of it: a vertex shared with the triangle across the edge.
    std::uint32_t CreaseVertex(const TieFold& fold, int coordinate, int level, PieceCorner a, PieceCorner b) {
        const auto n = static_cast<float>(level);
        if (a.vertex > b.vertex) std::swap(a, b);
        const CreaseKey key{a.vertex, b.vertex, coordinate, level};
        const auto found = creaseVertices_.find(key);
        if (found != creaseVertices_.end()) return found->second;
        // Bisection on the coordinate itself, from the straight-line guess's bracket.
        float low = 0.0f;
        float high = 1.0f;
        const bool rising = a.s < b.s;
        const glm::vec2 from = uv_[a.vertex];
        const glm::vec2 to = uv_[b.vertex];
        float t = (n - a.s) / (b.s - a.s);
        for (int step = 0; step < 12; ++step) {
            const float value = fold.FoldingCoordinates(from + (to - from) * t)[coordinate];
            if ((value < n) == rising) {
                low = t;
            } else {
                high = t;
            }
            t = (low + high) * 0.5f;
        }
        const auto vertex = static_cast<std::uint32_t>(uv_.size());
        uv_.push_back(from + (to - from) * t);
        creaseVertices_.emplace(key, vertex);
        return vertex;
    }

    // A triangle with no area in texture space would fold into a wall standing between layers.
    bool HasArea(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
        const glm::vec2 ab = uv_[b] - uv_[a];
        const glm::vec2 ac = uv_[c] - uv_[a];
        return std::fabs(ab.x * ac.y - ab.y * ac.x) > 1e-10f;
    }

    void Emit(std::vector<std::uint32_t>& out, const std::vector<PieceCorner>& piece) const {
        std::vector<std::uint32_t> ids;
        for (const PieceCorner& corner : piece) {
            if (ids.empty() || (ids.back() != corner.vertex && ids.front() != corner.vertex)) ids.push_back(corner.vertex);
        }
        for (std::size_t k = 1; k + 1 < ids.size(); ++k) {
            if (HasArea(ids[0], ids[k], ids[k + 1])) out.insert(out.end(), {ids[0], ids[k], ids[k + 1]});
        }
    }

    // Cuts every triangle along the whole-number levels of one folding coordinate.
    void CutCreases(const TieFold& fold, int coordinate) {
        std::vector<std::uint32_t> cut;
        cut.reserve(indices_.size());
        for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
            const glm::vec2 centroid = (uv_[indices_[t]] + uv_[indices_[t + 1]] + uv_[indices_[t + 2]]) / 3.0f;
            std::vector<PieceCorner> piece;
            float low = 0.0f;
            float high = 0.0f;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::uint32_t vertex = indices_[t + k];
                piece.push_back({vertex, CoordinateAt(fold, coordinate, vertex, centroid)});
                low = k == 0 ? piece.back().s : std::min(low, piece.back().s);
                high = k == 0 ? piece.back().s : std::max(high, piece.back().s);
            }
            for (int level = static_cast<int>(std::floor(low)) + 1; level <= static_cast<int>(std::floor(high)); ++level) {
                const auto n = static_cast<float>(level);
                std::vector<PieceCorner> below;
                std::vector<PieceCorner> above;
                for (std::size_t k = 0; k < piece.size(); ++k) {
                    const PieceCorner a = piece[k];
                    const PieceCorner b = piece[(k + 1) % piece.size()];
                    (a.s < n ? below : above).push_back(a);
                    if ((a.s < n) != (b.s < n) && a.s != n && b.s != n) {
                        const PieceCorner crossing{CreaseVertex(fold, coordinate, level, a, b), n};
                        below.push_back(crossing);
                        above.push_back(crossing);
                    } else if (a.s == n) {
                        below.push_back(a);
                    }
                }
                Emit(cut, below);
                piece = std::move(above);
            }
            Emit(cut, piece);
        }
        indices_ = std::move(cut);
    }

    // Gives every triangle vertices of its own layer: a vertex on a crease is copied for each
    // layer that meets there, moved a hair towards the middle of the triangles using the copy.
    void SeparateLayers(const TieFold& fold) {
        std::vector<int> layerOf(uv_.size());
        for (std::size_t v = 0; v < uv_.size(); ++v) layerOf[v] = fold.Fold(uv_[v]).Layer;
        std::map<std::pair<std::uint32_t, int>, std::uint32_t> copies;
        for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
            const glm::vec2 centroid = (uv_[indices_[t]] + uv_[indices_[t + 1]] + uv_[indices_[t + 2]]) / 3.0f;
            const int layer = fold.Fold(centroid).Layer;
            for (std::size_t k = 0; k < 3; ++k) {
                std::uint32_t& vertex = indices_[t + k];
                if (layerOf[vertex] == layer) continue;
                const auto [copy, added] = copies.try_emplace({vertex, layer}, static_cast<std::uint32_t>(uv_.size()));
                if (added) {
                    const glm::vec2 uv = uv_[vertex];
                    const glm::vec2 inward = centroid - uv;
                    const float length = std::max(glm::length(inward), 1e-9f);
                    // The least move that lands in the layer; all the way, the centroid always does.
                    glm::vec2 moved = centroid;
                    for (const float share : {1e-5f / length, 1e-4f / length, 1e-3f / length, 0.1f, 0.3f}) {
                        const glm::vec2 nudged = uv + inward * std::min(share, 1.0f);
                        if (fold.Fold(nudged).Layer == layer) {
                            moved = nudged;
                            break;
                        }
                    }
                    uv_.push_back(moved);
                    layerOf.push_back(layer);
                }
                vertex = copy->second;
            }
        }
    }

    const OutfitOutline& outline_;
    std::vector<float> distance_;
    std::int64_t singular_ = -1;
    std::map<CreaseKey, std::uint32_t> creaseVertices_;
    int seamColumn_ = -1;
    int seamRow_ = -1;
    std::unordered_map<std::uint64_t, std::uint32_t> vertices_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace

glm::vec2 ClothMeshBuilder::Snap(glm::vec2 uv) {
    return glm::vec2(std::round(uv.x * kCells), std::round(uv.y * kCells)) / static_cast<float>(kCells);
}

std::shared_ptr<eng::Mesh> ClothMeshBuilder::Build(const OutfitOutline& outline, const TieFold& fold) {
    return Builder(outline, fold.Seam()).Build(fold);
}

}  // namespace dye
