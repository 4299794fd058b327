// The crop rectangle driven by mouse and key events on an offscreen label:
// sizes, default rectangles, relative rectangles, dragging, moving, hover.
#include "crop_fixture.h"
#include "cshortcuthelper.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The checks do not stop at the first failure, so a wrong rectangle reports all its wrong edges.
// The order is left, top, right, bottom.
void ExpectRect(Helper::SRangedRect<int> const& r, int iL, int iT, int iR, int iB)
{
    EXPECT_EQ(r.Left(), iL);
    EXPECT_EQ(r.Top(), iT);
    EXPECT_EQ(r.Right(), iR);
    EXPECT_EQ(r.Bottom(), iB);
}

// Later tests build on these numbers: 8 is where the frame starts, and 52 is the smallest distance
// between opposite edges.
TEST(CropSelection, SizesFollowTheHandleSize)
{
    CropLabelFixture f(400, 300, 4);
    EXPECT_EQ(f.label->HandleSize(), 4);
    EXPECT_EQ(f.Sel()->HandleSizeLarge(), 12);
    EXPECT_EQ(f.Sel()->SizeMin(), 52);
    EXPECT_EQ(f.Handle(0)->HitDistance(), 12);
    EXPECT_EQ(f.label->BorderSize(), 8);
}

TEST(CropSelection, FreeRatioDefaultIsTheFrameAndReadsAsWholePicture)
{
    CropLabelFixture f(800, 600);
    // The edges are inclusive: a size of 800 after a border of 8 gives 8 to 808, which is 801
    // pixels.
    ExpectRect(f.Frame(), 8, 8, 808, 608);
    ExpectRect(f.Rect(), 8, 8, 808, 608);
    // A crop equal to the frame cuts nothing off, so it does not count as a selection although it
    // is the default one.
    EXPECT_FALSE(f.label->HasSelection());
    EXPECT_TRUE(f.label->HasDefaultSelection());
    const Helper::SRangedRectRel rel = f.Sel()->GetRel();
    // Exact 0 and 1 are wanted here, so that rounding never turns the whole picture into a crop.
    EXPECT_EQ(rel.Left(), 0.0f);
    EXPECT_EQ(rel.Top(), 0.0f);
    EXPECT_EQ(rel.Right(), 1.0f);
    EXPECT_EQ(rel.Bottom(), 1.0f);
    // These limits divide by pixel counts, 601 and 801, while the relative edges below divide by
    // the distances 800 and 600.
    EXPECT_FLOAT_EQ(f.Sel()->AspectMin(), 52.0f / 601.0f);
    EXPECT_FLOAT_EQ(f.Sel()->AspectMax(), 801.0f / 52.0f);

    // A real crop reads back through its relative rectangle.
    f.Place(208, 158, 608, 458);
    EXPECT_TRUE(f.label->HasSelection());
    const Helper::SRangedRectRel crop = f.Sel()->GetRel();
    // (208 - 8) / 800 and (158 - 8) / 600 are both 0.25; (608 - 8) / 800 and (458 - 8) / 600 are
    // both 0.75.
    EXPECT_FLOAT_EQ(crop.Left(), 0.25f);
    EXPECT_FLOAT_EQ(crop.Top(), 0.25f);
    EXPECT_FLOAT_EQ(crop.Right(), 0.75f);
    EXPECT_FLOAT_EQ(crop.Bottom(), 0.75f);
}

