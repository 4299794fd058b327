// The picture-view label bases: mouse positions from real mouse events turned
// into relative coordinates, the rectangles, and the style colours.
#include "GUI_BaseLabel.h"
#include "hdrmainwindow.h"
#include "testregistry.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <memory>

namespace
{
// Views built on the bases report what the last mouse press mapped to.
class FloatView : public GUI::CBaseLabel
{
public:
    // No parent is given, so each test owns its view on the stack and the view is destroyed when
    // the test function ends.
    FloatView() : GUI::CBaseLabel(nullptr) {}
    // Starts outside the 0 to 1 range of mapped positions, so a press that did not arrive cannot
    // pass for a result.
    QPointF last{-1, -1};

protected:
    void mousePressEvent(QMouseEvent* e) override { last = MousePosToRel(e->position()); }
};

// Same recorder for the integer base. The event position is rounded to whole pixels first; Press()
// sends whole pixels, so both views are given the same point.
class IntView : public GUI::iCBaseLabel
{
public:
    IntView() : GUI::iCBaseLabel(nullptr) {}
    QPointF last{-1, -1};

protected:
    void mousePressEvent(QMouseEvent* e) override { last = iMousePosToRel(e->position().toPoint()); }
};

// A left-button press at pos (QTest would take the point 0, 0 for the widget's centre).
void Press(QWidget* w, QPoint pos)
{
    // The local and the global position must describe the same point, hence mapToGlobal(). The two
    // button arguments are the button that caused the event and the buttons held down after it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the view's last is already set when the call returns.
    QCoreApplication::sendEvent(w, &press);
    // The matching release keeps Qt from treating the button as still held when the next press
    // comes. After it no button is down, hence NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}
} // namespace

// Each private slot is run by QTest as a test of its own and builds its own views. What they share
// is the global main window pointer, which only the colour test at the end changes.
class BaseLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void mousePositionsMapToTheContentsCorners()
    {
        FloatView f;
        IntView i;
        for (QLabel* l : {static_cast<QLabel*>(&f), static_cast<QLabel*>(&i)}) {
            // With 200 x 100 the expected values can be read off directly: x / 200 and y / 100.
            l->setFixedSize(200, 100);
            l->show();
            QVERIFY(QTest::qWaitForWindowExposed(l));
        }
        struct Case {
            QPoint pos;
            QPointF rel;
        };
        // The divisor is the full size, not the size less one: the last pixel of the width gives
        // 199 / 200 = 0.995 and that of the height 99 / 100 = 0.99, so a position inside the view
        // does not reach 1.
        const Case cases[] = {
            {QPoint(0, 0), QPointF(0, 0)},         {QPoint(199, 0), QPointF(0.995, 0)},
            {QPoint(0, 99), QPointF(0, 0.99)},     {QPoint(199, 99), QPointF(0.995, 0.99)},
            {QPoint(50, 25), QPointF(0.25, 0.25)}, {QPoint(100, 50), QPointF(0.5, 0.5)},
        };
        for (const Case& c : cases) {
            Press(&f, c.pos);
            Press(&i, c.pos);
            // A small tolerance, because the quotients need not be exact in floating point.
            QVERIFY2(qAbs(f.last.x() - c.rel.x()) < 1e-6 && qAbs(f.last.y() - c.rel.y()) < 1e-6,
                     qPrintable(QStringLiteral("float view at %1,%2").arg(c.pos.x()).arg(c.pos.y())));
            QVERIFY2(qAbs(i.last.x() - c.rel.x()) < 1e-6 && qAbs(i.last.y() - c.rel.y()) < 1e-6,
                     qPrintable(QStringLiteral("int view at %1,%2").arg(c.pos.x()).arg(c.pos.y())));
        }
        // Beyond the edges (a drag leaving the view) the values stop at 0 and 1.
        const QPoint outside[] = {QPoint(250, -10), QPoint(-5, 400)};
        // By division the first point would be 250 / 200 = 1.25 and -10 / 100 = -0.1, the second
        // -0.025 and 4; each coordinate is clamped on its own.
        const QPointF clamped[] = {QPointF(1, 0), QPointF(0, 1)};
        for (int k = 0; k < 2; ++k) {
            // Called directly instead of through Press(), so that both overloads of the float view
            // are covered.
            QCOMPARE(f.MousePosToRel(outside[k]), clamped[k]);
            QCOMPARE(f.MousePosToRel(QPointF(outside[k])), clamped[k]);
            QCOMPARE(i.iMousePosToRel(outside[k]), clamped[k]);
        }
    }

