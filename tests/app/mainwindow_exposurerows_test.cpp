// The exposure dock and the sequence player in the main window with a loaded
// bracket: rows, weight presets across the re-merge, the order slots, the
// player's pictures and its project keys. With ZO_SCREENSHOT_DIR set, also
// pictures of the dock with weight colours and of the player half-way.
#include "VX_settings.h"
#include "bracketfiles.h"
#include "csequenceplayer.h"
#include "exposure.h"
#include "exposurenames.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

// Runs the exposure dock and the sequence player against a real main window that is rebuilt for
// each test function and each data row. Before a test, init() loads three picture files from a
// temporary home as one bracket; afterwards cleanup() takes window and home down again. The tests
// set widget state and call the handlers directly, then compare three things that must agree: the
// series' exposures, the pointers held by the dock's rows, and the window's count of merges. That
// count is read before an action and compared right after it, so the merge has to run within the
// call.
class MainWindowExposureRowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;
    // Declared after the home, so that even implicit destruction, which runs in reverse order,
    // ends the window first.
    std::unique_ptr<HDRMainWindow> m_window;
    int m_oldAsk = 0;

    // Both helpers dereference unchecked and hold only between init() and cleanup().
    HDRMainWindow& w() { return *m_window; }
    HDRExposureDockWidget& dock() { return *m_window->ExposureSeriesDock(); }