TEST(CropSelection, KeptRatioGivesTheLargestCentredRectangle)
{
    CropLabelFixture f(800, 600, 4, 1.5f);
    // 800 x 533.33 with oy 33.33: top rnd(8 + 33.33), bottom rnd(8 + 566.67).
    ExpectRect(f.Rect(), 8, 41, 808, 575);
    EXPECT_TRUE(f.label->HasDefaultSelection());
    EXPECT_TRUE(f.label->HasSelection()) << "differs from the frame";
    // The fixed preset changes what HasSelection compares with: until now it was the frame, from
    // here on the centred default rectangle.
    f.Data().aspect.SetFixedAB(1.5f, 1.0f);
    f.Data().aspect.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_FALSE(f.label->HasSelection()) << "the picture's own ratio compares with the default rectangle";

    // At full height 800 the ratio 0.5 gives a width of 400. The remaining 200 are shared, 100 on
    // each side.
    CropLabelFixture upright(600, 800, 4, 0.5f);
    ExpectRect(upright.Rect(), 8 + 100, 8, 8 + 500, 808);
}

TEST(CropSelection, FrameStaysFixedUntilReset)
{
    CropLabelFixture f(800, 600);
    Helper::SRangedRectRel half;
    half.Set(0.0f, 0.0f, 0.5f, 0.5f);
    // The frame is already set, so this call has no effect on it. After Reset the same call yields
    // 8 + 400 and 8 + 300.
    f.label->SetImageFrameRel(half);
    ExpectRect(f.Frame(), 8, 8, 808, 608);
    f.label->Reset();
    EXPECT_TRUE(f.Frame().IsEmpty());
    EXPECT_FALSE(f.label->HasSelection());
    f.label->SetImageFrameRel(half);
    ExpectRect(f.Frame(), 8, 8, 408, 308);
}

TEST(CropSelection, HandlesSitOnTheRectangleAndFollowTheEnableRules)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    // The index order is the four corners clockwise from the top left, then top, bottom, left,
    // right and centre. The middle row is (100 + 250) / 2 = 175.
    const QPoint aWant[9] = {{100, 100}, {400, 100}, {400, 250}, {100, 250}, {250, 100},
                             {250, 250}, {100, 175}, {400, 175}, {250, 175}};
    // The alignment is a bit set: 1 left, 2 top, 4 right, 8 bottom, 16 centre. A corner adds its
    // two sides, so top left is 1 + 2 = 3 and bottom right is 4 + 8 = 12.
    const unsigned int auiAlign[9] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
    for (unsigned int i = 0; i < 9; ++i) {
        EXPECT_EQ(f.Handle(i)->GetPos(), aWant[i]) << i;
        EXPECT_EQ(f.Handle(i)->GetAlignment(), auiAlign[i]) << i;
        EXPECT_TRUE(f.Handle(i)->IsEnabled()) << i;
    }
    // 51 wide: left, right and corners off; top, bottom and centre on.
    f.Place(100, 100, 151, 250);
    // The distance 151 - 100 = 51 is one short of SizeMin. Handles that would change the width go
    // off, while the height of 150 still allows top and bottom.
    for (unsigned int i : {0u, 1u, 2u, 3u, 6u, 7u})
        EXPECT_FALSE(f.Handle(i)->IsEnabled()) << i;
    for (unsigned int i : {4u, 5u, 8u})
        EXPECT_TRUE(f.Handle(i)->IsEnabled()) << i;
    // A kept ratio switches the corners off only.
    f.Data().fAspectRatio = 2.0f;
    f.Place(100, 100, 400, 250);
    for (unsigned int i = 0; i < 9; ++i)
        EXPECT_EQ(f.Handle(i)->IsEnabled(), i >= 4) << i;
}

TEST(CropSelection, LeftEdgeStopsSizeMinBeforeTheRightEdge)
{
    CropLabelFixture f(800, 600);
    QSignalSpy spy(f.label, &CCropLabel::SigUpdate);
    f.Place(100, 100, 400, 250);
    // The target lies beyond the right edge, so the left edge has to stop at 400 - 52 = 348 and
    // must not cross over.
    f.Drag(QPoint(100, 175), QPoint(700, 175));
    ExpectRect(f.Rect(), 400 - 52, 100, 400, 250);
    EXPECT_GE(spy.count(), 4);
    EXPECT_EQ(spy.first().at(0).toUInt(), 0u) << "the first move only hovers";
    // Dragged out of the frame the edge stops at the frame.
    f.Drag(QPoint(348, 175), QPoint(-50, 175));
    EXPECT_EQ(f.Rect().Left(), 8);
}