    void framedContentsAreNotShifted()
    {
        FloatView f;
        f.setFrameStyle(QFrame::Box | QFrame::Plain);
        // A plain box takes the line width on each side, so 204 x 104 less 2 x 2 leaves contents
        // of 200 x 100.
        f.setLineWidth(2);
        f.resize(204, 104); // contents 200 x 100 from (2, 2)
        // The quarter expected below is 50 / 200 and 25 / 100. With the frame's offset subtracted
        // it would be 48 / 200 = 0.24 and 23 / 100 = 0.23.
        QCOMPARE(f.ContentsRect(), QRectF(2, 2, 200, 100));
        // The position is taken as the event gives it: the frame's offset is not subtracted.
        QCOMPARE(f.MousePosToRel(QPoint(50, 25)), QPointF(0.25, 0.25));
    }

    void labelsWithoutAreaMapNothing()
    {
        struct Case {
            QSize size;
        };
        // One side of zero is enough to make both coordinates 0: at 200 x 0 the x value is not 50
        // / 200 either. This also covers the division by a zero size.
        const Case cases[] = {{QSize(0, 100)}, {QSize(200, 0)}, {QSize(0, 0)}};
        for (const Case& c : cases) {
            FloatView f;
            IntView i;
            // A minimum size would hold the resize() below above zero.
            f.setMinimumSize(0, 0);
            i.setMinimumSize(0, 0);
            f.resize(c.size);
            i.resize(c.size);
            QCOMPARE(f.MousePosToRel(QPoint(50, 25)), QPointF(0, 0));
            QCOMPARE(f.MousePosToRel(QPointF(0, 0)), QPointF(0, 0));
            QCOMPARE(i.iMousePosToRel(QPoint(50, 25)), QPointF(0, 0));
            QCOMPARE(f.SafeContentsRect(), QRectF(0, 0, 0, 0));
            QVERIFY(i.iSafeContentsRect().isNull());
        }
    }

    void borderShrinksTheSafeRectangle()
    {
        FloatView f;
        IntView i;
        f.resize(200, 100);
        i.resize(200, 100);

        f.SetBorderSize(-3);
        QCOMPARE(f.SafeContentsRect(), QRectF(0, 0, 200, 100)); // stored as 0
        // The border comes off both sides: 200 - 2 * 4.5 = 191 and 100 - 2 * 4.5 = 91.
        f.SetBorderSize(4.5f);
        QCOMPARE(f.SafeContentsRect(), QRectF(4.5, 4.5, 191, 91));
        // Twice 50 uses up the height of 100. The whole rectangle then becomes zero, although 100
        // pixels of width would be left.
        f.SetBorderSize(50);
        QCOMPARE(f.SafeContentsRect(), QRectF(0, 0, 0, 0));

        struct Case {
            int border;
            QRect safe;
        };
        // QRect corners are inclusive, so border 4 ends at 199 - 4 = 195 and 99 - 4 = 95. Border
        // 49 is the last one with area, rows 49 and 50. At INT_MAX the doubled border no longer
        // fits an int, and the result must still be the null rectangle.
        const Case cases[] = {{-3, QRect(0, 0, 200, 100)},
                              {4, QRect(QPoint(4, 4), QPoint(195, 95))},
                              {49, QRect(QPoint(49, 49), QPoint(150, 50))},
                              {50, QRect()},
                              {INT_MAX, QRect()}};
        for (const Case& c : cases) {
            i.iSetBorderSize(c.border);
            QCOMPARE(i.iSafeContentsRect(), c.safe);
        }
    }

