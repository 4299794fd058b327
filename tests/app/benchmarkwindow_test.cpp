// The benchmark window on a simulated clock: which frames run and count, the
// crop's glide, the operator values, the score, the reports and the needle.
#include "GUI_ComboBox.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "hdrbenchmarkwindow.h"
#include "testregistry.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Every read of the clock moves it on by `tick` milliseconds; a frame reads it
// three times, so its measured time is exactly one tick.
struct SFakeClock {
    double now = 1000.0;
    double tick = 0.0;
};

SFakeClock g_clock;
QStringList g_reports;

std::vector<uint16_t> Picture(const HDRBenchmarkWindow& w)
{
    return std::vector<uint16_t>(w.m_pCalcBuffer, w.m_pCalcBuffer + size_t(512) * 512 * 3);
}
} // namespace

class BenchmarkWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRBenchmarkWindow> m_window;

    HDRBenchmarkWindow& w() { return *m_window; }

    // Shows the window (which runs the frame at t = 0) and stops its timer, so
    // only the test's frames run.
    void Open()
    {
        g_clock.tick = 0.0;
        m_window->show();
        QVERIFY(m_window->m_pTimer);
        m_window->m_pTimer->stop();
    }

    // One frame that starts t milliseconds after the run's start and takes `frame` ms.
    void FrameAt(double t, double frame = 0.0)
    {
        g_clock.tick = frame;
        g_clock.now = w().m_dStartTime + t - frame;
        w().calcView();
    }

