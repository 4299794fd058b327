// The adjustment view: zoom and picture rectangle, pointer conversion,
// display brightness, the grid and the horizon pick.
#include "rawmodulepanelfixture.h"

#include "GUI_PushButton.h"
#include "rawmodulegridcontrol.h"
#include "rawmodulegroup.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace
{
using G = CRawModuleGroupData;

// Returns a picture of one flat colour, so a test may read a pixel at whatever position suits it
// and still know the expected value, as long as nothing blends it with its surroundings.
QPixmap Picture(int w, int h, QColor const& color = QColor(64, 128, 192))
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return QPixmap::fromImage(image);
}

// Delivers the event synchronously through sendEvent(), so its effects can be checked on the next
// line without running the event loop. The global position is derived from the widget position,
// which keeps the two consistent.
void Send(QWidget* w, QEvent::Type type, QPoint const& pos, Qt::MouseButton button)
{
    // Qt reports in buttons() what is still held after the event, so a release names its button
    // but holds none. A move sent with Qt::NoButton holds none either.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A view without a dialog whose safe contents are 600 x 450.
class RawModuleView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame takes 3 pixels on each side, 606 - 6 = 600 and 456 - 6 = 450, which is why
        // positions in these tests start at 3 and not at 0.
        m_View.resize(606, 456);
        m_View.show();
    }
    // Computes the picture rectangle at once instead of waiting for a paint. A test that changes
    // the zoom afterwards has to call CalcParam() again before it reads the rectangle.
    void Show(int w, int h)
    {
        m_View.setPixmap(Picture(w, h));
        m_View.CalcParam();
    }
    // Declared before the view, so it is constructed first and destroyed last and spans the whole
    // life of m_View.
    CaptureLog m_Quiet;
    CRawModuleImage m_View{nullptr};
};
} // namespace

TEST_F(RawModuleView, WithoutAPictureNothingMoves)
{
    m_View.SetZoomFactor(5.0f);
    m_View.OnWheel(1);
    m_View.SetZoom(QPointF(0.5, 0.5), 1.0f);
    EXPECT_EQ(m_View.GetZoomFactor(), 1.0f);
    EXPECT_EQ(m_View.GetZoomFactorMax(), 0.0f);
    EXPECT_EQ(m_View.GetZoomStrengthRel(), 0.0f);
    EXPECT_FALSE(m_View.IsZoomEnabled());
    m_View.CalcParam();
    // Minus one on both axes is the answer when there is no picture area to convert into.
    EXPECT_EQ(m_View.GetImagePosRel(QPoint(300, 200)), QPointF(-1.0, -1.0));
    EXPECT_FALSE(m_View.IsOnImage(QPoint(300, 200)));
    // Starts as red so that the check for black proves PickColor() writes the colour even when it
    // returns false.
    QColor color(Qt::red);
    EXPECT_FALSE(m_View.PickColor(color, QPointF(0.5, 0.5)));
    EXPECT_EQ(color, QColor(Qt::black));
    // Views of no or one pixel paint and convert without trouble.
    for (QSize size : {QSize(0, 0), QSize(1, 1), QSize(6, 6)}) {
        // A 6 x 6 view is nothing but frame, 6 - 2 * 3 = 0, so even with a picture set there is no
        // area to convert into.
        m_View.resize(size);
        m_View.setPixmap(Picture(1, 1));
        m_View.grab();
        EXPECT_EQ(m_View.GetImagePosRel(QPoint(0, 0)), QPointF(-1.0, -1.0)) << size.width();
    }
}

