// The save dialog as the user meets it: Qt's real dialog, answered with a
// name typed into it. The name returned is the one written, and when a file
// of that name exists the user is asked first, with Qt's own question, also
// when the ending was added to the name typed.
#include "hdrfiledialogs.h"
#include "languagestart.h"
#include "savedialoguser.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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
    QString Ask(const QString& filter, const QString& selected, HDRFileDialogs::FWrittenName written = {})
    {
        QString chosenType = selected;
        return HDRFileDialogs::GetSaveFileName(&m_parent, QStringLiteral("Speichern"),
                                               Path(QStringLiteral("vorschlag")), filter, &chosenType,
                                               std::move(written));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_parent.show();
    }
    void init()
    {
        QDir dir(m_dir.path());
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QVERIFY(QFile::remove(dir.filePath(name)));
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