TEST(CropSelection, CornerMovesTwoEdgesAndWinsOverTheCentreHandle)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    const QPoint ptCorner(402, 102); // inside the rectangle's reach of the centre handle too
    // The first move puts the pointer at the centre handle, so the corner must then take the hover
    // over from it.
    QTest::mouseMove(f.label, QPoint(250, 175));
    QTest::mouseMove(f.label, ptCorner);
    EXPECT_TRUE(f.Handle(1)->IsHover());
    QTest::mousePress(f.label, Qt::LeftButton, Qt::NoModifier, ptCorner);
    EXPECT_EQ(f.Sel()->GetActiveHandle(), 1u);
    QTest::mouseMove(f.label, QPoint(452, 72));
    QTest::mouseRelease(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(452, 72));
    // The offset of the press (2, 2) is kept: the corner lands at (450, 70).
    ExpectRect(f.Rect(), 100, 70, 450, 250);
    EXPECT_FALSE(f.Sel()->IsHandleActive());

    // Inside, away from every other handle, the centre handle moves the whole rectangle.
    f.Drag(QPoint(200, 200), QPoint(230, 190));
    ExpectRect(f.Rect(), 130, 60, 480, 240);
    // ...and stops at the frame without shrinking.
    f.Drag(QPoint(200, 200), QPoint(-500, 200));
    ExpectRect(f.Rect(), 8, 60, 358, 240);
}

TEST(CropSelection, CentreCropMovesBothEdges)
{
    CropLabelFixture f(800, 600);
    f.Data().bCenterCrop = true;
    f.Place(100, 100, 400, 250);
    // Moving the right edge by 10 moves the left edge by -10, which leaves the centre at 250.
    f.Drag(QPoint(400, 175), QPoint(410, 175));
    ExpectRect(f.Rect(), 90, 100, 410, 250);
    // Once the left edge reaches the frame the right edge stops too.
    f.Drag(QPoint(410, 175), QPoint(700, 175));
    ExpectRect(f.Rect(), 8, 100, 492, 250);
}

TEST(CropSelection, CentreCropWithKeptRatioLimitsBothDimensions)
{
    CropLabelFixture f(600, 200);
    f.Data().bCenterCrop = true;
    f.Data().fAspectRatio = 2.0f;
    f.Place(208, 58, 408, 158);
    EXPECT_EQ(f.Sel()->Center(), QPoint(308, 108));
    Helper::SRangeFlat<int> left{}, right{}, top{}, bottom{};
    // The height is the tighter limit. From the centre (308, 108) there are 100 pixels to the top,
    // and ratio 2 turns them into 200, so the left edge may go to 108 and the right one to 508.
    // The frame alone would allow 300. Each side edge also stays 52 away from the centre.
    f.Sel()->CalcCropRanges(left, right, top, bottom);
    EXPECT_EQ(left.min, 108);
    EXPECT_EQ(left.max, 308 - 52);
    EXPECT_EQ(right.min, 308 + 52);
    EXPECT_EQ(right.max, 508);
    EXPECT_EQ(top.min, 8);
    EXPECT_EQ(bottom.max, 208);
}