TEST_F(RawModuleView, ZoomStaysBetweenFittedAndTenTimesOneToOne)
{
    Show(1200, 900);
    // 1200 pixels fitted into 600 are shown at half size, so one to one is zoom factor 2 and ten
    // times that is 20.
    EXPECT_FLOAT_EQ(m_View.GetZoomFactorMax(), 20.0f);
    // The order of the rows matters: NaN must leave the factor alone, so its expected 3.5 is the
    // value set by the row before it.
    struct Case {
        float set, expected;
    } const cases[] = {
        {100.0f, 20.0f}, {0.2f, 1.0f}, {-3.0f, 1.0f}, {3.5f, 3.5f}, {std::numeric_limits<float>::quiet_NaN(), 3.5f}};
    for (const Case& c : cases) {
        m_View.SetZoomFactor(c.set);
        EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), c.expected) << c.set;
    }

    QSignalSpy update(&m_View, &CRawModuleLabel::SigUpdate);
    m_View.SetZoomFactor(2.0f);
    m_View.OnWheel(-120);
    // A delta of -120 is a single step, one division by 1.1. The sign picks the direction, and
    // zero counts as zooming in, as the next step shows.
    EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), 2.0f * (1.0f / 1.1f));
    m_View.OnWheel(0);
    EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), 2.0f * (1.0f / 1.1f) * 1.1f) << "no delta zooms in";
    m_View.SetZoomFactor(20.0f);
    m_View.OnZoomIn();
    EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), 20.0f);
    EXPECT_FLOAT_EQ(m_View.GetZoomStrengthRel(), 1.0f);
    // Five calls but three updates, which fits the two wheel steps and OnZoomIn(). The last one
    // reports although the factor was already at its limit, while SetZoomFactor() stays silent.
    ASSERT_EQ(update.count(), 3);
    EXPECT_EQ(update.at(0).at(0).toUInt(), 4u);

    m_View.SetZoomStrengthRel(0.0f);
    EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), 1.0f);
    // Strength runs from 0 at the fitted view to 1 at the maximum factor. The middle is checked as
    // a round trip with a tolerance, since it is converted to a factor and back.
    m_View.SetZoomStrengthRel(0.5f);
    EXPECT_NEAR(m_View.GetZoomStrengthRel(), 0.5f, 1e-4f);

    // While a pick runs the wheel does nothing.
    m_View.OnPickColor(true);
    const float zoom = m_View.GetZoomFactor();
    m_View.OnWheel(1);
    EXPECT_EQ(m_View.GetZoomFactor(), zoom);
    m_View.OnPickColor(false);

    // A picture the fitted view already enlarges 7.5 times cannot be zoomed.
    Show(80, 60);
    EXPECT_FALSE(m_View.IsZoomEnabled());
    // One pixel more on each axis brings the fitted enlargement to 450 / 61 = 7.38, below the
    // limit of 7.5, and zooming is possible again.
    Show(81, 61);
    EXPECT_TRUE(m_View.IsZoomEnabled());
}

TEST_F(RawModuleView, PictureRectangleCoversTheViewOrIsCentred)
{
    Show(1200, 900);
    EXPECT_EQ(m_View.GetImageRect(), QRectF(3, 3, 600, 450));
    // The middle of the contents, 3 + 300 and 3 + 225, maps to one half on both axes.
    EXPECT_EQ(m_View.GetImagePosRel(QPoint(303, 228)), QPointF(0.5, 0.5));
    EXPECT_TRUE(m_View.IsOnImage(QPoint(303, 228)));
    EXPECT_FALSE(m_View.IsOnImage(QPoint(0, 228))) << "edge pixel";

    // Zoomed in, a centre near the corner is held so that no margin shows.
    m_View.SetZoomFactor(2.0f);
    // The second argument multiplies the current factor: 1.0 keeps zoom 2, as the 1200 x 900
    // rectangle below confirms. CalcParam() is what then moves the centre back into its permitted
    // range.
    m_View.SetZoom(QPointF(0.0, 1.0), 1.0f);
    m_View.CalcParam();
    const QRectF r = m_View.GetImageRect();
    EXPECT_EQ(r.size(), QSizeF(1200, 900));
    EXPECT_DOUBLE_EQ(r.left(), 3.0);
    EXPECT_DOUBLE_EQ(r.bottom(), 453.0);
    // At zoom 2 the view shows half of the picture, so the centre can come no closer to an edge
    // than a quarter. The requested x of 0.0 becomes 0.25, and the left edge lies at 303 - 0.25 *
    // 1200 = 3.
    EXPECT_DOUBLE_EQ(m_View.GetZoomCenter().x(), 0.25);

    // A picture narrower than the view stays centred on that axis.
    Show(300, 450);
    m_View.SetZoomFactor(1.0f);
    m_View.CalcParam();
    const QRectF narrow = m_View.GetImageRect();
    // The height limits the fit here, 450 / 450 = 1, so the width stays 300 and the rest is split
    // evenly: 3 + (600 - 300) / 2 = 153.
    EXPECT_NEAR(narrow.left(), 153.0, 1e-3);
    EXPECT_NEAR(narrow.width(), 300.0, 1e-3);
    EXPECT_EQ(narrow.top(), 3.0);
    // Column 100 lies left of the picture's edge at 153. The relative position goes below zero
    // there instead of being clamped to the border, which is how a caller can tell that the
    // pointer is beside the picture.
    EXPECT_LT(m_View.GetImagePosRel(QPoint(100, 200)).x(), 0.0);
    EXPECT_FALSE(m_View.IsOnImage(QPoint(100, 200)));
}

