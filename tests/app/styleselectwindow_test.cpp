// The interface style dialog: the colour field, the swatch and the two boxes,
// pending against confirmed values.
#include "hdrmainwindow.h"
#include "hdrstyleselectwindow.h"
#include "testregistry.h"
#include "views/VX_panels.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace
{
// The field's colour at a point, as the engine paints it.
int fieldColour(float x, float y, bool bright)
{
    // The painted pixels are scratch and thrown away; only the return value counts, the colour at
    // (x, y) as fractions of the field. The buffer still has to hold the whole field, with a row
    // step equal to its width.
    std::vector<uint32_t> pixels(size_t(HDRStyleSelectWindow::iFIELD_WIDTH) * HDRStyleSelectWindow::iFIELD_HEIGHT);
    return VX_UI_paintStyleColorSelect(pixels.data(), HDRStyleSelectWindow::iFIELD_WIDTH,
                                       HDRStyleSelectWindow::iFIELD_HEIGHT, HDRStyleSelectWindow::iFIELD_WIDTH,
                                       bright ? 1 : 0, x, y);
}

// The middle of the 150 x 150 swatch. Its pixels are opaque, so the tests put 0xff000000 on the
// pending colour before comparing.
QRgb swatchPixel(const HDRStyleSelectWindow& w) { return w.m_pColorLabel->pixmap().toImage().pixel(75, 75); }

// A press, or a move with the button held, at an exact point (QTest takes (0, 0) for the centre).
void mouse(QWidget* label, QEvent::Type type, QPoint at)
{
    // The left button is given both as the cause and as the held state, so one helper serves
    // presses and drags. The position may lie outside the label, which the clamping cases need.
    QMouseEvent event(type, QPointF(at), label->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the handlers have run on return and the event may live on the
    // stack.
    QCoreApplication::sendEvent(label, &event);
}
} // namespace

// Each test builds its own dialog and goes through SetData, show, input and a closing button or
// key. While it is open the tests read the pending members directly; GetColor and GetRoundDesign
// are asked after closing, when a discard must have left SetData's values and a confirm must have
// replaced them.
class StyleSelectWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void brightBoxFollowsTheConfirmedColourAtOpening()
    {
        // One dialog serves all runs, so a value left over from an earlier opening would show up
        // in the next.
        HDRStyleSelectWindow w(nullptr);
        // 0x7f8080 adds up to 383, 0x808080 to 384; the second opening ignores the first.
        const std::pair<int, bool> runs[] = {{0x808080, true}, {0x7f8080, false}, {0xffffff, true}, {0x000000, false}};
        for (const auto& [colour, bright] : runs) {
            // Set to the wrong state first, so that the check after show proves that opening the
            // dialog set the box.
            w.m_pBrightCheckBox->setChecked(!bright);
            w.SetData(colour, false);
            w.show();
            QCOMPARE(w.m_pBrightCheckBox->isChecked(), bright);
            QVERIFY(!w.m_pBorderCheckBox->isChecked());
            // The point found for the colour, and the field's colour there pending.
            float x = 0, y = 0;
            VX_UI_getStyleColorSelectPos(400, 100, colour, bright ? 1 : 0, &x, &y);
            QCOMPARE(w.m_fPointX, x);
            QCOMPARE(w.m_fPointY, y);
            QCOMPARE(w.m_iPendingColor, fieldColour(x, y, bright));
            QCOMPARE(swatchPixel(w), QRgb(0xff000000u | uint32_t(w.m_iPendingColor)));
            QCOMPARE(w.m_pColorSelectLabel->pixmap().size(), QSize(350, 150));
            w.m_pDiscardButton->click();
            QVERIFY(!w.isVisible());
        }
    }

    void pressesAndDragsClampToTheField()
    {
        HDRStyleSelectWindow w(nullptr);
        w.SetData(0x404040, true);
        w.show();
        QSignalSpy spy(w.m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected);
        struct SCase {
            QPoint at;
            bool press;
            float x, y;
        };
        // Positions are divided by the 350 x 150 field and held within 0.001 to 0.999. So x = 349
        // gives about 0.997 and stays as it is, while x = 500 gives about 1.43 and becomes 0.999,
        // and y = -20 becomes 0.001.
        const SCase cases[] = {
            {{0, 0}, true, 0.001f, 0.001f},     {{349, 149}, true, 349.0f / 350.0f, 149.0f / 150.0f},
            {{175, 75}, true, 0.5f, 0.5f},      {{500, -20}, false, 0.999f, 0.001f},
            {{-5, 300}, false, 0.001f, 0.999f},
        };
        for (const SCase& c : cases) {
            mouse(w.m_pColorSelectLabel, c.press ? QEvent::MouseButtonPress : QEvent::MouseMove, c.at);
            QVERIFY(!spy.isEmpty());
            // Taking the entry out leaves the spy empty after a single report, so the next round's
            // isEmpty check needs a report of its own.
            const QList<QVariant> args = spy.takeLast();
            QCOMPARE(args[0].toFloat(), c.x);
            QCOMPARE(args[1].toFloat(), c.y);
            // Each event moves the point and repaints field and swatch.
            QCOMPARE(w.m_fPointX, c.x);
            QCOMPARE(w.m_fPointY, c.y);
            QCOMPARE(w.m_iPendingColor, fieldColour(c.x, c.y, w.m_pBrightCheckBox->isChecked()));
            QCOMPARE(swatchPixel(w), QRgb(0xff000000u | uint32_t(w.m_iPendingColor)));
        }

        // The swatch reports nothing the dialog listens to.
        const int pending = w.m_iPendingColor;
        // The last drag left x at 0.001; a press at x = 10 taken as a pick would move it away from
        // there.
        mouse(w.m_pColorLabel, QEvent::MouseButtonPress, QPoint(10, 10));
        QCOMPARE(w.m_iPendingColor, pending);
        QCOMPARE(w.m_fPointX, 0.001f);
    }

    void brightBoxSwitchesTheVariantAtTheSamePoint()
    {
        HDRStyleSelectWindow w(nullptr);
        // 3 * 192 = 576 lies above the 384 seen at the first test, so the box starts checked.
        w.SetData(0xc0c0c0, true);
        w.show();
        QTest::mouseClick(w.m_pColorSelectLabel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
        const float x = w.m_fPointX, y = w.m_fPointY;
        const int brightColour = w.m_iPendingColor;
        QVERIFY(w.m_pBrightCheckBox->isChecked());
        QTest::mouseClick(w.m_pBrightCheckBox, Qt::LeftButton);
        QVERIFY(!w.m_pBrightCheckBox->isChecked());
        QCOMPARE(w.m_fPointX, x);
        QCOMPARE(w.m_iPendingColor, fieldColour(x, y, false));
        // Were both variants equal at this point, the comparison with the dark field would pass
        // without any switch.
        QVERIFY(w.m_iPendingColor != brightColour);
        QCOMPARE(swatchPixel(w), QRgb(0xff000000u | uint32_t(w.m_iPendingColor)));
    }

    void discardKeepsAndConfirmTakesThePendingValues()
    {
        HDRStyleSelectWindow w(nullptr);
        // Discarded after picking and toggling "rundes Design": SetData's values stay.
        w.SetData(0x123456, true);
        w.show();
        QTest::mouseClick(w.m_pColorSelectLabel, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        QTest::mouseClick(w.m_pBorderCheckBox, Qt::LeftButton);
        QVERIFY(!w.m_bPendingRound);
        QCOMPARE(w.m_pDiscardButton->text(), QStringLiteral("Verwerfen"));
        w.m_pDiscardButton->click();
        // Exactly the value given to SetData, not the nearby field colour that was pending.
        QCOMPARE(w.GetColor(), 0x123456);
        QVERIFY(w.GetRoundDesign());

        // Escape closes without confirming too.
        w.SetData(0x123456, true);
        w.show();
        QTest::mouseClick(w.m_pColorSelectLabel, Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.GetColor(), 0x123456);

        // Confirmed untouched: the field's colour at the point found for the colour.
        w.SetData(0x123456, false);
        w.show();
        // Read before confirming. It need not equal 0x123456, because the dialog offers the
        // field's colour at the point it found.
        const int found = w.m_iPendingColor;
        QCOMPARE(w.m_pConfirmButton->text(), QStringLiteral("Übernehmen"));
        w.m_pConfirmButton->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.GetColor(), found);
        QVERIFY(!w.GetRoundDesign());

        // Confirmed after a pick and a toggle.
        w.SetData(0x123456, false);
        w.show();
        QTest::mouseClick(w.m_pColorSelectLabel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
        QTest::mouseClick(w.m_pBorderCheckBox, Qt::LeftButton);
        w.m_pConfirmButton->click();
        // The pick at (60, 100) is about (0.171, 0.667) of the field. 0x123456 adds up to 156, so
        // the dark variant is expected, but the box itself is asked.
        QCOMPARE(w.GetColor(), fieldColour(60.0f / 350.0f, 100.0f / 150.0f, w.m_pBrightCheckBox->isChecked()));
        QVERIFY(w.GetRoundDesign());
    }

    void layoutAndMainWindowButtonStyle()
    {
        TemporaryHome home;
        HDRMainWindow main;
        // Declared last and so destroyed first: the dialog goes before its main window, and that
        // before the temporary home.
        HDRStyleSelectWindow w(&main);
        QCOMPARE(w.windowTitle(), QStringLiteral("Interface Stil anpassen"));
        QCOMPARE(w.m_pColorSelectLabel->size(), QSize(350, 150));
        QCOMPARE(w.m_pColorLabel->size(), QSize(150, 150));
        for (QPushButton* b : {w.m_pConfirmButton, w.m_pDiscardButton})
            QCOMPARE(b->size(), QSize(106, 34));
        // A plain button styled by the main window gives the expected sheet, so the test holds
        // when that style changes.
        QPushButton reference;
        main.SetButtonStyleCancel(&reference);
        QCOMPARE(w.m_pDiscardButton->styleSheet(), reference.styleSheet());
        QVERIFY(w.m_pColorSelectLabel->toolTip().startsWith(QStringLiteral("<H3><p>")));
    }

    void screenshot()
    {
        const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (folder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR not set");
        // The program's own English texts.
        const InstalledTranslation english(QStringLiteral("en_GB"));
        // Built only after the translation is installed, so that texts translated during
        // construction can already be found in it.
        HDRStyleSelectWindow w(nullptr);
        w.SetData(0x3a6ea5, true);
        w.show();
        // Runs the event loop for a moment, so that pending layout and paint events are done
        // before the grab.
        QTest::qWait(300);
        // Saving does not create the folder; a missing one fails the test.
        QVERIFY(w.grab().save(QDir(folder).filePath(QStringLiteral("style_select_window.png"))));
    }
};

ZO_REGISTER_TEST(StyleSelectWindowTest)
#include "styleselectwindow_test.moc"
