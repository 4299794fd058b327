// The window layout: default arrangement, "window.ini", full screen and collapsible sections.
#include "GUI_ComboBox.h"
#include "HDRTimelineDockWidget.h"
#include "VX_system.h"
#include "bundleinfo.h"
#include "ccomparedockwidget.h"
#include "hdrdockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdrmainwindow_elements.h"
#include "hdrpanoramaview.h"
#include "hdrpresetsdockwidget.h"
#include "hdrwelcomewindow.h"
#include "strayrows.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <algorithm>

namespace
{
// Every dock's place in the default arrangement and the window's saved state,
// one line each, so that a change to how the docks are built shows as a diff.
QString defaultLayoutFingerprint(HDRMainWindow& w)
{
    // Lists just the window's direct children, so a dock widget nested inside another widget gets
    // no line. The values are read from the live widgets, which is why the callers wait for the
    // window to be exposed or process pending events first.
    QStringList lines;
    QList<QDockWidget*> docks = w.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly);
    // findChildren returns the docks in child order, which depends on how they were created and
    // can change when one is raised. Sorting by object name keeps that order out of the text.
    std::sort(docks.begin(), docks.end(),
              [](const QDockWidget* a, const QDockWidget* b) { return a->objectName() < b->objectName(); });
    for (QDockWidget* d : docks) {
        QStringList tabs;
        // tabifiedDockWidgets leaves out the dock it is asked about: with A and B tabbed together,
        // A's line names B and B's line names A. A dock without tab partners ends in an empty
        // "tabs=".
        for (const QDockWidget* t : w.tabifiedDockWidgets(d))
            tabs << t->objectName();
        const QRect g = d->geometry();
        // isVisibleTo gives the dock's own shown or hidden flag relative to the window, so the
        // line does not depend on the window itself being on screen. The flags are written as 0 or
        // 1.
        lines << QStringLiteral("%1 area=%2 floating=%3 visible=%4 geometry=%5,%6 %7x%8 tabs=%9")
                     .arg(d->objectName())
                     .arg(int(w.dockWidgetArea(d)))
                     .arg(d->isFloating())
                     .arg(d->isVisibleTo(&w))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(tabs.join(QLatin1Char(',')));
    }
    // The saved state also covers what the dock lines leave out, such as the tool bars. It is
    // binary, so it is written as hex to stay on one printable line.
    lines << QStringLiteral("state=") + QString::fromLatin1(w.saveState(0).toHex());
    // The closing line break lets several fingerprints be appended to each other, as
    // defaultLayoutIsUnchanged does.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
// The smallest dock the factory below can create: it inherits the base constructors, so title and
// parent window pass straight through, and it reports an empty info text.
class TestDock : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    void GetInfoText(QString& text) override { text.clear(); }
};

// A dock that exists only through its entry in the interface list; the
// factory also makes the command that shows it.
const SInterfaceElement kTestDock{
    [](const HDRMainWindow& w) -> QWidget* {
        // The dock is looked up by name in the given window instead of being kept in a variable,
        // so this one constant serves several windows in turn. The factory below sets no object
        // name on the dock, yet this lookup and the test both rely on "test_dock".
        return w.findChild<QDockWidget*>(QStringLiteral("test_dock"), Qt::FindDirectChildrenOnly);
    },
    [](const HDRMainWindow& w) {
        return w.findChild<QAction*>(QStringLiteral("test_dock_act"), Qt::FindDirectChildrenOnly);
    },
    "testdockact/checked",
    true,
    "test_dock",
    "Testfenster",
    [](HDRMainWindow& w, const QString& title) -> QDockWidget* {
        // The window is the command's parent and deletes it. The name has to match the lookup
        // above, and the command has to be checkable, since otherwise it could not report the
        // checked state that is to be stored.
        auto* command = new QAction(&w);
        command->setObjectName(QStringLiteral("test_dock_act"));
        command->setCheckable(true);
        return new TestDock(title, &w);
    },
    nullptr,
    0,
    Qt::RightDockWidgetArea,
    false,
    0,
    HDRMainWindow::ePOST_PROCESSING};

// Keeps the entry in the interface list for one scope. The destructor also runs when a failed
// check returns early, so the extra dock cannot turn up in a later test such as the comparison
// with the recorded arrangement.
struct STestDockEntry {
    STestDockEntry() { AddInterfaceElement(kTestDock); }
    ~STestDockEntry() { RemoveInterfaceElement(kTestDock.objectName); }
};
} // namespace

