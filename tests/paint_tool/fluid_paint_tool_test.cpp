/*
 * Tests how FluidPaintTool turns a held finger into drops of dye on the folded shirt. A press
 * starts a drag, a drag over the cloth arms the tool, and after a start delay pouring begins and
 * drops fall at a limited rate. Most tests pick a point on the table, convert it to a screen
 * position with PointerFor, and then watch the tool's state, the scene's drop count and the
 * statistics of the simulation's last step. Safe area, UI, release and brief absence from the
 * shirt are covered as ways in and out of that sequence. The final test exercises the rotation
 * smoothing alone, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/rotation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/scene/paint_tool_rig.h"
#include "tests/paint_tool/paint_tool_scene.h"

namespace paint_tool_test {
namespace {

using dye::FluidPaintTool;

constexpr glm::vec4 kRed{0.9f, 0.1f, 0.2f, 1.0f};
constexpr glm::vec4 kBlue{0.1f, 0.3f, 0.9f, 1.0f};

// Holds the finger over the table point until pouring starts; returns the frames it took.
int PressUntilPouring(PaintToolScene& s, glm::vec2 table) {
    // The press itself counts as the first frame. The limit of 600 ends the wait if pouring never
    // starts, so callers confirm the outcome themselves through the drop count or the tool's
    // state.
    s.Down(s.PointerFor(table));
    int frames = 1;
    while (!s.tool->IsInteracting() && frames < 600) {
        s.Frame();
        ++frames;
    }
    return frames;
}

TEST(FluidPaintToolTest, FirstDropFallsTheFrameThatPouringStarts) {
    PaintToolScene s;
    s.tool->SetColor(kRed);
    const std::optional<glm::vec2> table = s.PointOnShirt();
    s.Down(s.PointerFor(*table));
    EXPECT_TRUE(s.tool->IsDragging());
    EXPECT_TRUE(s.tool->IsOnTarget());
    // Arming: the nozzle is over the shirt but nothing falls before the start delay.
    while (!s.tool->IsInteracting()) {
        ASSERT_EQ(s.drops, 0);
        // Looks at the simulation as well as the counter, so dye that reached the cloth without
        // being counted as a drop would fail too.
        ASSERT_EQ(s.simulation->LastStepStats().Splats, 0);
        s.Frame();
    }
    // Walk lists the cloth hits under the point, one for each layer. Over two layers, one drop
    // must therefore make two splats and two impulses.
    const auto layers = static_cast<int>(s.Walk(*table).size());
    EXPECT_EQ(s.drops, 1);
    EXPECT_EQ(s.simulation->LastStepStats().Splats, layers);
    EXPECT_EQ(s.simulation->LastStepStats().Impulses, layers);
    // The delay is a lower bound; pouring begins on the first frame at or after it.
    EXPECT_GE(s.scene.GetTime().TimeSinceStart(), s.tool->InteractionStartDelay);
}

TEST(FluidPaintToolTest, RateLimitAllowsADropOnlyAfterTheIntervalOrAMove) {
    struct Case {
        const char* name;
        float move;     // world distance the nozzle moves along x after the first drop
        float seconds;  // how long after the first drop
        bool drops;
    };
    const float interval = dye::PaintToolRig::kDropInterval;
    const float near = dye::PaintToolRig::kMinInteractionDistance;
    // Either condition alone releases a drop. Moving 0.3 of the minimum distance in half an
    // interval meets neither, so nothing falls; moving three times the distance meets the second
    // after only two frames.
    const Case cases[] = {
        {"still, within the interval", 0.0f, interval * 0.5f, false},
        {"still, past the interval", 0.0f, interval + 2.0f * kFrame, true},
        {"a short move, within the interval", near * 0.3f, interval * 0.5f, false},
        {"a long move, within the interval", near * 3.0f, 2.0f * kFrame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so that no drop or timer carries over.
        PaintToolScene s;
        const std::optional<glm::vec2> table = s.PointOnShirt();
        PressUntilPouring(s, *table);
        ASSERT_EQ(s.drops, 1);
        // Counted from the stroke's first drop; the nozzle follows the finger at once.
        const float start = static_cast<float>(s.scene.GetTime().TimeSinceStart());
        s.scene.GetInput().PointerMove(s.PointerFor(*table + glm::vec2(c.move, 0.0f)));
        // Taken after the pointer is moved but before a frame runs, so a drop caused by the move
        // counts as new.
        const int before = s.drops;
        while (static_cast<float>(s.scene.GetTime().TimeSinceStart()) - start < c.seconds) s.Frame();
        EXPECT_EQ(s.drops > before, c.drops);
    }
}

TEST(FluidPaintToolTest, ADropSoaksEveryLayerUnderTheNozzle) {
    PaintToolScene s("crumple");
    // Returns nothing when no spot has four layers, hence the assertion before the point is used.
    const std::optional<glm::vec2> table = s.PointWithLayers(4);
    ASSERT_TRUE(table) << "no point of the folded shirt is four layers deep";
    PressUntilPouring(s, *table);
    EXPECT_EQ(s.drops, 1);
    // The drop count stays at one however many layers are soaked; only splats and impulses grow
    // with depth.
    EXPECT_EQ(s.simulation->LastStepStats().Splats, 4);
    EXPECT_EQ(s.simulation->LastStepStats().Impulses, 4);
}

TEST(FluidPaintToolTest, SphereCastCatchesANozzleJustOffTheEdge) {
    PaintToolScene s;
    glm::vec2 low;
    glm::vec2 high;
    s.Footprint(low, high);
    // Walk out from the middle of the shirt along +x until the thin ray misses.
    const float z = 0.5f * (low.y + high.y);
    std::optional<glm::vec2> edge;
    // Steps of 0.002 find the rim closely. The test point then goes 0.4 of the cast radius further
    // out: with a radius of 0.1 that is 0.04 past the first miss, off the ray but well inside the
    // sphere.
    for (float x = 0.5f * (low.x + high.x); x < high.x + 1.0f; x += 0.002f) {
        if (s.Walk({x, z}).empty()) {
            edge = glm::vec2(x + s.tool->PaintRaycastRadius * 0.4f, z);
            break;
        }
    }
    ASSERT_TRUE(edge);
    // Moving outwards could land on cloth again, so the miss is confirmed at the final point.
    ASSERT_TRUE(s.Walk(*edge).empty());
    // Asks the physics world directly, which separates a badly chosen point from a tool that fails
    // to use the sphere.
    ASSERT_TRUE(s.world.SphereCast({edge->x, 5.0f, edge->y}, s.tool->PaintRaycastRadius, kDown,
                                   eng::PhysicsWorld::kUnlimited, s.Mask()));
    PressUntilPouring(s, *edge);
    EXPECT_TRUE(s.tool->IsInteracting());
    EXPECT_EQ(s.drops, 1);
    EXPECT_GE(s.simulation->LastStepStats().Splats, 1) << "the layers under the sphere's contact are soaked";
}

TEST(FluidPaintToolTest, UsedColorsListsEachColourOnce) {
    PaintToolScene s;
    const std::optional<glm::vec2> table = s.PointOnShirt();
    s.tool->SetColor(kRed);
    PressUntilPouring(s, *table);
    // Three intervals let the same red fall more than once, so a list that grew with each drop
    // would already be too long.
    s.Seconds(dye::PaintToolRig::kDropInterval * 3.0f);
    EXPECT_GE(s.drops, 2);
    s.tool->SetColor(kBlue);
    s.Seconds(dye::PaintToolRig::kDropInterval * 3.0f);
    s.tool->SetColor(kRed);
    s.Seconds(dye::PaintToolRig::kDropInterval * 3.0f);
    // Colours keep the order of first use. Returning to red adds nothing, leaving red, then blue.
    ASSERT_EQ(s.shirt->UsedColors.size(), 2u);
    EXPECT_EQ(s.shirt->UsedColors[0], kRed);
    EXPECT_EQ(s.shirt->UsedColors[1], kBlue);

    s.tool->Clear();
    EXPECT_TRUE(s.shirt->UsedColors.empty());
}

TEST(FluidPaintToolTest, PressesOverUiOrOutsideTheSafeAreaStartNoDrag) {
    struct Case {
        const char* name;
        bool overUi;
        bool outsideSafeArea;
    };
    const Case cases[] = {{"over a UI element", true, false}, {"outside the safe area", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintToolScene s;
        const std::optional<glm::vec2> table = s.PointOnShirt();
        const glm::vec2 pointer = s.PointerFor(*table);
        // Answers true for whatever pointer id is asked about.
        if (c.overUi) s.safeArea->SetPointerOverUiTest([](int) { return true; });
        // Raises the bottom of the area to 10 above the finger. For a pointer at y 400 the area
        // starts at 410 and is 550 high, still ending at 960.
        if (c.outsideSafeArea) s.safeArea->SafeArea = {0.0f, pointer.y + 10.0f, 540.0f, 960.0f - pointer.y - 10.0f};
        s.Down(pointer);
        // Three start delays, so a drag begun by mistake would have had time to pour.
        s.Seconds(s.tool->InteractionStartDelay * 3.0f);
        EXPECT_FALSE(s.tool->IsDragging());
        EXPECT_FALSE(s.tool->IsInteracting());
        EXPECT_EQ(s.drops, 0);
    }
}

TEST(FluidPaintToolTest, AReleaseOutsideTheSafeAreaIsNotSeen) {
    PaintToolScene s;
    const std::optional<glm::vec2> table = s.PointOnShirt();
    PressUntilPouring(s, *table);
    s.safeArea->SafeArea = {0.0f, 100.0f, 540.0f, 860.0f};
    // At y 20 the release lies below the area's lower edge of 100, so the tool goes on dragging
    // until it gets one inside.
    s.Up({270.0f, 20.0f});
    EXPECT_TRUE(s.tool->IsDragging());
    s.Up(s.PointerFor(*table));
    EXPECT_FALSE(s.tool->IsDragging());
    EXPECT_FALSE(s.tool->PaintPointerCanvas->Enabled());
    EXPECT_EQ(s.tool->PaintPointerCanvasGroup->Alpha, 0.0f);
}

TEST(FluidPaintToolTest, LeavingTheShirtBrieflyKeepsPouringWithoutANewStartDelay) {
    PaintToolScene s;
    const std::optional<glm::vec2> table = s.PointOnShirt();
    PressUntilPouring(s, *table);
    const glm::vec2 off(0.0f, -6.0f);
    // Makes sure the point really is off the cloth; otherwise the stop delay would never come into
    // play.
    ASSERT_TRUE(s.Walk(off).empty());
    s.MoveTo(s.PointerFor(off));
    EXPECT_TRUE(s.tool->IsInteracting()) << "stopping, not yet stopped";
    s.MoveTo(s.PointerFor(*table));
    EXPECT_TRUE(s.tool->IsInteracting());
    const int before = s.drops;
    s.Seconds(dye::PaintToolRig::kDropInterval * 2.0f);
    EXPECT_GT(s.drops, before);

    // Away longer than the stop delay, pouring ends.
    s.MoveTo(s.PointerFor(off));
    // Two extra frames cover the step on which the delay runs out.
    s.Seconds(s.tool->InteractionStopDelay + 2.0f * kFrame);
    EXPECT_FALSE(s.tool->IsInteracting());
}

TEST(FluidPaintToolTest, SmoothDampTurnsTowardsTheTargetAndSurvivesAnEmptyFrame) {
    const glm::quat from = eng::QuaternionFromEuler({70.0f, 0.0f, 22.0f});
    const glm::quat to = eng::QuaternionFromEuler({140.0f, 0.0f, 22.0f});

    glm::vec4 velocity(0.3f, -0.2f, 0.1f, 0.05f);
    const glm::vec4 before = velocity;
    // A zero time step must not be divided by: one non-finite velocity would spoil every later
    // call, since the caller keeps that state.
    const glm::quat still = FluidPaintTool::SmoothDamp(from, to, velocity, 0.1f, 0.0f);
    EXPECT_EQ(velocity, before) << "a frame of no length leaves the velocity state as it was";
    EXPECT_EQ(still, from);

    // The target and its negation are the same rotation: both are reached the short way.
    for (const glm::quat target : {to, -to}) {
        // The velocity carries over from call to call, so each target starts from rest with its
        // own.
        glm::vec4 speed(0.0f);
        glm::quat rotation = from;
        for (int i = 0; i < 120; ++i) {
            rotation = FluidPaintTool::SmoothDamp(rotation, target, speed, 0.1f, kFrame);
            ASSERT_TRUE(std::isfinite(speed.x) && std::isfinite(speed.y) && std::isfinite(speed.z) && std::isfinite(speed.w));
            // Checked at every step, because a quaternion that drifts from unit length no longer
            // stands for a pure rotation.
            ASSERT_NEAR(glm::length(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w)), 1.0f, 1e-4f);
        }
        // The sign is dropped because a rotation and its negation give dot products of 1 and -1
        // for the same orientation.
        EXPECT_GT(std::fabs(glm::dot(rotation, to)), 0.9999f);
    }
}

}  // namespace
}  // namespace paint_tool_test
