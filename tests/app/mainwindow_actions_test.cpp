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
// Except for the shortcut registry test, which works on CShortcutHelper alone, each test builds a
// whole main window in a temporary home and drives it as a user would: it triggers actions, sends
// keys or rebuilds the tool bar, then reads back states, texts and counters. A command that opens
// a modal window blocks inside trigger(), so a timer is started first; it fires in the window's
// own event loop, notes what is in front and closes it. Menus and tool bars are compared as plain
// lists of texts.
QStringList entries(const QList<QAction*>& actions)
{
    QStringList texts;
    // A separator becomes "|", so a comparison also catches one that is missing or misplaced. An
    // action without text gives an empty string, as at the head of the reduced tool bar.
    for (QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}
} // namespace

// The tests share no members: each builds its own home and window, so one can be run alone as
// Class::function.
class MainWindowActionsTest : public QObject
{
    Q_OBJECT
private slots:
    void actionsStartWithTheirStates()
    {
        // Declared before the window on purpose: locals are destroyed in reverse order, so the
        // home is in place when the window is built and still there when it is torn down.
        TemporaryHome home;
        HDRMainWindow w;
        const QList<QAction*> enabled = {w.NewProjectAct(),
                                         w.OpenProjectAct(),
                                         w.Example1Act(),
                                         w.Example2Act(),
                                         w.Example3Act(),
                                         w.LoadExposureLatitudeAct(),
                                         w.BatchBrowserAct(),
                                         w.HistoryAct(),
                                         w.PanoramaViewAct(),
                                         w.CompareWindowAct(),
                                         w.ExitAct(),
                                         w.RawDevelopmentAct(),
                                         w.ResetWindowPositionsAct(),
                                         w.PropertiesAct(),
                                         w.ResetInterfaceAct(),
                                         w.ResetCalcAct(),
                                         w.HomepageAct(),
                                         w.StatisticAct(),
                                         w.BenchmarkAct(),
                                         w.UpdateCheckAct(),
                                         w.AboutAct(),
                                         w.ShortcutWindowAct(),
                                         w.RawformatWindowAct(),
                                         w.AddonImportAct(),
                                         w.AddonRemoveAct(),
                                         w.AddonInfoAct(),
                                         w.StyleSheet1Act(),
                                         w.StyleSheetFreeAct(),
                                         w.FontSize3Act()};
        // The action's text goes into the failure message, since the line number alone would not
        // tell which entry of the list failed.
        for (QAction* a : enabled)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        // Nothing has been loaded into this window. A test that needs one of these commands has to
        // enable it by hand first, as eachCommandReachesItsSlot does with the two histogram
        // actions.
        const QList<QAction*> disabled = {w.SaveProjectAct(),
                                          w.GetSaveProjectAsAction(),
                                          w.SaveResultImageAct(),
                                          w.PrintResultImageAct(),
                                          w.ClipboardResultImageAct(),
                                          w.SendResultImageToOrvellaAct(),
                                          w.SendResultImageToAct(),
                                          w.CreateExposureSeriesAct(),
                                          w.SetUndoAct(),
                                          w.GetUndoAct(),
                                          w.TimelineWindowAct(),
                                          w.SequencePlayerAct(),
                                          w.EditExposureLatitudeAct(),
                                          w.EditWeightMapsAct(),
                                          w.PostProcessingAct(),
                                          w.ShowInfoAction(),
                                          w.ShowExifAct(),
                                          w.ShowHistogramAct(),
                                          w.ShowHistogramMenuAct(),
                                          w.ShowFullscreenAct(),
                                          w.FrameColorAct()};
        for (QAction* a : disabled)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w.LogoButton()->isEnabled());
        QCOMPARE(w.LogoButton()->size(), QSize(68, 38));
        QVERIFY(w.FrameColorAct()->isCheckable());
        // The frame colour starts checked and without text; the default layout
        // toggles it off, which names the grey card.
        QVERIFY(!w.FrameColorAct()->isChecked());
        QCOMPARE(w.FrameColorAct()->text(), HDRMainWindow::tr("Rahmenfarbe: Graukarte"));
        // Two separate actions for one state; the end of eachCommandReachesItsSlot checks that
        // they stay in step.
        QVERIFY(w.ShowHistogramAct() != w.ShowHistogramMenuAct());
        QCOMPARE(w.SendResultImageToAct()->menu(), w.SendResultImageToMenu());
        // Twelve entries match the slots 0 to 11; the send-to check further down uses the first
        // and the last of them.
        QCOMPARE(w.SendResultImageToMenu()->actions().size(), 12);
        QVERIFY(w.SendResultImageToOrvellaAct()->text().startsWith(QStringLiteral("<H3><p>")));
        QCOMPARE(w.SelectedOrvellaComboBox()->count(), 0);
    }

    // The expected texts are the German source texts, so this holds while no translator is
    // installed. A changed, added or moved menu entry has to be changed here too.
    void menusHoldTheirEntries()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QStringList titles;
        for (QAction* a : w.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
        QCOMPARE(entries(w.FileMenu()->actions()),
                 (QStringList{"Startseite", "|", "Bildsequenz laden...", "Bildsequenz-Browser...",
                              "History anzeigen...", "|", "Ergebnisbild speichern...", "Ergebnisbild extern öffnen",
                              "Belichtungsreihe erzeugen...", "|", "Ergebnisbild drucken...", "|",
                              "Ergebnisbild in die Zwischenablage...", "|", "Projekte...", "|", "Beenden"}));
        QCOMPARE(entries(w.ProjectMenu()->actions()),
                 (QStringList{"Projekt öffnen...", "Projekt speichern", "Projekt speichern unter..."}));
        // Just the head of the style menu is fixed here; its other entries may change without
        // breaking this test.
        QCOMPARE(entries(w.StyleMenu()->actions()).first(), QStringLiteral("StyleSheet free"));
        QCOMPARE(entries(w.ResetMenu()->actions()), (QStringList{"Interface", "Berechnungseinstellungen"}));
        QCOMPARE(entries(w.InformationMenu()->actions()),
                 (QStringList{"Brova Orvella Homepage", "Shortcut Window...", "Rawformat Window...", "|",
                              "Updateprüfung", "Über Brova Orvella..."}));
    }

    // The blocks share one window and run in order, so each has to leave no modal window, hook or
    // timer behind for the next.
    void eachCommandReachesItsSlot()
    {
        TemporaryHome home;
        HDRMainWindow w;
        struct SCase {
            QAction* action;
            const char* slot;
        };
        const SCase cases[] = {
            {w.NewProjectAct(), "newProjectFromAction()"},
        };
        // A slot whose work is not built yet counts the call and logs only its first.
        for (const SCase& c : cases) {
            // The full name, here "HDRMainWindow::newProjectFromAction()", serves both as the text
            // looked for in the output and as the key of the counter.
            const QString slot = QStringLiteral("HDRMainWindow::") + QString::fromLatin1(c.slot);
            // The counter is read before the trigger and compared by difference, because an
            // earlier call in the same process may already have raised it. In that case the log
            // stays silent and the count alone proves the call.
            const int pending = ZoPending::ReachCount(slot);
            CaptureCout out;
            c.action->trigger();
            QVERIFY2(out.Text().contains(slot) || ZoPending::ReachCount(slot) == pending + 1, c.slot);
        }
        // The compare switch shows its dock; the style choices write the style file.
        w.CompareWindowAct()->setEnabled(true);
        // Brings the switch to unchecked first, so that the next trigger turns it on from either
        // start: checked goes to unchecked and back to checked, unchecked goes straight to
        // checked.
        if (w.CompareWindowAct()->isChecked())
            w.CompareWindowAct()->trigger();
        w.CompareWindowAct()->trigger();
        QVERIFY(w.CompareDock()->isVisible());
        for (QAction* style : {w.StyleSheet3Act(), w.FontSize2Act()}) {
            // Removed before each choice; otherwise the file written by the first style would let
            // the second one pass without writing anything.
            QFile::remove(home.UserFile(QStringLiteral("stylecode.ini")));
            style->trigger();
            QVERIFY(QFileInfo::exists(home.UserFile(QStringLiteral("stylecode.ini"))));
        }
        // The home page goes to the desktop's browser.
        {
            QList<QUrl> opened;
            HDRUrlOpener::SetRecorder([&opened](const QUrl& url) { opened << url; });
            w.HomepageAct()->trigger();
            // The recorder refers to the local list, so it is taken out before the list goes out
            // of scope.
            HDRUrlOpener::SetRecorder({});
            QCOMPARE(opened.size(), 1);
        }
        // The load options, the camera list, the panorama viewer and the
        // options run their windows modally; the resets ask first.
        const std::pair<QAction*, QWidget*> windows[] = {{w.RawDevelopmentAct(), w.RAWDevelopmentWindow()},
                                                         {w.RawformatWindowAct(), w.RawformatWindow()},
                                                         {w.PanoramaViewAct(), w.PanoramaView()},
                                                         {w.PropertiesAct(), w.OptionsWindow()}};
        for (auto const& [action, window] : windows) {
            bool shown = false;
            // Queued before the trigger and run once the modal loop turns. Whatever modal window
            // is in front gets closed, even a wrong one, so that trigger() returns and the test
            // fails on the flag instead of hanging.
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
                HDRHistoryView* view = w.HistoryView();
                // Counts the ticks on which the browser is hidden although the command has not
                // returned. At 10 ms a tick, the 101st comes after about one second; shorter gaps
                // are tolerated, and a browser that shows again resets the count.
                if (browserShown && view->isHidden() && ++hiddenTicks > 100) {
                    loopLeftHidden = true;
                    static_cast<QDialog*>(view)->done(QDialog::Rejected);
                    return;
                }
                QWidget* modal = QApplication::activeModalWidget();
                // Another modal window may stay in front for a minute, which leaves time for the
                // progress window. After that its class name is kept for the failure message, and
                // hide() follows close() because a window can refuse to close.
                if (!browserShown && modal && modal != view && waited.elapsed() > 60000) {
                    inFront = QLatin1String(modal->metaObject()->className());
                    modal->close();
                    modal->hide();
                    return;
                }
                // Reached also while the progress window is up; the tick then does nothing and the
                // next one looks again.
                if (modal != view || !modal->isVisible())
                    return;
                browserShown = true;
                hiddenTicks = 0;
                modal->close();
            });
            // A repeating timer, unlike the single shots of the other blocks, because the browser
            // is not the first window to appear.
            closer.start(10);
            w.HistoryAct()->trigger();
            closer.stop();
            // Checked before browserShown: if something else stood in front, its name says more
            // than the bare fact that the browser did not come.
            QVERIFY2(inFront.isEmpty(), qPrintable(QStringLiteral("in front of the history browser: ") + inFront));
            QVERIFY(browserShown);
            QVERIFY2(!loopLeftHidden, "the history browser was closed while it was shown and its loop ran on hidden");
        }
        // The statistics, update and about commands open their windows modally;
        // the about window counts its opening.
        {
            // Read before the loop. The about command is triggered once among the five, so the
            // value has to be exactly one higher afterwards.
            const int aboutOpened = w.Statistic()->Value(QStringLiteral("m_iAboutOpened"));
            struct SModal {
                QAction* action;
                QWidget* window; // null: a message box
            };
            const SModal modals[] = {{w.StatisticAct(), w.StatisticWindow()},
                                     {w.AboutAct(), w.AboutWindow()},
                                     {w.UpdateCheckAct(), nullptr},
                                     {w.ResetInterfaceAct(), nullptr},
                                     {w.ResetCalcAct(), nullptr}};
            for (const SModal& m : modals) {
                // A message box is gone once its command returns: note what it was while it shows.
                QWidget* shown = nullptr;
                bool messageBox = false;
                // The kind of window is noted here, while it still exists. After the trigger the
                // pointer is just compared, with null or with a known window, and not followed.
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
            QCOMPARE(w.Statistic()->Value(QStringLiteral("m_iAboutOpened")), aboutOpened + 1);
        }
        // The benchmark command counts the opening and runs the window modally.
        {
            // The start value is taken from the statistic itself, so the check does not depend on
            // how often the window was opened before.
            const int opened = w.Statistic()->Value(QStringLiteral("m_iBenchmarkOpened"));
            bool benchmarkShown = false;
            QTimer::singleShot(50, [&] {
                benchmarkShown = QApplication::activeModalWidget() == w.BenchmarkWindow();
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
            });
            w.BenchmarkAct()->trigger();
            QVERIFY(benchmarkShown);
            QCOMPARE(w.Statistic()->Value(QStringLiteral("m_iBenchmarkOpened")), opened + 1);
            // A project reset ends a running benchmark the controlled way: it reports the cancel.
            QStringList reports;
            HDRBenchmarkWindow::SetReportHook([&](const QString& key) { reports << key; });
            // Takes the hook out even if a check below returns early. It is declared after the
            // list the hook writes to, so it runs before that list is destroyed.
            const auto unhook = qScopeGuard([] { HDRBenchmarkWindow::SetReportHook(nullptr); });
            // Shown without a modal loop this time, so that the reset can be called from here
            // while the window is open.
            w.BenchmarkWindow()->show();
            QVERIFY(w.resetProject());
            QVERIFY(!w.BenchmarkWindow()->isVisible());
            // The whole list is compared: one report with this key, so a second cancel report
            // would fail as well.
            QCOMPARE(reports, QStringList({QStringLiteral("0582_BenchmarkCancelled")}));
        }
        // A send-to entry makes its slot the current one (nothing to send yet).
        {
            // The current slot is kept in settings reached through a static call, not in this
            // window, so it is remembered here and put back at the end of the block.
            const int slot = HDRExternalPrograms::SendToSettings().iIndex;
            QTimer closer;
            // Closes any box the commands bring up, since there is no result to send; without it a
            // modal box would block the trigger.
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
            });
            closer.start(10);
            // Two different slots are chosen in turn, so at least one of the triggers has to make
            // a real change, whichever slot was current at the start.
            w.SendResultImageToNoAct(11)->trigger();
            QCOMPARE(HDRExternalPrograms::SendToSettings().iIndex, 11);
            w.SendResultImageToNoAct(0)->trigger();
            QCOMPARE(HDRExternalPrograms::SendToSettings().iIndex, 0);
            HDRExternalPrograms::SetExternalCheckboxByIndex(slot);
        }
        // Disabled commands refuse until enabled.
        {
            // QAction::trigger() does nothing on a disabled action, so none of the three slots may
            // leave a line in the output.
            CaptureCout out;
            w.SaveProjectAct()->trigger();
            w.GetSaveProjectAsAction()->trigger();
            w.GetUndoAct()->trigger();
            QVERIFY(out.Text().isEmpty());
        }
        // The two histogram actions show one state.
        w.ShowHistogramAct()->setEnabled(true);
        w.ShowHistogramMenuAct()->setEnabled(true);
        // The first trigger goes through the menu's action and is read from the other one, the
        // second goes the opposite way, so the link is checked in both directions.
        w.ShowHistogramMenuAct()->trigger();
        QVERIFY(w.ShowHistogramAct()->isChecked());
        w.ShowHistogramAct()->trigger();
        QVERIFY(!w.ShowHistogramMenuAct()->isChecked());
    }

    void toolBarSwitchesBetweenItsTwoSets()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // The window has to be on screen, because isVisible() of the logo button stays false as
        // long as its window is hidden.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With this action disabled, the tool bar cannot be hidden through its entry in a context
        // menu.
        QVERIFY(!w.ToolBar()->toggleViewAction()->isEnabled());
        QCOMPARE(w.ToolBar()->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
        QCOMPARE(w.ToolBarImage()->windowTitle(), QStringLiteral("Bildfunktionen"));
        QCOMPARE(w.ToolBar()->iconSize(), QSize(38, 38));
        const QStringList reduced{
            QString(),           "|", "Bildsequenz-Browser...", "|", "History anzeigen...", "|", "Bildsequenz laden...",
            "Projekt öffnen...", "|", "Beispiel laden"};
        // The second round starts from a bar that has already held the full set, and so shows that
        // switching back leaves nothing behind and adds nothing twice.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(entries(w.ToolBar()->actions()), reduced);
            // Retried while events are processed, as the button may become visible only after the
            // bar has been laid out.
            QTRY_VERIFY(w.LogoButton()->isVisible());
            w.setupToolBar(true);
            // For the full set the first and last entries are checked, not the ones between.
            QStringList full = entries(w.ToolBar()->actions());
            QCOMPARE(full.first(), QStringLiteral("Startseite"));
            QCOMPARE(full.last(), QStringLiteral("Histogramm"));
            // No sibling program installed: neither the hand-over nor the choice.
            QVERIFY(!w.ToolBar()->actions().contains(w.SendResultImageToOrvellaAct()));
            w.setupToolBar(false);
        }
        // The new names are followed by another setupToolBar(true), and the hand-over action is
        // looked for on the rebuilt bar.
        w.SetSiblingNames(QStringList{QStringLiteral("Zweites Programm")});
        w.setupToolBar(true);
        QVERIFY(w.ToolBar()->actions().contains(w.SendResultImageToOrvellaAct()));
        // The narrow test screen may move it into the bar's overflow; it is on the bar all the same.
        bool onBar = false;
        // The combo box has no action of its own to compare with; it sits on the bar inside a
        // QWidgetAction and is found through that action's default widget.
        for (QAction* a : w.ToolBar()->actions())
            if (auto* widgetAction = qobject_cast<QWidgetAction*>(a))
                onBar = onBar || widgetAction->defaultWidget() == w.SelectedOrvellaComboBox();
        QVERIFY(onBar);
    }

    void registryReadsTheThreeValueKinds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        {
            // The braces close the file, which writes its buffer out, before the helper reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Menu]\nexitAct=QKeySequence::Quit\nzoom=Qt::Key_Plus\ntext=Ctrl+Shift+K\nempty=\n"
                    "bogus=QKeySequence::NoSuchKey\n");
        }
        CShortcutHelper helper(path);
        // The lookups below name just the key; the category set here supplies the section, "Menu".
        helper.SetCategory(QStringLiteral("Menu"));
        QCOMPARE(helper.GetShortcut(QStringLiteral("exitAct")), QKeySequence(QKeySequence::Quit));
        QCOMPARE(helper.GetShortcut(QStringLiteral("zoom")), QKeySequence(Qt::Key_Plus));
        QCOMPARE(helper.GetShortcut(QStringLiteral("text")), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
        // An empty value, an absent key and an unknown standard key give the same result, an empty
        // sequence, so a caller cannot tell them apart.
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
        // Without a sequence no shortcut object is made, so callers have to expect null.
        QVERIFY(!helper.CreateShortcut(&widget, QStringLiteral("missing")));
        QShortcut* s = helper.CreateShortcut(&widget, QStringLiteral("zoom"));
        QVERIFY(s);
        QCOMPARE(s->context(), Qt::WindowShortcut);
        // The widget is the parent and therefore owns the shortcut; the test does not delete it.
        QCOMPARE(s->parent(), &widget);

        // A file that does not exist behaves like an empty one: the lookup gives an empty
        // sequence.
        CShortcutHelper none(dir.filePath(QStringLiteral("absent.ini")));
        none.SetCategory(QStringLiteral("Menu"));
        QVERIFY(none.GetShortcut(QStringLiteral("exitAct")).isEmpty());
    }

    void shortcutsFromTheFileFire()
    {
        const QString path = HDRMainWindow::ShortcutFilePath();
        // The test writes to the very path the program reads, so it steps aside rather than
        // overwrite and later delete a file that is already there.
        if (QFile::exists(path))
            QSKIP("a shortcut file is installed beside the tests");
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // Cleans up even when a check returns early. Being declared before the window, it runs
        // after the window is gone, and rmdir leaves the folder alone if it holds anything else.
        const auto remove = qScopeGuard([path] {
            QFile::remove(path);
            QDir().rmdir(QFileInfo(path).absolutePath());
        });
        {
            // Written before the window is built, because the checks below expect the key bindings
            // to be in place right after its construction.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Menu]\nnewProjectAct=Ctrl+Shift+N\nexitAct=\n[Other]\nzoomIn=Qt::Key_Plus\n"
                    "magnifierLock=L\n[PaintToolBar]\npaintBrushAct=Ctrl+Shift+B\npaintSizePlusAct=\n");
        }
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.NewProjectAct()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+N")));
        QVERIFY(w.ExitAct()->shortcut().isEmpty());
        // The file has no entry for zooming out, so no shortcut object exists for it.
        QVERIFY(!w.ZoomOutShortcut());
        // The helper is no longer held once the window stands; the shortcuts it read go on working
        // without it.
        QVERIFY(!w.ShortcutHelper());
        // The comparison is case sensitive: the name from [Menu] is listed in lower case, while
        // those from [Other] and [PaintToolBar] keep the spelling of the file.
        QVERIFY(w.ShortcutWindow()->m_strText.contains(QStringLiteral("[Menu]newprojectact")));
        QVERIFY(w.ShortcutWindow()->m_strText.contains(QStringLiteral("[Other]zoomIn")));
        QCOMPARE(w.PaintBrushAct()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+B")));
        QVERIFY(w.PaintSizePlusAct()->shortcut().isEmpty());
        QVERIFY(w.ShortcutWindow()->m_strText.contains(QStringLiteral("[PaintToolBar]paintBrushAct")));
        {
            CaptureCout out;
            QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(out.Text().contains(QStringLiteral("HDRMainWindow::newProjectFromAction()")));
        }
        const int zoom = w.ImagePreview()->GetZoom();
        QTest::keyClick(&w, Qt::Key_Plus);
        // Integer division drops to the step of 25 below, then one step is added: from 100 the
        // zoom goes to 125, and from 110 to 125 as well.
        QCOMPARE(w.ImagePreview()->GetZoom(), (zoom / 25) * 25 + 25);
        // The magnifier lock acts with its dock shown and the pointer over the preview's picture.
        w.PostProcessingDockWidget()->show();
        // No real pointer is moved; the attribute is what underMouse() reports. It is cleared
        // right after the key, as the preview is a global that other code reads too.
        g_pPreviewImage->setAttribute(Qt::WA_UnderMouse, true);
        QTest::keyClick(&w, Qt::Key_L);
        g_pPreviewImage->setAttribute(Qt::WA_UnderMouse, false);
        QVERIFY(w.PostProcessingDockWidget()->m_bRadarLocked);
    }

    void titleNamesTheDocument()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // The title holds the version number in full, so this text has to follow when the version
        // changes.
        const QString base = QStringLiteral("VERSION_NAME BROVA BROVA VERSION_NORMAL (64-Bit) - V2.24.02872");
        QCOMPARE(w.windowTitle(), base);
        // The path has two spaces and the title shows one: runs of blanks are reduced for display.
        w.SetProjectPath(QStringLiteral("/tmp/a  b.zarnProject"));
        // The title takes its mark for unsaved changes from this action: disabled gives the bare
        // path, enabled puts "*" in front of it. The title is refreshed by hand after each change.
        w.SaveProjectAct()->setEnabled(false);
        w.updateWindowTitle();
        QCOMPARE(w.windowTitle(), base + QStringLiteral(" - /tmp/a b.zarnProject"));
        w.SaveProjectAct()->setEnabled(true);
        w.updateWindowTitle();
        QCOMPARE(w.windowTitle(), base + QStringLiteral(" - */tmp/a b.zarnProject"));
        // As a filter plug-in the window shows the caption text in place of the project: path and
        // star both vanish, although the path is still set and saving still enabled.
        w.SetPluginType(QStringLiteral("FILTER"));
        w.SetCaptionText(QStringLiteral(" - Edition"));
        w.updateWindowTitle();
        QCOMPARE(w.windowTitle(), base + QStringLiteral(" - Edition"));
    }
};

ZO_REGISTER_TEST(MainWindowActionsTest)
#include "mainwindow_actions_test.moc"