    void pixmapRectangles()
    {
        FloatView f;
        IntView i;
        QCOMPARE(f.PixmapRect(), QRectF(0, 0, 0, 0));
        QVERIFY(i.iPixmapRect().isNull());
        // A null pixmap that was set explicitly must give the same empty rectangle as a label that
        // was given none.
        f.setPixmap(QPixmap());
        i.setPixmap(QPixmap());
        QCOMPARE(f.PixmapRect(), QRectF(0, 0, 0, 0));
        QVERIFY(i.iPixmapRect().isNull());
        QPixmap shown(30, 20);
        shown.fill(Qt::green);
        f.setPixmap(shown);
        i.setPixmap(shown);
        // The label is much larger than the pixmap, so the check below shows that the rectangle
        // has the pixmap's size and starts at the origin.
        f.resize(200, 100);
        QCOMPARE(f.PixmapRect(), QRectF(0, 0, 30, 20));
        QCOMPARE(i.iPixmapRect(), QRect(0, 0, 30, 20));
    }

    void styleColoursAndBorder()
    {
        FloatView f;
        IntView i;
        f.resize(20, 10);

        // Without a main window the tokens cannot be read: black, and no border.
        HDRMainWindow* const previous = g_pHDRMainWindow;
        g_pHDRMainWindow = nullptr;
        QCOMPARE(f.BackgroundColor(), QColor(Qt::black));
        QCOMPARE(i.iBackgroundColor(), QColor(Qt::black));
        // White throughout, so a border drawn by mistake would show at the corner pixel.
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has ended before the image is read.
            QPainter p(&image);
            const QPen pen(Qt::red, 3);
            p.setPen(pen);
            f.DrawBorder(p);
            QCOMPARE(p.pen(), pen); // state restored
        }
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));

        // Put back before the new window is built, so that it finds the global as it was before
        // this test.
        g_pHDRMainWindow = previous;
        auto main = std::make_unique<HDRMainWindow>();
        // The expected colours come from the window's own token replacement, not from fixed
        // values, so the test holds for whatever style is in use.
        const QString bg = main->ReplaceStyleSheetCodes(QStringLiteral("STYLE_BACKGROUND"), 2147483647);
        const QString border = main->ReplaceStyleSheetCodes(QStringLiteral("STYLE_BORDERCOLOR"), 2147483647);
        // The replaced text is parsed as hexadecimal digits. QColor built from a QRgb ignores the
        // alpha bits and is opaque, which the alpha check below asks of the view as well.
        const QColor expectedBackground(QRgb(bg.toUInt(nullptr, 16)));
        const QColor expectedBorder(QRgb(border.toUInt(nullptr, 16)));
        QCOMPARE(f.BackgroundColor(), expectedBackground);
        QCOMPARE(i.iBackgroundColor(), expectedBackground);
        QCOMPARE(f.BackgroundColor().alpha(), 255);
        {
            QPainter p(&image);
            p.setPen(QPen(Qt::red, 3));
            f.DrawBorder(p);
            QCOMPARE(p.pen().color(), QColor(Qt::red));
        }
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                // The border is exactly one pixel wide on the outermost rows and columns of the 20
                // x 10 image. The inside must still be white from the fill above, so neither a
                // thicker line nor a filled area passes.
                const bool edge = x == 0 || y == 0 || x == 19 || y == 9;
                QCOMPARE(image.pixel(x, y), edge ? expectedBorder.rgb() : qRgb(255, 255, 255));
            }
    }
};

ZO_REGISTER_TEST(BaseLabelTest)
#include "baselabel_test.moc"
