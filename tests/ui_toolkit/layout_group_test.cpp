/*
 * Lays out children with vertical, horizontal and grid groups and compares their rectangles with
 * positions worked out by hand. Tests set a group's fields, call Layout to rebuild from the canvas
 * down, and read each child through BoxOf. That helper turns pivot-relative, y-up rectangles into
 * offsets from the group's upper-left corner.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/ui_toolkit/ui_test.h"

namespace {

using eng::Alignment;
using eng::RectTransform;

class LayoutGroupTest : public UiTest {
protected:
    // Children's rectangles relative to the group's upper-left corner, y down: easy to read.
    struct Box {
        float left;
        float top;
        float width;
        float height;
        // Compares floats exactly, which works because the expected layouts come out as whole
        // numbers.
        bool operator==(const Box&) const = default;
    };

    // Returns the children in creation order, which is also the order the groups place them in, so
    // an index here matches a slot in the layout.
    std::vector<RectTransform*> AddChildren(RectTransform& parent, const std::vector<glm::vec2>& sizes) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            children.push_back(MakeRect("child " + std::to_string(i), parent.GetObject(), sizes[i]));
        }
        return children;
    }

    // Adds the child's position to its own rectangle to find its edges, then measures from the
    // group's left and top. For a centred 400 x 1000 group, a 100 x 50 child at (-140, 455) has
    // left -140 - 50 + 200 = 10 and top 500 - (455 - 25 + 50) = 20.
    static Box BoxOf(const RectTransform& group, const RectTransform& child) {
        const eng::Rect outer = group.LocalRect();
        const glm::vec2 position = child.PositionIn(outer);
        const eng::Rect inner = child.LocalRect();
        return {position.x + inner.x - outer.x, (outer.y + outer.height) - (position.y + inner.y + inner.height),
                inner.width, inner.height};
    }

    // Rebuilds at once, so a test can change a field and read the result without running a frame.
    void Layout() { eng::LayoutRebuilder::Rebuild(canvas->GetRectTransform()); }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* group = MakeRect("column", CanvasObject(), {400.0f, 1000.0f});
    auto* column = group->GetObject().AddComponent<eng::VerticalLayoutGroup>();
    // In the order left, right, top, bottom: 400 - 10 - 30 leaves 360 across and 1000 - 20 - 40
    // leaves 940 down.
    column->Padding = {10.0f, 30.0f, 20.0f, 40.0f};
    column->Spacing = 5.0f;
    const auto children = AddChildren(*group, {{100.0f, 50.0f}, {200.0f, 80.0f}, {360.0f, 10.0f}});

    struct Case {
        Alignment alignment;
        // Top of the whole run, since alignment moves the children together: the spare 940 - 150 =
        // 790 is added after the top padding in full, by half (395) or not at all.
        float firstTop;
        // Each child is aligned on its own across the column: centred, the 100-wide one starts at
        // 10 + (360 - 100) / 2 = 140.
        std::vector<float> lefts;
    };
    // Run: 50 + 80 + 10 + 2 x 5 = 150 tall in 940 of padded height, 360 wide.
    const std::vector<Case> cases = {
        {Alignment::UpperLeft, 20.0f, {10.0f, 10.0f, 10.0f}},
        {Alignment::MiddleCenter, 20.0f + 395.0f, {140.0f, 90.0f, 10.0f}},
        {Alignment::LowerRight, 20.0f + 790.0f, {270.0f, 170.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        column->ChildAlignment = c.alignment;
        Layout();
        EXPECT_EQ(BoxOf(*group, *children[0]), (Box{c.lefts[0], c.firstTop, 100.0f, 50.0f}));
        // The offset 55 is the first child and one gap; 140 below adds the second child and
        // another gap.
        EXPECT_EQ(BoxOf(*group, *children[1]), (Box{c.lefts[1], c.firstTop + 55.0f, 200.0f, 80.0f}));
        EXPECT_EQ(BoxOf(*group, *children[2]), (Box{c.lefts[2], c.firstTop + 140.0f, 360.0f, 10.0f}));
    }
}

TEST_F(LayoutGroupTest, HorizontalGroupSkipsInactiveChildrenAndCanStretchThem) {
    RectTransform* group = MakeRect("row", CanvasObject(), {1000.0f, 200.0f});
    auto* row = group->GetObject().AddComponent<eng::HorizontalLayoutGroup>();
    row->Padding = {20.0f, 20.0f, 10.0f, 10.0f};
    row->Spacing = 10.0f;
    row->ChildAlignment = Alignment::MiddleCenter;
    const auto children = AddChildren(*group, {{100.0f, 50.0f}, {300.0f, 50.0f}, {200.0f, 100.0f}});
    // An inactive child gives up its spacing as well as its width, so one gap remains instead of
    // two.
    children[1]->GetObject().SetActive(false);
    Layout();
    // Run of 100 + 10 + 200 = 310 centred in 960 of padded width.
    EXPECT_EQ(BoxOf(*group, *children[0]), (Box{20.0f + 325.0f, 75.0f, 100.0f, 50.0f}));
    EXPECT_EQ(BoxOf(*group, *children[2]), (Box{20.0f + 435.0f, 50.0f, 200.0f, 100.0f}));

    // Stretching acts across the row only: heights become the padded 180, while widths and left
    // edges stay.
    row->StretchChildren = true;
    Layout();
    EXPECT_EQ(BoxOf(*group, *children[0]), (Box{345.0f, 10.0f, 100.0f, 180.0f}));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsAndAlignsTheBlock) {
    RectTransform* group = MakeRect("grid", CanvasObject(), {1000.0f, 800.0f});
    auto* grid = group->GetObject().AddComponent<eng::GridLayoutGroup>();
    grid->CellSize = {200.0f, 150.0f};
    grid->Spacing = {20.0f, 30.0f};
    grid->Padding = {40.0f, 40.0f, 10.0f, 10.0f};
    // The children's own 50 x 50 is overwritten by the cell size.
    const auto children = AddChildren(*group, std::vector<glm::vec2>(7, glm::vec2(50.0f)));

    // Flexible: 920 of padded width holds four 200-wide cells with 20 between (860).
    Layout();
    // A fifth column would need 5 x 200 + 4 x 20 = 1080, more than 920, so seven children take
    // four columns and two rows.
    EXPECT_EQ(grid->GridShape(7, group->Size()), glm::ivec2(4, 2));
    EXPECT_EQ(BoxOf(*group, *children[0]), (Box{40.0f, 10.0f, 200.0f, 150.0f}));
    EXPECT_EQ(BoxOf(*group, *children[3]), (Box{40.0f + 660.0f, 10.0f, 200.0f, 150.0f}));
    // The fifth child opens the second row, one cell and one gap down: 10 + 150 + 30 = 190.
    EXPECT_EQ(BoxOf(*group, *children[4]), (Box{40.0f, 190.0f, 200.0f, 150.0f}));

    grid->Constraint = eng::GridConstraint::FixedColumnCount;
    grid->ConstraintCount = 3;
    grid->ChildAlignment = Alignment::UpperCenter;
    Layout();
    // Three columns are 640 wide: centred in 920, they start 140 in.
    EXPECT_EQ(grid->GridShape(7, group->Size()), glm::ivec2(3, 3));
    EXPECT_EQ(BoxOf(*group, *children[2]), (Box{40.0f + 140.0f + 440.0f, 10.0f, 200.0f, 150.0f}));
    // Index 6 is alone in the third row. It keeps the first column of the centred block, as
    // alignment moves the block and not each row.
    EXPECT_EQ(BoxOf(*group, *children[6]), (Box{40.0f + 140.0f, 10.0f + 360.0f, 200.0f, 150.0f}));

    grid->Constraint = eng::GridConstraint::FixedRowCount;
    grid->ConstraintCount = 2;
    // Seven children in two rows round up to four columns. The shape is computed from the current
    // fields, so no layout is needed first.
    EXPECT_EQ(grid->GridShape(7, group->Size()), glm::ivec2(4, 2));
    // No children gives an empty shape, not one row or column.
    EXPECT_EQ(grid->GridShape(0, group->Size()), glm::ivec2(0, 0));
}

TEST_F(LayoutGroupTest, FittingGroupsSizeThemselvesInnermostFirst) {
    // A scroll list: the content column fits its rows, and each row fits its icons.
    RectTransform* content = MakeRect("content", CanvasObject(), {600.0f, 10.0f});
    content->Pivot = {0.5f, 1.0f};
    auto* column = content->GetObject().AddComponent<eng::VerticalLayoutGroup>();
    column->FitContent = true;
    column->Spacing = 10.0f;
    column->Padding = {0.0f, 0.0f, 5.0f, 5.0f};
    for (int r = 0; r < 3; ++r) {
        RectTransform* row = MakeRect("row", content->GetObject(), {600.0f, 1.0f});
        auto* rowGroup = row->GetObject().AddComponent<eng::VerticalLayoutGroup>();
        rowGroup->FitContent = true;
        // Rows get one, two and three icons of 40, without spacing, so each has a different height
        // to fit.
        AddChildren(*row, std::vector<glm::vec2>(static_cast<std::size_t>(r + 1), glm::vec2(100.0f, 40.0f)));
    }
    Layout();
    // Rows of 40, 80 and 120, spaced 10, padded 5 above and below.
    EXPECT_FLOAT_EQ(content->Size().y, 5.0f + 40.0f + 10.0f + 80.0f + 10.0f + 120.0f + 5.0f);
    // One pass is enough: laying out again changes nothing.
    const glm::vec2 before = content->Size();
    Layout();
    EXPECT_EQ(content->Size(), before);
}

}  // namespace
