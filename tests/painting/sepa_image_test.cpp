// The painting canvas: zoom steps and limits, the geometry that keeps the
// picture in view, pixel positions, the mouse protocol and the partial repaint.
#include "sepa_editor_fixture.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace
{
using namespace sepatest;

// Drives the painting canvas of a real editor window with wheel, mouse and double-click input, and
// checks the zoom, the geometry, the masks and the repainted area that result. A test usually
// opens the editor on a standard mask, picks a painter mode and sends events straight to the
// canvas. Results are read back from the canvas, the painter and the mask container, while a
// signal spy collects the update flags the canvas emits. Opening must come first, because before
// it the canvas has no picture and no painting rectangle.
class SePaCanvas : public SePaEditorFixture
{
protected:
    void OpenOn(D const& mask)
    {
        Open();
        SelectMask(mask);
        m_pEditor->Update(0x01);
    }
    QPoint Centre() const { return Canvas()->GetPaintingRect().center(); }
    // A move has no button of its own, so the event's button is NoButton and a drag is told from a
    // hover by the held buttons alone. sendEvent returns after the canvas has handled the event,
    // so a test can check the result at once.
    void Move(QPoint const& p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(Canvas()->mapToGlobal(p)), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(Canvas(), &move);
    }
    // Every update flag the canvas asks for.
    std::vector<quint32> Flags(QSignalSpy const& spy) const
    {
        std::vector<quint32> out;
        for (QList<QVariant> const& args : spy)
            out.push_back(args.at(0).toUInt());
        return out;
    }
};

TEST_F(SePaCanvas, WithoutAPictureNothingCanBeShown)
{
    EXPECT_EQ(Canvas()->GetZoomFactorMax(), 0.0f);
    EXPECT_EQ(Canvas()->SizeToZoomFactor(1.0f), 1.0f);
    EXPECT_TRUE(Canvas()->GetPaintingRect().isNull());
    // (-1, -1) stands for a position that is not on a picture; real relative positions run from 0
    // to 1.
    EXPECT_EQ(Canvas()->GetImagePosRel(Helper::CPoint(10, 10)), QPointF(-1, -1));
}

TEST_F(SePaCanvas, WheelStepsZoomAroundTheCentreWithinTheLimits)
{
    OpenOn(D(D::eTYPE_STANDARD, 2u));
    CSePa_Image* c = Canvas();
    // A picture smaller than the view is scaled up to fit: the fitted view is the 1:1 view.
    EXPECT_TRUE(c->Is1To1Zoom());
    EXPECT_GT(c->GetFitScale(), 1.0f);
    const float max = c->GetZoomFactorMax();
    // Ten notches reach 1.1^10, about 2.59, so a limit of at least 3 keeps them from being cut
    // off.
    ASSERT_GE(max, 3.0f) << "enough room for ten notches";
    float expected = 1.0f;
    for (int i = 0; i < 10; ++i) {
        c->OnWheel(120);
        // Multiplying in float step by step gathers the same rounding as the canvas; the check
        // against pow allows for the difference.
        expected *= 1.1f;
    }
    EXPECT_FLOAT_EQ(c->GetZoomFactor(), expected);
    EXPECT_NEAR(c->GetZoomFactor(), std::pow(1.1, 10), 1e-4);
    c->OnWheel(-120);
    // 0.90909088 is about 1 / 1.1, so one notch back leads from about 2.59 to about 2.36.
    EXPECT_FLOAT_EQ(c->GetZoomFactor(), expected * 0.90909088f);
    // A delta of 1 must count as a full notch: scaled down from 120, a hundred such calls would
    // gain only about 8 percent and never reach the limit.
    for (int i = 0; i < 100; ++i)
        c->OnWheel(1);
    EXPECT_FLOAT_EQ(c->GetZoomFactor(), max);
    EXPECT_FLOAT_EQ(c->GetZoomStrengthRel(), 1.0f);
    for (int i = 0; i < 100; ++i)
        c->OnWheel(-1);
    EXPECT_FLOAT_EQ(c->GetZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(c->GetZoomStrengthRel(), 0.0f);
}

TEST_F(SePaCanvas, GeometryKeepsThePictureInView)
{
    OpenOn(D(D::eTYPE_STANDARD, 2u));
    CSePa_Image* c = Canvas();
    const QRect view = c->iSafeContentsRect();
    // Fitted: the picture touches two opposite edges and is centred the other way.
    const QRect fit = c->GetPaintingRect();
    EXPECT_TRUE(fit.width() == view.width() || fit.height() == view.height());
    // An odd number of spare pixels cannot be split evenly, so the two margins may differ by one.
    EXPECT_LE(std::abs((fit.left() - view.left()) - (view.right() - fit.right())), 1);
    EXPECT_LE(std::abs((fit.top() - view.top()) - (view.bottom() - fit.bottom())), 1);
    // A centre beyond the edge stops at the edge; the narrow side stays centred.
    c->SetZoomParam(QPointF(-3.0, -3.0), 2.0f);
    const QRect zoomed = c->GetPaintingRect();
    // Only the side that filled the view when fitted is sure to overflow at factor 2; the other
    // may still fit and stay centred, so its edge is not checked.
    const bool wide = fit.width() == view.width();
    if (wide) {
        EXPECT_EQ(zoomed.left(), view.left()) << "left edge visible";
    } else {
        EXPECT_EQ(zoomed.top(), view.top()) << "top edge visible";
    }
    EXPECT_GE(c->GetZoomCenter().x(), 0.0);
    const Helper::CRectF area = c->GetZoomArea();
    EXPECT_GT(area.width(), 0.0);
    EXPECT_LE(area.width(), 1.0);
    EXPECT_LE(area.height(), 1.0);
    // The picture's corners map to its corner pixels.
    c->SetZoomParam(QPointF(0.5, 0.5), 1.0f);
    const QRect r = c->iPaintingRect();
    EXPECT_EQ(c->GetImagePos(Helper::CPoint(r.topLeft())), QPoint(0, 0));
    // QRect's bottomRight is the last pixel inside the rectangle, so it maps to (159, 119) and not
    // to (160, 120).
    EXPECT_EQ(c->GetImagePos(Helper::CPoint(r.bottomRight())), QPoint(kW - 1, kH - 1));
    // The point right of the picture counts only while it is still inside the view; when the
    // picture fills the width there is no such margin to test.
    EXPECT_FALSE(CSePa_Image::IsOnImage(c->GetImagePosRel(Helper::CPoint(r.right() + 5, r.center().y()))) &&
                 r.right() + 5 < view.right());
}

// Double clicks: which button counts in which mode, and what it does.
TEST_F(SePaCanvas, DoubleClickZoomsOnlyWithTheButtonThatDoesNotPaint)
{
    OpenOn(D(D::eTYPE_STANDARD, 2u));
    struct SCase {
        CSePa_Painter::EMode mode;
        Qt::MouseButton button;
        float startFactor;
        bool zooms;
    };
    // The left button zooms only in modes where it neither paints nor picks; while painting, the
    // right button takes over.
    const SCase cases[] = {{CSePa_Painter::ePAINT_ADD, Qt::LeftButton, 1.0f, false},
                           {CSePa_Painter::ePAINT_ADD, Qt::RightButton, 1.0f, true},
                           {CSePa_Painter::ePICK, Qt::LeftButton, 1.0f, false},
                           {CSePa_Painter::eFILL, Qt::LeftButton, 1.0f, true},
                           {CSePa_Painter::eINACTIVE, Qt::LeftButton, 1.0f, true},
                           {CSePa_Painter::eINACTIVE, Qt::LeftButton, 2.0f, true}};
    for (SCase const& t : cases) {
        Painter()->SetActive(t.mode, -1);
        Canvas()->SetZoomParam(QPointF(0.5, 0.5), t.startFactor);
        QTest::mouseDClick(Canvas(), t.button, Qt::NoModifier, Centre());
        // The release ends the button's action, so the next case does not start with a button
        // held.
        QTest::mouseRelease(Canvas(), t.button, Qt::NoModifier, Centre());
        // Without a zoom the factor stays as it was. From above 1 it returns to the fitted view,
        // so 2.0 becomes 1.0; from 1 it goes to the 1:1 factor, which depends on the view and is
        // asked from the canvas.
        const float expected = !t.zooms               ? t.startFactor
                               : t.startFactor > 1.0f ? 1.0f
                                                      : Canvas()->SizeToZoomFactor(1.0f);
        EXPECT_FLOAT_EQ(Canvas()->GetZoomFactor(), expected) << int(t.mode) << " " << int(t.button);
    }
    // At factor 1 a double click beside the picture does nothing.
    Painter()->SetActive(CSePa_Painter::eINACTIVE, -1);
    Canvas()->SetZoomParam(QPointF(0.5, 0.5), 1.0f);
    // A relative x of 1.5 lies half a picture width beyond the right edge.
    Canvas()->OnDoubleClick(QPointF(1.5, 0.5));
    EXPECT_FLOAT_EQ(Canvas()->GetZoomFactor(), 1.0f);
}

TEST_F(SePaCanvas, RightButtonShowsTheSourceAndPans)
{
    OpenOn(D(D::eTYPE_STANDARD, 2u));
    Painter()->SetActive(CSePa_Painter::ePAINT_ADD, -1);
    // Panning needs a picture larger than the view; at factor 1 the centre would have no room to
    // move.
    Canvas()->SetZoomParam(QPointF(0.5, 0.5), 3.0f);
    QSignalSpy spy(Canvas(), &CSePa_Image::SigUpdate);
    const QPoint p = Centre();
    QTest::mousePress(Canvas(), Qt::RightButton, Qt::NoModifier, p);
    EXPECT_TRUE(Canvas()->IsShowingSource());
    EXPECT_TRUE(Canvas()->IsPanning());
    const QPointF before = Canvas()->GetZoomCenter();
    Move(p + QPoint(30, 20), Qt::RightButton);
    // Dragging right moves the picture right, so the view's centre falls on a point further left
    // in it.
    EXPECT_LT(Canvas()->GetZoomCenter().x(), before.x()) << "the picture follows the mouse";
    // Dropping the flags of the press and the drag makes the checks below speak for the release
    // alone.
    spy.clear();
    QTest::mouseRelease(Canvas(), Qt::RightButton, Qt::NoModifier, p + QPoint(30, 20));
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(Flags(spy).back(), 5u) << "brush again and the result picture again";
    EXPECT_FALSE(Canvas()->IsShowingSource());
    EXPECT_FALSE(Canvas()->IsPanning());
}

// A stroke: press opens the block and paints a dab, moves paint on, release asks for the new picture.
TEST_F(SePaCanvas, StrokePaintsTheSelectedMask)
{
    const D mask(D::eTYPE_STANDARD, 2u);
    OpenOn(mask);
    Panel()->OnEdit(0);
    ASSERT_TRUE(Painter()->IsDrawMode());
    QSignalSpy spy(Canvas(), &CSePa_Image::SigUpdate);
    const QPoint p = Centre();
    Move(p);
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, p);
    for (int i = 1; i <= 5; ++i)
        Move(p + QPoint(6 * i, 0), Qt::LeftButton);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, p + QPoint(30, 0));
    const std::vector<quint32> flags = Flags(spy);
    // The six are the hover before the press and the five dragged moves; press and release add
    // none.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 36u), 6) << "one brush move per mouse move";
    EXPECT_EQ(flags.back(), 1u);
    EXPECT_TRUE(Masks()->GetBufferParam(mask).bOccupied);
    const QPoint centre = Canvas()->GetImagePos(Helper::CPoint(p));
    // The mask is stored row by row with one value per pixel: pixel (80, 60) is at 60 * 160 + 80 =
    // 9680.
    EXPECT_GT(Masks()->AccessMaskBuffer(mask).GetData()[size_t(centre.y()) * kW + size_t(centre.x())], 0);
    EXPECT_GE(Painter()->CommittedBrushes(), 0);
}

