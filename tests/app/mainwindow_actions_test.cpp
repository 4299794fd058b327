// The main window's commands: actions, menus, tool bars, key bindings and title.
#include "GUI_ComboBox.h"
#include "ccomparedockwidget.h"
#include "cshortcuthelper.h"
#include "hdraboutwindow.h"
#include "hdrbenchmarkwindow.h"
#include "hdrexternalprograms.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrurlopener.h"
#include "pendingslot.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>

#include <iostream>
#include <sstream>

namespace
{
QStringList entries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}
} // namespace

class MainWindowActionsTest : public QObject
{
    Q_OBJECT
private slots:
    void actionsStartWithTheirStates()
    {
        TemporaryHome home;
        HDRMainWindow w;
        const QList<QAction*> enabled = {w.m_pNewProjectAct,
                                         w.m_pOpenProjectAct,
                                         w.m_pExample1Act,
                                         w.m_pExample2Act,
                                         w.m_pExample3Act,
                                         w.m_pLoadExposureLatitudeAct,
                                         w.m_pBatchBrowserAct,
                                         w.m_pHistoryAct,
                                         w.m_pPanoramaViewAct,
                                         w.m_pCompareWindowAct,
                                         w.m_pExitAct,
                                         w.m_pRawDevelopmentAct,
                                         w.m_pResetWindowPositionsAct,
                                         w.m_pPropertiesAct,
                                         w.m_pResetInterfaceAct,
                                         w.m_pResetCalcAct,
                                         w.m_pHomepageAct,
                                         w.m_pStatisticAct,
                                         w.m_pBenchmarkAct,
                                         w.m_pUpdateCheckAct,
                                         w.m_pAboutAct,
                                         w.m_pShortcutWindowAct,
                                         w.m_pRawformatWindowAct,
                                         w.m_pAddonImportAct,
                                         w.m_pAddonRemoveAct,
                                         w.m_pAddonInfoAct,
                                         w.m_pStyleSheet1Act,
                                         w.m_pStyleSheetFreeAct,
                                         w.m_pFontSize3Act};
        for (QAction* a : enabled)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        const QList<QAction*> disabled = {w.m_pSaveProjectAct,
                                          w.m_pSaveProjectAsAct,
                                          w.m_pSaveResultImageAct,
                                          w.m_pPrintResultImageAct,
                                          w.m_pClipboardResultImageAct,
                                          w.m_pSendResultImageToOrvellaAct,
                                          w.m_pSendResultImageToAct,
                                          w.m_pCreateExposureSeriesAct,
                                          w.m_pSetUndoAct,
                                          w.m_pGetUndoAct,
                                          w.m_pTimelineWindowAct,
                                          w.m_pSequencePlayerAct,
                                          w.m_pEditExposureLatitudeAct,
                                          w.m_pEditWeightMapsAct,
                                          w.m_pPostProcessingAct,
                                          w.m_pShowInfoAct,
                                          w.m_pShowExifAct,
                                          w.m_pShowHistogramAct,
                                          w.m_pShowHistogramMenuAct,
                                          w.m_pShowFullscreenAct,
                                          w.m_pFrameColorAct};
        for (QAction* a : disabled)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w.m_pLogoButton->isEnabled());
        QCOMPARE(w.m_pLogoButton->size(), QSize(68, 38));
        QVERIFY(w.m_pFrameColorAct->isCheckable());
        // The frame colour starts checked and without text; the default layout
        // toggles it off, which names the grey card.
        QVERIFY(!w.m_pFrameColorAct->isChecked());
        QCOMPARE(w.m_pFrameColorAct->text(), HDRMainWindow::tr("Rahmenfarbe: Graukarte"));
        QVERIFY(w.m_pShowHistogramAct != w.m_pShowHistogramMenuAct);
        QCOMPARE(w.m_pSendResultImageToAct->menu(), w.m_pSendResultImageToMenu);
        QCOMPARE(w.m_pSendResultImageToMenu->actions().size(), 12);
        QVERIFY(w.m_pSendResultImageToOrvellaAct->text().startsWith(QStringLiteral("<H3><p>")));
        QCOMPARE(w.m_pSelectedOrvellaComboBox->count(), 0);
    }

    void menusHoldTheirEntries()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QStringList titles;
        for (QAction* a : w.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
        QCOMPARE(entries(w.m_pFileMenu->actions()),
                 (QStringList{"Startseite", "|", "Bildsequenz laden...", "Bildsequenz-Browser...",
                              "History anzeigen...", "|", "Ergebnisbild speichern...", "Ergebnisbild extern öffnen",
                              "Belichtungsreihe erzeugen...", "|", "Ergebnisbild drucken...", "|",
                              "Ergebnisbild in die Zwischenablage...", "|", "Projekte...", "|", "Beenden"}));
        QCOMPARE(entries(w.m_pProjectMenu->actions()),
                 (QStringList{"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}));
        QCOMPARE(entries(w.m_pStyleMenu->actions()).first(), QStringLiteral("StyleSheet free"));
        QCOMPARE(entries(w.m_pResetMenu->actions()), (QStringList{"Interface", "Berechnungseinstellungen"}));
        QCOMPARE(entries(w.m_pInformationMenu->actions()),
                 (QStringList{"Brova Orvella Homepage", "Shortcut Window...", "Rawformat Window...", "|",
                              "Updateprüfung", "Über Brova Orvella..."}));
    }

    void eachCommandReachesItsSlot()
    {
        TemporaryHome home;
        HDRMainWindow w;
        struct SCase {
            QAction* action;
            const char* slot;
        };
        const SCase cases[] = {
            {w.m_pNewProjectAct, "newProjectFromAction()"},
        };
        // A slot whose work is not built yet counts the call and logs only its first.
        for (const SCase& c : cases) {
            const QString slot = QStringLiteral("HDRMainWindow::") + QString::fromLatin1(c.slot);
            const int pending = ZoPending::ReachCount(slot);
            CaptureCout out;
            c.action->trigger();
            QVERIFY2(out.Text().contains(slot) || ZoPending::ReachCount(slot) == pending + 1, c.slot);
        }
        // The compare switch shows its dock; the style choices write the style file.
        w.m_pCompareWindowAct->setEnabled(true);
        if (w.m_pCompareWindowAct->isChecked())
            w.m_pCompareWindowAct->trigger();
        w.m_pCompareWindowAct->trigger();
        QVERIFY(w.m_pCompareDock->isVisible());
        for (QAction* style : {w.m_pStyleSheet3Act, w.m_pFontSize2Act}) {
            QFile::remove(home.UserFile(QStringLiteral("stylecode.ini")));
            style->trigger();
            QVERIFY(QFileInfo::exists(home.UserFile(QStringLiteral("stylecode.ini"))));
        }
        // The home page goes to the desktop's browser.
        {
            QList<QUrl> opened;
            HDRUrlOpener::SetRecorder([&opened](const QUrl& url) { opened << url; });
            w.m_pHomepageAct->trigger();
            HDRUrlOpener::SetRecorder({});
            QCOMPARE(opened.size(), 1);
        }
        // The load options, the camera list, the panorama viewer and the
        // options run their windows modally; the resets ask first.
        const std::pair<QAction*, QWidget*> windows[] = {{w.m_pRawDevelopmentAct, w.m_pRAWDevelopmentWindow},
                                                         {w.m_pRawformatWindowAct, w.m_pRawformatWindow},
                                                         {w.m_pPanoramaViewAct, w.m_pPanoramaView},
                                                         {w.m_pPropertiesAct, w.m_pOptionsWindow}};
        for (auto const& [action, window] : windows) {
            bool shown = false;
            QTimer::singleShot(0, [&] {
                shown = QApplication::activeModalWidget() == window;
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
            });
            action->trigger();
            QVERIFY2(shown, qPrintable(action->text()));
        }
        // The history command runs the browser modally. Reading the lists shows a
        // progress window first: wait for the browser itself. The closer keeps
        // closing while the command runs, and a browser whose loop still runs
        // hidden after its close is a fault to report, not a hang.
        {
            bool browserShown = false;
            int hiddenTicks = 0;
            bool loopLeftHidden = false;
            QString inFront; // what held the screen instead of the browser
            QElapsedTimer waited;
            waited.start();
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                HDRHistoryView* view = w.m_pHistoryView;
                if (browserShown && view->isHidden() && ++hiddenTicks > 100) {
                    loopLeftHidden = true;
                    static_cast<QDialog*>(view)->done(QDialog::Rejected);
                    return;
                }
                QWidget* modal = QApplication::activeModalWidget();
                if (!browserShown && modal && modal != view && waited.elapsed() > 60000) {
                    inFront = QLatin1String(modal->metaObject()->className());
                    modal->close();
                    modal->hide();
                    return;
                }
                if (modal != view || !modal->isVisible())
                    return;
                browserShown = true;
                hiddenTicks = 0;
                modal->close();
            });
            closer.start(10);
            w.m_pHistoryAct->trigger();
            closer.stop();
            QVERIFY2(inFront.isEmpty(), qPrintable(QStringLiteral("in front of the history browser: ") + inFront));
            QVERIFY(browserShown);
            QVERIFY2(!loopLeftHidden, "the history browser was closed while it was shown and its loop ran on hidden");
        }
        // The statistics, update and about commands open their windows modally;
        // the about window counts its opening.
        {
            const int aboutOpened = w.m_pHDRStatistic->Value(QStringLiteral("m_iAboutOpened"));
            struct SModal {
                QAction* action;
                QWidget* window; // null: a message box
            };
            const SModal modals[] = {{w.m_pStatisticAct, w.m_pStatisticWindow},
                                     {w.m_pAboutAct, w.m_pAboutWindow},
                                     {w.m_pUpdateCheckAct, nullptr},
                                     {w.m_pResetInterfaceAct, nullptr},
                                     {w.m_pResetCalcAct, nullptr}};
            for (const SModal& m : modals) {
                // A message box is gone once its command returns: note what it was while it shows.
                QWidget* shown = nullptr;
                bool messageBox = false;
                QTimer::singleShot(50, [&] {
                    shown = QApplication::activeModalWidget();
                    messageBox = qobject_cast<QMessageBox*>(shown) != nullptr;
                    if (shown)
                        shown->close();
                });
                m.action->trigger();
                QVERIFY(shown);
                if (m.window)
                    QCOMPARE(shown, m.window);
                else
                    QVERIFY(messageBox);
            }
            QCOMPARE(w.m_pHDRStatistic->Value(QStringLiteral("m_iAboutOpened")), aboutOpened + 1);
        }
        // The benchmark command counts the opening and runs the window modally.
        {
            const int opened = w.m_pHDRStatistic->Value(QStringLiteral("m_iBenchmarkOpened"));
            bool benchmarkShown = false;
            QTimer::singleShot(50, [&] {
                benchmarkShown = QApplication::activeModalWidget() == w.m_pBenchmarkWindow;
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
            });
            w.m_pBenchmarkAct->trigger();
            QVERIFY(benchmarkShown);
            QCOMPARE(w.m_pHDRStatistic->Value(QStringLiteral("m_iBenchmarkOpened")), opened + 1);
            // A project reset ends a running benchmark the controlled way: it reports the cancel.
            QStringList reports;
            HDRBenchmarkWindow::SetReportHook([&](const QString& key) { reports << key; });
            const auto unhook = qScopeGuard([] { HDRBenchmarkWindow::SetReportHook(nullptr); });
            w.m_pBenchmarkWindow->show();
            QVERIFY(w.resetProject());
            QVERIFY(!w.m_pBenchmarkWindow->isVisible());
            QCOMPARE(reports, QStringList({QStringLiteral("0582_BenchmarkCancelled")}));
        }
        // A send-to entry makes its slot the current one (nothing to send yet).
        {
            const int slot = HDRExternalPrograms::SendToSettings().iIndex;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
            });
            closer.start(10);
            w.m_pSendResultImageToNoAct[11]->trigger();
            QCOMPARE(HDRExternalPrograms::SendToSettings().iIndex, 11);
            w.m_pSendResultImageToNoAct[0]->trigger();
            QCOMPARE(HDRExternalPrograms::SendToSettings().iIndex, 0);
            HDRExternalPrograms::SetExternalCheckboxByIndex(slot);
        }
        // Disabled commands refuse until enabled.
        {
            CaptureCout out;
            w.m_pSaveProjectAct->trigger();
            w.m_pSaveProjectAsAct->trigger();
            w.m_pGetUndoAct->trigger();
            QVERIFY(out.Text().isEmpty());
        }
        // The two histogram actions show one state.
        w.m_pShowHistogramAct->setEnabled(true);
        w.m_pShowHistogramMenuAct->setEnabled(true);
        w.m_pShowHistogramMenuAct->trigger();
        QVERIFY(w.m_pShowHistogramAct->isChecked());
        w.m_pShowHistogramAct->trigger();
        QVERIFY(!w.m_pShowHistogramMenuAct->isChecked());
    }

    void toolBarSwitchesBetweenItsTwoSets()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.m_pToolBar->toggleViewAction()->isEnabled());
        QCOMPARE(w.m_pToolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        QCOMPARE(w.m_pToolBarImage->windowTitle(), QStringLiteral("Bildfunktionen"));
        QCOMPARE(w.m_pToolBar->iconSize(), QSize(38, 38));
        const QStringList reduced{
            QString(),           "|", "Bildsequenz-Browser...", "|", "History anzeigen...", "|", "Bildsequenz laden...",
            "Projekt öffnen...", "|", "Beispiel laden"};
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(entries(w.m_pToolBar->actions()), reduced);
            QTRY_VERIFY(w.m_pLogoButton->isVisible());
            w.setupToolBar(true);
            QStringList full = entries(w.m_pToolBar->actions());
            QCOMPARE(full.first(), QStringLiteral("Startseite"));
            QCOMPARE(full.last(), QStringLiteral("Histogramm"));
            // No sibling program installed: neither the hand-over nor the choice.
            QVERIFY(!w.m_pToolBar->actions().contains(w.m_pSendResultImageToOrvellaAct));
            w.setupToolBar(false);
        }
        w.m_listSiblingNames = QStringList{QStringLiteral("Zweites Programm")};
        w.setupToolBar(true);
        QVERIFY(w.m_pToolBar->actions().contains(w.m_pSendResultImageToOrvellaAct));
        // The narrow test screen may move it into the bar's overflow; it is on the bar all the same.
        bool onBar = false;
        for (QAction* a : w.m_pToolBar->actions())
            if (auto* widgetAction = qobject_cast<QWidgetAction*>(a))
                onBar = onBar || widgetAction->defaultWidget() == w.m_pSelectedOrvellaComboBox;
        QVERIFY(onBar);
    }

    void registryReadsTheThreeValueKinds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Menu]\nexitAct=QKeySequence::Quit\nzoom=Qt::Key_Plus\ntext=Ctrl+Shift+K\nempty=\n"
                    "bogus=QKeySequence::NoSuchKey\n");
        }
        CShortcutHelper helper(path);
        helper.SetCategory(QStringLiteral("Menu"));
        QCOMPARE(helper.GetShortcut(QStringLiteral("exitAct")), QKeySequence(QKeySequence::Quit));
        QCOMPARE(helper.GetShortcut(QStringLiteral("zoom")), QKeySequence(Qt::Key_Plus));
        QCOMPARE(helper.GetShortcut(QStringLiteral("text")), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        QVERIFY(helper.GetShortcut(QStringLiteral("empty")).isEmpty());
        QVERIFY(helper.GetShortcut(QStringLiteral("missing")).isEmpty());
        QVERIFY(helper.GetShortcut(QStringLiteral("bogus")).isEmpty());
        // The standard keys depend on the platform; only a found one is recorded.
        const auto menu = QStringLiteral("Menu");
        QCOMPARE(helper.GetNumberOfShortcuts(menu, QStringLiteral("exitAct")),
                 QKeySequence(QKeySequence::Quit).isEmpty() ? 0 : 1);
        for (const char* recorded : {"zoom", "text"})
            QCOMPARE(helper.GetNumberOfShortcuts(menu, QLatin1String(recorded)), 1);
        for (const char* absent : {"empty", "missing", "bogus"})
            QCOMPARE(helper.GetNumberOfShortcuts(menu, QLatin1String(absent)), 0);
        QWidget widget;
        QVERIFY(!helper.CreateShortcut(&widget, QStringLiteral("missing")));
        QShortcut* s = helper.CreateShortcut(&widget, QStringLiteral("zoom"));
        QVERIFY(s);
        QCOMPARE(s->context(), Qt::WindowShortcut);
        QCOMPARE(s->parent(), &widget);

        CShortcutHelper none(dir.filePath(QStringLiteral("absent.ini")));
        none.SetCategory(QStringLiteral("Menu"));
        QVERIFY(none.GetShortcut(QStringLiteral("exitAct")).isEmpty());
    }

    void shortcutsFromTheFileFire()
    {
        const QString path = HDRMainWindow::ShortcutFilePath();
        if (QFile::exists(path))
            QSKIP("a shortcut file is installed beside the tests");
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const auto remove = qScopeGuard([path] {
            QFile::remove(path);
            QDir().rmdir(QFileInfo(path).absolutePath());
        });
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Menu]\nnewProjectAct=Ctrl+Shift+N\nexitAct=\n[Other]\nzoomIn=Qt::Key_Plus\n"
                    "magnifierLock=L\n[PaintToolBar]\npaintBrushAct=Ctrl+Shift+B\npaintSizePlusAct=\n");
        }
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.m_pNewProjectAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
        QVERIFY(w.m_pExitAct->shortcut().isEmpty());
        QVERIFY(!w.m_pZoomOutShortcut);
        QVERIFY(!w.m_pShortcutHelper);
        QVERIFY(w.m_pShortcutWindow->m_strText.contains(QStringLiteral("[Menu]newprojectact")));
        QVERIFY(w.m_pShortcutWindow->m_strText.contains(QStringLiteral("[Other]zoomIn")));
        QCOMPARE(w.m_pPaintBrushAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
        QVERIFY(w.m_pPaintSizePlusAct->shortcut().isEmpty());
        QVERIFY(w.m_pShortcutWindow->m_strText.contains(QStringLiteral("[PaintToolBar]paintBrushAct")));
        {
            CaptureCout out;
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(out.Text().contains(QStringLiteral("HDRMainWindow::newProjectFromAction()")));
        }
        const int zoom = w.m_pImagePreview->GetZoom();
        QTest::keyClick(&w, Qt::Key_Plus);
        QCOMPARE(w.m_pImagePreview->GetZoom(), (zoom / 25) * 25 + 25);
        // The magnifier lock acts with its dock shown and the pointer over the preview's picture.
        w.m_pPostProcessingDockWidget->show();
        g_pPreviewImage->setAttribute(Qt::WA_UnderMouse, true);
        QTest::keyClick(&w, Qt::Key_L);
        g_pPreviewImage->setAttribute(Qt::WA_UnderMouse, false);
        QVERIFY(w.m_pPostProcessingDockWidget->m_bRadarLocked);
    }

    void titleNamesTheDocument()
    {
        TemporaryHome home;
        HDRMainWindow w;
        const QString base = QStringLiteral("VERSION_NAME BROVA BROVA VERSION_NORMAL (64-Bit) - V2.24.02872");
        QCOMPARE(w.windowTitle(), base);
        w.m_strProjectPath = QStringLiteral("/tmp/a  b.zarnProject");
        w.m_pSaveProjectAct->setEnabled(false);
        w.updateWindowTitle();
        QCOMPARE(w.windowTitle(), base + QStringLiteral(" - /tmp/a b.zarnProject"));
        w.m_pSaveProjectAct->setEnabled(true);
        w.updateWindowTitle();
        QCOMPARE(w.windowTitle(), base + QStringLiteral(" - */tmp/a b.zarnProject"));
        w.m_strPluginType = QStringLiteral("FILTER");
        w.m_strCaptionText = QStringLiteral(" - Edition");
        w.updateWindowTitle();
        QCOMPARE(w.windowTitle(), base + QStringLiteral(" - Edition"));
    }
};

ZO_REGISTER_TEST(MainWindowActionsTest)
#include "mainwindow_actions_test.moc"