private slots:
    void init()
    {
        g_clock = SFakeClock();
        g_reports.clear();
        HDRBenchmarkWindow::SetClock([] { return g_clock.now += g_clock.tick; });
        HDRBenchmarkWindow::SetReportHook([](const QString& key) { g_reports << key; });
        m_window = std::make_unique<HDRBenchmarkWindow>(nullptr);
    }

    void cleanup()
    {
        m_window.reset();
        HDRBenchmarkWindow::SetClock(nullptr);
        HDRBenchmarkWindow::SetReportHook(nullptr);
    }

    // Frames starting exactly on a category bound run nothing and count
    // nowhere; a frame inside a window runs its operator and counts there.
    void framesOnBoundsRunNothing()
    {
        Open();
        QVERIFY(!w().m_Image.isNull());
        for (double t : {0.0, 5000.0, 10000.0, 15000.0, 20000.0, 25000.0}) {
            FrameAt(t, 0.0);
            const std::vector<uint16_t> shown = Picture(w());
            // What the crop copy alone gives: the source's 8-bit values in the high byte.
            const QRgb first = w().m_Image.pixel(int(w().m_fImagePosX), 0);
            QCOMPARE(shown[0], uint16_t(qRed(first) * 256));
            QCOMPARE(shown[1], uint16_t(qGreen(first) * 256));
        }
        for (int k = 0; k < 5; ++k)
            QCOMPARE(w().m_fFrameCount[k], 0.0f);

        FrameAt(7500.0, 4.0);
        QCOMPARE(w().m_fFrameCount[1], 1.0f);
        QCOMPARE(w().m_fFrameTimeSum[1], 4.0f);
        FrameAt(7600.0, 4.0);
        QCOMPARE(w().m_fFrameCount[1], 2.0f);
        // The idle phase is not measured.
        FrameAt(30000.0, 4.0);
        float counted = 0.0f;
        for (float c : w().m_fFrameCount)
            counted += c;
        QCOMPARE(counted, 2.0f);
    }

    // The crop glides towards its panel by at least one pixel a frame and
    // never passes it; the idle phase pans without gliding.
    void cropGlides()
    {
        Open();
        struct SCase {
            double frame;
            float expected;
        };
        const SCase cases[] = {{0.01, 1.0f}, {1.0, 2.56f}, {1000.0, 512.0f}};
        for (const SCase& c : cases) {
            w().m_fImagePosX = 0.0f;
            FrameAt(6000.0, c.frame); // category 2 aims at 512
            QCOMPARE(w().m_fImagePosXTarget, 512.0f);
            QVERIFY2(std::fabs(w().m_fImagePosX - c.expected) < 1e-4f, qPrintable(QString::number(w().m_fImagePosX)));
        }
        // Backwards: from 1536 towards 1024 (category 3).
        w().m_fImagePosX = 1536.0f;
        FrameAt(12000.0, 0.01);
        QCOMPARE(w().m_fImagePosX, 1535.0f);
        w().m_fImagePosX = 1024.5f;
        FrameAt(12100.0, 1000.0);
        QCOMPARE(w().m_fImagePosX, 1024.0f);
        // Idle: the crop starts at the right end and both values follow the swing.
        FrameAt(25000.001, 1.0);
        QVERIFY(std::fabs(w().m_fImagePosX - 2047.0f) < 0.01f);
        QCOMPARE(w().m_fImagePosX, w().m_fImagePosXTarget);
    }

    // Each phase's operator values at a chosen time.
    void phaseValuesFollowTheTables()
    {
        const float t = 1234.5f;
        auto block = std::make_unique<VX_Params>();
        const auto fill = [&](int phase) {
            std::memset(block.get(), 0, sizeof(VX_Params));
            HDRBenchmarkWindow::FillPhaseParams(block.get(), phase, t);
            return block->p;
        };
        auto* p = fill(1);
        QCOMPARE(p[0][0], 0.75f);
        QCOMPARE(p[1][0], 0.5f + 0.5f * std::sin(0.0027f * t));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(p[2][2 * i], 0.2f * float(i));
            QCOMPARE(p[2][2 * i + 1], 0.5f + 0.5f * std::sin((0.0011f + 0.0002f * float(i)) * t));
        }
        QCOMPARE(p[3][1], 100.0f);
        p = fill(2);
        QCOMPARE(p[0][0], 0.5f + 0.05f * std::sin(0.0017f * t));
        QCOMPARE(p[1][0], 0.5f + 0.15f * std::sin(0.0025f * t));
        QCOMPARE(p[2][0], 0.2f + 0.1f * std::sin(0.0011f * t));
        QCOMPARE(p[3][0], 0.5f);
        QCOMPARE(p[4][1], 100.0f);
        p = fill(3);
        QCOMPARE(p[0][0], 0.1f);
        QVERIFY(std::fabs(p[1][0] - (0.63f + 0.37f * std::sin(0.0037f * t))) < 1e-6f);
        QCOMPARE(p[2][10], 1.0f);
        QCOMPARE(p[2][11], 1.0f);
        p = fill(4);
        for (int i = 0; i < 6; ++i)
            QVERIFY(std::fabs(p[i][0] - (0.5f + 0.35f * std::sin((0.0011f + 0.0001f * float(i)) * t))) < 1e-6f);
        QCOMPARE(p[6][1], 100.0f);
        p = fill(5);
        QCOMPARE(p[0][0], 0.5f);
        QCOMPARE(p[2][0], 0.5f + 0.45f * std::sin(0.0015f * t));
        QCOMPARE(p[2][1], 0.5f + 0.45f * std::cos(0.0015f * t));
        p = fill(7);
        QCOMPARE(p[0][0], 0.4f);
        QCOMPARE(p[1][0], 0.9f);
        QCOMPARE(p[2][1], 0.5f + 0.35f * std::cos(0.00063f * t));
        QCOMPARE(p[3][11], 1.0f);
        QCOMPARE(QString::fromLatin1(HDRBenchmarkWindow::PhaseKernel(4)), QStringLiteral("VX_calcPixelHueShift"));
        QCOMPARE(HDRBenchmarkWindow::PhaseKernel(0), nullptr);
    }

    void scoring_data()
    {
        QTest::addColumn<float>("points");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<int>("full");
        QTest::addColumn<QString>("partial");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0.0f << " (1/5)" << 1 << ""
                           << "0583_Benchmark_to00500pts";
        QTest::newRow("500") << 500.0f << " (1/5)" << 1 << ""
                             << "0583_Benchmark_to00500pts";
        QTest::newRow("999") << 999.0f << " (1/5)" << 1 << ""
                             << "0584_Benchmark_to01000pts";
        QTest::newRow("1000") << 1000.0f << " (1.25/5)" << 1 << "Star025"
                              << "0584_Benchmark_to01000pts";
        QTest::newRow("1700") << 1700.0f << " (1.75/5)" << 1 << "Star075"
                              << "0586_Benchmark_to02000pts";
        QTest::newRow("7300") << 7300.0f << " (3.5/5)" << 3 << "Star050"
                              << "0590_Benchmark_to07500pts";
        QTest::newRow("16000") << 16000.0f << " (5/5)" << 5 << ""
                               << "0594_Benchmark_to20000pts";
        QTest::newRow("25001") << 25001.0f << " (5/5)" << 5 << ""
                               << "0596_Benchmark_MOREpts";
    }

    void scoring()
    {
        QFETCH(float, points);
        QFETCH(QString, rating);
        QFETCH(int, full);
        QFETCH(QString, partial);
        QFETCH(QString, key);
        const QString row = HDRBenchmarkWindow::StarRow(points);
        QVERIFY(row.endsWith(rating));
        QCOMPARE(row.count(QStringLiteral("Star100.png")), full);
        QCOMPARE(row.count(QStringLiteral("<img")), 5);
        if (!partial.isEmpty())
            QCOMPARE(row.count(partial), 1);
        QCOMPARE(row.count(QStringLiteral("Star000.png")), 5 - full - (partial.isEmpty() ? 0 : 1));
        QCOMPARE(QString::fromLatin1(HDRBenchmarkWindow::PointsBandKey(points)), key);
    }

    void speedsAndPoints()
    {
        // 10 frames of 100 ms in all: 10 ms each.
        const float v = HDRBenchmarkWindow::CategorySpeed(10.0f, 100.0f);
        QCOMPARE(v, 2560.0f / (10.0f + 0.001f) * 512.0f * 512.0f / 1000000.0f);
        QCOMPARE(HDRBenchmarkWindow::CategorySpeed(0.0f, 0.0f), 0.0f);
        const float speeds[5] = {v, v, 0.0f, v, v};
        QCOMPARE(HDRBenchmarkWindow::Points(speeds), (v + v + 0.0f + v + v) * 9.80665f);
    }

    // A whole simulated run: the running category in dark red, the result
    // once, the reports once per show and again after the next show.
    void simulatedRunReportsOncePerShow()
    {
        Open();
        QVERIFY(w().m_strText.endsWith(QStringLiteral("</font></center>")));
        FrameAt(100.0, 10.0);
        QVERIFY(w().m_strText.contains(QStringLiteral("<font color=\"#4f0f0f\">")));
        QVERIFY(w().m_strText.contains(QStringLiteral("Zeichnung")));
        QVERIFY(!w().m_strText.contains(QStringLiteral("Geometrie")));
        for (double t = 600.0; t < 25000.0; t += 500.0)
            FrameAt(t, 10.0);
        QVERIFY(w().m_strText.contains(QStringLiteral("Licht-Tuner")));
        QVERIFY(g_reports.isEmpty());
        FrameAt(25100.0, 10.0);
        QVERIFY(w().m_bFinished);
        QVERIFY(w().m_strText.contains(QStringLiteral("Ihr Ergebnis")));
        QVERIFY(w().m_strText.endsWith(QStringLiteral("</font></center>")));
        // Ten-millisecond frames in all five categories.
        const float v = HDRBenchmarkWindow::CategorySpeed(1.0f, 10.0f);
        const float speeds[5] = {v, v, v, v, v};
        const QString band = QLatin1String(HDRBenchmarkWindow::PointsBandKey(HDRBenchmarkWindow::Points(speeds)));
        QCOMPARE(g_reports, QStringList({QStringLiteral("0581_BenchmarkFinished"), band}));
        // Later frames and a new text size report nothing again.
        const QString page = w().m_strText;
        FrameAt(25200.0, 10.0);
        w().m_pTextSizeComboBox->setCurrentIndex(3);
        QCOMPARE(g_reports.size(), 2);
        QVERIFY(w().m_strText.contains(QStringLiteral("<font size=\"8\">")));
        // Leaving after the result reports nothing.
        w().m_pExitButton->click();
        QCOMPARE(g_reports.size(), 2);
        QVERIFY(!w().isVisible());
        QVERIFY(!w().m_pTimer);
        Q_UNUSED(page);

        // A second show starts the run and its reports over.
        Open();
        for (int k = 0; k < 5; ++k)
            QCOMPARE(w().m_fFrameCount[k], 0.0f);
        FrameAt(1000.0, 10.0);
        FrameAt(25100.0, 10.0);
        QCOMPARE(g_reports.size(), 4);
        QCOMPARE(g_reports[2], QStringLiteral("0581_BenchmarkFinished"));
        w().close();
    }

    // The exit button before the end cancels and resets the needle; the
    // close button and Escape report nothing and leave the needle.
    void waysOut()
    {
        Open();
        FrameAt(1000.0, 10.0);
        w().m_pBenchmarkLabel->m_fAngle = 20.0f;
        w().reject();
        QVERIFY(g_reports.isEmpty());
        QCOMPARE(w().m_pBenchmarkLabel->m_fAngle, 20.0f);
        QVERIFY(!w().m_pTimer);

        Open();
        FrameAt(1000.0, 10.0);
        w().m_pExitButton->click();
        QCOMPARE(g_reports, QStringList({QStringLiteral("0582_BenchmarkCancelled")}));
        QCOMPARE(w().m_pBenchmarkLabel->m_fAngle, -120.0f);
        QCOMPARE(w().m_pBenchmarkLabel->m_fAngleTarget, -120.0f);

        Open();
        w().CloseControlled();
        QCOMPARE(g_reports.size(), 2);
        QVERIFY(!w().isVisible());
    }

    void needle()
    {
        QVERIFY(std::fabs(benchmarkQLabel::AngleTarget(1000.0f) - (-96.9f)) < 0.05f);
        QVERIFY(std::fabs(benchmarkQLabel::AngleTarget(10.0f) - 33.8f) < 0.05f);
        for (float t : {0.0f, -5.0f})
            QVERIFY(std::isfinite(benchmarkQLabel::AngleTarget(t)));
        QCOMPARE(benchmarkQLabel::NeedleColor(-130.0f), QColor(255, 0, 0));
        QCOMPARE(benchmarkQLabel::NeedleColor(0.0f), QColor(255, 255, 0));
        QCOMPARE(benchmarkQLabel::NeedleColor(120.0f), QColor(0, 255, 0));
        QCOMPARE(benchmarkQLabel::NeedleColor(-60.0f), QColor(255, 127, 0));
    }

    // The frame sets its own engine settings and gives the user's back.
    void engineSettingsAreRestored()
    {
        Open();
        VX_UI_SetCalculationQuality(0.8f);
        VX_UI_SetKernelSampleRate(0.9f);
        VX_UI_SetKernelExponent(2.0f);
        VX_UI_SetAdaptiveLumPerPixelMode(1);
        for (double t : {1000.0, 6000.0, 11000.0, 16000.0, 21000.0, 26000.0}) {
            FrameAt(t, 1.0);
            QCOMPARE(VX_UI_GetCalculationQuality(), 0.8f);
            QCOMPARE(VX_UI_GetKernelSampleRate(), 0.9f);
            QCOMPARE(VX_UI_GetKernelExponent(), 2.0f);
            QCOMPARE(VX_UI_GetAdaptiveLumPerPixelMode(), 1);
        }
        VX_UI_SetAdaptiveLumPerPixelMode(0);
        w().close();
    }

    // Every operator changes the picture (the run measures real work).
    void operatorsChangeThePicture()
    {
        Open();
        for (double t : {1000.0, 6000.0, 11000.0, 16000.0, 21000.0, 26000.0}) {
            w().m_fImagePosX = w().m_fImagePosXTarget = 0.0f;
            FrameAt(t, 0.0);
            const std::vector<uint16_t> after = Picture(w());
            // The crop copy alone leaves every low byte 0.
            size_t lowBytes = 0;
            for (uint16_t v : after)
                lowBytes += (v & 0xff) != 0;
            QVERIFY2(lowBytes > 1000, qPrintable(QStringLiteral("t = %1").arg(t)));
        }
        w().close();
    }

    // Without buffers or picture, and with a clock running backwards, nothing breaks.
    void badInput()
    {
        Open();
        // A clock that jumps backwards: before the start nothing runs or counts.
        FrameAt(-4000.0, 0.0);
        for (float c : w().m_fFrameCount)
            QCOMPARE(c, 0.0f);
        g_clock.tick = -50.0;
        g_clock.now = w().m_dStartTime + 3000.0;
        w().calcView();
        QVERIFY(w().m_fFrameTimeSum[0] >= 0.0f);
        // A missing source picture: the frame shows black and goes on.
        w().m_Image = QImage();
        FrameAt(6000.0, 1.0);
        // Buffers that could not be had: frames do nothing, the page has its header only.
        w().close();
        std::free(w().m_pCalcBuffer);
        w().m_pCalcBuffer = nullptr;
        Open();
        FrameAt(1000.0, 1.0);
        for (float c : w().m_fFrameCount)
            QCOMPARE(c, 0.0f);
        QVERIFY(!w().m_strText.contains(QStringLiteral("Zeichnung")));
        QVERIFY(w().m_strText.endsWith(QStringLiteral("</font></center>")));
        w().close();
    }

    void screenshot()
    {
        const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (folder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR not set");
        Open();
        for (double t = 100.0; t < 25000.0; t += 400.0)
            FrameAt(t, 8.0 + std::fmod(t, 7.0));
        FrameAt(25100.0, 8.0);
        w().m_fImagePosX = 1100.0f;
        FrameAt(25150.0, 8.0);
        for (int i = 0; i < 60; ++i)
            w().m_pBenchmarkLabel->repaint();
        QTest::qWait(200);
        QVERIFY(w().grab().save(QDir(folder).filePath(QStringLiteral("benchmark_window.png"))));
        w().close();
    }
};

ZO_REGISTER_TEST(BenchmarkWindowTest)
#include "benchmarkwindow_test.moc"
