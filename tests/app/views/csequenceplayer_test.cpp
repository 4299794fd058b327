// The sequence player: speed ranges and the mapping of a play position to
// exposures, ticks at the ends of the sequence, the picture cadence, the
// timeline strip's hit area and play parameters read from a damaged project.
#include "csequenceplayer.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "testregistry.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

// Drives the play parameters, the sequence metric and the whole player directly, mostly by writing
// their fields, calling one step and reading the state back. Tests that need a player build a
// series first, put its raw pointer in the static CSequencePlayer::sm_pSeries, construct the
// player and then call InitSequence. The static is shared by the tests, so cleanup clears it after
// each one. Play modes travel through the data tables as plain ints and are cast back to the enum.
Q_DECLARE_METATYPE(SPlayParam::EPlayMode)

namespace
{
// The caller owns the series through the unique_ptr, while the player sees only the raw pointer in
// sm_pSeries. The tests declare the series before the player, so the player is destroyed first and
// the series outlives it.
std::unique_ptr<CExposureSeries> MakeSeries(int n)
{
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i) {
        auto* e = new CExposure;
        e->m_strFileName = QStringLiteral("e%1").arg(i);
        series->m_vecExposures.push_back(e);
    }
    return series;
}
} // namespace

// Q_OBJECT in a .cpp file needs the matching .moc include at the end. Qt Test runs the private
// slots, and a slot ending in _data supplies the rows for the slot of the same name.
class CSequencePlayerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, and a failure here keeps the test function from running.
    void init() { QVERIFY2(!g_pHDRMainWindow, "the player plays its own series here"); }
    // The series was a local of the test that has just ended, so the pointer must be reset before
    // another player is constructed.
    void cleanup() { CSequencePlayer::sm_pSeries = nullptr; }

    void speedRangeFollowsTheExposureCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("low");
        QTest::addColumn<float>("high");
        QTest::addColumn<float>("standard");
        // The expected defaults are 0.4 per exposure: 0.8, 1.2 and 12. The upper end is twice the
        // count for 3 and 30 exposures, but two exposures get 5 and not 4.
        QTest::newRow("2") << 2 << 0.2f << 5.0f << 0.8f;
        QTest::newRow("3") << 3 << 0.24f << 6.0f << 1.2f;
        QTest::newRow("30") << 30 << 1.0f << 60.0f << 12.0f;
    }
    void speedRangeFollowsTheExposureCount()
    {
        QFETCH(int, n);
        QFETCH(float, low);
        QFETCH(float, high);
        QFETCH(float, standard);
        SPlayParam p;
        p.Init(n);
        QVERIFY(qAbs(p.fSpeedMin - low) < 1e-5f);
        QVERIFY(qAbs(p.fSpeedMax - high) < 1e-5f);
        QVERIFY(qAbs(p.fSpeedDefault - standard) < 1e-5f);
        // No speed had been chosen yet, so Init takes the default.
        QCOMPARE(p.fSpeed, p.fSpeedDefault);
        // The slider position of the default speed reads back as the default.
        p.fSpeed = p.PercentToSpeed(std::round(p.SpeedToPercent(p.fSpeedDefault) * 100.0f) / 100.0f);
        // The speed was rounded to two decimals on the slider's scale, so it may differ slightly
        // from the default; that small difference must not count as a change.
        QVERIFY(p.IsDefault());
        // A speed chosen before survives a new series within its range.
        p.fSpeed = 100.0f;
        p.Init(n);
        // 100 lies above the upper end in every row (5, 6 and 60), so Init must cut it to the
        // maximum and not fall back to the default.
        QCOMPARE(p.fSpeed, p.fSpeedMax);
    }

    void positionChoosesExposuresAndBlend_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<float>("pos");
        QTest::addColumn<unsigned>("steps");
        QTest::addColumn<unsigned>("first");
        QTest::addColumn<unsigned>("second");
        QTest::addColumn<float>("blend");
        // Steps are 255 per gap between neighbours plus one: 256 for two exposures, 2 * 255 + 1 =
        // 511 for three.
        QTest::newRow("2 at 0") << 2 << 0.0f << 256u << 0u << 1u << 0.0f;
        QTest::newRow("2 half-way") << 2 << 0.5f << 256u << 0u << 1u << 0.5f;
        QTest::newRow("2 at the end") << 2 << 1.0f << 256u << 0u << 1u << 1.0f;
        // Three exposures have two gaps, so 0.5 * 2 = 1.0 lands exactly on exposure 1 with no
        // blend towards exposure 2.
        QTest::newRow("3 half-way") << 3 << 0.5f << 511u << 1u << 2u << 0.0f;
        // 1.0 * 2 = 2.0 would name exposure 2 as the first, which has no successor. The last pair
        // is kept instead and fully blended, so the second index stays in range.
        QTest::newRow("3 at the end") << 3 << 1.0f << 511u << 1u << 2u << 1.0f;
        QTest::newRow("3 beyond the end") << 3 << 7.0f << 511u << 1u << 2u << 1.0f;
        // NaN counts as the start; used unchecked, it could not be turned into an index.
        QTest::newRow("3 NaN") << 3 << std::numeric_limits<float>::quiet_NaN() << 511u << 0u << 1u << 0.0f;
    }
    void positionChoosesExposuresAndBlend()
    {
        QFETCH(int, n);
        QFETCH(float, pos);
        QFETCH(unsigned, steps);
        QFETCH(unsigned, first);
        QFETCH(unsigned, second);
        QFETCH(float, blend);
        SSequenceMetric m;
        m.Init(n);
        QCOMPARE(m.uiNumSteps, steps);
        m.Update(pos);
        QVERIFY(m.IsValid());
        QCOMPARE(m.uiImageIdx, first);
        QCOMPARE(m.uiNextImageIdx, second);
        QCOMPARE(m.fBlend, blend);
    }

    // Blending needs a pair. With one picture the metric stays invalid even after Update, the
    // player is disabled, and InitSequence must cope with that.
    void onePictureGivesNoSequence()
    {
        SSequenceMetric m;
        m.Init(1);
        m.Update(0.5f);
        QVERIFY(!m.IsValid());
        auto series = MakeSeries(1);
        CSequencePlayer::sm_pSeries = series.get();
        CSequencePlayer player(nullptr);
        QVERIFY(!player.IsEnabled());
        player.InitSequence();
        QVERIFY(!player.m_Metric.IsValid());
    }

    void modeNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("ping-pong") << 0 << QStringLiteral("ePM_PINGPONG");
        QTest::newRow("forward") << 1 << QStringLiteral("ePM_FORWARD");
        QTest::newRow("backward") << 2 << QStringLiteral("ePM_BACKWARD");
        QTest::newRow("none") << 3 << QStringLiteral("ePM_NONE");
        QTest::newRow("unknown") << 17 << QStringLiteral("ePM_NONE");
    }
    void modeNames()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QCOMPARE(SPlayParam::ToString(SPlayParam::EPlayMode(mode)), name);
        // For the unknown mode 17 the name is ePM_NONE, which reads back as min(17, 3) = 3. The
        // known modes return unchanged.
        QCOMPARE(int(SPlayParam::FromString(name)), std::min(mode, 3));
        // Names are matched with their case; a near miss gives ePM_NONE.
        QCOMPARE(SPlayParam::FromString(QStringLiteral("ePM_forward")), SPlayParam::ePM_NONE);
    }

    void ticksPastTheEnds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("dir");
        QTest::addColumn<float>("pos");
        QTest::addColumn<float>("dirAfter");
        // Speed 1 with 2 exposures: 0.0005 per ms, so 100 ms move 0.05.
        QTest::newRow("ping-pong top") << 0 << 0.98f << 1.0f << 1.0f << -1.0f;
        // 0.02 - 0.05 = -0.03 is held at 0 and the direction turns; the overshoot of 0.03 is
        // dropped, not reflected.
        QTest::newRow("ping-pong bottom") << 0 << 0.02f << -1.0f << 0.0f << 1.0f;
        // 0.98 + 0.05 = 1.03 restarts at exactly 0 and not at 0.03, and the direction stays.
        QTest::newRow("forward wraps") << 1 << 0.98f << 1.0f << 0.0f << 1.0f;
        QTest::newRow("backward wraps") << 2 << 0.02f << -1.0f << 1.0f << -1.0f;
        QTest::newRow("forward inside") << 1 << 0.5f << 1.0f << 0.55f << 1.0f;
        QTest::newRow("none stands") << 3 << 0.5f << 0.0f << 0.5f << 0.0f;
    }
    void ticksPastTheEnds()
    {
        QFETCH(int, mode);
        QFETCH(float, start);
        QFETCH(float, dir);
        QFETCH(float, pos);
        QFETCH(float, dirAfter);
        auto series = MakeSeries(2);
        CSequencePlayer::sm_pSeries = series.get();
        CSequencePlayer player(nullptr);
        player.InitSequence();
        player.m_PlayParam.SetPlayMode(SPlayParam::EPlayMode(mode));
        // Written after SetPlayMode, so the row's direction applies whatever the mode setter does
        // to it.
        player.m_PlayParam.fDir = dir;
        player.m_PlayParam.fSpeed = 1.0f;
        player.m_PlayParam.fSequencePosRel = start;
        player.m_bPlaying = true;
        player.Tick(100.0);
        QVERIFY2(qAbs(player.m_PlayParam.fSequencePosRel - pos) < 1e-4f,
                 qPrintable(QString::number(player.m_PlayParam.fSequencePosRel)));
        QCOMPARE(player.m_PlayParam.fDir, dirAfter);
        // Holding the timeline stops the advance; paused, nothing moves either.
        const float held = player.m_PlayParam.fSequencePosRel;
        // The two stops are checked apart: first the drag flag while m_bPlaying is still true,
        // then m_bPlaying false with the drag flag cleared.
        player.m_pTimelineLabel->m_bDragging = true;
        player.Tick(100.0);
        player.m_pTimelineLabel->m_bDragging = false;
        player.m_bPlaying = false;
        player.Tick(100.0);
        QCOMPARE(player.m_PlayParam.fSequencePosRel, held);
    }

    void pictureAtMostEveryFiftyMilliseconds()
    {
        auto series = MakeSeries(3);
        CSequencePlayer::sm_pSeries = series.get();
        CSequencePlayer player(nullptr);
        player.InitSequence();
        QString due;
        // The fifth tick reaches 50 and leaves 0. Then 10 + 35 = 45 is too little, 45 + 20 = 65 is
        // due and leaves 15, 15 + 120 = 135 is due and leaves 85, and even a tick of 0 ms is due,
        // leaving 35.
        for (double dt : {10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 35.0, 20.0, 120.0, 0.0})
            due += player.Tick(dt) ? QLatin1Char('1') : QLatin1Char('0');
        // A late tick keeps what it has gathered beyond 50 ms, so the next tick catches up.
        QCOMPARE(due, QStringLiteral("0000100111"));
        QCOMPARE(player.m_fImageElapsed, 35.0f);
    }

    void controlsShowTheParameters()
    {
        auto series = MakeSeries(3);
        CSequencePlayer::sm_pSeries = series.get();
        CSequencePlayer player(nullptr);
        player.InitSequence();
        QVERIFY(player.m_pModeButtons[0]->isChecked());
        QVERIFY(!player.m_pBottomControls->m_pDefaultButton->isEnabled());
        player.m_PlayParam.fSpeed = player.m_PlayParam.fSpeedMax;
        player.m_PlayParam.SetPlayMode(SPlayParam::ePM_NONE);
        // Writing the parameters does not touch the widgets; this call carries them over.
        player.UpdateControls();
        QVERIFY(player.m_pBottomControls->m_pDefaultButton->isEnabled());
        for (QPushButton* b : player.m_pModeButtons)
            QVERIFY(!b->isChecked());
        // OnDefault restores the parameters and refreshes the buttons itself, so no UpdateControls
        // call follows.
        player.OnDefault();
        QVERIFY(player.m_pModeButtons[0]->isChecked());
        QVERIFY(!player.m_pBottomControls->m_pDefaultButton->isEnabled());
        QCOMPARE(player.m_PlayParam.fSpeed, player.m_PlayParam.fSpeedDefault);
    }

    void timelineHitsInsideTheStripOnly()
    {
        auto series = MakeSeries(2);
        CSequencePlayer::sm_pSeries = series.get();
        CSequencePlayer player(nullptr);
        player.InitSequence();
        CSequenceTimelineLabel* strip = player.m_pTimelineLabel;
        strip->setFixedSize(206, 40);
        // The widget is never shown, so the drawing rectangle is brought up to date by hand before
        // it is read.
        strip->Update();
        const QRectF r = strip->m_DrawRect;
        QVERIFY(r.width() > 0 && r.height() > 0);
        QSignalSpy scrub(strip, &CSequenceTimelineLabel::SigSequencePosRel);
        // The last pixel column the rectangle reaches after rounding. A press there already counts
        // as outside and sends no position.
        const int lastColumn = int(std::lround(r.left() + r.width())) - 1;
        const int middleY = int(r.center().y());
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(lastColumn, middleY));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(lastColumn, middleY));
        QCOMPARE(scrub.count(), 0);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(int(r.center().x()), middleY));
        QCOMPARE(scrub.count(), 1);
        QVERIFY(strip->m_bDragging);
        // The centre is cut to a whole pixel, so the position can miss 0.5 by part of a pixel.
        QVERIFY(qAbs(scrub.at(0).at(0).toFloat() - 0.5f) < 0.01f);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(int(r.center().x()), middleY));
        QVERIFY(!strip->m_bDragging);
        QVERIFY(qAbs(player.m_PlayParam.fSequencePosRel - 0.5f) < 0.01f);
    }

    void labelsWithoutRoomComputeNothing()
    {
        auto series = MakeSeries(2);
        CSequencePlayer::sm_pSeries = series.get();
        CSequencePlayer player(nullptr);
        player.InitSequence();
        for (QLabel* label : {(QLabel*)player.m_pImageLabel, (QLabel*)player.m_pTimelineLabel})
            label->setFixedSize(0, 0);
        player.m_pTimelineLabel->OnUpdateTimeline();
        player.Update(true, true);
        QVERIFY(player.m_pImageLabel->m_DrawRect.isEmpty());
        QVERIFY(player.m_pTimelineLabel->m_DrawRect.isEmpty());
        // Positions run from 0 to 1, so -1 can mean that there is none.
        QCOMPARE(player.m_pTimelineLabel->GetTimelinePos(), -1.0f);
        QCOMPARE(player.m_pImageLabel->m_Buffer.GetCapacity(), size_t(0));
    }

    void damagedProjectValuesAreMadeSafe_data()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::addColumn<float>("speed");
        QTest::addColumn<float>("pos");
        QTest::addColumn<float>("dir");
        QTest::addColumn<float>("blend");
        QTest::addColumn<float>("speedAfter");
        QTest::addColumn<float>("posAfter");
        QTest::addColumn<float>("dirAfter");
        QTest::newRow("NaN") << nan << nan << nan << nan << 0.8f << 0.0f << 1.0f;
        // Finite values are cut to the nearest limit: the speed to 5, the maximum for two
        // exposures, and position and direction to 1.
        QTest::newRow("huge") << 1e30f << 1e30f << 7.0f << 9.0f << 5.0f << 1.0f << 1.0f;
        // Infinite values are replaced, not cut: minus infinity gives the default speed 0.8
        // instead of the minimum 0.2, and direction 1 instead of -1.
        QTest::newRow("infinite") << -inf << -inf << -inf << -inf << 0.8f << 0.0f << 1.0f;
    }
    void damagedProjectValuesAreMadeSafe()
    {
        QFETCH(float, speed);
        QFETCH(float, pos);
        QFETCH(float, dir);
        QFETCH(float, blend);
        QFETCH(float, speedAfter);
        QFETCH(float, posAfter);
        QFETCH(float, dirAfter);
        SPlayParam p;
        p.fSpeed = speed;
        p.fSequencePosRel = pos;
        p.fDir = dir;
        p.fWeightBlendRel = blend;
        p.Sanitize();
        // The speed range depends on the exposure count, so the expected speeds hold only after
        // Init has followed Sanitize.
        p.Init(2);
        QVERIFY2(qAbs(p.fSpeed - speedAfter) < 1e-5f, qPrintable(QString::number(p.fSpeed)));
        QCOMPARE(p.fSequencePosRel, posAfter);
        QCOMPARE(p.fDir, dirAfter);
        // The rows name no expected blend; any finite value from 0 to 1 will do.
        QVERIFY(std::isfinite(p.fWeightBlendRel) && p.fWeightBlendRel >= 0.0f && p.fWeightBlendRel <= 1.0f);
    }
};

ZO_REGISTER_TEST(CSequencePlayerTest)
#include "csequenceplayer_test.moc"
