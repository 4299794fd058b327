// The style chooser: rows of three and two, the style a click records, and
// closing without a click.
#include "hdrtmstylewindow.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

// Checks the style chooser through its widgets and its recorded index. One test shows the window
// and measures the laid-out buttons and name labels, the others click a button or close the window
// and then read m_iSelectedStyle. Each test builds its own window, so no selection carries over
// between them.
class HDRTMStyleWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfThreeAndTwoCentred()
    {
        HDRTMStyleWindow w(nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("Select a TMStyle Preset"));
        QCOMPARE(w.m_pQuestionLabel->text(), QStringLiteral("Welchen HDR-Stil bevorzugen Sie?"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPushButton* const* b = w.m_pStyleButtons;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(b[i]->size(), QSize(370, 250));
            QCOMPARE(w.m_pStyleNameLabels[i]->text(), QStringLiteral("TMStyle %1 Name").arg(i + 1));
            // The name sits above its button.
            QVERIFY(w.m_pStyleNameLabels[i]->y() < b[i]->y());
        }
        QCOMPARE(b[1]->y(), b[0]->y());
        QCOMPARE(b[2]->y(), b[0]->y());
        QVERIFY(b[3]->y() > b[0]->y());
        QCOMPARE(b[4]->y(), b[3]->y());
        // The second row is centred under the first: its middle is the first row's middle.
        const int top = (b[0]->geometry().left() + b[2]->geometry().right()) / 2;
        const int bottom = (b[3]->geometry().left() + b[4]->geometry().right()) / 2;
        // QRect::right() is left + width - 1 and both midpoints are cut to whole pixels, so a
        // centred row can still differ slightly; two pixels are allowed.
        QVERIFY2(std::abs(top - bottom) <= 2, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
        w.close();
    }

    void aClickRecordsItsStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("first") << 0;
        QTest::newRow("row 2 first") << 3;
        QTest::newRow("row 2 last") << 4;
    }
    void aClickRecordsItsStyle()
    {
        QFETCH(int, style);
        HDRTMStyleWindow w(nullptr);
        // Style indexes start at 0, so -1 is the value that stands for no choice.
        QCOMPARE(w.m_iSelectedStyle, -1);
        w.show();
        // click() runs the connected slots before it returns, so the window must already be hidden
        // and the index stored without an event loop turn.
        w.m_pStyleButtons[style]->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.m_iSelectedStyle, style);
    }

    void closingWithoutAClickLeavesNoChoice()
    {
        HDRTMStyleWindow w(nullptr);
        // One window serves both passes. The click stores 2 first, so the -1 after the second
        // show() proves a reset and not merely the initial value.
        for (bool controlled : {false, true}) {
            w.show();
            w.m_pStyleButtons[2]->click();
            w.show();
            QCOMPARE(w.m_iSelectedStyle, -1);
            if (controlled)
                w.CloseControlled();
            else
                w.close();
            QVERIFY(!w.isVisible());
            QCOMPARE(w.m_iSelectedStyle, -1);
        }
    }

    // With ZO_SCREENSHOT_DIR set (a folder): the chooser as shown.
    void screenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        // QSKIP returns from the test, so nothing is saved when the variable is unset or empty.
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        QVERIFY(saveShownWindow<HDRTMStyleWindow>(target + QStringLiteral("/tmstyle_window.png")));
    }
};

ZO_REGISTER_TEST(HDRTMStyleWindowTest)
#include "hdrtmstylewindow_test.moc"
