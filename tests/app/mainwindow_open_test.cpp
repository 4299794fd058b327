// Opening pictures: the series command with its dialog, single pictures,
// drops onto the window, the batch window's results and filter plug-in mode.
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrbatchwindow.h"
#include "hdrexposuredockwidget.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace DocumentsTest;

namespace
{
// Records the arguments a file dialog hook was called with, so that a test can compare them after
// the command has returned. A hook fills just the fields its test reads; `calls` moves only where
// a hook increments it.
struct SDialogCall {
    QString caption;
    QString folder;
    QString filter;
    QString selectedFilter;
    int calls = 0;
};

// Names come back in the order of the series' vector, so comparing the result with a list checks
// sorting as well as content. A null series gives an empty list, which turns a missing series into
// a plain mismatch instead of a crash.
QStringList fileNames(const CExposureSeries* series)
{
    QStringList names;
    if (series)
        for (const CExposure* e : series->m_vecExposures)
            names << e->m_strFileName;
    return names;
}
} // namespace

namespace
{
// Runs `act` once the batch window is open; the window's own opening may put
// other modal windows (the texture progress) up first.
QPointer<QTimer> OnBatchWindow(std::function<void(HDRBatchWindow*)> act, bool* seen = nullptr)
{
    // The timer has no parent and deletes itself after its one successful tick. Variables that
    // `act` captures by reference, and the flag behind `seen`, have to stay alive until then.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act, seen] {
        // Looked up again on every tick, because the window may not exist yet when the poll
        // starts. While another modal window is on top the tick does nothing, and the next one
        // tries again 10 ms later.
        HDRBatchWindow* batch = g_pHDRMainWindow ? g_pHDRMainWindow->BatchWindow() : nullptr;
        if (!batch || !batch->isVisible() || QApplication::activeModalWidget() != batch)
            return;
        // Stopped before `act` runs, so event handling inside `act` cannot fire the poll a second
        // time. Deletion is deferred because this code is running inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        if (seen)
            *seen = true;
        act(batch);
    });
    // Ticks need a running event loop, so the poll is armed before the call that opens the window
    // and is then served by that window's modal loop.
    poll->start(10);
    // The QPointer turns null once the timer has deleted itself, so a caller can hold on to it
    // without risking a dangling pointer.
    return poll;
}
} // namespace

// One main window serves all the tests, and Qt runs the slots in declaration order. The open
// series, stored dialog folder and settings therefore carry over from one test to the next; a test
// that depends on the series state sets it up first with LoadBracket() or newProject().
class MainWindowOpenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    int m_oldAskForSave = 1;
    std::unique_ptr<HDRMainWindow> m_window;
    // Paths of the three pictures made in initTestCase(); entry i is exp_i.tif, which is why the
    // tests can expect fixed names after shuffling the indexes.
    QStringList m_bracket;

    HDRMainWindow& w() { return *m_window; }
    // Builds the path of a settings file below the temporary home. It matches what the application
    // writes because HOME points at the same folder while the window exists.
    QString UserFile(const QString& name) const { return m_home.filePath(QStringLiteral("Zarn Orvella 2/") + name); }
    // Index 0 stays on the merged picture after loading, index 1 goes straight on to
    // post-processing.
    void SetFirstImageChoice(int index) { g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(index); }

    // Lets a drag of local files enter the window; `data` carries them.
    void EnterDrag(const QStringList& paths, QMimeData& data)
    {
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        // The drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers synchronously, so the accepted flag can be read on the next line.
        // The event holds just a pointer to `data`, which is why the caller owns the data and
        // keeps it until the drop has been handled.
        QApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(enter.isAccepted());
    }
    // Drops local files onto the window as the window system would.
    void Drop(const QStringList& paths)
    {
        // Lives on the stack across both events, which is enough because both are sent rather than
        // posted.
        QMimeData data;
        EnterDrag(paths, data);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
    }
    void LoadBracket()
    {
        // Closes whatever an earlier test left open, so the three exposures counted below can only
        // come from this load.
        w().newProject();
        w().loadExposureLatitude(m_bracket, true);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
    }