TEST_F(RawModuleView, DoubleClickTogglesOneToOneAndFitted)
{
    Show(1200, 900);
    // Has to be read before the double click, because the new zoom changes what this point maps
    // to. It is (153 - 3) / 600 = 0.25 and (114 - 3) / 450 = 0.2467.
    const QPointF rel = m_View.GetImagePosRel(QPoint(153, 114));
    Send(&m_View, QEvent::MouseButtonDblClick, QPoint(153, 114), Qt::LeftButton);
    Send(&m_View, QEvent::MouseButtonRelease, QPoint(153, 114), Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), 2.0f) << "one picture pixel per screen pixel";
    // The clicked y of 0.2467 is slightly nearer to the edge than the 0.25 allowed at zoom 2, so
    // this compares the centre as it was set, before CalcParam() holds it back.
    EXPECT_EQ(m_View.GetZoomCenter(), rel);
    Send(&m_View, QEvent::MouseButtonDblClick, QPoint(153, 114), Qt::LeftButton);
    Send(&m_View, QEvent::MouseButtonRelease, QPoint(153, 114), Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_View.GetZoomFactor(), 1.0f);
    EXPECT_EQ(m_View.GetMode(), CRawModuleImage::eMODE_NONE);
}

TEST_F(RawModuleView, BrightnessChangesTheDisplayOnly)
{
    // The middle of the control is the neutral brightness 1. The range is not symmetrical around
    // it, and input outside 0 to 1 ends at the nearer limit, so -2 acts like 0 and 7 like 1.
    struct Case {
        float rel, brightness;
    } const cases[] = {{0.0f, 0.36f}, {0.5f, 1.0f}, {1.0f, 3.8416f}, {-2.0f, 0.36f}, {7.0f, 3.8416f}};
    for (const Case& c : cases) {
        m_View.SetBrignessRel(c.rel);
        EXPECT_NEAR(m_View.GetBrightness(), c.brightness, 1e-5f) << c.rel;
        EXPECT_NEAR(m_View.GetBrightnessRel(), std::clamp(c.rel, 0.0f, 1.0f), 1e-5f) << c.rel;
    }

    // At 300 x 450 the fitted picture is shown one to one, so scaling blends no colours. It covers
    // the columns from 153 to 453: column 300 is inside it and column 10 beside it.
    m_View.setPixmap(Picture(300, 450, QColor(64, 128, 192)));
    m_View.SetBrightness(1.0f);
    // The overlay is filled while painting, so a grab() has to come before each look at it.
    m_View.grab();
    const QRgb plain = m_View.GetOverlay().pixel(300, 200);
    EXPECT_EQ(plain, qRgba(64, 128, 192, 255));

    m_View.SetBrightness(2.0f);
    m_View.grab();
    EXPECT_EQ(m_View.GetBrightnessTableEntry(64), 127u) << "255 * (64 / 255) ^ (1 / 2), truncated";
    // Zero and full intensity are fixed points of the power curve, so black and white survive a
    // change of brightness.
    EXPECT_EQ(m_View.GetBrightnessTableEntry(0), 0u);
    EXPECT_EQ(m_View.GetBrightnessTableEntry(255), 255u);
    const QRgb bright = m_View.GetOverlay().pixel(300, 200);
    EXPECT_EQ(qRed(bright), 127);
    EXPECT_EQ(qGreen(bright), int(m_View.GetBrightnessTableEntry(128)));
    EXPECT_EQ(qAlpha(bright), 255);
    EXPECT_EQ(qAlpha(m_View.GetOverlay().pixel(10, 200)), 0) << "beside the picture alpha stays clear";
    EXPECT_EQ(m_View.pixmap().toImage().pixel(5, 5), plain) << "the data are never changed";
}

// ---------------------------------------------------------------- in the dialog

class RawModuleImageInDialog : public RawModulePanel
{
protected:
    void SetUp() override
    {
        RawModulePanel::SetUp();
        Load(4000, 3000);
        m_pGrid = Custom<CRawModuleGridControl>(G::eITEM_DISTORTION_GRID);
        // A fatal failure in SetUp() makes googletest skip the test body, so the tests can use
        // m_pGrid without checking it again.
        ASSERT_NE(m_pGrid, nullptr);
        Image()->setFixedSize(600, 450);
        // Lets the layout take in the fixed size before it is checked. Unlike the view without a
        // dialog, this one has no frame: its contents are the full 600 x 450.
        QCoreApplication::processEvents();
        ASSERT_EQ(Image()->ContentsRect().size(), QSizeF(600, 450));
    }
    CRawModuleGridControl* m_pGrid = nullptr;
};