// Each test function declares its TemporaryHome before its first window, so it starts without
// another test's settings, and the window is destroyed while that home is still in place.
class MainWindowLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void defaultLayoutWithoutFile()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.toolBarArea(w.ToolBar()), Qt::TopToolBarArea);
        QCOMPARE(w.toolBarArea(w.ToolBarImage()), Qt::TopToolBarArea);
        // A break before the paint tool bar means that it starts a new row instead of following
        // the other two.
        QVERIFY(w.toolBarBreak(w.ToolBarPaint()));
        QVERIFY(w.ExifDock()->isFloating());
        QVERIFY(w.HistogramDock()->isFloating());
        QVERIFY(!w.InfoDockWidget()->isVisible());
        QVERIFY(w.InfoDockWidgetStart()->isVisible());
        QCOMPARE(w.dockWidgetArea(w.InfoDockWidget()), Qt::BottomDockWidgetArea);
        QCOMPARE(w.dockWidgetArea(w.TimelineDock()), Qt::BottomDockWidgetArea);
        // Floating at its default place, the compare dock may grow from its docked size.
        QCOMPARE(w.CompareDock()->minimumSize(), QSize(312, 312));
        QVERIFY(w.CompareDock()->maximumWidth() > 312);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The cast cuts off the fraction: a screen 1366 wide gives 1092.8 and so a window width of
        // 1092. The whole screen is the base here, not the area left free by panels.
        QCOMPARE(w.width(), int(screen.width() * 0.8));
        QCOMPARE(w.height(), int(screen.height() * 0.8));
    }

    // The default arrangement is the one recorded in tests/data; the docks
    // being built from their list must not move any of them.
    void defaultLayoutIsUnchanged()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString actual = defaultLayoutFingerprint(w);
        // And with the docks of each stage shown.
        for (const auto stage : {HDRMainWindow::eEXPOSURE_SERIES, HDRMainWindow::ePOST_PROCESSING}) {
            // Switching stages shows and hides docks, and Qt settles the resulting geometry
            // through posted events. Without processing them, the fingerprint could record sizes
            // from before the switch.
            w.updateDockWidgets(stage);
            QCoreApplication::processEvents();
            // The recorded file therefore holds three blocks in this order: the arrangement at the
            // start, then one for each stage under its number. Changing the order of the stages or
            // their enum values changes the text as well.
            actual += QStringLiteral("stage %1\n").arg(int(stage)) + defaultLayoutFingerprint(w);
        }
        QFile recorded(QStringLiteral(ZO_TESTDATA_DIR "/layout/default_layout.txt"));
        // A recorded file that cannot be opened gives an empty string. The fingerprint has at
        // least its "state=" line, so the comparison then fails instead of passing unnoticed.
        const QString expected =
            recorded.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(recorded.readAll()) : QString();
        if (actual != expected) {
            // The whole arrangement, for a diff against the recorded one.
            QFile dump(QDir::temp().filePath(QStringLiteral("default_layout.actual.txt")));
            // If the dump cannot be written, the test still fails below; just the text for the
            // diff is then lacking.
            if (dump.open(QIODevice::WriteOnly | QIODevice::Text))
                dump.write(actual.toUtf8());
            QFAIL(qPrintable(QStringLiteral("layout differs, see ") + dump.fileName()));
        }
    }

    // One list entry is all a dock needs: it is made and docked, follows the
    // stage switch, full screen and hiding everything, and its command's state
    // is kept in "window.ini".
    void aDockIsOneListEntry()
    {
        TemporaryHome home;
        // Has to come before the windows: they build their docks from the list, and being declared
        // first it is removed again after the last of them is destroyed.
        const STestDockEntry entry;
        {
            HDRMainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            auto* dock = w.findChild<QDockWidget*>(QStringLiteral("test_dock"));
            auto* command = w.findChild<QAction*>(QStringLiteral("test_dock_act"));
            QVERIFY(dock && command);
            QCOMPARE(dock->windowTitle(), QStringLiteral("Testfenster"));
            QCOMPARE(w.dockWidgetArea(dock), Qt::RightDockWidgetArea);
            QVERIFY(!dock->isVisibleTo(&w));

            // Its stage shows it with the stage's other docks, the other stage hides it.
            w.updateDockWidgets(HDRMainWindow::eEXPOSURE_SERIES);
            QVERIFY(!dock->isVisibleTo(&w));
            // Shown by hand during a foreign stage, so that the switch to eHDR_OPERATOR has to
            // hide it actively. Without this line the check after that switch would pass on a dock
            // that was hidden anyway.
            dock->show();
            QVERIFY(w.PresetsDockWidget()->isVisibleTo(&w));
            QVERIFY(!w.ExposureSeriesDock()->isVisibleTo(&w));
            w.updateDockWidgets(HDRMainWindow::eHDR_OPERATOR);
            QVERIFY(!dock->isVisibleTo(&w));
            w.updateDockWidgets(HDRMainWindow::ePOST_PROCESSING);
            QVERIFY(dock->isVisibleTo(&w));

            // The dock is visible at this point, so full screen has something to hide and to bring
            // back; with a hidden dock the check after leaving would say nothing about restoring.
            w.SetFullscreenTo(true);
            QVERIFY(!dock->isVisibleTo(&w));
            w.SetFullscreenTo(false);
            QVERIFY(dock->isVisibleTo(&w));

            w.hideAllSubWindows();
            QVERIFY(!dock->isVisibleTo(&w));

            command->setChecked(true);
            QVERIFY(w.close());
        }
        // Read after the block above, so the first window is already closed and destroyed and its
        // settings have been written.
        QSettings ini(home.UserFile(QStringLiteral("window.ini")), QSettings::IniFormat);
        QVERIFY(ini.value(QStringLiteral("testdockact/checked")).toBool());
        // The second window is not shown: the command must have its stored state as soon as the
        // constructor returns.
        HDRMainWindow w;
        QVERIFY(w.findChild<QAction*>(QStringLiteral("test_dock_act"))->isChecked());
    }

    void layoutRoundTrips()
    {
        TemporaryHome home;
        QSize size;
        {
            HDRMainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resize(640, 480);
            // The size is read back, since the window may not accept exactly 640 by 480, for
            // instance because of its minimum size. What it really took is what has to return.
            size = w.size();
            w.ShowExifAct()->setChecked(true);
            w.ShowHistogramAct()->setChecked(true);
            w.CompareWindowAct()->setChecked(true);
            w.FrameColorAct()->setChecked(true);
            QVERIFY(w.close());
        }
        QSettings ini(home.UserFile(QStringLiteral("window.ini")), QSettings::IniFormat);
        // An exact count, so storing a further setting or dropping one fails here until the number
        // is adapted.
        QCOMPARE(ini.allKeys().size(), 13);
        QVERIFY(ini.value(QStringLiteral("comparewindowact/checked")).toBool());

        HDRMainWindow w;
        // Compared before any show(), so the size must already be restored by the constructor.
        QCOMPARE(w.size(), size);
        QVERIFY(w.ShowExifAct()->isChecked());
        // Only the tool bar's histogram state is stored; the menu's follows it.
        QVERIFY(w.ShowHistogramAct()->isChecked());
        QVERIFY(w.ShowHistogramMenuAct()->isChecked());
        QVERIFY(w.CompareWindowAct()->isChecked());
        QVERIFY(w.FrameColorAct()->isChecked());
    }

    void absurdSizesStillGiveAUsableWindow()
    {
        TemporaryHome home;
        QDir().mkpath(QFileInfo(home.UserFile(QStringLiteral("window.ini"))).absolutePath());
        {
            // The block matters: QSettings writes pending values at the latest when it is
            // destroyed, and the window below has to find them in the file.
            QSettings ini(home.UserFile(QStringLiteral("window.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("window/geometry"), QByteArray("not a geometry"));
            ini.setValue(QStringLiteral("window/state"), QByteArray("\x01\x02garbage"));
            // Different kinds of bad numbers: 99999999999 does not fit a 32-bit int (at most
            // 2147483647), -5 fits but is no size, and 4000000 is a valid int far wider than a
            // screen.
            ini.setValue(QStringLiteral("presetsdock/width"), QStringLiteral("99999999999"));
            ini.setValue(QStringLiteral("presetsdock/height"), -5);
            ini.setValue(QStringLiteral("infodock/width"), 4000000);
            // Only one of the pair: the size stays.
            ini.setValue(QStringLiteral("infodock/height"), QVariant());
        }
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The area left by panels and task bars is the upper limit, which is stricter than the
        // full screen geometry.
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(w.width() > 0 && w.width() <= room.width());
        QVERIFY(w.height() > 0 && w.height() <= room.height());
        QVERIFY(w.PresetsDockWidget()->width() <= room.width());
        QVERIFY(w.InfoDockWidget()->width() <= room.width());
    }

    void fullScreenComesBackAsItWas()
    {
        TemporaryHome home;
        HDRMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect before = w.geometry();
        QVERIFY(w.ToolBar()->isVisible());
        QVERIFY(!w.ExifDock()->isVisible());
        w.ShowFullscreenAct()->setEnabled(true);
        w.ShowFullscreenAct()->trigger();
        QVERIFY(w.IsFullscreen());
        QVERIFY(!w.ToolBar()->isVisible());
        QVERIFY(!w.ResetWindowPositionsAct()->isEnabled());
        QVERIFY(w.ImagePreview()->m_pFitToScreenButton->isChecked());

        // Escape leaves.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key press goes straight to the filter, so the test does not depend on keyboard
        // focus. The result true means that the event is consumed and not passed on.
        QVERIFY(w.eventFilter(&w, &escape));
        QVERIFY(!w.IsFullscreen());
        QVERIFY(w.ToolBar()->isVisible());
        QVERIFY(!w.ExifDock()->isVisible());
        QVERIFY(w.ResetWindowPositionsAct()->isEnabled());
        QVERIFY(!w.ImagePreview()->m_pFitToScreenButton->isChecked());
        // Just the size is compared, since the window system may place the window elsewhere when
        // it returns from full screen.
        QCOMPARE(w.geometry().size(), before.size());
    }

    void collapsibleSections()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QVERIFY(!w.CollapsibleValueContainsSettings(QString()));
        QVERIFY(w.CollapsibleValueFromSettings(QString()));
        w.CollapsibleValueToSettings(QString(), false);
        // An empty key is not stored, so not even the file appears. This has to be checked before
        // a real key is written below.
        QVERIFY(!QFile::exists(home.UserFile(QStringLiteral("collapsibles.ini"))));
        const QString key = QStringLiteral("PostProcessingDock/Radar");
        QVERIFY(!w.CollapsibleValueContainsSettings(key));
        QVERIFY(w.CollapsibleValueFromSettings(key));
        // An unknown key reads as true, so false is the value that proves that something was
        // stored and read back.
        w.CollapsibleValueToSettings(key, false);
        QVERIFY(w.CollapsibleValueContainsSettings(key));
        QVERIFY(!w.CollapsibleValueFromSettings(key));
    }

    // Something else under each name of the user's folder that the window
    // reads or writes (and under a sibling program's file): the window comes
    // up with the defaults, every command that stores a setting goes on, and
    // each of them is left as it was. A FIFO that a reader opens is let go at
    // once, so a reader that would hang fails the test instead.
    void strayFilesInTheUserFolderGiveTheDefaultsAndStay_data() { AddStrayRows(); }
    void strayFilesInTheUserFolderGiveTheDefaultsAndStay()
    {
        QFETCH(EStray, kind);
        TemporaryHome home;
        // Both folders must exist before the strays are made, as one stray lies in "History" and
        // another in the sibling's folder.
        QVERIFY(QDir().mkpath(home.UserFile(QStringLiteral("History"))));
        QVERIFY(QDir().mkpath(BundleInfo::SiblingFolder()));
        QStringList strays;
        for (const char* name :
             {"window.ini", "collapsibles.ini", "starttime.ini", "stylecode.ini", "lastsaveformat.ini",
              "lastfilefilter.ini", "versiondownload.ini", "selectedexternal.ini", "panorama.ini", "History/index.ini"})
            strays << home.UserFile(QLatin1String(name));
        strays << BundleInfo::SiblingFolder() + QStringLiteral("stray.ini");
        QMap<QString, QString> before;
        for (const QString& path : strays) {
            QVERIFY2(MakeStray(path, kind), qPrintable(path));
            before[path] = StrayState(path);
        }
        // The welcome box reads its own key of "welcome.ini" as the window
        // starts: here only the welcome text's hash is at stake, put there
        // once the window is up.
        const QString welcome = home.UserFile(QStringLiteral("welcome.ini"));
        // Set up before the window, so that reads during its construction count too. "welcome.ini"
        // is already on the list although its stray is made later; for kinds other than a FIFO
        // there is nothing to watch.
        CStrayFifoWatch watch(kind == EStray::Fifo ? strays + QStringList{welcome} : QStringList());
        const QString key = QStringLiteral("PostProcessingDock/Radar");
        {
            HDRMainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(MakeStray(welcome, kind));
            // Added to the list here so that the final comparison covers it like the others.
            strays << welcome;
            before[welcome] = StrayState(welcome);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            QCOMPARE(w.size(), QSize(int(screen.width() * 0.8), int(screen.height() * 0.8)));
            QCOMPARE(w.StyleCode(), 99);
            QVERIFY(w.SiblingNames().isEmpty());
            QVERIFY(!w.CollapsibleValueContainsSettings(key));
            QVERIFY(w.CollapsibleValueFromSettings(key));
            QCOMPARE(w.pathfromFolderSettings(QStringLiteral("lastDialogPath")), QString());
            QCOMPARE(w.fileFilterFromSettings(), QString());
            QCOMPARE(w.GetHistoryIndex(), qint64(0));

            // The commands that store a setting: each one goes on, nothing reaches the file.
            w.CollapsibleValueToSettings(key, false);
            // False was just passed in, but the default true comes back: the call returned
            // normally and stored nothing.
            QVERIFY(w.CollapsibleValueFromSettings(key));
            w.pathToFolderSettings(QStringLiteral("/pictures/a.tif"), QStringLiteral("lastDialogPath"), true);
            QCOMPARE(w.pathfromFolderSettings(QStringLiteral("lastDialogPath")), QString());
            w.fileFilterToSettings(QStringLiteral("*.tif"));
            w.StyleCodeToFolderSettings(1, 0x112233, true, 2);
            // Still 99, as read at the start, although style code 1 was just passed in.
            QCOMPARE(w.StyleCodeFromFolderSettings(), 99);
            w.SetHistoryIndex(7);
            QCOMPARE(w.GetHistoryIndex(), qint64(0));
            // These calls have no result to compare. They must return and leave the strays alone,
            // which the checks after the block verify.
            w.SetInitEndTime(VX_UI_GetActualTime());
            w.getDownloadedWelcomeText();
            w.getDownloadedVersionText();
            QVERIFY(w.UpdateText().isEmpty());
            GUI::CComboBox* box = w.SelectedOrvellaComboBox();
            QVERIFY(box);
            {
                // With the signals blocked, filling the box triggers nothing in the window, so the
                // choice is stored by the explicit call below and not by a connected slot.
                const QSignalBlocker blocker(box);
                box->addItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
                box->setCurrentIndex(1);
            }
            w.SetSiblingNames({QStringLiteral("Eins"), QStringLiteral("Zwei")});
            w.SaveSelectedOrvellaVersionToIni();
            // Index 1 was chosen when saving, so a working store would bring back 1. The box
            // staying at 0 shows that nothing was saved and that loading leaves the choice alone.
            box->setCurrentIndex(0);
            w.LoadSelectedOrvellaVersionFromIni();
            QCOMPARE(box->currentIndex(), 0);
            {
                HDRPanoramaView view(nullptr);
                view.MouseInvertFromSettings();
                QVERIFY(!view.m_pVerticalInvertButton->isChecked() && !view.m_pHorizontalInvertButton->isChecked());
                view.m_pVerticalInvertButton->click();
                // The click still takes effect in the view, although it cannot be stored.
                QVERIFY(view.m_bMouseVerticalInvert);
            }
            QVERIFY(w.close());
        }
        // Compared after the window is gone, so that anything written while closing or in the
        // destructor would be noticed too.
        for (const QString& path : strays)
            QVERIFY2(StrayState(path) == before[path], qPrintable(path));
        QVERIFY2(watch.Opened().isEmpty(), qPrintable(watch.Opened().join(QLatin1Char(' '))));
    }

    void resetCountsAndRestoresTheWelcomeBox()
    {
        TemporaryHome home;
        HDRMainWindow w;
        // Switched off first, so that the reset has to switch it on again; the check would
        // otherwise pass without any reset.
        w.WelcomeWindow()->m_pShowAlwaysCheckBox->setChecked(false);
        w.ShowExifAct()->setChecked(false);
        w.ResetWindowPositionsAct()->trigger();
        QVERIFY(w.WelcomeWindow()->m_pShowAlwaysCheckBox->isChecked());
        QVERIFY(!w.ExifDock()->isVisible());
    }
};

ZO_REGISTER_TEST(MainWindowLayoutTest)
#include "mainwindow_layout_test.moc"
