// The window's save commands through Qt's real save dialog, answered as a
// user answers it: a project, the result picture, a fusion profile and the
// numbered files of a series that lie under the names written are replaced
// only after the dialog's question was answered "Yes"; "No" leaves them as
// they were.
#include "../ordinaryuser.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrexternalprograms.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "io/VX_safefile.h"
#include "savedialoguser.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <FreeImage.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace DocumentsTest;

namespace
{
using Answers = QList<QMessageBox::StandardButton>;

// An unopenable file and an empty one both give an empty array, so comparisons of content are
// backed elsewhere by checks that the file exists or can be decoded.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry under a folder with the content of its files.
QMap<QString, QByteArray> treeOf(const QString& root)
{
    // Keys are paths relative to the root with their leading slash, such as "/nuit_01.jpg". QMap
    // keeps them sorted, so two trees can be compared with == and the names read out in order.
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A folder gets a fixed marker as its content, so a folder added or lost changes the map
        // too, even when it is empty.
        tree.insert(path.mid(root.size()), QFileInfo(path).isDir() ? QByteArray("folder") : bytesOf(path));
    }
    return tree;
}
} // namespace

// Qt Test runs initTestCase first, then the private slots in the order declared, each once per row
// of its "_data" partner, and cleanupTestCase last. They share one window, so the series loaded,
// the project path and the preset carry over from one test to the next; a test that depends on one
// of these sets or checks it itself.
class MainWindowSaveDialogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The HOME found at the start, put back by cleanupTestCase once the window is gone.
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    // The paths of the three pictures made once in initTestCase; LoadBracket loads the same ones
    // each time.
    QStringList m_bracket;

    HDRMainWindow& w() { return *m_window; }
    QString Path(const QString& name) const { return m_home.filePath(name); }
    // Sets the folder the next save dialog starts in. The QSettings object is a temporary,
    // destroyed at the end of the statement, and that writes the value to the ini file before the
    // following command can read it.
    void Remember(const QString& folder)
    {
        QSettings(Path(QStringLiteral("Zarn Orvella 2/lastsaveformat.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("lastDialogPath"), folder);
    }
    // Leaves the window with a fresh series and no project path. The project test relies on the
    // empty path: the save that follows has no known file to write to and has to open the dialog.
    void LoadBracket()
    {
        BoxCloser boxes;
        w().loadExposureLatitude(m_bracket, true);
        QVERIFY(w().ExposureSeries());
        QVERIFY(w().GetProjectPath().isEmpty());
    }

private slots:
    void initTestCase()
    {
        // HOME is redirected before the window is built, so whatever the window looks up or stores
        // under HOME lands in the temporary folder and not in that of the person running the
        // tests.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Set before the first bracket is loaded, so that each load in this class runs with the
        // same choice.
        g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        QVERIFY(QDir().mkpath(Path(QStringLiteral("pictures"))));
        m_bracket = Bracket(Path(QStringLiteral("pictures")));
        // Three pictures are a precondition of the series tests: their rows expect files numbered
        // _01 to _03 and the answer "Drei" in the series dialogs.
        QCOMPARE(m_bracket.size(), 3);
        LoadBracket();
    }
    void cleanupTestCase()
    {
        // The window goes first, while HOME still points to the temporary folder, so that anything
        // it stores on closing does not reach the real one.
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

    // Load a bracket, save it under the proposed name; load it again, choose
    // another preset and save under the proposed name again: the first
    // project lies there and the user is asked. "No" goes back to the dialog
    // and leaves it whole; "Yes" replaces it, and so does a name typed
    // without the ending.
    void theProposedProjectNameOverTheFirstProjectAsks()
    {
        const QString folder = Path(QStringLiteral("Q"));
        QVERIFY(QDir().mkpath(folder));
        // The proposed name then lies in this folder, which is checked after the save by the path
        // of the project.
        Remember(folder);
        QString first;
        {
            ProgressWatcher progress;
            // The user types no name and accepts what the dialog proposes. The object has to exist
            // before the command is triggered, since trigger() returns only after the dialog has
            // been answered.
            CSaveDialogUser user({QString()});
            w().SaveProjectAct()->trigger();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(progress.Log()));
            QCOMPARE(user.Questions, QStringList());
            QCOMPARE(user.Captions, QStringList{QStringLiteral("Projekt speichern")});
            // The proposed name is not fixed by the test, so it is read back here and serves below
            // for the question expected, the typed name and the file to reopen.
            first = w().GetProjectPath();
        }
        QCOMPARE(QFileInfo(first).path(), folder);
        QVERIFY(first.endsWith(QStringLiteral(".zarnProject")));
        const QMap<QString, QByteArray> saved = treeOf(folder);
        // More than two entries means that the snapshot holds more than the project file and one
        // data folder beside it, so the comparison after "No" covers the project's data as well.
        QVERIFY(saved.size() > 2);

        // Loading again clears the project path; otherwise the save command would already have a
        // project to write to.
        LoadBracket();
        GUI::CComboBox* presets = w().HDROperatorDock()->m_pPresetComboBox;
        QVERIFY(presets->count() > 2);
        // Picks an index that surely differs from the present one: 2 becomes 1, anything else
        // becomes 2. The count above 2 makes both valid. The second project thus differs from the
        // first, and a replacement can be told from a file left alone.
        presets->setCurrentIndex(presets->currentIndex() == 2 ? 1 : 2);
        {
            ProgressWatcher progress;
            // One name and one "No": the question sends the user back to the dialog, and with no
            // further name to type the command ends without saving.
            CSaveDialogUser user({QString()}, {QMessageBox::No});
            w().SaveProjectAct()->trigger();
            QCOMPARE(user.Questions, QStringList{CSaveDialogUser::ReplaceQuestion(QFileInfo(first).fileName())});
            QCOMPARE(user.QuestionTitles, QStringList{QStringLiteral("Projekt speichern")});
            QCOMPARE(user.BackInDialog, 1);
            // The dialog is seen twice, once before the question and once after "No".
            QCOMPARE(user.Captions.size(), 2);
        }
        // The first save had succeeded, so this also shows that the result is set anew for each
        // attempt.
        QVERIFY(!w().LastProjectSaveSucceeded());
        QVERIFY(w().GetProjectPath().isEmpty());
        // Names and contents are compared for the whole folder, so a partly written project or a
        // leftover file beside it would show.
        QCOMPARE(treeOf(folder), saved);

        // Typed without the ending, as the dialog lets one do; answered "Yes".
        {
            ProgressWatcher progress;
            // Cuts the 12 characters of ".zarnProject" off the path. The question must still name
            // the full file, which shows that the ending is added before the dialog looks for an
            // existing file.
            CSaveDialogUser user({first.chopped(QStringLiteral(".zarnProject").size())}, {QMessageBox::Yes});
            w().GetSaveProjectAsAction()->trigger();
            QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(progress.Log()));
            QCOMPARE(user.Questions, QStringList{CSaveDialogUser::ReplaceQuestion(QFileInfo(first).fileName())});
        }
        QCOMPARE(w().GetProjectPath(), first);
        // A changed tree shows that something was written; the preset read from the file next
        // shows that it is the second project. The project file is in ini format and holds the
        // preset as its index in the combo box.
        QVERIFY(treeOf(folder) != saved);
        QCOMPARE(QSettings(first, QSettings::IniFormat).value(QStringLiteral("OperatorDock/Preset")).toInt(),
                 presets->currentIndex());
    }

    // The user's photo under the name typed without its ending, JPEG chosen:
    // asked about, kept on "No", replaced by the result on "Yes".
    void theResultPictureOverAPhotoAsks()
    {
        const QString folder = Path(QStringLiteral("P"));
        QVERIFY(QDir().mkpath(folder));
        const QString photo = folder + QStringLiteral("/aube.jpg");
        // A real JPEG serves as the user's photo, and its bytes are kept to tell "untouched" from
        // "replaced".
        QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_1.jpg"), photo));
        const QByteArray original = bytesOf(photo);
        const QString typed = folder + QStringLiteral("/aube");
        {
            ProgressWatcher progress;
            CSaveDialogUser user({typed}, {QMessageBox::No});
            // Declining the question and leaving the dialog counts as not saved, so the command
            // returns false.
            QVERIFY(!w().saveResultImage());
            // The JPEG filter is the one preset, so the typed "aube" becomes "aube.jpg", which is
            // the file the question names.
            QCOMPARE(user.Filters.value(0), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
            QCOMPARE(user.Questions, QStringList{CSaveDialogUser::ReplaceQuestion(QStringLiteral("aube.jpg"))});
            QCOMPARE(user.BackInDialog, 1);
        }
        QCOMPARE(bytesOf(photo), original);
        // Hidden entries are listed too, so a temporary file left beside the photo would fail the
        // test.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("aube.jpg")});
        {
            ProgressWatcher progress;
            CSaveDialogUser user({typed}, {QMessageBox::Yes});
            QVERIFY2(w().saveResultImage(), qPrintable(progress.Log()));
            QCOMPARE(user.Questions.size(), 1);
        }
        // Different bytes alone could also be a damaged file, so the picture is decoded and its
        // width compared with that of the series.
        QVERIFY(bytesOf(photo) != original);
        FIBITMAP* dib = FreeImage_Load(FIF_JPEG, photo.toLocal8Bit().constData(), 0);
        QVERIFY(dib);
        // QCOMPARE wants the same type on both sides; FreeImage returns the width unsigned, hence
        // the cast.
        QCOMPARE(int(FreeImage_GetWidth(dib)), w().ExposureSeries()->m_iWidth);
        FreeImage_Unload(dib);
    }

    // The series commands write numbered files for the name chosen: those
    // are asked about before any is written, and only those. "No" goes back
    // to the dialog and writes nothing; "Yes" writes the series over them.
    void theSeriesCommandsAskAboutTheNumberedFiles_data()
    {
        QTest::addColumn<bool>("synthetic");     // the synthetic series, else the exposure files
        QTest::addColumn<QStringList>("photos"); // the user's files in the folder
        QTest::addColumn<QString>("typed");
        // The values streamed into a row must match the column's type, so empty lists are written
        // out as Answers{} or QStringList{}. Plain string literals are accepted for QString
        // columns.
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("asked");    // the file each question named
        QTest::addColumn<QString>("alsoReplaced"); // the others the first question named beneath
        QTest::addColumn<QStringList>("written");  // the files the command wrote
        const QStringList nuitJpg{"nuit_01.jpg", "nuit_02.jpg", "nuit_03.jpg"};
        // "nuit.jpg" stands for nuit_01.jpg to nuit_03.jpg. All three exist, yet one question
        // covers them: it names the first and lists the other two beneath, so a single "No" is
        // enough.
        QTest::newRow("three photos under the numbered names, No")
            << true << nuitJpg << "nuit.jpg" << Answers{QMessageBox::No} << QStringList{"nuit_01.jpg"}
            << "nuit_02.jpg, nuit_03.jpg" << QStringList{};
        QTest::newRow("three photos under the numbered names, Yes")
            << true << nuitJpg << "nuit.jpg" << Answers{QMessageBox::Yes} << QStringList{"nuit_01.jpg"}
            << "nuit_02.jpg, nuit_03.jpg" << nuitJpg;
        // "nuit" has no ending, so the TIFF filter supplies ".tiff". Of the three names only
        // nuit_02.tiff exists; the question names that one and has nothing to list beneath.
        QTest::newRow("the second only, its ending added")
            << true << QStringList{"nuit_02.tiff"} << "nuit" << Answers{QMessageBox::No} << QStringList{"nuit_02.tiff"}
            << QString() << QStringList{};
        // The existing serie.jpg is not among serie_01.jpg to serie_03.jpg, so no question comes,
        // the series is written and the photo stays as it was.
        QTest::newRow("a photo under the name typed is not written")
            << true << QStringList{"serie.jpg"} << "serie.jpg" << Answers{} << QStringList{} << QString()
            << QStringList{"serie_01.jpg", "serie_02.jpg", "serie_03.jpg"};
        QTest::newRow("the exposure files over the second, No")
            << false << QStringList{"expo_02.tiff"} << "expo" << Answers{QMessageBox::No} << QStringList{"expo_02.tiff"}
            << QString() << QStringList{};
        // Just one of the three files exists, but "Yes" lets the whole sequence be written:
        // expo_01 and expo_03 are new, expo_02 is replaced.
        QTest::newRow("the exposure files over the second, Yes")
            << false << QStringList{"expo_02.tiff"} << "expo" << Answers{QMessageBox::Yes}
            << QStringList{"expo_02.tiff"} << QString() << QStringList{"expo_01.tiff", "expo_02.tiff", "expo_03.tiff"};
    }
    void theSeriesCommandsAskAboutTheNumberedFiles()
    {
        QFETCH(bool, synthetic);
        QFETCH(QStringList, photos);
        QFETCH(QString, typed);
        QFETCH(Answers, answers);
        QFETCH(QStringList, asked);
        QFETCH(QString, alsoReplaced);
        QFETCH(QStringList, written);
        // The series loaded earlier is used again; it is loaded anew only if it is missing or does
        // not have the three pictures the numbered names depend on.
        if (!w().ExposureSeries() || w().ExposureSeries()->Count() != 3)
            LoadBracket();
        // Each row works in a folder named after its tag, so files written by one row cannot raise
        // a question in another.
        const QString folder = Path(QStringLiteral("S/") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        // The JPEG is copied under ".tiff" names as well. For the question only the existing name
        // counts, and a file that later loads as a TIFF must have been written by the command.
        for (const QString& photo : photos)
            QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_1.jpg"),
                                folder + QLatin1Char('/') + photo));
        const QMap<QString, QByteArray> before = treeOf(folder);
        QStringList launched;
        // The recorder collects the files handed to external programs. It refers to the local
        // list, so it is removed again before the list goes out of scope.
        HDRExternalPrograms::SetRecorder([&](const QString&, const QStringList& files) { launched << files; });
        {
            ProgressWatcher progress;
            // The synthetic series asks for three pictures by gamma first, and
            // after writing whether to open them ("Nein").
            CSaveDialogUser user({folder + QLatin1Char('/') + typed}, answers,
                                 synthetic ? QStringList{"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Nein"}
                                           : QStringList{});
            if (synthetic)
                w().CreateExposureSeriesAct()->trigger();
            else
                w().exportExposureSeries();
            QCOMPARE(user.Questions, CSaveDialogUser::ReplaceQuestions(asked));
            // Without a question the list of informative texts is empty, so its first element may
            // be read only when one is expected.
            if (!asked.isEmpty())
                QCOMPARE(user.Informative[0], CSaveDialogUser::AlsoReplaced(alsoReplaced));
            // value(0) gives an empty string if no dialog came up, so the comparison fails with a
            // message where an index would run past the end.
            QCOMPARE(user.Captions.value(0), synthetic ? QStringLiteral("Belichtungsreihe exportieren")
                                                       : QStringLiteral("Bildsequenz exportieren"));
            QCOMPARE(user.Filters.value(0), QStringLiteral("TIFF 16-Bit (*.tiff)"));
            // Four choices are queued for the synthetic series. The last, "Nein" to opening the
            // pictures, is asked for only after writing: a row that writes nothing leaves 1 over,
            // one that writes leaves 0. The exposure files queue none.
            QCOMPARE(user.ChoicesLeft(), written.isEmpty() && synthetic ? 1 : 0);
        }
        HDRExternalPrograms::SetRecorder({});
        const QMap<QString, QByteArray> after = treeOf(folder);
        QStringList names;
        // The map is sorted, so the names come out sorted; mid(1) drops the leading slash.
        for (auto it = after.begin(); it != after.end(); ++it)
            names << it.key().mid(1);
        // The folder should hold the user's files and the written ones, each once. For the "Yes"
        // row with three photos, 3 + 3 names shrink to 3; for serie.jpg, 1 + 3 stay 4. Sorting
        // brings them into the map's order.
        QStringList expected = photos + written;
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(names, expected);
        for (const QString& photo : photos) {
            const QString key = QLatin1Char('/') + photo;
            // Both directions in one check: a photo must be unchanged if the command did not write
            // its name, and must have changed if it did.
            QCOMPARE(after.value(key) == before.value(key), !written.contains(photo));
        }
        for (const QString& file : written) {
            // The format is chosen by the ending, so a file whose content does not match its name
            // fails to load.
            FIBITMAP* dib = FreeImage_Load(file.endsWith(QLatin1String(".jpg")) ? FIF_JPEG : FIF_TIFF,
                                           (folder + QLatin1Char('/') + file).toLocal8Bit().constData(), 0);
            QVERIFY2(dib, qPrintable(file));
            QCOMPARE(int(FreeImage_GetWidth(dib)), w().ExposureSeries()->m_iWidth);
            FreeImage_Unload(dib);
        }
        // The exposure files go to the editor once written.
        QCOMPARE(launched.size(), synthetic ? 0 : int(written.size()));
    }

    // The question about a numbered file of a series is asked under the save
    // dialog's title, longer than the question itself: the box is as wide as
    // a window manager's title bar needs to show that title whole.
    void theSeriesQuestionShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("synthetic"); // the synthetic series, else the exposure files
        QTest::addColumn<QString>("title");
        QTest::newRow("synthetic series, French") << "fr_FR" << true << "Exporter la série d'expositions";
        QTest::newRow("synthetic series, German") << "de_DE" << true << "Belichtungsreihe exportieren";
        QTest::newRow("exposure files, French") << "fr_FR" << false << "Exporter la séquence d'images";
        QTest::newRow("exposure files, German") << "de_DE" << false << "Bildsequenz exportieren";
    }
    void theSeriesQuestionShowsItsWholeTitle()
    {
        QFETCH(QString, language);
        QFETCH(bool, synthetic);
        QFETCH(QString, title);
        // The translation stays installed until the function returns, so the dialogs and the texts
        // looked up below are in the same language.
        const InstalledTranslation translation(language);
        if (!translation.Installed())
            QSKIP("the translation is not built");
        if (!w().ExposureSeries() || w().ExposureSeries()->Count() != 3)
            LoadBracket();
        const QString folder = Path(QStringLiteral("T/") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        // Only the second numbered file exists, so exactly one question is asked and one title
        // measured.
        QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_1.jpg"),
                            folder + QStringLiteral("/nuit_02.tiff")));
        // The choices have to be given as the dialogs show them. The source texts are German, so
        // they are looked up at run time in the installed language.
        const auto seriesText = [](const char* text) { return QCoreApplication::translate("CExposureSeries", text); };
        {
            ProgressWatcher progress;
            // Three choices here instead of four: "No" ends the command before anything is
            // written, so the question about opening the pictures never comes and none is left
            // over.
            CSaveDialogUser user({folder + QStringLiteral("/nuit")}, {QMessageBox::No},
                                 synthetic ? QStringList{seriesText("Drei"), seriesText("(-2 .. 0 EV .. +2)"),
                                                         seriesText("Gamma Korrektur")}
                                           : QStringList{});
            if (synthetic)
                w().CreateExposureSeriesAct()->trigger();
            else
                w().exportExposureSeries();
            QCOMPARE(user.ChoicesLeft(), 0);
            QCOMPARE(user.Questions, CSaveDialogUser::ReplaceQuestions({QStringLiteral("nuit_02.tiff")}));
            QCOMPARE(user.QuestionTitleRooms.size(), 1);
            const STitleBarRoom& room = user.QuestionTitleRooms.first();
            QCOMPARE(room.title, title);
            // The check compares the room measured for the title with what it needs; the report of
            // the measurement becomes the failure message.
            QVERIFY2(room.Whole(), qPrintable(room.Report()));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("nuit_02.tiff")});
    }

    // A fusion profile exported under a name whose ".pfp" file exists.
    void theProfileExportOverAProfileAsks()
    {
        HDROperatorDockWidget* dock = w().HDROperatorDock();
        QVERIFY(QDir().mkpath(dock->ProfilesFolder()));
        // The profile is saved before the combo box is filled, so that the list contains it. The
        // text compared after selecting index 2 confirms that this entry is the one just saved.
        dock->SaveProfile(dock->ProfilesFolder() + QStringLiteral("Nacht.pfp"));
        dock->FillFusionProfileComboBox();
        dock->m_pFusionProfileComboBox->setCurrentIndex(2);
        QCOMPARE(dock->m_pFusionProfileComboBox->currentText(), QStringLiteral("Nacht"));
        const QString folder = Path(QStringLiteral("E"));
        QVERIFY(QDir().mkpath(folder));
        // The name contains a dot of its own. ".Marc" must not be taken for an ending: "Place
        // St.Marc" still has to become "Place St.Marc.pfp".
        const QString existing = folder + QStringLiteral("/Place St.Marc.pfp");
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Four bytes that are no profile, easy to recognise after "No". The block closes the
            // file, so they are on disk before the export starts.
            QCOMPARE(f.write("kept"), 4);
        }
        {
            CSaveDialogUser user({folder + QStringLiteral("/Place St.Marc")}, {QMessageBox::No});
            dock->m_pFusionProfileExportButton->click();
            QCOMPARE(user.Questions,
                     QStringList{CSaveDialogUser::ReplaceQuestion(QStringLiteral("Place St.Marc.pfp"))});
            QCOMPARE(user.BackInDialog, 1);
        }
        QCOMPARE(bytesOf(existing), QByteArray("kept"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Place St.Marc.pfp")});
        {
            CSaveDialogUser user({folder + QStringLiteral("/Place St.Marc")}, {QMessageBox::Yes});
            dock->m_pFusionProfileExportButton->click();
            QCOMPARE(user.Questions.size(), 1);
        }
        // The dock reads the exported file itself, which shows that a usable profile has taken the
        // place of the four bytes.
        QCOMPARE(dock->IsProfileCompatible(existing), 1);
    }

    // Where the write would refuse the name (a folder that takes no new file
    // of the user's, a project file the user may not write), each save
    // command's dialog tells so, by what refuses it and why, and stays: the
    // user's files are not offered for replacing, nothing is written there,
    // and a name typed next in a folder that takes it is written, the
    // series' questions answered once.
    void eachSaveDialogRefusesWhatItsWriteWouldRefuse_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("files");   // the user's files in the folder
        QTest::addColumn<bool>("folderLocked");   // the folder is read-only, else the files are
        QTest::addColumn<QString>("typed");       // in that folder
        QTest::addColumn<QString>("told");        // the name told as not to be saved
        // With a locked folder the folder itself is named, "dort"; with a locked file it is that
        // file, "dort/alt.zarnProject".
        QTest::addColumn<QString>("refused");     // what the telling names, in the row's folder
        QTest::addColumn<QString>("again");       // typed next, in a folder the user may write
        QTest::addColumn<QStringList>("written"); // what the command writes there
        // A project is written as two entries, the project file and its data beside it; a picture
        // or a profile is one file.
        const QStringList picture{"neu.jpg"}, profile{"Neu.pfp"}, project{"neu.zarnProject", "neu.zarndata"};
        const QStringList series{"w_01.jpg", "w_02.jpg", "w_03.jpg"}, sequence{"w_01.tiff", "w_02.tiff", "w_03.tiff"};
        QTest::newRow("the result picture over a photo") << "picture" << QStringList{"bild.jpg"} << true << "bild"
                                                         << "bild.jpg"
                                                         << "dort"
                                                         << "neu" << picture;
        // Typed with its ending, the name must be told as "bild.jpg", without a second ending
        // added.
        QTest::newRow("the result picture typed in full") << "picture" << QStringList{"bild.jpg"} << true << "bild.jpg"
                                                          << "bild.jpg"
                                                          << "dort"
                                                          << "neu.jpg" << picture;
        QTest::newRow("the profile over a profile") << "profile" << QStringList{"Nacht.pfp"} << true << "Nacht"
                                                    << "Nacht.pfp"
                                                    << "dort"
                                                    << "Neu" << profile;
        QTest::newRow("the profile typed in full") << "profile" << QStringList{"Nacht.pfp"} << true << "Nacht.pfp"
                                                   << "Nacht.pfp"
                                                   << "dort"
                                                   << "Neu.pfp" << profile;
        QTest::newRow("Save as over a project") << "project" << QStringList{"alt.zarnProject"} << true << "alt"
                                                << "alt.zarnProject"
                                                << "dort"
                                                << "neu" << project;
        // Here the folder would take new files, so the refusal comes from the rights of the
        // project file alone, and the file is what the telling names.
        QTest::newRow("Save as over a read-only project in a folder the user may write")
            << "project" << QStringList{"alt.zarnProject"} << false << "alt"
            << "alt.zarnProject"
            << "dort/alt.zarnProject"
            << "neu" << project;
        QTest::newRow("the series over a numbered photo") << "series" << QStringList{"v_01.jpg"} << true << "v.jpg"
                                                          << "v_01.jpg"
                                                          << "dort"
                                                          << "w.jpg" << series;
        // No file lies in the folder, so there is nothing to replace; the locked folder alone
        // refuses, and the first file of the sequence, v_01.tiff, is the one told.
        QTest::newRow("the image sequence into the folder") << "sequence" << QStringList{} << true << "v"
                                                            << "v_01.tiff"
                                                            << "dort"
                                                            << "w" << sequence;
    }
    void eachSaveDialogRefusesWhatItsWriteWouldRefuse()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, files);
        QFETCH(bool, folderLocked);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        QFETCH(QString, refused);
        QFETCH(QString, again);
        QFETCH(QStringList, written);
        if (!w().ExposureSeries() || w().ExposureSeries()->Count() != 3)
            LoadBracket();
        HDROperatorDockWidget* dock = w().HDROperatorDock();
        if (command == QLatin1String("profile")) {
            QVERIFY(QDir().mkpath(dock->ProfilesFolder()));
            dock->SaveProfile(dock->ProfilesFolder() + QStringLiteral("Nacht.pfp"));
            dock->FillFusionProfileComboBox();
            dock->m_pFusionProfileComboBox->setCurrentIndex(2);
            QCOMPARE(dock->m_pFusionProfileComboBox->currentText(), QStringLiteral("Nacht"));
        }
        const QString root = Path(QStringLiteral("R/") + QString::fromLatin1(QTest::currentDataTag()));
        // Two sibling folders: "dort" is where the first name is refused, "frei" is where the
        // second is accepted.
        const QString there = root + QStringLiteral("/dort"), free = root + QStringLiteral("/frei");
        QVERIFY(QDir().mkpath(there) && QDir().mkpath(free));
        // The dialog starts beside both folders.
        Remember(root);
        for (const QString& file : files)
            QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_1.jpg"),
                                there + QLatin1Char('/') + file));
        const QMap<QString, QByteArray> before = treeOf(there);
        // Done once the folders and files of this row exist, so that they are included, and before
        // the rights are reduced.
        QVERIFY(COrdinaryUser::GiveTree(m_home.path()));
        QStringList locked = folderLocked ? QStringList{there} : QStringList{};
        if (!folderLocked)
            for (const QString& file : files)
                locked << there + QLatin1Char('/') + file;
        // The write right is taken away. A folder keeps the execute right, without which it could
        // not be entered and the files in it could not be found.
        for (const QString& path : locked)
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | (folderLocked ? QFile::ExeOwner : QFile::Permissions())));
        // Gives the rights back even when a check or a skip returns early, so that the temporary
        // folder can be removed. It is declared outside the block of the ordinary user and
        // therefore runs after that one has ended.
        const auto unlock = qScopeGuard([&] {
            for (const QString& path : locked)
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        QStringList launched;
        HDRExternalPrograms::SetRecorder([&](const QString&, const QStringList& names) { launched << names; });
        // Guards are destroyed in reverse order of declaration, so the recorder is dropped before
        // the list it refers to.
        const auto noRecorder = qScopeGuard([] { HDRExternalPrograms::SetRecorder({}); });
        const bool synthetic = command == QLatin1String("series");
        {
            // Permission bits do not hold back a superuser, so the command runs with an ordinary
            // user's rights. They last for this block; the folders are examined afterwards with
            // the former rights.
            COrdinaryUser user;
            if (!user.active())
                QSKIP("the rights of an ordinary user cannot be taken here");
            ProgressWatcher progress;
            // The synthetic series asks for three pictures by gamma first, and
            // after writing whether to open them ("Nein").
            CSaveDialogUser dialogUser({there + QLatin1Char('/') + typed, free + QLatin1Char('/') + again}, {},
                                       synthetic ? QStringList{"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Nein"}
                                                 : QStringList{});
            if (command == QLatin1String("picture"))
                QVERIFY2(w().saveResultImage(), qPrintable(progress.Log()));
            else if (command == QLatin1String("profile"))
                dock->m_pFusionProfileExportButton->click();
            else if (command == QLatin1String("project"))
                w().GetSaveProjectAsAction()->trigger();
            else if (synthetic)
                w().CreateExposureSeriesAct()->trigger();
            else
                w().exportExposureSeries();
            // The list holds the refusal and nothing else, so the user was not first asked to
            // replace a file that could not be written anyway.
            QCOMPARE(dialogUser.Questions, QStringList{QStringLiteral("%1 kann nicht gespeichert werden.").arg(told)});
            QCOMPARE(dialogUser.Informative,
                     QStringList{VX_FileFailureText(QDir::toNativeSeparators(root + QLatin1Char('/') + refused),
                                                    QStringLiteral("keine Schreibberechtigung"))});
            QCOMPARE(dialogUser.QuestionButtons, QStringList{QStringLiteral("OK")});
            QCOMPARE(dialogUser.BackInDialog, 1);
            // The refusal must leave the open dialog standing; a dialog closed and opened anew
            // would also count as being back, but not as the same one.
            QVERIFY(dialogUser.SameDialog);
            // The series is written this time, so all four choices are used, the last after
            // writing. Going back to the dialog must not ask the first three again, as no further
            // answers are queued.
            QCOMPARE(dialogUser.ChoicesLeft(), 0);
            if (command == QLatin1String("project"))
                QVERIFY2(w().LastProjectSaveSucceeded(), qPrintable(progress.Log()));
        }
        QCOMPARE(treeOf(there), before);
        QStringList expected = written;
        expected.sort();
        // Hidden and system entries are listed too, so nothing but the expected files may remain.
        // A project's data shows up as a single entry, since subfolders are not searched.
        QCOMPARE(
            QDir(free).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            expected);
        // The window takes over the accepted name with its ending, not the refused one.
        if (command == QLatin1String("project"))
            QCOMPARE(w().GetProjectPath(), free + QStringLiteral("/neu.zarnProject"));
        // Only the image sequence passes its files on, three of them; the synthetic series was
        // answered "Nein" and the other commands launch nothing.
        QCOMPARE(launched.size(), command == QLatin1String("sequence") ? int(written.size()) : 0);
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below it.
ZO_REGISTER_TEST(MainWindowSaveDialogsTest)
#include "mainwindow_savedialogs_test.moc"