private slots:
    void initTestCase()
    {
        // Opening replaces the current series; whether unsaved work is saved
        // first is the project commands' question, not these tests'.
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        m_oldHome = qgetenv("HOME");
        // Has to precede the construction of the window, so that the settings it reads and writes
        // lie in the temporary folder and not in the user's own home.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        // Child widgets report isVisible() as true only while their top-level window is shown, so
        // the dock checks in the tests depend on this.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("pictures"))));
        m_bracket = Bracket(m_home.filePath(QStringLiteral("pictures")));
        QCOMPARE(m_bracket.size(), 3);
    }
    void cleanupTestCase()
    {
        // The window goes first, while HOME still points at the temporary folder; anything it
        // stores while closing then stays out of the real home.
        m_window.reset();
        qputenv("HOME", m_oldHome);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
    }
    void init()
    {
        // Runs before every test and every data row. Plug-in mode is cleared here and not at the
        // end of the test that sets it, so a check that fails there cannot leave later tests
        // locked out of loading.
        w().SetPluginType({});
        SetFirstImageChoice(1);
    }

    // Runs the command twice: first with a choice of three files, then cancelled. The second run
    // also shows that the folder stored by the first is offered again.
    void seriesCommandAsksForFilesAndMerges()
    {
        // The temporary QSettings object is destroyed at the end of the statement, which writes
        // the value to disk before the command looks for it.
        QSettings(UserFile(QStringLiteral("lastfilefilter.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("FileFilter"), QStringLiteral("TIFF (*.tif *.tiff *.tif32)"));
        SDialogCall call;
        DialogHooks hooks(
            {[&](QWidget*, const QString& caption, const QString& folder, const QString& filter, QString* selected) {
                 ++call.calls;
                 call.caption = caption;
                 call.folder = folder;
                 call.filter = filter;
                 // `selected` works in both directions: on entry it holds the filter proposed from
                 // the ini file, on return the one the user picked. It must be copied before it is
                 // overwritten.
                 call.selectedFilter = *selected;
                 *selected = QStringLiteral("PNG (*.png)");
                 // Out of order: the series follows the sorted names.
                 return QStringList{m_bracket[2], m_bracket[0], m_bracket[1]};
             },
             {},
             {},
             {},
             {}});
        w().LoadExposureLatitudeAct()->trigger();
        QCOMPARE(call.calls, 1);
        QCOMPARE(call.caption, QStringLiteral("Bildsequenz laden"));
        QCOMPARE(call.filter, w().OpenFilter());
        QCOMPARE(call.selectedFilter, QStringLiteral("TIFF (*.tif *.tiff *.tif32)"));
        QVERIFY(w().ExposureSeries());
        // Handed over as 2, 0, 1 and expected as 0, 1, 2.
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        int width = 0, height = 0;
        QVERIFY(w().GetActualHDRBuffer(&width, &height));
        QCOMPARE(QSize(width, height), QSize(w().ExposureSeries()->m_iWidthPrev, w().ExposureSeries()->m_iHeightPrev));
        QVERIFY(w().ExposureSeries()->m_pMaster);
        // Choice 1: straight on to post-processing.
        QVERIFY(w().PostProcessingDockWidget()->isVisible());
        QVERIFY(!w().ExposureSeriesDock()->isVisible());
        QVERIFY(w().SequencePlayerAct()->isEnabled());
        for (QAction* a : {w().SaveResultImageAct(), w().PrintResultImageAct(), w().ClipboardResultImageAct()})
            QVERIFY(a->isEnabled());
        // The PNG filter returned by the hook has replaced the TIFF value seeded at the start.
        QCOMPARE(QSettings(UserFile(QStringLiteral("lastfilefilter.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("FileFilter"))
                     .toString(),
                 QStringLiteral("PNG (*.png)"));
        // The folder of the chosen files is stored, not the path of a file.
        QCOMPARE(QSettings(UserFile(QStringLiteral("lastsaveformat.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("lastDialogPath"))
                     .toString(),
                 m_home.filePath(QStringLiteral("pictures")));

        // Cancelling keeps nothing of the old series (closed first) but stores the filter.
        DialogHooks cancel({[&](QWidget*, const QString&, const QString& folder, const QString&, QString* selected) {
                                // Just the folder is recorded this time; the other fields of
                                // `call` keep their values from the first run.
                                call.folder = folder;
                                *selected = QStringLiteral("BMP (*.bmp)");
                                return QStringList();
                            },
                            {},
                            {},
                            {},
                            {}});
        w().LoadExposureLatitudeAct()->trigger();
        QCOMPARE(call.folder, m_home.filePath(QStringLiteral("pictures")));
        QVERIFY(!w().ExposureSeries());
        // An empty result still counts as an answer for the filter: BMP replaces PNG although
        // nothing was loaded.
        QCOMPARE(QSettings(UserFile(QStringLiteral("lastfilefilter.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("FileFilter"))
                     .toString(),
                 QStringLiteral("BMP (*.bmp)"));
    }

    void stageFollowsTheFirstImageChoice_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("postProcessing");
        QTest::newRow("merged picture") << 0 << false;
        QTest::newRow("post-processing") << 1 << true;
    }
    void stageFollowsTheFirstImageChoice()
    {
        QFETCH(int, choice);
        QFETCH(bool, postProcessing);
        SetFirstImageChoice(choice);
        LoadBracket();
        // The two stages exclude each other. Choice 0 shows the series and operator docks with
        // display gamma 1; choice 1 shows the presets and post-processing docks with display gamma
        // 0.
        QCOMPARE(w().ExposureSeriesDock()->isVisible(), !postProcessing);
        QCOMPARE(w().HDROperatorDock()->isVisible(), !postProcessing);
        QCOMPARE(w().PresetsDockWidget()->isVisible(), postProcessing);
        QCOMPARE(w().PostProcessingDockWidget()->isVisible(), postProcessing);
        QCOMPARE(VX_UI_GetDisplayGammaHDRMode(), postProcessing ? 0 : 1);
        QVERIFY(!w().InfoDockWidgetStart()->isVisible());
        QVERIFY(w().GetSaveProjectAsAction()->isEnabled());
        QVERIFY(!w().CurrentPostProcessing());
        // A stage given by the caller wins; the display gamma still follows the option.
        w().postLoad(true, !postProcessing, false);
        // For choice 1 the call passed false, so the series dock is back while the display gamma
        // stays 0, as the option demands.
        QCOMPARE(w().PostProcessingDockWidget()->isVisible(), !postProcessing);
        QCOMPARE(w().ExposureSeriesDock()->isVisible(), postProcessing);
        if (postProcessing)
            QCOMPARE(VX_UI_GetDisplayGammaHDRMode(), 0);
    }

    void singlePictureIsASeriesOfOneAfterTheNote()
    {
        w().newProject();
        QString text;
        // Armed before the load, because the message box blocks inside it until the poll answers.
        AnswerOk(&text);
        w().loadImage(m_bracket[1], true);
        QCOMPARE(text,
                 QStringLiteral("Für eine korrekte Bewegungserkennung müssen mindestens drei Bilder geladen werden."));
        QCOMPARE(fileNames(w().ExposureSeries()), QStringList{"exp_1.tif"});
        QVERIFY(!w().SequencePlayerAct()->isEnabled());
    }

    void moreThanThirtyKeepsTheFirstThirtyGiven()
    {
        w().newProject();
        // 35 names z..a of one picture; the first 30 given survive, then sorted.
        QStringList given;
        // Counts down from many_34 to many_00. The two-digit padding makes alphabetical order
        // equal to numeric order.
        for (int i = 34; i >= 0; --i) {
            const QString link =
                m_home.filePath(QStringLiteral("pictures/many_%1.tif").arg(i, 2, 10, QLatin1Char('0')));
            // QFile::link() fails on an existing name, hence the check first. The series takes its
            // names from the links, not from the picture they point to, so one file can stand in
            // for 35.
            QVERIFY(QFile::exists(link) || QFile::link(m_bracket[1], link));
            given << link;
        }
        QString text;
        AnswerOk(&text);
        w().loadExposureLatitude(given, true);
        QCOMPARE(text, QStringLiteral("Es können maximal 30 Bilder geladen werden."));
        QStringList expected;
        // The first 30 given are 34 down to 5, which sort to 05..34. Sorting before cutting would
        // give 00..29 instead, so this range proves the order of the two steps.
        for (int i = 5; i <= 34; ++i)
            expected << QStringLiteral("many_%1.tif").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(fileNames(w().ExposureSeries()), expected);
    }

    void droppedFilesLoadAsASeries()
    {
        w().newProject();
        Drop({m_bracket[1], m_bracket[2], m_bracket[0]});
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        // Onto an open series: the pictures decoded before it was closed make the new one.
        QString note;
        // Loading a single picture raises the note about needing at least three; without an answer
        // the load would wait for ever.
        AnswerOk(&note);
        w().loadExposureLatitude({m_bracket[1]}, true);
        QCOMPARE(fileNames(w().ExposureSeries()), QStringList{"exp_1.tif"});
        Drop({m_bracket[1], m_bracket[2], m_bracket[0]});
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        int width = 0, height = 0;
        QVERIFY(w().GetActualHDRBuffer(&width, &height));
    }

    // Unsupported or broken files leave the open series as it was.
    void droppedNonPicturesKeepTheOpenSeries_data()
    {
        // `names` are the files dropped together, `refused` the one whose rejection is looked for
        // in the progress log.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("refused");
        QTest::newRow("text file") << QStringList{"notes.txt"} << "notes.txt";
        QTest::newRow("broken picture") << QStringList{"broken.tif"} << "broken.tif";
        QTest::newRow("both") << QStringList{"notes.txt", "broken.tif"} << "broken.tif";
    }
    void droppedNonPicturesKeepTheOpenSeries()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, refused);
        LoadBracket();
        QFile text(m_home.filePath(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("no picture at all\n");
        text.close();
        // A TIFF header followed by nothing a decoder can use.
        QFile broken(m_home.filePath(QStringLiteral("broken.tif")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The explicit length 4 keeps the header's zero byte, which a plain string conversion
        // would cut off. The next four bytes, read as the offset of the first directory, give
        // 0x7f7f7f7f, far beyond the 68 bytes of the file.
        broken.write(QByteArray("II*\0", 4) + QByteArray(64, '\x7f'));
        broken.close();
        QStringList paths;
        for (const QString& n : std::as_const(names))
            paths << m_home.filePath(n);

        // Used for comparison only. The same address, together with the same names further down,
        // shows that the series was kept and not closed and loaded again.
        CExposureSeries* before = w().ExposureSeries();
        ProgressWatcher progress;
        QString note;
        // The handle is kept because no check here requires a message box. A poll still waiting
        // after the drop is stopped, so that it cannot answer a box belonging to a later test.
        QPointer<QTimer> answer = AnswerOk(&note);
        Drop(paths);
        StopPoll(answer);
        QVERIFY2(progress.Log().contains(refused + QStringLiteral(": Datei ist kein Bild")),
                 qPrintable(progress.Log()));
        QCOMPARE(w().ExposureSeries(), before);
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
    }

    void filterPluginModeRefusesEveryOpenCommand_data()
    {
        // `command` selects the branch of the switch in the test, `text` is the message expected
        // from it. The three loading commands share one message; browser and batch have their own.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        const QString load = QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
        QTest::newRow("series") << 0 << load;
        QTest::newRow("single picture") << 1 << load;
        QTest::newRow("drop") << 2 << load;
        QTest::newRow("browser") << 3
                                 << QStringLiteral("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.");
        QTest::newRow("batch") << 4
                               << QStringLiteral(
                                      "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.");
    }
    void filterPluginModeRefusesEveryOpenCommand()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        LoadBracket();
        CExposureSeries* before = w().ExposureSeries();
        // Set after LoadBracket(), since this mode refuses new pictures and there would be no open
        // series left to protect.
        w().SetPluginType(QStringLiteral("FILTER"));
        QString shown;
        AnswerOk(&shown);
        switch (command) {
        case 0:
            w().loadExposureLatitudeFromAction(m_bracket);
            break;
        case 1:
            w().loadImageFromAction(m_bracket[0]);
            break;
        case 2:
            // The drag is still accepted on entry, which EnterDrag() checks; the refusal comes
            // with the drop itself.
            Drop({m_bracket[0]});
            break;
        case 3:
            w().exposureSeriesBrowse();
            break;
        default:
            w().batchProcessing();
            break;
        }
        QCOMPARE(shown, text);
        // Outside this mode the browser command closes the open series, so an unchanged pointer
        // shows that the refusal comes before anything is closed.
        QCOMPARE(w().ExposureSeries(), before);
    }

    void batchWindowHandsOverItsChoice()
    {
        // Opening the window loads the textures under a progress window of its own; loaded, they are not the first
        // modal.
        w().LoadAllTexturesIfNeeded();
        LoadBracket();
        // Closed without a choice: an empty window.
        QString title;
        // exposureSeriesBrowse() does not return until the window is closed, so the poll has to be
        // in place beforehand and do the closing from inside the modal loop.
        OnBatchWindow([&](HDRBatchWindow* dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        });
        w().exposureSeriesBrowse();
        QCOMPARE(title, QStringLiteral("Bildsequenz-Browser"));
        QVERIFY(!w().ExposureSeries());
        QVERIFY(!w().SaveProjectAct()->isEnabled());

        // Picture paths chosen in the browser load as a series.
        OnBatchWindow([&](HDRBatchWindow* dialog) {
            // Filling the result list by hand takes the place of a selection in the window; it has
            // to be done before accept(), which lets the caller go on and read it.
            dialog->m_lstResultFiles = m_bracket;
            dialog->accept();
        });
        w().exposureSeriesBrowse();
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        // Accepted without passing through close or reject, the engine is still given back its batch flag.
        QCOMPARE(VX_UI_GetIsBatchMode(), 0);
    }

    // A drop delivered by the texture loading's event turns is opened once the
    // textures are in, never inside the loading.
    void dropDuringTextureLoadingOpensAfterIt()
    {
        w().newProject();
        QVERIFY(!w().ExposureSeries());
        // Makes sure that LoadAllTextures() below has real work to do and so gives the posted drop
        // a chance to arrive in the middle of it.
        w().FreeAllTextures();
        QMimeData data;
        EnterDrag(m_bracket, data);
        // Posted, not sent, so it waits in the event queue until the loading processes events. The
        // queue takes ownership of the event but not of `data`, which must live until the drop has
        // been delivered.
        QApplication::postEvent(m_window.get(),
                                new QDropEvent(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier));
        w().LoadAllTextures();
        QVERIFY(w().TexturesLoaded());
        QVERIFY(!w().ExposureSeries());
        // The drop has arrived but is held back as one queued request, while the series is still
        // empty.
        QCOMPARE(w().QueuedRequestCount(), 1);
        // Keeps the event loop turning until the queued request has been carried out, for at most
        // 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(w().ExposureSeries(), 60000);
        QCOMPARE(int(w().ExposureSeries()->m_vecExposures.size()), 3);
        QCOMPARE(w().QueuedRequestCount(), 0);
    }

    void droppedFolderOpensTheBrowserAfterTheDrop()
    {
        w().newProject();
        const QString folder = m_home.filePath(QStringLiteral("pictures"));
        QString title;
        bool seen = false;
        // `title` and `seen` are written by the poll long after this call; they remain valid
        // because the test waits for `seen` before it ends.
        OnBatchWindow(
            [&](HDRBatchWindow* dialog) {
                title = dialog->windowTitle();
                dialog->reject();
            },
            &seen);
        Drop({folder});
        // The browser is deferred: the drop has returned before it opens.
        QVERIFY(!seen);
        // The folder is already handed to the batch window at this point, although the window has
        // not been shown yet.
        QCOMPARE(w().BatchWindow()->m_strDragDropFolder, folder);
        // Turns the event loop, which first opens the deferred browser and then lets the poll
        // reject it.
        QTRY_VERIFY(seen);
        QCOMPARE(title, QStringLiteral("Bildsequenz-Browser"));
    }

    void imageFileDialogPrefersTheHostsSourceFolder()
    {
        SDialogCall call;
        DialogHooks hooks({{},
                           [&](QWidget*, const QString& caption, const QString& folder, const QString&, QString*) {
                               call.caption = caption;
                               call.folder = folder;
                               return m_bracket[0];
                           },
                           {},
                           {},
                           {}});
        // The folder is never created; the test compares the path given to the dialog and nothing
        // opens it.
        w().SetSourcePath(m_home.filePath(QStringLiteral("host")));
        QCOMPARE(w().ImageFileDialog(), m_bracket[0]);
        QCOMPARE(call.caption, QStringLiteral("Bild einladen"));
        QCOMPARE(call.folder, m_home.filePath(QStringLiteral("host")));
        // init() does not reset the source path, so clearing it here also keeps it from reaching
        // other tests. With it empty, the dialog starts in the pictures folder again.
        w().SetSourcePath({});
        w().ImageFileDialog();
        QCOMPARE(call.folder, m_home.filePath(QStringLiteral("pictures")));
    }
};

ZO_REGISTER_TEST(MainWindowOpenTest)
#include "mainwindow_open_test.moc"