// A brush move repaints the old and the new brush square, not the picture.
TEST_F(SePaCanvas, BrushMoveRepaintsOnlyTheBrushSquares)
{
    OpenOn(D(D::eTYPE_STANDARD, 2u));
    Panel()->OnEdit(0);
    struct SRecorder : QObject {
        QRegion last;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                last = static_cast<QPaintEvent*>(e)->region();
                ++paints;
            }
            // Returning false passes the event on, so the canvas still paints while it is being
            // watched.
            return false;
        }
    } recorder;
    Canvas()->installEventFilter(&recorder);
    const QPoint p = Centre();
    Move(p);
    // The second move gives the region an old square as well as a new one. No event loop runs in
    // between, so the canvas has to repaint within the move itself for the recorder to see it.
    Move(p + QPoint(8, 0));
    const QRegion expected = Canvas()->GetPartialRepaintRegion();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_GT(recorder.paints, 0);
    // A paint event never reaches outside its widget, so the asked region is cut to the canvas
    // before comparing.
    EXPECT_EQ(recorder.last, expected.intersected(Canvas()->rect()));
    EXPECT_LT(recorder.last.boundingRect().width(), Canvas()->width()) << "not the whole canvas";
    // Two squares: where the brush was and where it is now.
    const int side = Helper::MathRound(float(Painter()->GetBrush().iSize + 40) * Canvas()->GetScale()) + 4;
    EXPECT_EQ(expected.boundingRect().size(), QSize(side + 8, side));
    // A picture change repaints everything.
    m_pEditor->Update(0x21);
    EXPECT_EQ(recorder.last.boundingRect(), Canvas()->rect());
    Canvas()->removeEventFilter(&recorder);
}

TEST_F(SePaCanvas, SecondPressAtTheSamePlaceStartsNoSecondFill)
{
    const D mask(D::eTYPE_STANDARD, 2u);
    OpenOn(mask);
    Panel()->OnEdit(6);
    ASSERT_TRUE(Painter()->IsFillMode());
    const QPoint p = Centre();
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(Painter()->GetBlock(), CSePa_Painter::eBLOCK_FILL);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, p);
    // The block has to be closed here, or the check after the second press could not tell a
    // refused fill from one still running.
    EXPECT_EQ(Painter()->GetBlock(), CSePa_Painter::eBLOCK_NONE);
    QTest::mousePress(Canvas(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(Painter()->GetBlock(), CSePa_Painter::eBLOCK_NONE) << "the double click's second press";
    QTest::mouseRelease(Canvas(), Qt::LeftButton, Qt::NoModifier, p);
}
} // namespace
