// The compare dock: the split line's geometry and mouse handling, the
// luminance bar's handles, the dock's controls, refresh and lock, sizing.
#include "ccomparedockwidget.h"
#include "ccomparelabel.h"
#include "cluminancelabel.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <vector>

namespace
{
// Two pictures the compare view shows instead of the main window's: the
// "before" dark, the "after" bright, both RGB 16 bit.
class CPictures
{
public:
    // Each buffer holds w * h pixels of three values. On the 16-bit scale 4000 is about 6 % and
    // 60000 about 92 %, far enough apart for the grey checks to tell the two sides by wide
    // margins.
    CPictures(int w, int h) : m_Left(size_t(w) * size_t(h) * 3, 4000), m_Right(size_t(w) * size_t(h) * 3, 60000)
    {
        SetSizes(w, h, w, h);
        // The hook belongs to the class, not to one label, so every label reads these pictures
        // while the object lives. It looks up the sizes at each call, so a later SetSizes() counts
        // from the next Update() on.
        CCompareLabel::SetBufferHook([this](bool right, int& iw, int& ih) -> unsigned short* {
            iw = right ? m_iRightW : m_iLeftW;
            ih = right ? m_iRightH : m_iLeftH;
            return right ? m_Right.data() : m_Left.data();
        });
    }
    // The hook holds a bare `this`, so it has to go before the buffers do. The tests declare the
    // pictures ahead of the label or dock, which is therefore destroyed first.
    ~CPictures() { CCompareLabel::SetBufferHook({}); }
    // Claimed sizes; the buffers keep the size of the first.
    void SetSizes(int lw, int lh, int rw, int rh)
    {
        // Claim no more pixels than the constructor was given: the buffers are not resized, and a
        // reader trusting a larger size would run past their end.
        m_iLeftW = lw;
        m_iLeftH = lh;
        m_iRightW = rw;
        m_iRightH = rh;
    }

private:
    std::vector<unsigned short> m_Left, m_Right;
    int m_iLeftW = 0, m_iLeftH = 0, m_iRightW = 0, m_iRightH = 0;
};

// A frame of the view whose stored edges become (l, t, r - 1, b - 1).
Helper::SRangedRect<int> Frame(int l, int t, int r, int b)
{
    // Right and bottom are given one past the stored edge: Frame(10, 20, 311, 221) stores 310 and
    // 220. For a side of 200 between the stored edges, pass 201.
    Helper::SRangedRect<int> f;
    f.SetRange(Helper::SRange<int>(0, 2000), Helper::SRange<int>(0, 2000));
    f.Set(l, t, r, b);
    return f;
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent() delivers at once and leaves the event with the caller, so it may live on the
    // stack, and the widget's handlers have run by the time the next check reads its state.
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// A move is caused by no button, so Qt expects NoButton as the cause and the buttons still down in
// `held`. A drag has to pass LeftButton there.
void Move(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
// Qt's button state already contains the pressed button during a press, and no longer contains it
// during the release.
void Press(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
void Release(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
} // namespace

// Q_INIT_RESOURCE declares a function of its own and does not work inside a namespace, hence this
// wrapper outside the unnamed one.
static void RegisterIcons() { Q_INIT_RESOURCE(icons); }

// Each case builds its own widgets and reads their members directly. What outlasts a case is the
// icon theme, set once for all of them; the picture hook is taken back by CPictures at the end of
// the case that set it.
class CompareDockTest : public QObject
{
    Q_OBJECT

    QString m_sTheme;

private slots:
    // Runs once before the first case. The theme name is global to the application, so the old one
    // is kept for cleanupTestCase() to put back.
    void initTestCase()
    {
        RegisterIcons();
        m_sTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
    }
    void cleanupTestCase() { QIcon::setThemeName(m_sTheme); }

    // The line keeps 10 pixels from both ends of its rail. Vertical: x runs from 20 to 300, so 0.5
    // gives 20 + 0.5 * 280 = 160. Horizontal: y runs from 210 at position 0 up to 30 at position
    // 1, so 0.5 gives 120.
    void dividerPlacesTheLineWithinTheMargins()
    {
        // Frame 300 x 200 at (10, 20): stored right and bottom are 310 and 220.
        const struct {
            CCompareDivider::EOrientation orientation;
            float position;
            QLine expected;
        } cases[] = {
            {CCompareDivider::eORIENT_VERTICAL, 0.5f, QLine(160, 20, 160, 220)},
            {CCompareDivider::eORIENT_VERTICAL, 0.0f, QLine(20, 20, 20, 220)},
            {CCompareDivider::eORIENT_VERTICAL, 1.0f, QLine(300, 20, 300, 220)},
            {CCompareDivider::eORIENT_HORIZONTAL, 0.0f, QLine(10, 210, 310, 210)},
            {CCompareDivider::eORIENT_HORIZONTAL, 1.0f, QLine(10, 30, 310, 30)},
            {CCompareDivider::eORIENT_HORIZONTAL, 0.5f, QLine(10, 120, 310, 120)},
        };
        for (const auto& c : cases) {
            CCompareDivider d;
            d.SetImageFrame(Frame(10, 20, 311, 221));
            d.SetOrientation(c.orientation);
            d.m_Position = c.position;
            QCOMPARE(d.GetDividerPoints(), c.expected);
        }
    }

    // On a diagonal the margin is measured along the rail: 20 pixels there are 20 / √2, about 14,
    // in x and in y. That gives (14, 14) for the first diagonal at 0, and (200 - 14, 14) for the
    // second at 1. One pixel is allowed for rounding.
    void diagonalRailsAndSmallFramesKeepTheLineCentred()
    {
        // A square of side 200: the rail is 200·√2 and the margin 20 pixels.
        CCompareDivider d;
        d.SetImageFrame(Frame(0, 0, 201, 201));
        d.SetOrientation(CCompareDivider::eORIENT_DIAGONAL1);
        QVERIFY(std::fabs(d.GetDividerRailLen() - 200.0f * std::sqrt(2.0f)) < 0.01f);
        d.m_Position = 0.0f;
        // The line's centre sits 20 pixels along the diagonal from the top-left corner.
        const QPoint c = d.GetDividerCenterPos();
        QVERIFY2(std::abs(c.x() - 14) <= 1 && std::abs(c.y() - 14) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
        // The second diagonal runs up to the right, so position 1 lies near the top-right corner.
        d.SetOrientation(CCompareDivider::eORIENT_DIAGONAL2);
        d.m_Position = 1.0f;
        const QPoint c2 = d.GetDividerCenterPos();
        QVERIFY2(std::abs(c2.x() - 186) <= 1 && std::abs(c2.y() - 14) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(c2.x()).arg(c2.y())));

        // Rails no longer than two margins hold the line in the middle whatever the position.
        const struct {
            CCompareDivider::EOrientation orientation;
            int side;
        } small[] = {{CCompareDivider::eORIENT_VERTICAL, 20}, {CCompareDivider::eORIENT_DIAGONAL1, 28}};
        // Both sides are the largest that still count as small: a vertical rail of 20 is exactly
        // two margins of 10, and a diagonal one of 28 * √2 = 39.6 is just under two of 20.
        // Positions 0 and 1 must then give the same line.
        for (const auto& s : small) {
            CCompareDivider a, b;
            for (CCompareDivider* x : {&a, &b}) {
                x->SetImageFrame(Frame(0, 0, s.side + 1, s.side + 1));
                x->SetOrientation(s.orientation);
            }
            a.m_Position = 0.0f;
            b.m_Position = 1.0f;
            QCOMPARE(a.GetDividerPoints(), b.GetDividerPoints());
        }
    }

    void framesOfNinePixelsOrLessLeaveTheDividerUnavailable()
    {
        CCompareDivider d;
        d.SetOrientation(CCompareDivider::eORIENT_VERTICAL);
        // Width() is the difference of the stored edges: 5 to 14 gives 9, though ten pixel columns
        // are covered. This is the smallest frame accepted; one pixel less, as in the first two
        // frames below, is refused.
        d.SetImageFrame(Frame(5, 5, 15, 15));
        QVERIFY(d.IsAvailable());
        QCOMPARE(d.m_ImageFrame.Width(), 9);
        QCOMPARE(d.m_ImageFrame.Height(), 9);

        // Too narrow, too low and empty, one after the other on the same divider, so nothing of
        // the valid frame set before may survive.
        for (const auto& f : {Frame(5, 5, 14, 40), Frame(5, 5, 40, 14), Frame(0, 0, 0, 0)}) {
            d.SetImageFrame(f);
            QVERIFY(!d.IsAvailable());
            QCOMPARE(d.GetDividerPoints(), QLine(0, 0, 0, 0));
            QVERIFY(!d.IsHittingFrame(QPoint(7, 7)));
            // The line of an unavailable divider is reported as (0,0)-(0,0); this very point must
            // still not count as a hit.
            QVERIFY(!d.IsHittingDivider(QPoint(0, 0)));
            const auto rel = d.GetDividerPointsRel();
            QCOMPARE(rel.first.X(), 0.0f);
            QCOMPARE(rel.second.Y(), 0.0f);
        }
    }

    void distanceIsNegativeTowardsGrowingPositions()
    {
        CCompareDivider d;
        d.SetImageFrame(Frame(0, 0, 101, 101));
        d.SetOrientation(CCompareDivider::eORIENT_VERTICAL);
        // A new divider stands at 0.5, here x = 50. The point lies 10 pixels further in the
        // direction in which the position grows, hence -10.
        QCOMPARE(d.GetDistance(QPoint(60, 30)), -10.0f);
        d.SetOrientation(CCompareDivider::eORIENT_HORIZONTAL);
        // The horizontal position grows upwards.
        QCOMPARE(d.GetDistance(QPoint(30, 40)), -10.0f);
        // The line is at y = 50: 12 pixels away still hits, 14 pixels away does not.
        QVERIFY(d.IsHittingDivider(QPoint(30, 62)));
        QVERIFY(!d.IsHittingDivider(QPoint(30, 64)));
    }

    void theLineFollowsADragAndJumpsToAClick()
    {
        // A wide picture in a square view: bands above and below lie outside the frame.
        CPictures pictures(80, 40);
        CCompareLabel label(nullptr);
        label.resize(300, 300);
        label.Reset();
        label.SetOrientation(CCompareDivider::eORIENT_VERTICAL);
        // The divider gets its image frame from the picture drawn here; before that there is no
        // line to grab.
        label.Update(0, false, false, nullptr);
        QVERIFY(label.IsCompareAvailable());
        CCompareDivider* d = label.Divider();
        const int top = d->m_ImageFrame.Top(), left = d->m_ImageFrame.Left();
        // The press outside the frame further down lands 10 pixels above it and has to stay inside
        // the label, so the band must be high enough.
        QVERIFY(top > 20);
        // Created after the first Update(), so that the count at the end covers the mouse events
        // alone.
        QSignalSpy updates(&label, &CCompareLabel::SigUpdate);

        const int y = top + 20;
        const int x = d->GetDividerPoints().x1();
        Move(&label, QPoint(x + 3, y));
        QVERIFY(d->m_bMouseOver);
        Press(&label, QPoint(x + 3, y));
        QVERIFY(d->m_bActive);
        // The line was grabbed 3 pixels beside its centre and keeps that offset: the pointer goes
        // to x + 53, the line to x + 50, without a jump to the pointer.
        Move(&label, QPoint(x + 53, y), Qt::LeftButton);
        QVERIFY(std::abs(d->GetDividerPoints().x1() - (x + 50)) <= 1);
        Release(&label, QPoint(x + 53, y));
        QVERIFY(!d->m_bActive);
        // The drag is over, but the pointer still rests 3 pixels from the line, so the hover mark
        // stays.
        QVERIFY(d->m_bMouseOver);

        // Away from the line: the line comes to the click and the drag starts there.
        Move(&label, QPoint(left + 40, y));
        QVERIFY(!d->m_bMouseOver);
        Press(&label, QPoint(left + 40, y));
        QVERIFY(std::abs(d->GetDividerPoints().x1() - (left + 40)) <= 1);
        QVERIFY(d->m_bActive);
        Release(&label, QPoint(left + 40, y));

        // Outside the frame nothing moves.
        const float before = d->m_Position;
        // This point is in the empty band above the picture: the press neither moves the line nor
        // starts a drag.
        Press(&label, QPoint(left + 150, top - 10));
        QCOMPARE(float(d->m_Position), before);
        QVERIFY(!d->m_bActive);
        Release(&label, QPoint(left + 150, top - 10));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QVERIFY(!d->m_bMouseOver);
        // One signal for each of the ten events sent: three moves, three presses, three releases
        // and the leave. The press and release outside the frame count too, although they move
        // nothing.
        QCOMPARE(updates.count(), 10);
    }

    void picturesOfDifferentSizesKeepTheView()
    {
        CPictures pictures(60, 60);
        CCompareLabel label(nullptr);
        label.resize(200, 200);
        label.SetOrientation(CCompareDivider::eORIENT_VERTICAL);
        // Without a picture the label neither draws nor reacts.
        QSignalSpy updates(&label, &CCompareLabel::SigUpdate);
        Move(&label, QPoint(100, 100));
        QCOMPARE(updates.count(), 0);

        label.Update(0, false, false, nullptr);
        // A pixmap's cache key changes when it is replaced or painted on, so an equal key later
        // shows that the label has not drawn again.
        const qint64 shown = label.pixmap().cacheKey();
        const auto frame = label.Divider()->m_ImageFrame;
        // One row of difference is enough for the label to refuse the pair.
        pictures.SetSizes(60, 60, 60, 59);
        // With the new label size a fresh layout would give another frame, which makes the frame
        // comparison below meaningful.
        label.resize(150, 150);
        label.Update(0, false, false, nullptr);
        QCOMPARE(label.pixmap().cacheKey(), shown);
        QVERIFY(label.Divider()->m_ImageFrame == frame);
        pictures.SetSizes(0, 0, 0, 0);
        label.Update(0, false, false, nullptr);
        QCOMPARE(label.pixmap().cacheKey(), shown);
    }

    void theViewShowsBothSidesAndHatchesTheBand()
    {
        CPictures pictures(100, 100);
        CCompareLabel label(nullptr);
        label.resize(200, 200);
        label.SetOrientation(CCompareDivider::eORIENT_VERTICAL);
        const auto frame = [&] { return label.Divider()->m_ImageFrame; };
        // Fetches the pixmap anew at each call, so it always reads the result of the latest
        // Update().
        const auto grey = [&](int x, int y) { return qGray(label.pixmap().toImage().pixel(x, y)); };

        label.Update(0, false, false, nullptr);
        const int y = frame().Top() + 50;
        // Both points lie 20 pixels inside the frame's edges, well to either side of the line in
        // the middle.
        const int l = frame().Left() + 20, r = frame().Right() - 20;
        QVERIFY(grey(l, y) < 64);
        QVERIFY(grey(r, y) > 192);
        // The second argument swaps the sides: the same two points now show the opposite pictures.
        label.Update(0, true, false, nullptr);
        QVERIFY(grey(l, y) > 192);
        QVERIFY(grey(r, y) < 64);

        // The bright picture's luminance lies in the band from 0.5 to 1: some of its pixels are inverted.
        CLuminanceLabel bar(nullptr);
        bar.resize(200, 29);
        // 60000 of 65535 is about 0.92 and falls into the band; 4000 is about 0.06 and stays out,
        // which is why the left point must remain dark.
        bar.SetHandlePos(0, 0.5f);
        bar.SetHandlePos(1, 1.0f);
        label.Update(2, false, false, &bar);
        int dark = 0;
        // Eight neighbouring pixels of an evenly bright area: some dark and some not means a
        // hatch, while none or all dark would mean no marking or a full inversion.
        for (int x = r - 8; x < r; ++x)
            dark += grey(x, y) < 64 ? 1 : 0;
        QVERIFY(dark > 0 && dark < 8);
        QVERIFY(grey(l, y) < 64);
    }

    void handlesPushEachOtherAndStopAtTheirLimits()
    {
        CLuminanceLabel bar(nullptr);
        bar.resize(228, 29); // a ramp 220 pixels wide
        bar.Update(0);
        QCOMPARE(bar.GetPosRel(0).Get(), CLuminanceLabel::pfHANDLE_DEFAULT_POS[0]);
        QCOMPARE(bar.GetPosRel(1).Get(), CLuminanceLabel::pfHANDLE_DEFAULT_POS[1]);
        // There are two handles, 0 and 1; asking for another index gives 0.
        QCOMPARE(bar.GetPosRel(2).Get(), 0.0f);

        // The handles keep 0.05 between them: the low one set to 0.58 pushes the high one from 0.6
        // to 0.63, the high one set to 0.22 pushes the low one to 0.17. At the end of the ramp the
        // gap may shrink: the high one at 0.03 leaves the low one at 0. Handle 5 does not exist
        // and changes nothing.
        const struct {
            unsigned int handle;
            float low, high, to, expectLow, expectHigh;
        } cases[] = {
            {0, 0.2f, 0.6f, 0.58f, 0.58f, 0.63f}, {1, 0.2f, 0.6f, 0.22f, 0.17f, 0.22f},
            {0, 0.2f, 0.6f, -1.0f, 0.0f, 0.6f},   {1, 0.2f, 0.6f, 0.03f, 0.0f, 0.03f},
            {5, 0.2f, 0.6f, 0.5f, 0.2f, 0.6f},
        };
        for (const auto& c : cases) {
            bar.Reset();
            bar.SetHandlePos(0, c.low);
            bar.SetHandlePos(1, c.high);
            bar.SetHandlePos(c.handle, c.to);
            QVERIFY2(std::fabs(bar.GetPosRel(0) - c.expectLow) < 1e-5f, qPrintable(QString::number(bar.GetPosRel(0))));
            QVERIFY2(std::fabs(bar.GetPosRel(1) - c.expectHigh) < 1e-5f, qPrintable(QString::number(bar.GetPosRel(1))));
        }

        // Dragged to the far right, the low handle stops at 0.95 with the high one at 1.
        bar.Reset();
        const int low = bar.GetPos(bar.GetPosRel(0));
        Move(&bar, QPoint(low, 5));
        Press(&bar, QPoint(low, 5));
        QCOMPARE(bar.GetActiveHandle(), 0u);
        // Far beyond the 228 pixels of the bar. Unlike SetHandlePos(), which lets the gap shrink
        // at the end, a drag stops early enough to leave the other handle its full 0.05.
        Move(&bar, QPoint(400, 5), Qt::LeftButton);
        Release(&bar, QPoint(400, 5));
        QVERIFY(std::fabs(bar.GetPosRel(0) - 0.95f) < 1e-5f);
        QCOMPARE(bar.GetPosRel(1).Get(), 1.0f);

        // Dragged to the far left, the high handle stops at 0.05 with the low one at 0.
        const int high = bar.GetPos(bar.GetPosRel(1));
        Move(&bar, QPoint(high, 5));
        Press(&bar, QPoint(high, 5));
        Move(&bar, QPoint(-100, 5), Qt::LeftButton);
        Release(&bar, QPoint(-100, 5));
        QVERIFY(std::fabs(bar.GetPosRel(1) - 0.05f) < 1e-5f);
        QCOMPARE(bar.GetPosRel(0).Get(), 0.0f);

        // A double click on a handle puts it back and pushes the other.
        const int now = bar.GetPos(bar.GetPosRel(1));
        Move(&bar, QPoint(now, 5));
        SendMouse(&bar, QEvent::MouseButtonDblClick, QPoint(now, 5), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(bar.GetPosRel(1).Get(), CLuminanceLabel::pfHANDLE_DEFAULT_POS[1]);
    }

    void aPressOnTwoCloseHandlesDragsTheLowOne()
    {
        CLuminanceLabel bar(nullptr);
        bar.resize(108, 29); // 100 pixels: the handles' 0.05 are 5 pixels
        bar.Update(0);
        bar.SetHandlePos(0, 0.5f);
        bar.SetHandlePos(1, 0.55f);
        // The handles stand 5 pixels apart, so this point is 2 pixels from the low one and 3 from
        // the high one, within reach of both.
        const int x = bar.GetPos(bar.GetPosRel(0)) + 2;
        Move(&bar, QPoint(x, 5));
        QCOMPARE(bar.GetMouseOverHandle(), 0u);
        Press(&bar, QPoint(x, 5));
        Move(&bar, QPoint(x - 20, 5), Qt::LeftButton);
        Release(&bar, QPoint(x - 20, 5));
        // 20 of 100 pixels are 0.2, so 0.5 becomes 0.3; the tolerance is one and a half pixels.
        // The high handle stays, since the gap only grows.
        QVERIFY(std::fabs(bar.GetPosRel(0) - 0.3f) < 0.015f);
        QVERIFY(std::fabs(bar.GetPosRel(1) - 0.55f) < 1e-5f);
    }

    void theControlsSwitchModesIconsAndOrientation()
    {
        CPictures pictures(60, 40);
        CCompareDockWidget dock(nullptr);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Compare Window"));
        QVERIFY(dock.m_pOrientationButtons[0]->isChecked());
        QVERIFY(dock.m_pFlipButton->isEnabled());
        // Luminance off: the mode button and the bar are disabled.
        QVERIFY(!dock.m_pLuminanceModeButton->isEnabled());
        QVERIFY(!dock.m_pLuminanceLabel->isEnabled());
        QCOMPARE(dock.m_pLuminanceModeButton->icon().name(), QStringLiteral("CompareLuminanceSelect1"));

        // A disabled button ignores clicks, so luminance has to be switched on before the mode
        // button can be tried.
        QTest::mouseClick(dock.m_pLuminanceEnableButton, Qt::LeftButton);
        QVERIFY(dock.m_bLuminanceEnabled);
        QVERIFY(dock.m_pLuminanceModeButton->isEnabled());
        // In the order of the clicks, which lead to modes 1, 2 and 0. The icon's number is the
        // mode plus one.
        const char* const icons[] = {"CompareLuminanceSelect2", "CompareLuminanceSelect3", "CompareLuminanceSelect1"};
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(dock.m_pLuminanceModeButton, Qt::LeftButton);
            QCOMPARE(dock.m_iLuminanceMode, (i + 1) % 3);
            QCOMPARE(dock.m_pLuminanceModeButton->icon().name(), QLatin1String(icons[i]));
        }

        // An orientation button puts the line back to the middle.
        CCompareDivider* d = dock.m_pCompareLabel->Divider();
        // Moved off the middle first, or the return to 0.5 would prove nothing.
        d->m_Position = 0.2f;
        QTest::mouseClick(dock.m_pOrientationButtons[2], Qt::LeftButton);
        QCOMPARE(d->m_eOrientation, CCompareDivider::eORIENT_DIAGONAL1);
        QCOMPARE(float(d->m_Position), 0.5f);

        QTest::mouseClick(dock.m_pFlipButton, Qt::LeftButton);
        QVERIFY(dock.m_bFlipSide);
        // The flip changes the icons of the orientation buttons, also of this one, which is not
        // the one chosen.
        QCOMPARE(dock.m_pOrientationButtons[3]->icon().name(), QStringLiteral("CompareDiagonal2Flipped"));

        // Reset: vertical in the middle, no flip, luminance off, mode 0, unlocked.
        dock.SetUpdateLocked(true, false);
        dock.Reset();
        QCOMPARE(d->m_eOrientation, CCompareDivider::eORIENT_VERTICAL);
        QCOMPARE(float(d->m_Position), 0.5f);
        QVERIFY(!dock.m_pFlipButton->isChecked() && !dock.m_bFlipSide);
        QVERIFY(!dock.m_pLuminanceEnableButton->isChecked() && !dock.m_bLuminanceEnabled);
        QCOMPARE(dock.m_iLuminanceMode, 0);
        QVERIFY(!dock.m_bUpdateLocked);
        QVERIFY(dock.m_pOrientationButtons[0]->isChecked());
        QCOMPARE(dock.m_pOrientationButtons[0]->icon().name(), QStringLiteral("CompareVertikal"));
    }

    void refreshDrawsOnlyAVisibleUnlockedDock()
    {
        CPictures pictures(60, 40);
        CCompareDockWidget dock(nullptr);
        // A dock that was never shown refuses and leaves the label without a pixmap.
        QVERIFY(!dock.Refresh());
        QVERIFY(dock.m_pCompareLabel->pixmap().isNull());
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        QVERIFY(dock.Refresh());
        QVERIFY(!dock.m_pCompareLabel->pixmap().isNull());

        // Locked, nothing is drawn; the lock line comes once per change.
        CaptureCout out;
        dock.SetUpdateLocked(true, false);
        dock.SetUpdateLocked(true, true);
        const qint64 shown = dock.m_pCompareLabel->pixmap().cacheKey();
        dock.m_pCompareLabel->resize(150, 150);
        // True although nothing is drawn: the result does not tell whether the picture changed,
        // which is why the cache key is compared.
        QVERIFY(dock.Refresh());
        QCOMPARE(dock.m_pCompareLabel->pixmap().cacheKey(), shown);
        // Unlocking with the second argument true draws at once, without a call to Refresh().
        dock.SetUpdateLocked(false, true);
        QVERIFY(dock.m_pCompareLabel->pixmap().cacheKey() != shown);
        QCOMPARE(out.Text().count(QStringLiteral("CCompareDockWidget::SetUpdateLocked(): 1\n")), 1);
        QCOMPARE(out.Text().count(QStringLiteral("CCompareDockWidget::SetUpdateLocked(): 0\n")), 1);
    }

    void dockedItKeepsItsSizeFloatingItGrows()
    {
        QMainWindow window;
        // Owned by the window, which deletes it; it must not be deleted here as well.
        auto* dock = new CCompareDockWidget(&window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Equal minimum and maximum fix the docked size at 312 x 312.
        dock->SetDefaultSizing(true);
        QCOMPARE(dock->minimumSize(), QSize(312, 312));
        QCOMPARE(dock->maximumSize(), QSize(312, 312));
        dock->setFloating(true);
        // Called again because the limits depend on whether the dock floats at the time of the
        // call. Floating, the maximum becomes QWIDGETSIZE_MAX, Qt's value for no limit.
        dock->SetDefaultSizing(true);
        QCOMPARE(dock->minimumSize(), QSize(312, 312));
        QCOMPARE(dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        QSignalSpy closed(dock, &CCompareDockWidget::SigClosed);
        dock->close();
        QCOMPARE(closed.count(), 1);
    }
};

// The class with Q_OBJECT lives in this .cpp, so moc's output has to be included below it, or the
// test's meta-object would be missing at link time.
ZO_REGISTER_TEST(CompareDockTest)
#include "ccomparedockwidget_test.moc"
