#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

enum class Kind { Box, Sphere, Mesh };

// A collider and where its object stands. Boxes have edges of 2 before their object's scale.
struct Body {
    Kind kind = Kind::Box;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    float radius = 0.0f;
    std::vector<glm::vec3> corners;  // a mesh's triangles, three corners each
};

constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kY{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kZ{0.0f, 0.0f, 1.0f};
const glm::quat kUnturned{1.0f, 0.0f, 0.0f, 0.0f};

glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Body Box(glm::vec3 position = {}, glm::quat rotation = kUnturned, glm::vec3 scale = glm::vec3(1.0f)) {
    return {Kind::Box, position, rotation, scale, 0.0f, {}};
}

Body Sphere(float radius, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return {Kind::Sphere, position, kUnturned, scale, radius, {}};
}

Body Mesh(std::vector<glm::vec3> corners, glm::vec3 position = {}, glm::quat rotation = kUnturned,
          glm::vec3 scale = glm::vec3(1.0f)) {
    return {Kind::Mesh, position, rotation, scale, 0.0f, std::move(corners)};
}

eng::Object* Place(eng::Scene& scene, const std::string& name, const Body& body, bool trigger) {
    eng::Object* object = scene.CreateObject(name);
    eng::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(body.position);
    transform.SetLocalRotation(body.rotation);
    transform.SetLocalScale(body.scale);
    eng::Collider* collider = nullptr;
    if (body.kind == Kind::Box) {
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->SetSize(glm::vec3(2.0f));
        collider = box;
    } else if (body.kind == Kind::Sphere) {
        auto* sphere = object->AddComponent<eng::SphereCollider>();
        sphere->SetRadius(body.radius);
        collider = sphere;
    } else {
        MeshBuilder builder;
        for (const glm::vec3& corner : body.corners) {
            builder.indices.push_back(static_cast<std::uint32_t>(builder.positions.size()));
            builder.positions.push_back(corner);
            builder.uv0.emplace_back(0.0f);
        }
        eng::Mesh mesh(name);
        builder.Into(mesh);
        auto* meshCollider = object->AddComponent<eng::MeshCollider>();
        EXPECT_TRUE(meshCollider->SetMesh(mesh));
        collider = meshCollider;
    }
    collider->SetIsTrigger(trigger);
    return object;
}

// Triangles used by several cases.
const std::vector<glm::vec3> kFloorTriangle{{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}};
const glm::vec3 kSlantMiddle{0.5f, 0.0f, 0.0f};
const glm::vec3 kSlantOut = glm::normalize(glm::vec3(2.0f, 0.0f, 1.0f));
const std::vector<glm::vec3> kStubToPlusX{{0.0f, 0.0f, -0.1f}, {1.0f, 0.0f, -0.1f}, {1.0f, 0.0f, 0.1f}};
const std::vector<glm::vec3> kWedgeToPlusX{{0.0f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}};
const std::vector<glm::vec3> kSliverAtX13{{1.3f, -0.1f, 0.0f}, {1.35f, -0.1f, 0.0f}, {1.3f, 0.1f, 0.0f}};
const std::vector<glm::vec3> kSliverNearCorner{{0.95f, -0.1f, 0.95f}, {0.97f, -0.1f, 0.95f}, {0.95f, 0.1f, 0.97f}};
// Slivers by the four corners of an unturned box of edge 2, outside it when it is turned 45
// degrees about y, with one that a turned box reaches among them.
std::vector<glm::vec3> SliversAroundOneThatTouches() {
    std::vector<glm::vec3> corners;
    for (const glm::vec3 flip : {glm::vec3(1.0f, 1.0f, 1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)}) {
        for (const glm::vec3& corner : kSliverNearCorner) corners.push_back(flip * corner);
    }
    corners.insert(corners.end(), kSliverAtX13.begin(), kSliverAtX13.end());
    for (const glm::vec3 flip : {glm::vec3(1.0f, 1.0f, -1.0f), glm::vec3(-1.0f, 1.0f, -1.0f)}) {
        for (const glm::vec3& corner : kSliverNearCorner) corners.push_back(flip * corner);
    }
    return corners;
}
// Crosses the plane x + y + z = d, its corners on the axes, all outside a box of edge 2 when d > 1.
std::vector<glm::vec3> Diagonal(float d) { return {{d, 0.0f, 0.0f}, {0.0f, d, 0.0f}, {0.0f, 0.0f, d}}; }
// Its first edge runs along x + y = d at z = 0, across the box's edge along z at x = y = 1,
// and the triangle leans away from the box: only that edge crossed with the box's edge can
// separate them.
std::vector<glm::vec3> PastBoxEdge(float d) { return {{d, 0.0f, 0.0f}, {0.0f, d, 0.0f}, {3.0f, 3.0f, 5.0f}}; }

// Stands a box on an edge along x, then turns it with the first box of the pair.
const glm::quat kRidgeX = Turn(30.0f, kZ) * Turn(45.0f, kX);
const glm::quat kTurnedY = Turn(45.0f, kY);

struct Case {
    const char* name;
    Body trigger;
    Body other;
    bool overlaps;
};

// The box is of edge 2 at the origin unless a case says otherwise.
const Case kCases[] = {
    {"TriangleCutsBoxWithNoCornerInside",
     Box(), Mesh({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}}), true},
    {"SliverEdgePiercesBox", Box(), Mesh({{-5.0f, 0.5f, 0.0f}, {5.0f, 0.5f, 0.0f}, {5.0f, 0.5f, 0.01f}}), true},
    {"TrianglePlanePassesBoxCorner", Box(), Mesh(Diagonal(3.2f)), false},
    {"TrianglePlaneCutsBoxCorner", Box(), Mesh(Diagonal(2.9f)), true},
    {"TriangleEdgePassesBoxEdge", Box(), Mesh(PastBoxEdge(2.2f)), false},
    {"TriangleEdgeCrossesBoxEdge", Box(), Mesh(PastBoxEdge(1.9f)), true},
    {"TriangleWithinBroadphasePadOfFace", Box(), Mesh(kStubToPlusX, {1.01f, 0.0f, 0.0f}), false},
    {"TriangleLyingOnFace", Box(), Mesh({{1.0f, -0.5f, -0.5f}, {1.0f, 0.5f, -0.5f}, {1.0f, 0.0f, 0.5f}}), true},
    {"TriangleInsideBox", Box(), Mesh(kSliverNearCorner), true},

    {"SphereOverFace", Sphere(0.25f, {0.0f, 0.2f, 0.0f}), Mesh(kFloorTriangle), true},
    {"SphereAboveFace", Sphere(0.25f, {0.0f, 0.26f, 0.0f}), Mesh(kFloorTriangle), false},
    // Off the middle of the slanted edge from (1, 0, -1) to (0, 0, 1), inside the mesh's bounds.
    {"SphereNearPlaneButPastEdge", Sphere(0.25f, kSlantMiddle + 0.3f * kSlantOut + 0.1f * kY), Mesh(kFloorTriangle),
     false},
    {"SphereTouchesEdge", Sphere(0.25f, kSlantMiddle + 0.2f * kSlantOut + 0.1f * kY), Mesh(kFloorTriangle), true},
    {"SpherePastCorner", Sphere(0.25f, {0.0f, 0.1f, 1.25f}), Mesh(kFloorTriangle), false},
    {"SphereHoldsTinyTriangle", Sphere(0.25f, {1.0f, 3.0f, 0.0f}),
     Mesh({{0.0f, 0.0f, 0.0f}, {0.01f, 0.0f, 0.0f}, {0.0f, 0.01f, 0.0f}}, {1.0f, 3.0f, 0.0f}), true},

    {"ScaledMeshReachesBox", Box(), Mesh(kStubToPlusX, {-3.0f, 0.0f, 0.0f}, kUnturned, {2.5f, 1.0f, 1.0f}), true},
    {"UnscaledMeshFallsShort", Box(), Mesh(kStubToPlusX, {-3.0f, 0.0f, 0.0f}), false},
    {"ScaledTurnedMeshReachesBox", Box(),
     Mesh(kStubToPlusX, {3.0f, 0.0f, 0.0f}, Turn(180.0f, kY), {2.5f, 1.0f, 1.0f}), true},
    {"MirroredMeshReachesBox", Box(), Mesh(kWedgeToPlusX, {1.5f, 0.0f, 0.0f}, kUnturned, {-2.0f, 1.0f, 1.0f}), true},
    {"UnmirroredMeshFallsShort", Box(), Mesh(kWedgeToPlusX, {1.5f, 0.0f, 0.0f}, kUnturned, {2.0f, 1.0f, 1.0f}), false},
    {"FlattenedMeshSitsInFace", Box(), Mesh(kFloorTriangle, {0.0f, 1.0f, 0.0f}, kUnturned, {0.5f, 0.0f, 0.5f}), true},
    {"ScaledBoxReachesMesh", Box({}, kUnturned, {1.0f, 1.0f, 2.0f}), Mesh(kStubToPlusX, {-0.5f, 0.0f, 1.8f}), true},
    {"ScaledSphereReachesMesh", Sphere(0.25f, {0.0f, 0.6f, 0.0f}, {1.0f, 3.0f, 1.0f}), Mesh(kFloorTriangle), true},

    {"RotatedBoxCornerReachesMesh", Box({}, Turn(45.0f, kY)), Mesh(kSliverAtX13), true},
    {"UnrotatedBoxMissesMesh", Box(), Mesh(kSliverAtX13), false},
    {"RotatedBoxFaceMissesMesh", Box({}, Turn(45.0f, kY)), Mesh(kSliverNearCorner), false},
    {"OneOfManyTrianglesTouches", Box({}, Turn(45.0f, kY)), Mesh(SliversAroundOneThatTouches()), true},
    {"RotatedMeshReachesBox", Box(), Mesh(kStubToPlusX, {1.5f, 0.0f, 0.0f}, Turn(180.0f, kY)), true},
    {"UnrotatedMeshPointsAway", Box(), Mesh(kStubToPlusX, {1.5f, 0.0f, 0.0f}), false},

    // Two ridges across each other, the pair turned so that their bounds overlap: the first box
    // stands on an edge along z, the second on one along x, and only their crossing separates them.
    {"BoxRidgesApart", Box({}, Turn(75.0f, kZ)), Box(Turn(30.0f, kZ) * glm::vec3(0.0f, 3.0f, 0.0f), kRidgeX),
     false},
    {"BoxRidgesCrossing", Box({}, Turn(75.0f, kZ)), Box(Turn(30.0f, kZ) * glm::vec3(0.0f, 2.8f, 0.0f), kRidgeX),
     true},
    {"RotatedBoxCornerShort", Box(), Box({2.43f, 0.0f, 0.0f}, Turn(45.0f, kY)), false},
    {"RotatedBoxCornerIn", Box(), Box({2.3f, 0.0f, 0.0f}, Turn(45.0f, kY)), true},
    // The tilted box reaches 1.662 along the turned box's x axis with one corner: only the turned
    // box's face separates them, whichever of the two the test takes as its frame.
    {"BoxFaceShortOfTiltedCorner", Box({}, kRidgeX), Box(kTurnedY * glm::vec3(2.66f, 0.0f, 0.0f), kTurnedY), false},
    {"TiltedCornerShortOfBoxFace", Box(kTurnedY * glm::vec3(2.66f, 0.0f, 0.0f), kTurnedY), Box({}, kRidgeX), false},
    {"BoxFaceOverTiltedCorner", Box({}, kRidgeX), Box(kTurnedY * glm::vec3(2.56f, 0.0f, 0.0f), kTurnedY), true},
    {"SpherePastBoxCorner", Box(), Sphere(0.5f, {1.3f, 1.3f, 1.3f}), false},
    {"SphereOverBoxCorner", Box(), Sphere(0.5f, {1.25f, 1.25f, 1.25f}), true},
    {"SphereReachesBoxFace", Sphere(0.5f, {}), Box({1.4f, 0.0f, 0.0f}), true},
    {"SphereShortOfBoxEdge", Sphere(0.5f, {}), Box({1.4f, 1.4f, 0.0f}), false},
    {"SpheresApart", Sphere(0.5f, {}), Sphere(0.25f, {0.76f, 0.0f, 0.0f}), false},
    {"SpheresOverlap", Sphere(0.5f, {}), Sphere(0.25f, {0.0f, 0.74f, 0.0f}), true},

    {"TwoMeshesNever", Mesh(kFloorTriangle), Mesh({{0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.1f, 0.0f, 0.5f}}),
     false},
};

