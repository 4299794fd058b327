// The save dialog as the user meets it: Qt's real dialog, answered with a
// name typed into it. The name returned is the one written, and when a file
// of that name exists the user is asked first, with Qt's own question, also
// when the ending was added to the name typed.
#include "../ordinaryuser.h"
#include "hdrfiledialogs.h"
#include "hdrseriesfiles.h"
#include "io/VX_safefile.h"
#include "languagestart.h"
#include "savedialoguser.h"
#include "testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace
{
using Answers = QList<QMessageBox::StandardButton>;

const char* const kPictures = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;"
                              "TIFF 32-Bit (*.tif32 *.tif)";
const char* const kJpeg = "Jpeg 8-Bit (*.jpg)";
const char* const kProfiles = "pfp (*.pfp)";
} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QWidget m_parent;

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Ask(const QString& filter, const QString& selected, HDRFileDialogs::FWrittenName written = {},
                HDRFileDialogs::FWrittenFiles files = {})
    {
        QString chosenType = selected;
        return HDRFileDialogs::GetSaveFileName(&m_parent, QStringLiteral("Speichern"),
                                               Path(QStringLiteral("vorschlag")), filter, &chosenType,
                                               std::move(written), std::move(files));
    }
    // Whether `entries` ask for rights that only a user who is not the super-user is refused.
    static bool WithRights(const QStringList& entries)
    {
        return std::any_of(entries.begin(), entries.end(), [](const QString& entry) {
            return entry.startsWith(QLatin1String("-w ")) || entry.startsWith(QLatin1String("+t "));
        });
    }
    // Files with some content, folders (a name ending in "/"), links
    // ("name->target") and FIFOs ("name|"). With rights: everything is given
    // to the user COrdinaryUser turns into, then "-w name" is made read-only
    // and "+t name/" a shared folder (the sticky bit, open to all) that, with
    // what is laid in it, is the super-user's.
    void Lay(const QStringList& entries)
    {
        QStringList readOnly, shared;
        for (QString entry : entries) {
            if (entry.startsWith(QLatin1String("-w "))) {
                readOnly << entry.mid(3);
                continue;
            }
            if (entry.startsWith(QLatin1String("+t ")))
                shared << (entry = entry.mid(3));
            if (entry.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(Path(entry)));
            } else if (entry.contains(QStringLiteral("->"))) {
                const QStringList parts = entry.split(QStringLiteral("->"));
                QVERIFY(QFile::link(Path(parts[1]), Path(parts[0])));
            } else if (entry.endsWith(QLatin1Char('|'))) {
                QCOMPARE(::mkfifo(Path(entry.chopped(1)).toLocal8Bit().constData(), 0600), 0);
            } else {
                QFile f(Path(entry));
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write("photo"), 5);
            }
        }
        if (!WithRights(entries))
            return;
        QVERIFY(COrdinaryUser::GiveTree(m_dir.path()));
        for (const QString& folder : shared) {
            QDir dir(Path(folder));
            QStringList owned{dir.path()};
            for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                owned << dir.filePath(name);
            for (const QString& path : owned)
                QCOMPARE(::lchown(QFile::encodeName(path).constData(), 0, 0), 0);
            QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
        }
        for (const QString& entry : readOnly)
            QCOMPARE(
                ::chmod(QFile::encodeName(Path(entry)).constData(), entry.endsWith(QLatin1Char('/')) ? 0555 : 0444), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_parent.show();
    }
    void init()
    {
        // A folder a row made read-only takes removals again: the test may run as that user.
        QDirIterator folders(m_dir.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                             QDirIterator::Subdirectories);
        while (folders.hasNext())
            ::chmod(QFile::encodeName(folders.next()).constData(), 0755);
        QDir dir(m_dir.path());
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QVERIFY(QFileInfo(dir.filePath(name)).isDir() && !QFileInfo(dir.filePath(name)).isSymLink()
                        ? QDir(dir.filePath(name)).removeRecursively()
                        : QFile::remove(dir.filePath(name)));
    }

    void theQuestionIsAboutTheNameWritten_data()
    {
        QTest::addColumn<QStringList>("names"); // typed, one for each time the dialog is there
        QTest::addColumn<QString>("filter");    // the dialog's types
        QTest::addColumn<QString>("selected");  // the type chosen
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("written");   // the name returned; empty: none
        QTest::addColumn<QStringList>("asked"); // the names the questions were about
        QTest::addColumn<int>("back");          // times the dialog was back after a "No"
        const QString pictures = QString::fromLatin1(kPictures), jpeg = QString::fromLatin1(kJpeg);
        const QString profiles = QString::fromLatin1(kProfiles);
        QTest::newRow("a plain name over a photo, No, then Cancel")
            << QStringList{"aube"} << pictures << jpeg << QStringList{"aube.jpg"} << Answers{QMessageBox::No}
            << QString() << QStringList{"aube.jpg"} << 1;
        QTest::newRow("a plain name over a photo, No, then another name")
            << QStringList{"aube", "aube 2"} << pictures << jpeg << QStringList{"aube.jpg"} << Answers{QMessageBox::No}
            << "aube 2.jpg" << QStringList{"aube.jpg"} << 1;
        QTest::newRow("a plain name over a photo, Yes")
            << QStringList{"aube"} << pictures << jpeg << QStringList{"aube.jpg"} << Answers{QMessageBox::Yes}
            << "aube.jpg" << QStringList{"aube.jpg"} << 0;
        QTest::newRow("a plain name that exists nowhere")
            << QStringList{"aube"} << pictures << jpeg << QStringList{"aube.tif"} << Answers{} << "aube.jpg"
            << QStringList{} << 0;
        QTest::newRow("a file of the bare name only is not the one written")
            << QStringList{"aube"} << pictures << jpeg << QStringList{"aube"} << Answers{} << "aube.jpg"
            << QStringList{} << 0;
        QTest::newRow("the full name over a photo: Qt's own question")
            << QStringList{"aube.jpg"} << pictures << jpeg << QStringList{"aube.jpg"} << Answers{QMessageBox::No}
            << QString() << QStringList{"aube.jpg"} << 1;
        QTest::newRow("an ending another type offers is kept")
            << QStringList{"aube.tif"} << pictures << jpeg << QStringList{"aube.tif.jpg"} << Answers{} << "aube.tif"
            << QStringList{} << 0;
        QTest::newRow("a 32-bit TIFF lands as .tif")
            << QStringList{"aube"} << pictures << "TIFF 32-Bit (*.tif32 *.tif)" << QStringList{"aube.tif"}
            << Answers{QMessageBox::Yes} << "aube.tif32" << QStringList{"aube.tif"} << 0;
        QTest::newRow("a full stop in the name")
            << QStringList{"Place St.Marc"} << profiles << profiles << QStringList{"Place St.Marc.pfp"}
            << Answers{QMessageBox::No} << QString() << QStringList{"Place St.Marc.pfp"} << 1;
        QTest::newRow("a number in the name") << QStringList{"Ausgewogen 1.5"} << profiles << profiles << QStringList{}
                                              << Answers{} << "Ausgewogen 1.5.pfp" << QStringList{} << 0;
    }
    void theQuestionIsAboutTheNameWritten()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, filter);
        QFETCH(QString, selected);
        QFETCH(QStringList, existing);
        QFETCH(Answers, answers);
        QFETCH(QString, written);
        QFETCH(QStringList, asked);
        QFETCH(int, back);
        for (const QString& name : existing) {
            QFile f(Path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write("photo"), 5);
        }
        CSaveDialogUser user(names, answers);
        const QString result = Ask(filter, selected);
        QCOMPARE(result, written.isEmpty() ? QString() : Path(written));
        QStringList questions;
        for (const QString& name : asked)
            questions << CSaveDialogUser::ReplaceQuestion(name);
        QCOMPARE(user.Questions, questions);
        for (int i = 0; i < asked.size(); ++i) {
            QCOMPARE(user.QuestionTitles[i], QStringLiteral("Speichern"));
            QCOMPARE(user.QuestionButtons[i], QStringLiteral("&No|&Yes"));
        }
        QCOMPARE(user.BackInDialog, back);
        // "No" goes back to the very dialog, as Qt's own question does.
        QVERIFY(user.SameDialog);
        QCOMPARE(user.Filters.value(0), selected);
    }

    // What stands under the name written and cannot be replaced by the write
    // is told as what it is, and the user stays in the dialog; a link is
    // followed as the writer follows it, to the file it replaces or makes.
    // So is a folder that takes no new file of the user's (the write makes
    // its file beside the target and renames it over it), told by the
    // folder's name, and a file that the user may not replace in a shared
    // folder; a read-only file that the user may replace is asked about.
    void onlyWhatTheWriteCanReplaceIsOffered_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("written");   // the name returned; empty: none
        QTest::addColumn<QString>("told");      // the name told as unwritable; empty: none
        QTest::addColumn<QString>("file");      // the file the telling names
        QTest::addColumn<int>("reason");        // and its reason (errno), or -1 for a FIFO
        QTest::addColumn<QStringList>("asked"); // the names replacing was asked about
        QTest::newRow("a folder under the name written")
            << QStringList{"dossier.jpg/"} << QStringList{"dossier", "autre"} << "autre.jpg"
            << "dossier.jpg"
            << "dossier.jpg" << EISDIR << QStringList{};
        QTest::newRow("a link to a file in a folder that is not there")
            << QStringList{"lien.jpg->nulle part/x.jpg"} << QStringList{"lien"} << QString() << "lien.jpg"
            << "nulle part/x.jpg" << ENOENT << QStringList{};
        QTest::newRow("the same link typed in full")
            << QStringList{"lien.jpg->nulle part/x.jpg"} << QStringList{"lien.jpg"} << QString() << "lien.jpg"
            << "nulle part/x.jpg" << ENOENT << QStringList{};
        // The dialog's own folder is the command's to judge: a drive pulled meanwhile is told by the save.
        QTest::newRow("a name in a folder that is not there")
            << QStringList{} << QStringList{"nulle part/x"} << "nulle part/x.jpg" << QString() << QString() << 0
            << QStringList{};
        QTest::newRow("a link to a file not yet made in a folder that is")
            << QStringList{"ici/", "lien.jpg->ici/x.jpg"} << QStringList{"lien"} << "lien.jpg" << QString() << QString()
            << 0 << QStringList{};
        QTest::newRow("a link to a photo")
            << QStringList{"ici/", "ici/x.jpg", "lien.jpg->ici/x.jpg"} << QStringList{"lien"} << QString() << QString()
            << QString() << 0 << QStringList{"lien.jpg"};
        QTest::newRow("a link to a folder")
            << QStringList{"ici/", "lien.jpg->ici"} << QStringList{"lien"} << QString() << "lien.jpg"
            << "ici" << EISDIR << QStringList{};
        QTest::newRow("a FIFO") << QStringList{"tube.jpg|"} << QStringList{"tube"} << QString() << "tube.jpg"
                                << "tube.jpg" << -1 << QStringList{};
        QTest::newRow("a FIFO typed in full")
            << QStringList{"tube.jpg|"} << QStringList{"tube.jpg"} << QString() << "tube.jpg"
            << "tube.jpg" << -1 << QStringList{};
        QTest::newRow("a photo in a folder the user may not write")
            << QStringList{"ro/", "ro/bild.jpg", "-w ro/"} << QStringList{"ro/bild"} << QString() << "bild.jpg"
            << "ro" << EACCES << QStringList{};
        QTest::newRow("that photo typed in full")
            << QStringList{"ro/", "ro/bild.jpg", "-w ro/"} << QStringList{"ro/bild.jpg"} << QString() << "bild.jpg"
            << "ro" << EACCES << QStringList{};
        QTest::newRow("a new name in that folder")
            << QStringList{"ro/", "-w ro/"} << QStringList{"ro/neu"} << QString() << "neu.jpg"
            << "ro" << EACCES << QStringList{};
        QTest::newRow("a link into that folder")
            << QStringList{"ro/", "-w ro/", "lien.jpg->ro/x.jpg"} << QStringList{"lien"} << QString() << "lien.jpg"
            << "ro" << EACCES << QStringList{};
        QTest::newRow("a read-only photo in a folder the user may write")
            << QStringList{"bild.jpg", "-w bild.jpg"} << QStringList{"bild"} << QString() << QString() << QString() << 0
            << QStringList{"bild.jpg"};
        QTest::newRow("another user's photo in a shared folder")
            << QStringList{"+t partage/", "partage/bild.jpg"} << QStringList{"partage/bild"} << QString() << "bild.jpg"
            << "partage/bild.jpg" << EPERM << QStringList{};
        QTest::newRow("a new name in a shared folder")
            << QStringList{"+t partage/"} << QStringList{"partage/neu"} << "partage/neu.jpg" << QString() << QString()
            << 0 << QStringList{};
    }
    void onlyWhatTheWriteCanReplaceIsOffered()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, names);
        QFETCH(QString, written);
        QFETCH(QString, told);
        QFETCH(QString, file);
        QFETCH(int, reason);
        QFETCH(QStringList, asked);
        if (::geteuid() != 0 && !entries.filter(QStringLiteral("+t ")).isEmpty())
            QSKIP("a folder of another user cannot be made here");
        Lay(entries);
        if (QTest::currentTestFailed())
            return;
        std::optional<COrdinaryUser> ordinary;
        if (WithRights(entries)) {
            ordinary.emplace();
            if (!ordinary->active())
                QSKIP("the rights of an ordinary user cannot be taken here");
        }
        CSaveDialogUser user(names);
        QCOMPARE(Ask(QString::fromLatin1(kPictures), QString::fromLatin1(kJpeg)),
                 written.isEmpty() ? QString() : Path(written));
        QStringList questions, informative;
        if (!told.isEmpty()) {
            questions << QStringLiteral("%1 kann nicht gespeichert werden.").arg(told);
            informative << VX_FileFailureText(QDir::toNativeSeparators(Path(file)),
                                              reason < 0 ? VX_NotRegularFileText() : VX_SystemErrorText(reason));
        }
        for (const QString& name : asked) {
            questions << CSaveDialogUser::ReplaceQuestion(name);
            informative << QString();
        }
        QCOMPARE(user.Questions, questions);
        QCOMPARE(user.Informative, informative);
        if (reason == EISDIR)
            QVERIFY(user.Informative[0].endsWith(QStringLiteral("(ist ein Ordner)")));
        if (!told.isEmpty())
            QCOMPARE(user.QuestionButtons[0], QStringLiteral("OK"));
        // Told, the user is back in the dialog.
        QCOMPARE(user.BackInDialog, int(questions.size()));
    }

    // A command that writes numbered files for the name chosen is asked
    // about those files, never about the name itself, before it writes any.
    void theNumberedFilesWrittenAreAskedAbout_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("asked");    // one question: the first file that exists
        QTest::addColumn<QString>("alsoReplaced"); // the others, beneath it
        const QString jpeg = QString::fromLatin1(kJpeg), tiff = QStringLiteral("TIFF 16-Bit (*.tiff)");
        QTest::newRow("all three exist, No")
            << QStringList{"nuit_01.jpg", "nuit_02.jpg", "nuit_03.jpg"} << QStringList{"nuit.jpg"} << jpeg
            << Answers{QMessageBox::No} << QString() << QStringList{"nuit_01.jpg"} << "nuit_02.jpg, nuit_03.jpg";
        QTest::newRow("all three exist, Yes")
            << QStringList{"nuit_01.jpg", "nuit_02.jpg", "nuit_03.jpg"} << QStringList{"nuit.jpg"} << jpeg
            << Answers{QMessageBox::Yes} << "nuit.jpg" << QStringList{"nuit_01.jpg"} << "nuit_02.jpg, nuit_03.jpg";
        QTest::newRow("the second exists, the ending added")
            << QStringList{"nuit_02.tiff"} << QStringList{"nuit"} << tiff << Answers{QMessageBox::No} << QString()
            << QStringList{"nuit_02.tiff"} << QString();
        QTest::newRow("the name chosen exists, the numbered files do not")
            << QStringList{"serie.jpg"} << QStringList{"serie.jpg"} << jpeg << Answers{} << "serie.jpg" << QStringList{}
            << QString();
        QTest::newRow("nothing there") << QStringList{} << QStringList{"nuit"} << jpeg << Answers{} << "nuit.jpg"
                                       << QStringList{} << QString();
    }
    void theNumberedFilesWrittenAreAskedAbout()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, names);
        QFETCH(QString, selected);
        QFETCH(Answers, answers);
        QFETCH(QString, written);
        QFETCH(QStringList, asked);
        QFETCH(QString, alsoReplaced);
        Lay(entries);
        const auto numbered = [](const QString& name, const QString& type) {
            return SeriesFiles::NumberedNames(name, 3, type);
        };
        CSaveDialogUser user(names, answers);
        QCOMPARE(Ask(QString::fromLatin1(kPictures), selected, {}, numbered),
                 written.isEmpty() ? QString() : Path(written));
        QCOMPARE(user.Questions, CSaveDialogUser::ReplaceQuestions(asked));
        if (!asked.isEmpty())
            QCOMPARE(user.Informative[0], CSaveDialogUser::AlsoReplaced(alsoReplaced));
        for (const QString& entry : entries)
            QCOMPARE(QFile(Path(entry)).size(), 5);
    }

    // The question added for the name written is Qt's own, in the user's
    // language from Qt's catalogue: asked about a name typed in full, Qt's
    // dialog shows the same words.
    void theQuestionSpeaksTheUsersLanguage()
    {
        const CLanguageStart start(QStringLiteral("de_DE"));
        QFile f(Path(QStringLiteral("aube.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        CSaveDialogUser user({QStringLiteral("aube"), QStringLiteral("aube.jpg")});
        QCOMPARE(Ask(QString::fromLatin1(kPictures), QString::fromLatin1(kJpeg)), QString());
        const QString german = QStringLiteral("Die Datei aube.jpg existiert bereits.\nSoll sie überschrieben werden?");
        QCOMPARE(user.Questions, (QStringList{german, german}));
        QCOMPARE(user.QuestionButtons, (QStringList{QStringLiteral("&Ja|&Nein"), QStringLiteral("&Ja|&Nein")}));
        QCOMPARE(user.BackInDialog, 2);
    }

    // A caller's own rule makes the name written: the project's ending is
    // compared in its case, so "aube.ZARNPROJECT" gets it once more.
    void aCallersRuleMakesTheNameAskedAbout()
    {
        const auto project = [](const QString& name, const QString&) {
            return name.endsWith(QStringLiteral(".zarnProject")) ? name : name + QStringLiteral(".zarnProject");
        };
        QFile f(Path(QStringLiteral("aube.ZARNPROJECT.zarnProject")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        CSaveDialogUser user({QStringLiteral("aube.ZARNPROJECT"), QStringLiteral("neu")}, {QMessageBox::No});
        QCOMPARE(Ask(QStringLiteral("Projekt(*.zarnProject)"), QString(), project),
                 Path(QStringLiteral("neu.zarnProject")));
        QCOMPARE(user.Questions,
                 QStringList{CSaveDialogUser::ReplaceQuestion(QStringLiteral("aube.ZARNPROJECT.zarnProject"))});
    }
};

ZO_REGISTER_TEST(FileDialogsTest)
#include "filedialogs_test.moc"