TEST_F(RawModuleImageInDialog, GridSpacingAndCentreCross)
{
    CRawModuleImage* view = Image();
    EXPECT_EQ(view->GridSpacing(0.0f), 9);
    EXPECT_EQ(view->GridSpacing(1.0f), 90);

    CaptureLog quiet;
    view->grab();
    EXPECT_FALSE(view->IsGridDrawn()) << "switched off";

    // Three conditions must hold before the grid is drawn: its button is on, no other group is
    // selected, and group 7 is open.
    m_pGrid->GetEnableButton()->click();
    m_pPanel->OnGroupSelected(-1);
    m_pPanel->GetGroups()[7]->Collapse(true);
    ASSERT_TRUE(m_pPanel->IsGridEnabled());
    // Full size gives the spacing of 90 used for the columns below; full opacity makes the lines
    // pure white, so they can be compared exactly.
    m_pGrid->GetSizeSlider()->SetValue(100, false);
    m_pGrid->GetOpacitySlider()->SetValue(100, false);
    view->grab();
    EXPECT_TRUE(view->IsGridDrawn()) << "the grid draws over the background without a picture";
    const QImage& canvas = view->GetCanvas();
    const int cx = (0 + 599) / 2;
    const int cy = (0 + 449) / 2;
    auto white = [&](int x, int y) { return canvas.pixelColor(x, y) == QColor(Qt::white); };
    // The centre falls in the middle of a cell: the nearest lines are half a spacing away, at 45,
    // and the next at 45 + 90 = 135. The row 10 below the centre avoids both the cross and the
    // horizontal lines.
    EXPECT_TRUE(white(cx + 45, cy + 10));
    EXPECT_TRUE(white(cx - 45, cy + 10));
    EXPECT_TRUE(white(cx + 135, cy + 10));
    EXPECT_FALSE(white(cx + 46, cy + 10));
    EXPECT_EQ(canvas.pixelColor(cx + 46, cy + 10), QColor(0x2E, 0x2E, 0x2E)) << "the shadow";
    // Rows 10 to 59 of the centre column hold no horizontal grid line, since those lie at 224 - 45
    // = 179 and 179 - 90 = 89. White pixels found here belong to the cross, and its dots leave
    // gaps.
    int cross = 0;
    for (int y = 10; y < 60; ++y)
        cross += white(cx, y) ? 1 : 0;
    EXPECT_GT(cross, 10) << "dotted centre cross at zoom 1";
    EXPECT_LT(cross, 50);

    view->setPixmap(Picture(1200, 900));
    view->SetZoomFactor(2.0f);
    view->grab();
    int crossZoomed = 0;
    for (int y = 10; y < 60; ++y)
        crossZoomed += white(cx, y) ? 1 : 0;
    EXPECT_EQ(crossZoomed, 0) << "no centre cross once zoomed; the grid never passes the centre";
}