TEST(CropSelection, KeptRatioSideDragFollowsWithTheCrossingDimension)
{
    CropLabelFixture f(800, 600);
    f.Data().fAspectRatio = 2.0f;
    f.Place(200, 200, 400, 300);
    // Corners are neither hovered nor dragged.
    QTest::mouseMove(f.label, QPoint(401, 199));
    EXPECT_FALSE(f.Handle(1)->IsHover());
    // Two events from the same pointer position: width and height agree with the ratio.
    f.Hover(QPoint(400, 250));
    QTest::mousePress(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    EXPECT_EQ(f.Sel()->GetActiveHandle(), 7u);
    QTest::mouseMove(f.label, QPoint(500, 250));
    // Going away by one pixel and coming back must give the same rectangle; a result built up from
    // event to event would drift.
    QTest::mouseMove(f.label, QPoint(500, 251));
    QTest::mouseMove(f.label, QPoint(500, 250));
    QTest::mouseRelease(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(500, 250));
    const int iW = f.Rect().Right() - f.Rect().Left() + 1;
    const int iH = f.Rect().Bottom() - f.Rect().Top() + 1;
    // Whole pixels cannot hit the ratio exactly: 301 by 151 gives 1.993. The + 1 turns inclusive
    // edges into pixel counts.
    EXPECT_NEAR(float(iW) / float(iH), 2.0f, 0.03f);
    EXPECT_EQ((f.Rect().Top() + f.Rect().Bottom()) / 2, 250) << "symmetric about the centre line";
}

TEST(CropSelection, KeyboardStepsMoveAndStopAtTheFrame)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    // Indexes run in groups of four, left, right, up and down, with steps of 1, 5 and 10 pixels.
    // 12 and -1 lie outside the table and move nothing.
    struct Case {
        int iIdx;
        QPoint ptDelta;
    } const aCase[] = {{0, {-1, 0}},   {1, {1, 0}},   {2, {0, -1}}, {3, {0, 1}},   {4, {-5, 0}},
                       {5, {5, 0}},    {6, {0, -5}},  {7, {0, 5}},  {8, {-10, 0}}, {9, {10, 0}},
                       {10, {0, -10}}, {11, {0, 10}}, {12, {0, 0}}, {-1, {0, 0}}};
    for (const Case& c : aCase) {
        // The rectangle is not put back between the cases, so each step is measured from where the
        // one before left it.
        const int iL = f.Rect().Left();
        const int iT = f.Rect().Top();
        f.label->OnMoveSelection(c.iIdx);
        EXPECT_EQ(QPoint(f.Rect().Left() - iL, f.Rect().Top() - iT), c.ptDelta) << c.iIdx;
    }
    f.Place(806, 100, 806 - 300, 250);
    f.Place(505, 100, 805, 250);
    // Only 3 of the 5 pixels are left before the frame at 808. The crop moves by those 3 and keeps
    // its width of 300; the next step finds no room.
    f.label->OnMoveSelection(5);
    ExpectRect(f.Rect(), 508, 100, 808, 250);
    f.label->OnMoveSelection(5);
    ExpectRect(f.Rect(), 508, 100, 808, 250);
}

TEST(CropSelection, ShiftRightShortcutMovesFivePixels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strIni = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        // The inner block closes the settings, which writes the file before the helper is built
        // from it.
        QSettings settings(strIni, QSettings::IniFormat);
        settings.setValue(QStringLiteral("CropWindow/moveLeft"), QStringLiteral("Qt::Key_Left"));
        settings.setValue(QStringLiteral("CropWindow/moveRight"), QStringLiteral("Qt::Key_Right"));
    }
    CShortcutHelper helper(strIni);
    CropLabelFixture f(800, 600);
    f.label->CreateShortcuts(&helper);
    f.Place(100, 100, 400, 250);
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    // Shortcuts fire only in an active window. Some platforms never activate one, and there the
    // test is skipped and not failed.
    if (!QTest::qWaitForWindowActive(f.window.get()))
        GTEST_SKIP() << "no active window on this platform";
    // The ini file names just the plain keys; Shift and Ctrl select the larger steps. Left goes
    // from 100 to 105, then to 95, then to 96.
    QTest::keyClick(f.label, Qt::Key_Right, Qt::ShiftModifier);
    ExpectRect(f.Rect(), 105, 100, 405, 250);
    QTest::keyClick(f.label, Qt::Key_Left, Qt::ControlModifier);
    ExpectRect(f.Rect(), 95, 100, 395, 250);
    QTest::keyClick(f.label, Qt::Key_Right);
    ExpectRect(f.Rect(), 96, 100, 396, 250);
}