private slots:
    void init()
    {
        // Read before it is overwritten: the mode outlives the window, and cleanup() puts this
        // value back.
        m_oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        m_home = std::make_unique<TemporaryHome>();
        QVERIFY(QDir().mkpath(m_home->Path() + QStringLiteral("/pictures")));
        const QStringList files = DoubledVeniceFiles(m_home->Path() + QStringLiteral("/pictures"));
        // The tests index rows and exposures 0 to 2 without further checks, so a different number
        // of files has to stop here.
        QCOMPARE(files.size(), 3);
        m_window = std::make_unique<HDRMainWindow>();
        w().loadExposureLatitude(files, true);
        QVERIFY(w().ExposureSeries() && w().ExposureSeries()->Count() == 3);
    }
    void cleanup()
    {
        m_window.reset();
        m_home.reset();
        VX_UI_SetAskForSaveProjectMode(m_oldAsk);
    }

    void rowsShowTheLoadedSeries()
    {
        // Compares pointers, not contents: rows 0 to 2 must hold the series' own objects, and
        // every later row must hold null. The series is indexed only for i < 3, so the loop never
        // reads past its end.
        for (int i = 0; i < HDRExposureDockWidget::MaxRows; ++i)
            QCOMPARE(dock().m_pExposureGroupBoxes[i]->m_pExposure,
                     i < 3 ? w().ExposureSeries()->m_vecExposures[size_t(i)] : nullptr);
        HDRExposureGroupBox* first = dock().m_pExposureGroupBoxes[0];
        QVERIFY(!first->m_pColourLabel->pixmap().isNull());
        QVERIFY(!first->m_pWeightmapLabel->pixmap().isNull());
        dock().SetHighlighted(false);
        // Expected text goes through the dock's own translation context with n = 3, so the
        // comparison holds with or without a translation loaded; untranslated it reads
        // "Bildsequenz mit 3 Bild(ern)".
        QCOMPARE(dock().windowTitle(), HDRExposureDockWidget::tr("Bildsequenz mit %n Bild(ern)", nullptr, 3));
    }

    void chosenWeightPresetSurvivesTheMerge()
    {
        const unsigned merges = w().GetMergeRunCount();
        dock().m_pWeightPresetComboBox->setCurrentIndex(2);
        // At least one more merge is asked for, not exactly one as in invertOrderMergesAgain().
        QVERIFY(w().GetMergeRunCount() > merges);
        QCOMPARE(dock().m_pWeightPresetComboBox->currentIndex(), 2);
        for (const CExposure* e : w().ExposureSeries()->m_vecExposures)
            QVERIFY(e->m_fGlobalWeight >= 0.0f);
        // A weight set by hand switches the list back to "custom".
        HDRExposureGroupBox* row = dock().m_pExposureGroupBoxes[1];
        row->m_pGlobalWeightSlider->SetValueF(0.1f);
        row->sliderWeightValueChanged();
        QCOMPARE(dock().m_pWeightPresetComboBox->currentIndex(), 0);
    }

    void invertOrderMergesAgain()
    {
        const QString before = Names(*w().ExposureSeries());
        const unsigned merges = w().GetMergeRunCount();
        dock().invertOrder();
        // Exactly one merge: inverting must not trigger a second one while the rows are refilled.
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
        // With names "a,b,c" the expected order is "c,b,a". This relies on no name containing a
        // comma.
        QStringList reversed = before.split(QLatin1Char(','));
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(Names(*w().ExposureSeries()), reversed.join(QLatin1Char(',')));
        // The rows follow the new order.
        QCOMPARE(dock().m_pExposureGroupBoxes[0]->m_pExposure, w().ExposureSeries()->m_vecExposures[0]);
    }

    void uncheckingARowTakesItOutOfTheMerge()
    {
        HDRExposureGroupBox* row = dock().m_pExposureGroupBoxes[2];
        // Kept before the merge, so the check below looks at the same exposure whatever the row
        // holds by then.
        CExposure* e = row->m_pExposure;
        const unsigned merges = w().GetMergeRunCount();
        row->setChecked(false);
        row->activateClicked(false);
        QVERIFY(!e->m_bActive);
        QVERIFY(w().GetMergeRunCount() > merges);
    }

    void deletingARowRemovesItsExposure()
    {
        // Colours are given out before the deletion; otherwise the null checks at the end could
        // pass without the deletion having cleared anything.
        dock().AutoSelectWeightColors();
        HDRExposureGroupBox* row = dock().m_pExposureGroupBoxes[2];
        QVERIFY(!row->m_pExposure->m_bMaster);
        // Sections 0 to 1 are the first two names, so "a,b,c" gives "a,b", what must remain once
        // the third row is gone.
        const QString kept = Names(*w().ExposureSeries()).section(QLatin1Char(','), 0, 1);
        row->deleteClicked();
        QCOMPARE(Names(*w().ExposureSeries()), kept);
        QVERIFY(row->isHidden() && !row->m_pExposure);
        // The colours are handed out again by the user; none points at the removed exposure.
        for (int c = 0; c < 3; ++c)
            QVERIFY(!dock().GetExposureByWeightColor(c));
    }

    void playerComputesPictureAndStrip()
    {
        CSequencePlayer* player = w().SequencePlayer();
        QVERIFY(player->IsEnabled());
        // Fixed label sizes make the results predictable: the 400 x 40 strip yields a 394 x 34
        // pixmap, 6 less each way.
        player->m_pImageLabel->setFixedSize(400, 240);
        player->m_pTimelineLabel->setFixedSize(400, 40);
        // Halfway through three pictures must select the middle one, index 1.
        player->m_PlayParam.fSequencePosRel = 0.5f;
        player->InitSequence();
        player->Update(true, true);
        QCOMPARE(player->m_Metric.uiImageIdx, 1u);
        QVERIFY(!player->m_pImageLabel->pixmap().isNull());
        QVERIFY(!player->m_pTimelineLabel->pixmap().isNull());
        QCOMPARE(player->m_pTimelineLabel->pixmap().size(), QSize(394, 34));
        // The picture keeps the series' aspect (2:1) inside the label.
        const QRectF r = player->m_pImageLabel->m_DrawRect;
        // Leaves room for rounding to whole pixels: at a width of 394, a height of 196 gives 2.010
        // and passes, while 195 gives 2.021 and fails.
        QVERIFY(std::abs(r.width() / r.height() - 2.0) < 0.02);
        QVERIFY(!player->m_pTimelineLabel->m_bUpdateTimeline);
    }

    void playerKeysRoundTrip_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<float>("speedAfter");
        QTest::newRow("backward") << QStringLiteral("ePM_BACKWARD") << QStringLiteral("2.5") << 2 << 2.5f;
        QTest::newRow("none") << QStringLiteral("ePM_NONE") << QStringLiteral("1") << 3 << 1.0f;
        // An unknown mode must end at 3, the same as ePM_NONE, and not at the ping-pong written
        // before; NaN must give the finite speed 1.2.
        QTest::newRow("unknown, NaN") << QStringLiteral("sideways") << QStringLiteral("nan") << 3 << 1.2f;
        // A speed far out of range ends at the limit 6.0, while the valid mode beside it is still
        // taken.
        QTest::newRow("huge speed") << QStringLiteral("ePM_FORWARD") << QStringLiteral("1e30") << 1 << 6.0f;
    }
    void playerKeysRoundTrip()
    {
        QFETCH(QString, mode);
        QFETCH(QString, speed);
        QFETCH(int, modeAfter);
        QFETCH(float, speedAfter);
        CSequencePlayer* player = w().SequencePlayer();
        QSettings project(m_home->Path() + QStringLiteral("/p.ini"), QSettings::IniFormat);
        // 0.25 is exact in binary, so it can be compared for equality after its trip through the
        // settings.
        player->m_PlayParam.fSequencePosRel = 0.25f;
        player->m_PlayParam.bImageBlend = false;
        w().WriteSequencePlayerKeys(project);
        QCOMPARE(project.value(QStringLiteral("SequencePlayer/ePlayMode")).toString(), QStringLiteral("ePM_PINGPONG"));
        QCOMPARE(project.value(QStringLiteral("SequencePlayer/fSequencePosRel")).toFloat(), 0.25f);
        project.setValue(QStringLiteral("SequencePlayer/ePlayMode"), mode);
        project.setValue(QStringLiteral("SequencePlayer/fSpeed"), speed);
        // Cleared between writing and reading, so that the values checked below come from the
        // project keys and not from what the player still held.
        player->Clear();
        w().ReadSequencePlayerKeys(project);
        // Runs after the keys are read: starting the sequence must not reset the loaded values.
        player->InitSequence();
        QCOMPARE(int(player->m_PlayParam.ePlayMode), modeAfter);
        // A NaN speed fails here too, since every comparison with NaN is false.
        QVERIFY2(std::abs(player->m_PlayParam.fSpeed - speedAfter) < 1e-4f,
                 qPrintable(QString::number(player->m_PlayParam.fSpeed)));
        QCOMPARE(player->m_PlayParam.fSequencePosRel, 0.25f);
        QVERIFY(!player->m_PlayParam.bImageBlend);
    }

    void screenshots()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        QVERIFY(QDir().mkpath(target));
        w().resize(1600, 1000);
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        dock().show();
        dock().raise();
        dock().AutoSelectWeightColors();
        QTest::qWait(300);
        auto* scroll = dock().findChild<QScrollArea*>();
        QVERIFY(scroll && scroll->widget());
        // Grabs the scroll area's inner widget, so rows scrolled out of view are in the picture as
        // well.
        QVERIFY(scroll->widget()->grab().save(QDir(target).filePath(QStringLiteral("exposure_dock.png"))));

        CSequencePlayer* player = w().SequencePlayer();
        player->m_PlayParam.fSequencePosRel = 0.5f;
        // Set before show(), because Qt does not apply a modality change to a window already
        // visible.
        player->setWindowModality(Qt::NonModal);
        player->show();
        QVERIFY(QTest::qWaitForWindowExposed(player));
        // Set again because showing the player and waiting for it runs events that may move the
        // position.
        player->m_PlayParam.fSequencePosRel = 0.5f;
        player->Update(true, true);
        QTest::qWait(300);
        QVERIFY(player->grab().save(QDir(target).filePath(QStringLiteral("sequence_player.png"))));
        player->hide();
    }
};

ZO_REGISTER_TEST(MainWindowExposureRowsTest)
#include "mainwindow_exposurerows_test.moc"
