// The main window's ways to its docks and tool windows: the dock switches and
// close handlers, the preset previews paused around a modal window, the
// manual, home page and news, and the timeline thumbnails' size.
#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "bracketfiles.h"
#include "ccomparedockwidget.h"
#include "cluminancelabel.h"
#include "documents_helpers.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpresetsdockwidget.h"
#include "hdrurlopener.h"
#include "modalhelpers.h"
#include "options.h"
#include "postprocessing.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class MainWindowToolWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void dockSwitchesAndTheirCloseHandlers()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The switches are enabled once a series is loaded.
        for (QAction* a : {w.ShowHistogramMenuAct(), w.ShowHistogramAct(), w.CompareWindowAct(), w.ShowExifAct()})
            a->setEnabled(true);
        // The two histogram actions show one state; closing the dock unchecks both.
        for (QAction* a : {w.ShowHistogramMenuAct(), w.ShowHistogramAct()}) {
            if (a->isChecked())
                a->trigger();
            QVERIFY(!w.ShowHistogramAct()->isChecked() && !w.ShowHistogramMenuAct()->isChecked());
            QVERIFY(!w.HistogramDock()->isVisible());
            a->trigger();
            QVERIFY(w.ShowHistogramAct()->isChecked() && w.ShowHistogramMenuAct()->isChecked());
            QVERIFY(w.HistogramDock()->isVisible());
            w.HistogramDock()->close();
            QVERIFY(!w.ShowHistogramAct()->isChecked() && !w.ShowHistogramMenuAct()->isChecked());
        }

        const struct {
            QAction* action;
            QDockWidget* dock;
        } docks[] = {{w.CompareWindowAct(), w.CompareDock()}, {w.ShowExifAct(), w.ExifDock()}};
        for (const auto& d : docks) {
            if (d.action->isChecked())
                d.action->trigger();
            QVERIFY(!d.dock->isVisible());
            d.action->trigger();
            QVERIFY(d.dock->isVisible());
            d.dock->close();
            QVERIFY(!d.action->isChecked());
        }

        // Without a series the info action is disabled: the dock stays hidden.
        QVERIFY(!w.ShowInfoAction()->isEnabled());
        w.SetShowInfoActChecked(true);
        QVERIFY(!w.InfoDockWidget()->isVisible());
        w.ShowInfoAction()->setEnabled(true);
        w.SetShowInfoActChecked(true);
        QVERIFY(w.InfoDockWidget()->isVisible());
        w.InfoDockWidget()->close();
        QVERIFY(!w.ShowInfoAction()->isChecked());
    }

    void modalWindowsPauseThePresetPreviews()
    {
        TemporaryHome home;
        CPostProcessing preset; // outlives the window's tile that shows it
        HDRMainWindow w;
        QTimer* previews = &w.PresetsDockWidget()->m_PreviewTimer;
        // Previews restart only when there is a tile to compute.
        w.PresetsDockWidget()->AddPresetGroupBox(&preset);
        const struct {
            bool postProcessing;
            bool runningAfter;
        } stages[] = {{true, true}, {false, false}};
        for (const auto& s : stages) {
            previews->stop();
            w.PostProcessingAct()->setChecked(s.postProcessing);
            if (s.postProcessing)
                previews->start(20);
            bool runningWhileOpen = true;
            bool seen = false;
            OnModal(
                [&](QWidget* window) {
                    runningWhileOpen = previews->isActive();
                    window->close();
                },
                &seen);
            w.panoramaView();
            QVERIFY(seen);
            QVERIFY(!runningWhileOpen);
            QCOMPARE(previews->isActive(), s.runningAfter);
        }
        w.PostProcessingAct()->setChecked(false);
    }

    // A program setting is no change to the project: applying one recalculates
    // the picture in either stage but leaves a saved project saved.
    void programSettingsLeaveTheProjectAsSaved()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList bracket = DocumentsTest::Bracket(home.Path());
        QCOMPARE(bracket.size(), 3);
        w.loadExposureLatitude(bracket, true);
        QVERIFY(w.ExposureSeries());
        for (bool postProcessing : {false, true}) {
            if (postProcessing) {
                w.PostProcessingAct()->trigger();
                QTRY_VERIFY(w.PostProcessingAct()->isChecked());
            }
            QTest::qWait(200);
            // As after a save.
            w.SaveProjectAct()->setEnabled(false);
            w.updateWindowTitle();
            const QString title = w.windowTitle();
            bool seen = false;
            OnModal(
                [&](QWidget*) {
                    GUI::CComboBox* language = w.OptionsWindow()->m_pLanguageComboBox;
                    language->setCurrentIndex((language->currentIndex() + 1) % language->count());
                    w.OptionsWindow()->m_pOkButton->click();
                },
                &seen);
            w.properties();
            QVERIFY(seen);
            QVERIFY(w.OptionsWindow()->m_bApplied);
            QTest::qWait(500);
            QVERIFY2(!w.SaveProjectAct()->isEnabled(), postProcessing ? "post-processing stage" : "merge stage");
            QCOMPARE(w.windowTitle(), title);
        }
    }

    void manualHomePageAndNews()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QList<QUrl> opened;
        HDRUrlOpener::SetRecorder([&opened](const QUrl& url) { opened << url; });
        // The bundle holds no manual: the user is told so, and nothing is opened.
        QString manualText;
        auto poll = AnswerOk(&manualText);
        w.help();
        StopPoll(poll);
        QCOMPARE(manualText, QStringLiteral("Es ist kein Handbuch installiert."));
        QVERIFY(opened.isEmpty());
        w.homepage();
        w.SetNewsText({});
        w.korvaxLogo();
        HDRUrlOpener::SetRecorder({});
        QCOMPARE(opened.size(), 2);
        QVERIFY(!opened[0].host().isEmpty());
        QCOMPARE(opened[1], opened[0]);

        // News from the server are shown as text, never as markup.
        w.SetNewsText(QStringLiteral("<b>Neu</b> <a href=\"http://x.invalid\">hier</a>"));
        Qt::TextFormat format = Qt::RichText;
        QString text;
        OnModal([&](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            format = m->textFormat();
            text = m->text();
            ButtonWithText(box, QStringLiteral("Ok"))->click();
        });
        w.korvaxLogo();
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(text, w.NewsText());
    }

    // With ZO_SCREENSHOT set (a PNG path), the compare dock over the merged
    // venice bracket in the merge stage, the band between the handles hatched.
    void compareDockScreenshot()
    {
        const QByteArray path = qgetenv("ZO_SCREENSHOT");
        if (path.isEmpty())
            QSKIP("ZO_SCREENSHOT names no file");
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList files = DoubledVeniceFiles(home.Path());
        QCOMPARE(files.size(), 3);
        w.loadExposureLatitudeFromAction(files);
        QVERIFY(w.ExposureSeries());
        emit w.HDROperatorDock()->operatorUpdated(); // the merge stage: master against merged
        QVERIFY(w.ExposureSeriesDock()->isVisible());
        w.CompareWindowAct()->setEnabled(true);
        if (!w.CompareWindowAct()->isChecked())
            w.CompareWindowAct()->trigger();
        else
            w.OnCompareWindowAct();
        CCompareDockWidget* dock = w.CompareDock();
        QVERIFY(dock->isVisible());
        dock->resize(420, 360);
        QTest::qWait(100);
        dock->m_pLuminanceEnableButton->click();
        dock->m_pLuminanceModeButton->click(); // from lo to hi
        dock->m_pLuminanceLabel->SetHandlePos(0, 0.55f);
        dock->m_pLuminanceLabel->SetHandlePos(1, 0.9f);
        dock->m_pCompareLabel->Divider()->m_Position = 0.4f;
        QVERIFY(dock->Refresh());
        QVERIFY(dock->m_pCompareLabel->IsCompareAvailable());
        QTest::qWait(100);
        QVERIFY(dock->grab().save(QString::fromLocal8Bit(path)));
    }

    void startUsesToneMappingStyleModeZero()
    {
        VX_UI_SetToneMappingStyleMode(2);
        TemporaryHome home;
        HDRMainWindow w;
        QCOMPARE(VX_UI_GetToneMappingStyleMode(), 0);
    }

    void timelineThumbnailsFollowTheScreenWidth()
    {
        const struct {
            int screen;
            QSize thumbnail;
        } cases[] = {{1920, QSize(640, 480)}, {1366, QSize(455, 341)}, {0, QSize(1, 1)}, {-30, QSize(1, 1)}};
        for (const auto& c : cases)
            QCOMPARE(HDRMainWindow::TimeLineImageSize(c.screen), c.thumbnail);
    }
};

ZO_REGISTER_TEST(MainWindowToolWindowsTest)
#include "mainwindow_toolwindows_test.moc"