TEST_F(RawModuleImageInDialog, HorizonRotationFromALine)
{
    CRawModuleImage* view = Image();
    view->setPixmap(Picture(1200, 900));
    {
        CaptureLog log;
        view->OnPickRotate(true);
        EXPECT_NE(log.Text().find("CRawModuleImage::StartPickingRotate() -> Max rotate: +-1200"), std::string::npos)
            << log.Text();
    }
    ASSERT_EQ(view->GetMode(), CRawModuleImage::eMODE_PICK_ROTATE);
    // One degree counts as 60 steps and the limit of 1200 is 20 degrees. The angle is folded to
    // the nearer axis: 45.0 turns into -45 and gives -2700, 90 gives 0, 358 gives -2 and so -120.
    // The initial rotation is added on top, 300 + 120 = 420.
    struct Case {
        int initial;
        double angle;
        int expected;
        bool inRange;
    } const cases[] = {
        {0, 44.9, 2694, false}, {0, 45.0, -2700, false}, {0, 90.0, 0, true},    {0, 2.0, 120, true},
        {0, 358.0, -120, true}, {0, 25.0, 1500, false},  {300, 2.0, 420, true}, {0, 0.0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        view->SetInitialRotate(c.initial);
        // The line's position has no influence on the result; its direction alone counts.
        view->SetRotateLine(QLineF::fromPolar(100.0, c.angle).translated(300, 200));
        const int value = view->CalcRotate();
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(view->IsRotateInRange(value), c.inRange);
    }
    view->SetInitialRotate(0);
    view->OnPickRotate(false);
    EXPECT_EQ(view->GetMode(), CRawModuleImage::eMODE_NONE);
}

TEST_F(RawModuleImageInDialog, HorizonPickWithTheMouse)
{
    CRawModuleImage* view = Image();
    view->setPixmap(Picture(1200, 900));
    view->CalcParam();
    QSignalSpy set(view, &CRawModuleImage::SigSetRotate);
    QSignalSpy pick(view, &CRawModuleImage::SigPickRotate);
    const QPoint start(150, 200);
    struct Case {
        double angle; // 0: no move at all
        bool applied;
        int value;
    } const cases[] = {{2.0, true, 120}, {25.0, false, 0}, {0.0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        set.clear();
        pick.clear();
        CaptureLog log;
        view->OnPickRotate(true);
        Send(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
        EXPECT_EQ(view->GetRotateState(), 2);
        QPoint end = start;
        if (c.angle != 0.0) {
            // Rounding to whole pixels must not change the result. For 2 degrees the end is (350,
            // 193), and a rise of 7 over 200 is 2.0045 degrees, which still gives 120.
            end = QLineF::fromPolar(200.0, c.angle).translated(start).p2().toPoint();
            // The move reports no held button, so the line has to follow the pointer by the state
            // of the pick and not by the mouse buttons.
            Send(view, QEvent::MouseMove, end, Qt::NoButton);
            view->grab(); // line and span drawn while the pointer is over the picture
        }
        Send(view, QEvent::MouseButtonRelease, end, Qt::LeftButton);
        EXPECT_EQ(set.count(), c.applied ? 1 : 0);
        if (c.applied) {
            EXPECT_EQ(set.at(0).at(0).toInt(), c.value);
        } else {
            // A click without a move is refused with the same message as a line that is too steep.
            EXPECT_NE(log.Text().find("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."),
                      std::string::npos);
        }
        ASSERT_EQ(pick.count(), 1);
        EXPECT_FALSE(pick.at(0).at(0).toBool());
        EXPECT_EQ(view->GetMode(), CRawModuleImage::eMODE_NONE) << "the panel routes the end back";
        EXPECT_FALSE(m_pDialog->AreControlsDisabled());
    }

    // A right press ends the pick; so does a press without a picture.
    pick.clear();
    view->OnPickRotate(true);
    Send(view, QEvent::MouseButtonPress, start, Qt::RightButton);
    EXPECT_EQ(pick.count(), 1);
    view->setPixmap(QPixmap());
    pick.clear();
    view->OnPickRotate(true);
    // Calls the step directly. A count of one also shows that starting the pick does not itself
    // emit the signal.
    view->PickRotate(start);
    EXPECT_EQ(pick.count(), 1);
    // Last cleared at the start of the click without a move, so this covers that case and both
    // aborted picks.
    EXPECT_EQ(set.count(), 0);
}

TEST_F(RawModuleImageInDialog, ColourPickReadsTheShownPicture)
{
    CRawModuleImage* view = Image();
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(3, 1, QColor(200, 150, 100));
    view->setPixmap(QPixmap::fromImage(picture));
    QColor color;
    // 0.99 * 4 = 3.96 and 0.99 * 2 = 1.98 are cut to column 3 and row 1, the one pixel of a
    // different colour.
    EXPECT_TRUE(view->PickColor(color, QPointF(0.99, 0.99)));
    EXPECT_EQ(color, QColor(200, 150, 100));
    EXPECT_TRUE(view->PickColor(color, QPointF(7.0, -3.0))) << "clamped to the picture";
    EXPECT_EQ(color, QColor(10, 20, 30)) << "last column, first row";

    QSignalSpy set(view, &CRawModuleImage::SigSetColor);
    QSignalSpy pick(view, &CRawModuleImage::SigPickColor);
    // Brings the rectangle in line with the new 4 x 2 picture, which fills 600 x 300 of the view.
    // The press position below is computed from it.
    view->CalcParam();
    {
        CaptureLog log;
        view->OnPickColor(true);
        EXPECT_EQ(log.Text(), "CRawModuleImage::OnPickColor: 1\n");
    }
    EXPECT_EQ(view->GetMode(), CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(m_pDialog->AreControlsDisabled());
    const QRectF r = view->GetImageRect();
    // 90 % of each side is 3.6 columns and 1.8 rows, so column 3 and row 1 again. The press alone
    // completes the pick; no release is sent.
    Send(view, QEvent::MouseButtonPress, (r.topLeft() + QPointF(r.width() * 0.9, r.height() * 0.9)).toPoint(),
         Qt::LeftButton);
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set.at(0).at(0).value<QColor>(), QColor(200, 150, 100));
    ASSERT_EQ(pick.count(), 1);
    EXPECT_EQ(view->GetMode(), CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(m_pDialog->AreControlsDisabled());
}
