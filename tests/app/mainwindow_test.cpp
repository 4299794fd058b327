// The main window's frame: what its construction builds and publishes, its
// event filter, the start-time file and closing.
#include "GUI_ComboBox.h"
#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "alignmentthreads.h"
#include "ccomparedockwidget.h"
#include "cgeometrypainter.h"
#include "crawmodule.h"
#include "cselectivepainter.h"
#include "csequenceplayer.h"
#include "csrcomparewindow.h"
#include "cstencilpainter.h"
#include "ctextureselector.h"
#include "exampleproject.h"
#include "hdraboutwindow.h"
#include "hdralgorithmbrowser.h"
#include "hdrbatchwindow.h"
#include "hdrbenchmarkwindow.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrgradientwindow.h"
#include "hdrhistogramdockwidget.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "hdrstatisticwindow.h"
#include "hdrstyleselectwindow.h"
#include "hdrtmstylewindow.h"
#include "hdrwelcomewindow.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "windowtesthelpers.h"
#include "writefaults.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QHelpEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <iostream>
#include <sstream>

// Checks the real main window from outside, built in a temporary home by all tests but one: the
// docks, tools and global pointers it leaves after construction, what its event filter holds back,
// when close() is refused, and how it treats the start-time and recovery files. Files a test
// prepares must exist before the window is built, because the constructor reads them. Questions
// are modal and block the calling test, so a poll or timer that deals with them is started before
// the call. Engine flags outlive a window and have to be put back.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void buildsEveryWindowOnceInItsStartState()
    {
        // Declared before the window so that the window's files land in it, and destroyed after
        // it, since locals go in reverse order.
        TemporaryHome home;
        HDRMainWindow w;
        // isVisible() is false for every child of a hidden window, so without show() the checks
        // for hidden docks below would prove nothing.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(g_pHDRMainWindow, &w);
        QVERIFY(w.windowTitle().contains(QStringLiteral("V2.24.02872")));

        struct SDock {
            QDockWidget* dock;
            const char* name;
            const char* title;
        };
        const SDock docks[] = {
            {w.ExposureSeriesDock(), "m_pExposureSeriesDock", "Belichtungsreihe"},
            {w.HDROperatorDock(), "m_pHDROperatorDock", "Brova-Stacking Algorithmen"},
            {w.ExifDock(), "m_pExifDock", "Exif-Informationen"},
            {w.HistogramDock(), "m_pHistogramDock", "HDR-Histogramm"},
            {w.PostProcessingDockWidget(), "m_pPostProcessingDockWidget", "Expertenmodus"},
            {w.PresetsDockWidget(), "m_pPresetsDockWidget", "Voreinstellungen"},
            {w.InfoDockWidget(), "m_pInfoDockWidget", "Informationen"},
            {w.CompareDock(), "compare_window", ""},
            {w.TimelineDock(), "timeline_window", "Timeline Window"},
        };
        for (const SDock& d : docks) {
            QVERIFY2(d.dock, d.name);
            // QMainWindow::saveState() identifies docks and tool bars by object name, so after a
            // rename a layout saved before no longer finds them.
            QCOMPARE(d.dock->objectName(), QString::fromLatin1(d.name));
            QCOMPARE(d.dock->parent(), &w);
            // An empty title in the table means that the title is not compared, as for the compare
            // dock.
            if (*d.title)
                QCOMPARE(d.dock->windowTitle(), QString::fromUtf8(d.title));
            // Nothing of a series is shown before one is loaded.
            QVERIFY2(!d.dock->isVisible(), d.name);
        }
        QVERIFY(w.InfoDockWidgetStart()->isVisible());
        QVERIFY(w.InfoDockWidgetStart()->IsTitleScreen());
        QCOMPARE(w.InfoDockWidgetStart()->objectName(), QStringLiteral("m_pInfoDockWidgetStart"));
        QVERIFY(!w.ImagePreview()->isVisible());
        QCOMPARE(w.centralWidget(), w.ImagePreview());
        QVERIFY(!w.ToolBarImage()->isVisible());
        QVERIFY(!w.ToolBarPaint()->isVisible());
        QCOMPARE(w.findChild<QToolBar*>(QStringLiteral("toolBar")), w.ToolBar());
        QCOMPARE(w.findChild<QToolBar*>(QStringLiteral("toolBarImage")), w.ToolBarImage());
        QCOMPARE(w.findChild<QToolBar*>(QStringLiteral("toolBarPaint")), w.ToolBarPaint());
        QCOMPARE(w.contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(w.acceptDrops());

        // The objects publish themselves while the window builds them.
        QCOMPARE(g_pInfoDockWidget, w.InfoDockWidget());
        QCOMPARE(g_pOptionsWindow, w.OptionsWindow());
        QCOMPARE(g_pHDROperatorDockWidget, w.HDROperatorDock());
        QCOMPARE(g_pHDRPostProcessingDockWidget, w.PostProcessingDockWidget());
        QCOMPARE(g_pHDRPresetsDockWidget, w.PresetsDockWidget());
        QCOMPARE(g_pHDRImagePreview, w.ImagePreview());
        QCOMPARE(g_pRawModule, w.RawModule());
        QCOMPARE(g_pGeometryPainter, w.GeometryPainter());
        QVERIFY(w.InfoDockWidgetStart()->GetText() == w.WelcomeText());

        // The tools have different classes, so the table holds them as QObject, which is enough
        // for name and parent. The names must match exactly, uneven spelling and blanks included.
        const std::pair<QObject*, const char*> tools[] = {
            {w.OptionsWindow(), "options_window"},
            {w.AboutWindow(), "about_window"},
            {w.ShortcutWindow(), "shortcut_window"},
            {w.RawformatWindow(), "Rawformat window"},
            {w.TMStyleWindow(), "tmstyle_window"},
            {w.GradientWindow(), "gradient_window"},
            {w.StyleSelectWindow(), "styleseelect_window"},
            {w.PanoramaView(), "panorama_window"},
            {w.HistoryView(), "history_window"},
            {w.AlgorithmBrowser(), "HDRalgorithmbrowser"},
            {w.GeometryPainter(), "geometry_painter_window"},
            {w.StencilPainter(), "stencil_painter_window"},
            {w.SequencePlayer(), "sequence_player_window"},
            {w.RawModule(), "raw_adjust_window"},
            {w.SelectivePainter(), "selective_painter_window"},
            {w.SRCompareWindow(), "super_resolution_compare_window"},
            {w.TextureSelector(), "texture_selector_window"},
            {w.StatisticWindow(), "statistic_window"},
            {w.BenchmarkWindow(), "benchmark_window"},
            {w.BatchWindow(), "batch_window"},
            {w.PresetCombineWindow(), "preset_combine_window"},
            {w.WelcomeWindow(), "m_pWelcomeWindow"},
        };
        for (const auto& [tool, name] : tools) {
            QVERIFY2(tool, name);
            QCOMPARE(tool->objectName(), QString::fromLatin1(name));
            QCOMPARE(tool->parent(), &w);
        }

        QCOMPARE(w.ProjectFilter(), QStringLiteral("Brova-Orvella Projektdatei(*.zarnProject)"));
        QCOMPARE(w.Filter32Bit(), QStringLiteral("Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 "
                                                 "*.tif);;Portable Floatmap 32-Bit (*.pfm)"));
        QVERIFY(w.SaveFilter().endsWith(QStringLiteral(";;Jpeg 16-Bit (*.jp2);;") + w.Filter32Bit()));
        QVERIFY(w.OpenFilter().startsWith(QStringLiteral("Alle Dateien (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif)")));
        // 29 separators stand between 30 entries; adding a format means raising this number.
        QCOMPARE(w.OpenFilter().count(QStringLiteral(";;")), 29);

        // The job scheduler reads the project's buffer-compression flags from the window.
        QVERIFY(VX_GetAlignmentJobHooks().projectSaveMode);
        QCOMPARE(VX_GetAlignmentJobHooks().projectSaveMode(), 8);
        // The hook returns 8 before this call and 3 after it, so it reads the window's value each
        // time and keeps no copy from construction.
        w.SetSaveMode(3);
        QCOMPARE(VX_GetAlignmentJobHooks().projectSaveMode(), 3);
    }

    void startTimeFileAndCounters()
    {
        TemporaryHome home;
        // A last start 1000 seconds ahead, as after the clock was set back. Taken as 32-bit
        // unsigned numbers the difference would wrap to about 4.29 billion, where the test expects
        // 0.
        const unsigned int future = unsigned(QDateTime::currentSecsSinceEpoch()) + 1000;
        QDir().mkpath(home.UserFile(QString()));
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the value is on disk before the window reads it.
        QSettings(home.UserFile(QStringLiteral("starttime.ini")), QSettings::IniFormat).setValue("StartTime", future);
        {
            CaptureCout out;
            HDRMainWindow w;
            QVERIFY(out.Text().contains(QStringLiteral("Start at Last Time   : %1\n").arg(future)));
            QVERIFY(out.Text().contains(QStringLiteral("Start at Difference  : 0\n")));
        }
        const unsigned int stored =
            QSettings(home.UserFile(QStringLiteral("starttime.ini")), QSettings::IniFormat).value("StartTime").toUInt();
        QVERIFY(stored < future);
        QSettings statistic(home.UserFile(QStringLiteral("statistic.ini")), QSettings::IniFormat);
        QCOMPARE(statistic.value("m_iProgramStarted").toInt(), 1);
        // The start-up's own default layout is not counted as a reset.
        QCOMPARE(statistic.value("m_iWindowsResetted").toInt(), 0);
    }

    // The start's note written on a failing drive, each of its calls failing
    // in turn: the note holds this start's time, or it stays as it was and
    // the failure is logged; it is never left empty or cut off.
    void failedStartTimeWriteKeepsTheLastNote()
    {
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("starttime.ini"));
        const QByteArray last("[General]\nStartTime=1000\n");
        // One run: puts the old note back, arms the failure, writes the note and returns what was
        // logged. The capture and the arming end with the lambda, so note() reads the file under
        // normal conditions.
        const auto noteArmed = [&](WriteFaults::EMode mode, int k) {
            QFile old(path);
            if (!old.open(QIODevice::WriteOnly | QIODevice::Truncate) || old.write(last) != last.size())
                return QString();
            // Closed before the arming, so that flushing the old note is neither counted nor made
            // to fail.
            old.close();
            CaptureCout out;
            const WriteFaults::CArmed armed(dir.path(), mode, k, WriteFaults::ECalls::Everything);
            HDRMainWindow::NoteStartTime(dir.path() + QLatin1Char('/'));
            return out.Text();
        };
        const auto note = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // The anchors cover the whole file, so a cut or doubled note does not match. Ten digits
        // fit present-day seconds since 1970 and keep out the old 1000.
        const QRegularExpression written(QStringLiteral("^\\[General\\]\nStartTime=\\d{10}\n$"));
        // The counting run works on a healthy drive: it must write a new note, and its number of
        // calls tells the loop below how far to go.
        QVERIFY(noteArmed(WriteFaults::EMode::Count, 0).contains(QStringLiteral("Start at Last Time   : 1000\n")));
        const int calls = WriteFaults::Counted();
        QVERIFY2(written.match(QString::fromLatin1(note())).hasMatch(), note().constData());
        QVERIFY(calls >= 3);
        for (const WriteFaults::EMode mode : {WriteFaults::EMode::FailOne, WriteFaults::EMode::FullFrom}) {
            for (int k = 1; k <= calls; ++k) {
                const QString log = noteArmed(mode, k);
                const QByteArray context = QStringLiteral("mode %1, call %2: %3\n%4")
                                               .arg(int(mode))
                                               .arg(k)
                                               .arg(WriteFaults::FirstFailed(), log)
                                               .toUtf8();
                const QByteArray now = note();
                // An old note is accepted only with a log line. A new one counts as success even
                // if a call failed, but it must be complete; an empty or shortened file falls into
                // this second case and fails.
                if (now == last)
                    QVERIFY2(log.contains(QStringLiteral("starttime.ini (")), context.constData());
                else
                    QVERIFY2(written.match(QString::fromLatin1(now)).hasMatch(), (context + now).constData());
            }
        }
    }

    void eventFilterSwallowsWheelOverPlainComboBoxesAndToolTips()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QComboBox plain(&w);
        GUI::CComboBox own(&w, true);
        for (QComboBox* box : {static_cast<QComboBox*>(&plain), static_cast<QComboBox*>(&own)}) {
            box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            box->setCurrentIndex(1);
            box->show();
        }
        {
            CaptureCout out;
            // -120 is one notch downwards, which a combo box would answer by moving from entry 1
            // to entry 2.
            QWheelEvent wheel(QPointF(5, 5), plain.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Goes through sendEvent() and not straight to the filter: the test installs no filter
            // itself, so this also shows that the window did.
            QApplication::sendEvent(&plain, &wheel);
            QCOMPARE(plain.currentIndex(), 1);
            QVERIFY(out.Text().contains(
                QStringLiteral("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught.")));
        }
        {
            CaptureCout out;
            QWheelEvent wheel(QPointF(5, 5), own.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // Called directly, since the return value is the point: false lets Qt deliver the
            // event to the box.
            QVERIFY(!w.eventFilter(&own, &wheel));
            QVERIFY(out.Text().isEmpty());
        }

        // Tool tips are shown by default and swallowed only while the options switch them off.
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), plain.mapToGlobal(QPoint(1, 1)));
        QVERIFY(!w.eventFilter(&plain, &tip));
        SOptionsValues options = w.OptionsWindow()->Values();
        options.bToolTips = false;
        w.OptionsWindow()->SetValues(options);
        QVERIFY(w.eventFilter(&plain, &tip));
        options.bToolTips = true;
        // The filter has to follow the option at once in both directions, so it must not remember
        // the state from construction.
        w.OptionsWindow()->SetValues(options);
        QVERIFY(!w.eventFilter(&plain, &tip));

        // Escape brings the hidden interface back and goes no further; otherwise it is delivered.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!w.eventFilter(&plain, &escape));
        w.ShowFullscreenAct()->setChecked(true);
        QVERIFY(w.eventFilter(&plain, &escape));
        QVERIFY(!w.IsFullscreen());
    }

    void closingIsRefusedWhileTheEngineWorks()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // These flags belong to the engine, not the window. A failing QVERIFY returns at once, and
        // a flag left at 1 would have later tests refused as well. The guard stands after the
        // window and so clears the flags before the window is destroyed.
        const auto restore = qScopeGuard([] {
            VX_UI_SetAnimMode(0);
            VX_UI_SetIsCalculatingMode(0);
        });
        VX_UI_SetAnimMode(1);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Cleared so that the next refusal can come only from the calculation flag.
        VX_UI_SetAnimMode(0);
        VX_UI_SetIsCalculatingMode(1);
        QVERIFY(!w.close());
        VX_UI_SetIsCalculatingMode(0);

        // The interface comes back before the layout is stored.
        w.ShowFullscreenAct()->setChecked(true);
        CaptureCout out;
        QVERIFY(w.close());
        QVERIFY(!w.ShowFullscreenAct()->isChecked());
        // The style window is gone after an accepted close and its accessor gives null, so code
        // running after close() has to check it.
        QVERIFY(!w.TMStyleWindow());
        QVERIFY(out.Text().contains(QStringLiteral("Closing  Time: ")));
        QVERIFY(out.Text().contains(QStringLiteral(" sec\n")));
    }

    void unsavedWorkIsNotDroppedWithoutAsking()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The enabled save action is the sign of unsaved work, so no project has to be loaded or
        // changed for the question to come.
        w.SaveProjectAct()->setEnabled(true);
        QString asked;
        // Armed before close(), because the question runs its own event loop inside close() and
        // would wait there for an answer.
        auto poll = OnModal([&](QWidget* box) {
            asked = qobject_cast<QMessageBox*>(box)->text();
            ButtonWithText(box, QStringLiteral("Nein"))->click();
        });
        QVERIFY(!w.close());
        QVERIFY(asked.contains(QStringLiteral("Wiederherstellungspunkte")));
        QVERIFY(w.isVisible());
        poll = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Ja"))->click(); });
        QVERIFY(w.close());
        StopPoll(poll);

        // Without the confirmation questions the window just closes. The
        // progress window of the clean-up is modal too; only a question counts.
        w.show();
        w.OptionsWindow()->m_pAutoSafeBoxCheckBox->setChecked(false);
        bool seen = false;
        QTimer questions;
        connect(&questions, &QTimer::timeout, [&seen] {
            // The cast gives null for the progress window, and when no modal window is open, so
            // neither counts. A question is closed at once, or close() would wait for an answer
            // and the test would hang.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = true;
                box->close();
            }
        });
        questions.start(10);
        QVERIFY(w.close());
        questions.stop();
        QVERIFY(!seen);
    }

    void startMessageTakesPrecedenceOverTheRecoveryProject()
    {
        TemporaryHome home;
        // A recovery project is a pair, the settings file and its data folder; both are laid out
        // as if an earlier session had left them.
        QDir().mkpath(home.UserFile(QStringLiteral("Recover.zarndata")));
        QSettings(home.UserFile(QStringLiteral("Recover.zarnProject")), QSettings::IniFormat).setValue("a", 1);
        // A complete project: opening it asks nothing.
        QVERIFY(CopyExampleProject(home.Path() + QStringLiteral("/other.zarnProject")));
        // The progress of the load may show; no question may.
        bool seen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = true;
                box->close();
            }
        });
        // Running before the window is built, since a question could come from inside the
        // constructor.
        poll.start(10);
        {
            // The start message is the project path handed to the constructor. The block destroys
            // the window before the checks, so the files are judged after its shutdown too.
            HDRMainWindow w(-1, home.Path() + QStringLiteral("/other.zarnProject"));
        }
        poll.stop();
        QVERIFY(!seen);
        // Both parts must survive: a start with another project leaves the recovery project where
        // it is instead of clearing it away.
        QVERIFY(QFileInfo::exists(home.UserFile(QStringLiteral("Recover.zarnProject"))));
        QVERIFY(QFileInfo::exists(home.UserFile(QStringLiteral("Recover.zarndata"))));
    }
};

ZO_REGISTER_TEST(MainWindowTest)
#include "mainwindow_test.moc"
