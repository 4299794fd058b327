// The gradient chooser: grid layout, the index a click records, and every way
// of closing without a click leaving no choice.
#include "hdrgradientwindow.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

class HDRGradientWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void gridOfSevenRowsOfEight()
    {
        HDRGradientWindow w(nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("Select a Gradient Preset"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPushButton* const* b = w.m_pGradientButtons;
        for (int k = 0; k < HDRGradientWindow::kGradientCount; ++k) {
            QCOMPARE(b[k]->size(), QSize(72, 72));
            // Same row as its row's first button, to the right of its left neighbour.
            QCOMPARE(b[k]->y(), b[k - k % 8]->y());
            if (k % 8)
                QVERIFY(b[k]->x() > b[k - 1]->x());
            else if (k)
                QVERIFY(b[k]->y() > b[k - 8]->y());
        }
        QCOMPARE(w.m_pCloseButton->size(), QSize(136, 34));
        QVERIFY(w.m_pCloseButton->y() > b[55]->y());
        w.close();
    }

    void aClickRecordsItsIndex_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("first") << 0;
        QTest::newRow("first of row 2") << 8;
        QTest::newRow("last") << 55;
    }
    void aClickRecordsItsIndex()
    {
        QFETCH(int, button);
        HDRGradientWindow w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_iSelectedGradient, -1);
        w.m_pGradientButtons[button]->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.m_iSelectedGradient, button);
    }

    void closingWithoutAClickLeavesNoChoice()
    {
        HDRGradientWindow w(nullptr);
        const std::function<void(HDRGradientWindow&)> closers[] = {
            [](HDRGradientWindow& d) { d.m_pCloseButton->click(); },
            [](HDRGradientWindow& d) { d.close(); }, // the title bar's close button
            [](HDRGradientWindow& d) { d.CloseControlled(); },
        };
        for (const auto& closeIt : closers) {
            // A choice of an earlier show does not survive the next show.
            w.show();
            w.m_pGradientButtons[3]->click();
            QCOMPARE(w.m_iSelectedGradient, 3);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.m_iSelectedGradient, -1);
            closeIt(w);
            QVERIFY(!w.isVisible());
            QCOMPARE(w.m_iSelectedGradient, -1);
        }
    }

    // With ZO_SCREENSHOT_DIR set (a folder): the chooser as shown.
    void screenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        QVERIFY(saveShownWindow<HDRGradientWindow>(target + QStringLiteral("/gradient_window.png")));
    }
};

ZO_REGISTER_TEST(HDRGradientWindowTest)
#include "hdrgradientwindow_test.moc"