// Names the case in failure messages rather than dumping its bytes.
void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class TriggerShapeTest : public testing::TestWithParam<Case> {};

// Either collider may be the trigger: the answer must not depend on which one is.
TEST_P(TriggerShapeTest, OverlapsExactlyWhereTheShapesMeet) {
    const Case& test = GetParam();
    for (const bool triggerIsFirst : {true, false}) {
        SCOPED_TRACE(triggerIsFirst ? "the first collider is the trigger" : "the second collider is the trigger");
        eng::Scene scene(1);
        eng::Object* first = Place(scene, "first", test.trigger, triggerIsFirst);
        Place(scene, "second", test.other, !triggerIsFirst);
        auto* events = first->AddComponent<TriggerRecorder>();
        scene.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(events->events, test.overlaps ? Events{"enter second"} : Events{});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerShapeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct Departure {
    const char* name;
    Body trigger;
    float lastInside;  // how far along x the wall can go and still meet the trigger
    float firstOutside;
};

// A wall standing across x = 0, wider than any trigger; none of its corners is ever inside one.
const std::vector<glm::vec3> kWall{{0.0f, -5.0f, -5.0f}, {0.0f, 5.0f, -5.0f}, {0.0f, 0.0f, 5.0f}};

void PrintTo(const Departure& test, std::ostream* out) { *out << test.name; }

class TriggerDepartureTest : public testing::TestWithParam<Departure> {};

TEST_P(TriggerDepartureTest, EntersThenExitsAsTheMeshMovesAway) {
    const Departure& test = GetParam();
    eng::Scene scene(1);
    eng::Object* trigger = Place(scene, "water", test.trigger, true);
    auto* events = trigger->AddComponent<TriggerRecorder>();
    eng::Object* wall = Place(scene, "wall", Mesh(kWall), false);
    const auto moveTo = [&](float x) {
        wall->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        scene.RunFrame(1.0f / 60.0f);
    };

    moveTo(0.0f);
    EXPECT_EQ(events->events, Events{"enter wall"});
    moveTo(test.lastInside);
    EXPECT_EQ(events->events, Events{"enter wall"});
    moveTo(test.firstOutside);
    EXPECT_EQ(events->events, (Events{"enter wall", "exit wall"}));
    moveTo(10.0f);
    moveTo(-test.firstOutside);
    EXPECT_EQ(events->events, (Events{"enter wall", "exit wall"}));
    moveTo(-test.lastInside);
    EXPECT_EQ(events->events, (Events{"enter wall", "exit wall", "enter wall"}));
}

const Departure kDepartures[] = {
    {"Box", Box(), 0.999f, 1.002f},
    {"BoxTurnedOnEdge", Box({}, Turn(45.0f, kY)), 1.41f, 1.42f},
    {"StretchedBox", Box({}, kUnturned, {1.5f, 1.0f, 1.0f}), 1.499f, 1.502f},
    {"Sphere", Sphere(0.5f, {}), 0.499f, 0.502f},
};

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerDepartureTest, testing::ValuesIn(kDepartures),
                         [](const testing::TestParamInfo<Departure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
