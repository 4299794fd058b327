// Region shapes: the exchange block, pixel conversions, resize handles and
// the mouse road from hover to move and resize.
#include "geometry_fixture.h"
#include "hdrpositionpicker.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
} // namespace

// A shape travels as eight floats: kind, radius x, radius y, sharpness, exponent, intensity,
// centre x, centre y. The kind ends up as 1 (positive), 2 (negative) or 0 (empty slot). The rows
// separate bad input that costs only the kind from bad input that wipes the whole record.
TEST(GeometryData, BlockFromPickerRoundsTheKindAndClampsOrDropsValues)
{
    struct SCase {
        const char* what;
        float block[8];
        int kind;
        float radiusX;
        float centerY;
    };
    // A finite kind that rounds to no known value gives kind 0 but leaves the numbers alone: 2.6
    // becomes 3, so kind 0 with radius 0.2 kept. A NaN or infinity, in the kind or in a value,
    // zeroes the record, hence radius and centre 0.0 in those rows. Finite values out of range go
    // to the nearest limit, 50 to 1 and -0.5 to 0.
    const SCase cases[] = {
        {"positive", {1.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 1, 0.2f, 0.8f},
        {"1.4 rounds to positive", {1.4f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 1, 0.2f, 0.8f},
        {"2.6 is no kind", {2.6f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 0, 0.2f, 0.8f},
        {"1.5 rounds to negative", {1.5f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 2, 0.2f, 0.8f},
        {"kind 7", {7.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 0, 0.2f, 0.8f},
        {"radii 50 clamp", {2.0f, 50.0f, 50.0f, -3.0f, 0.5f, 0.6f, 0.7f, -0.5f}, 2, 1.0f, 0.0f},
        {"infinite kind", {kInf, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 0, 0.0f, 0.0f},
        {"NaN value empties the slot", {1.0f, kNaN, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, 0, 0.0f, 0.0f},
        {"-inf centre empties the slot", {1.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, -kInf}, 0, 0.0f, 0.0f},
    };
    GeometryFixture f;
    auto picker = MakeGeometryPicker();
    // The rows share slot 5, so a load must also replace what the row before left there: the
    // radius of 1.0 from the clamp row has to be 0.0 after the infinite kind.
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        const float* b = c.block;
        picker->SetGeometry(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], 5);
        f.Shape(5)->SetData(picker.get());
        SGeometryData const& d = f.Shape(5)->GetData();
        EXPECT_EQ(d.iKind, c.kind);
        EXPECT_FLOAT_EQ(d.fRadiusX, c.radiusX);
        EXPECT_FLOAT_EQ(d.fCenterY, c.centerY);
        EXPECT_TRUE(std::isfinite(float(d.fSharpness)));
        EXPECT_EQ(f.Shape(5)->State(), 0u);
    }
}

TEST(GeometryData, ShapeWritesItsSlotInExchangeOrder)
{
    GeometryFixture f;
    // False asks for a negative shape, which is why the first expected float is 2.
    f.Shape(3)->SetDefaults(false);
    auto picker = MakeGeometryPicker();
    f.Shape(3)->GetData(picker.get());
    float v[256] = {};
    picker->GetValues(v);
    const float expected[8] = {2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    // Slot 3 starts at 3 * 8 = 24 in the 32 * 8 = 256 floats.
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(v[24 + i], expected[i]) << i;
    // Null pointers change nothing.
    f.Shape(3)->GetData(static_cast<HDRPositionPicker*>(nullptr));
    f.Shape(3)->SetData(static_cast<HDRPositionPicker const*>(nullptr));
    EXPECT_FALSE(f.Shape(3)->IsInUse());
}

// The pixel numbers rest on an image frame of 400 x 300 starting at (6, 6). A default shape has
// centre 0.5 and radii 0.25, so centre x is 6 + 0.5 * 400 = 206 and radius y is 0.25 * 300 = 75.
TEST(Geometry, NewShapeOnKnownFrameHasPixelsAndAllHandles)
{
    GeometryFixture f;
    CGeometry* g = f.Shape(0);
    g->SetDefaults(true);
    f.Relayout();
    EXPECT_EQ(g->GetCenter(), QPoint(206, 156));
    EXPECT_EQ(g->GetRadius(), QPoint(100, 75));
    const Helper::SRangedRect<int> d = g->GetDimension();
    EXPECT_EQ(QRect(d), QRect(QPoint(106, 81), QPoint(306, 231)));
    // Handles 0 to 3 are the corners clockwise from the top left, 4 to 7 the side middles in the
    // order left, top, right, bottom.
    const QPoint positions[8] = {{106, 81},  {306, 81}, {306, 231}, {106, 231},
                                 {106, 156}, {206, 81}, {306, 156}, {206, 231}};
    // Alignment is a bit set: 1 left, 2 top, 4 right, 8 bottom. A corner adds its two sides, so
    // the top left is 1 + 2 = 3 and the bottom right 4 + 8 = 12.
    const unsigned int alignments[8] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int h = 0; h < 8; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(f.Handle(0, h)->GetAlignment(), alignments[h]);
        EXPECT_EQ(f.Handle(0, h)->GetPos(), positions[h]);
    }
    // Positions back from pixels.
    g->SetPos(QPoint(106, 231));
    // The frame offset comes off before dividing: (106 - 6) / 400 = 0.25 and (231 - 6) / 300 =
    // 0.75.
    EXPECT_FLOAT_EQ(g->GetData().fCenterX, 0.25f);
    EXPECT_FLOAT_EQ(g->GetData().fCenterY, 0.75f);
}

TEST(Geometry, HandlesShowOnlyWhereThereIsRoom)
{
    struct SCase {
        const char* what;
        QPoint center;
        QPoint radius;
        bool visible[8];
    };
    // The rows sit on both sides of the limits. The centre at x 28 is 28 - 6 = 22 pixels from the
    // frame's left edge and keeps its left handles; at 27 handles 0, 3 and 4 go while those on the
    // other sides stay.
    const SCase cases[] = {
        {"radii 40: corners only", {206, 156}, {40, 40}, {1, 1, 1, 1, 0, 0, 0, 0}},
        {"radii 43: all", {206, 156}, {43, 43}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"radii 9: none", {206, 156}, {9, 9}, {0, 0, 0, 0, 0, 0, 0, 0}},
        // Cut by the left edge: the left handles need 22 pixels from the centre.
        {"centre 22 from a cut edge", {28, 156}, {100, 75}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"centre 21 from a cut edge", {27, 156}, {100, 75}, {0, 1, 1, 0, 0, 1, 1, 1}},
        {"centre on the edge", {6, 156}, {100, 75}, {0, 1, 1, 0, 0, 1, 1, 1}},
    };
    GeometryFixture f;
    CGeometry* g = f.Shape(0);
    for (SCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from the defaults keeps one row's centre and radii out of the next.
        g->SetDefaults(true);
        g->SetPos(c.center);
        g->SetRadius(c.radius);
        f.Relayout();
        // Alignment 0 marks a handle that is not shown.
        for (int h = 0; h < 8; ++h)
            EXPECT_EQ(f.Handle(0, h)->GetAlignment() != 0, c.visible[h]) << "handle " << h;
    }
}

// The first argument is the smallest distance found so far and is kept if the new one is larger: 5
// stays 5 although the handles are 40 apart. An alignment of 0 for the second point stands for the
// centre.
TEST(Geometry, HitDistanceFollowsTheRoomBetweenHandles)
{
    // Same top and bottom bits compare x, same left and right bits compare y.
    EXPECT_EQ(CSizeControl::DetermineMinDistane(1000, 3, 6, QPoint(10, 0), QPoint(50, 7)), 40);
    EXPECT_EQ(CSizeControl::DetermineMinDistane(1000, 3, 9, QPoint(10, 0), QPoint(50, 7)), 7);
    EXPECT_EQ(CSizeControl::DetermineMinDistane(5, 3, 6, QPoint(10, 0), QPoint(50, 7)), 5);
    // A side handle measures against the centre along its own axis; a corner never.
    EXPECT_EQ(CSizeControl::DetermineMinDistane(1000, 1, 0, QPoint(0, 0), QPoint(30, 9)), 30);
    EXPECT_EQ(CSizeControl::DetermineMinDistane(1000, 3, 0, QPoint(0, 0), QPoint(30, 9)), 1000);

    GeometryFixture f;
    CGeometry* g = f.Shape(0);
    g->SetDefaults(true);
    f.Relayout();
    EXPECT_EQ(f.Handle(0, 0)->GetHitDistance(), 30); // plenty of room: the upper limit
    g->SetRadius(QPoint(20, 20));
    f.Relayout();
    // Half the gap less one pixel: 40 / 2 - 1 = 19, so the zones of two neighbouring corners do
    // not meet.
    EXPECT_EQ(f.Handle(0, 0)->GetHitDistance(), 19); // 40 to the next corner
    g->SetRadius(QPoint(12, 12));
    f.Relayout();
    // The corners are 24 apart here: 24 / 2 - 1 = 11.
    EXPECT_EQ(f.Handle(0, 0)->GetHitDistance(), 11);
    g->SetRadius(QPoint(10, 10));
    f.Relayout();
    // The gap of 20 would give 9, which is raised to 10.
    EXPECT_EQ(f.Handle(0, 0)->GetHitDistance(), 10); // the lower limit
}

// The states seen here are 0 idle, 1 hovered, 2 selected and 3 moving; a resize is 4. A drag
// changes the centre at once, but the commit signal waits for the left release.
TEST(Geometry, PressOnHoveredCentreMovesTheShapeUntilTheLeftRelease)
{
    GeometryFixture f;
    f.GivePixmap();
    CGeometry* g = f.Shape(0);
    g->SetDefaults(true);
    f.Relayout();
    QSignalSpy selected(g, &CGeometry::SigSelectionChanged);
    QSignalSpy committed(g, &CGeometry::SigUpdateGeometry);

    f.Hover(QPoint(236, 156)); // 30 pixels off: still the centre
    EXPECT_EQ(g->State(), 1u);
    f.Hover(QPoint(237, 156));
    EXPECT_EQ(g->State(), 0u);
    f.Hover(QPoint(210, 160));
    f.Press(QPoint(210, 160));
    EXPECT_EQ(g->State(), 3u);
    // The offset is the press point less the centre, (210 - 206, 160 - 156). Drags subtract it so
    // the shape does not jump to the pointer: 110 - 4 = 106 and 60 - 4 = 56.
    EXPECT_EQ(g->MoveOffset(), QPoint(4, 4));
    EXPECT_EQ(selected.count(), 1);

    f.DragTo(QPoint(110, 60));
    EXPECT_EQ(g->GetCenter(), QPoint(106, 56));
    // The other button leaves the move going.
    f.Release(QPoint(110, 60), Qt::RightButton);
    EXPECT_EQ(g->State(), 3u);
    EXPECT_EQ(committed.count(), 0);
    f.DragTo(QPoint(120, 70));
    f.Release(QPoint(120, 70));
    EXPECT_EQ(g->State(), 2u);
    // The offset is cleared with the end of the move, while the selection stays.
    EXPECT_EQ(g->MoveOffset(), QPoint(0, 0));
    EXPECT_EQ(g->GetCenter(), QPoint(116, 66));
    EXPECT_EQ(committed.count(), 1);

    // A press outside the selected shape lets it go, without a commit.
    f.Hover(QPoint(400, 300));
    f.Press(QPoint(400, 300));
    EXPECT_EQ(g->State(), 0u);
    EXPECT_EQ(committed.count(), 1);
}

TEST(Geometry, DraggingAHandleResizesAboutTheCentreDownToElevenPixels)
{
    GeometryFixture f;
    f.GivePixmap();
    CGeometry* g = f.Shape(0);
    g->SetDefaults(true);
    g->Select();
    f.Relayout();
    QSignalSpy committed(g, &CGeometry::SigUpdateGeometry);

    f.Hover(QPoint(108, 158)); // near the left handle at (106, 156)
    // The press point is 2 pixels from the handle on both axes and 98 from the centre in x. If the
    // handle were not hovered, the steps below would not measure a resize.
    ASSERT_TRUE(f.Handle(0, 4)->IsMouseOver());
    f.Press(QPoint(108, 158));
    EXPECT_EQ(g->State(), 4u);
    f.DragTo(QPoint(158, 140)); // press offset (2, 2): handle at x 156
    // The left handle changes only the x radius: 206 - 156 = 50, while the pointer's move in y
    // leaves 75 alone.
    EXPECT_EQ(g->GetRadius(), QPoint(50, 75));
    EXPECT_EQ(g->GetCenter(), QPoint(206, 156));
    f.DragTo(QPoint(300, 140)); // past the centre
    // The handle would be at x 298, right of the centre. The radius stops at 11 and is not
    // mirrored to 92.
    EXPECT_EQ(g->GetRadius(), QPoint(11, 75));
    f.Release(QPoint(300, 140));
    EXPECT_EQ(g->State(), 2u);
    EXPECT_FALSE(g->SizeControl()->IsActive());
    EXPECT_EQ(committed.count(), 1);
}

TEST(Geometry, EmptyImageFrameConvertsNothing)
{
    CGeometryLabel label(nullptr);
    CGeometry* g = label.Geometry(0);
    g->SetDefaults(true);
    // Without a frame there is no width or height to scale by, so reads give zero and the setters
    // below leave the stored fractions at their defaults of 0.5 and 0.25.
    EXPECT_EQ(g->GetCenter(), QPoint(0, 0));
    EXPECT_EQ(g->GetRadius(), QPoint(0, 0));
    g->SetPos(QPoint(50, 50));
    g->SetRadius(QPoint(50, 50));
    EXPECT_FLOAT_EQ(g->GetData().fCenterX, 0.5f);
    EXPECT_FLOAT_EQ(g->GetData().fRadiusX, 0.25f);
    g->Update();
    EXPECT_FALSE(g->SizeControl()->Handle(0)->GetAlignment());
}