TEST(CropSelection, DoubleClickResetsOnlyInsideTheRectangle)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    // A double click ends with its release (the widget form of mouseDClick sends none).
    QTest::mouseDClick(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    QTest::mouseRelease(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
    ExpectRect(f.Rect(), 100, 100, 400, 250);
    QTest::mouseDClick(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(250, 175));
    QTest::mouseRelease(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(250, 175));
    // The double click has emptied the frame, just as Reset does, so the next relative frame is
    // accepted.
    EXPECT_TRUE(f.Frame().IsEmpty());
    // The next preview sets the frame and the default rectangle again.
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    f.label->SetImageFrameRel(rel);
    ExpectRect(f.Rect(), 8, 8, 808, 608);
}

TEST(CropSelection, LeavingTheLabelEndsADrag)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    f.Hover(QPoint(100, 175));
    QTest::mousePress(f.label, Qt::LeftButton, Qt::NoModifier, QPoint(100, 175));
    EXPECT_TRUE(f.Sel()->IsHandleActive());
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the state can be checked on the next line.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.label, &leave);
    // No release has been sent, so leaving alone must let go of the handle. Otherwise the drag
    // would go on when the pointer returns.
    EXPECT_FALSE(f.Sel()->IsHandleActive());
    EXPECT_FALSE(f.Handle(6)->IsHover());
}

TEST(CropSelection, WithoutPixmapInputIsIgnored)
{
    CropLabelFixture f(800, 600);
    f.Place(100, 100, 400, 250);
    f.label->setPixmap(QPixmap());
    // The spy starts after Place, so it counts signals from the drag and the key step alone.
    QSignalSpy spy(f.label, &CCropLabel::SigUpdate);
    f.Drag(QPoint(100, 175), QPoint(300, 175));
    f.label->OnMoveSelection(5);
    EXPECT_EQ(spy.count(), 0);
    ExpectRect(f.Rect(), 100, 100, 400, 250);
}

TEST(CropSelection, TinyFramesAndEmptyLabelsStayInRange)
{
    // A frame under SizeMin: bounds cross, nothing leaves the frame.
    CropLabelFixture f(30, 20);
    ExpectRect(f.Frame(), 8, 8, 38, 28);
    // Index 8, the centre handle, is left out of this check.
    for (unsigned int i = 0; i < 8; ++i)
        EXPECT_FALSE(f.Handle(i)->IsEnabled()) << i;
    // Both edges cannot keep SizeMin, 52, inside a frame 30 wide. The drags and the step aim far
    // outside, and the checks ask that the result stays within the frame, not for an exact size.
    f.Drag(QPoint(38, 18), QPoint(200, 18));
    f.Drag(QPoint(20, 18), QPoint(-200, -50));
    f.label->OnMoveSelection(9);
    EXPECT_GE(f.Rect().Left(), 8);
    EXPECT_LE(f.Rect().Right(), 38);
    EXPECT_GE(f.Rect().Top(), 8);
    EXPECT_LE(f.Rect().Bottom(), 28);

    // A label narrower than its borders: no frame, no selection, (0, 0, 1, 1).
    CCropWindow window(nullptr, 4);
    CCropLabel label(&window);
    // Two borders of 8 need 16 pixels, more than the 10 available, so no frame can be formed.
    label.setFixedSize(10, 10);
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    label.SetImageFrameRel(rel);
    label.Update();
    EXPECT_FALSE(label.HasSelection());
    // Without a frame there is no width to divide by, so the relative rectangle reads as the whole
    // picture and the limit below falls back to 1.
    EXPECT_EQ(label.Selection()->GetRel().Right(), 1.0f);
    label.Selection()->OnMoveSelection(QPoint(5, 5));
    EXPECT_EQ(label.Selection()->AspectMin(), 1.0f);
}
} // namespace
