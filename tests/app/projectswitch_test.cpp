// The pieces of a project save on the disk: what an interrupted save leaves
// is settled to one project, pieces under the save's names that are not the
// program's own stay as they are, links are saved through, and what a save
// cannot remove never stands in the way of the next.
#include "../ordinaryuser.h"
#include "hdrprojectswitch.h"
#include "io/VX_safefile.h"
#include "testregistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What a tree holds, links and FIFOs included (not followed), with file contents.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    struct stat st;
    if (::lstat(QFile::encodeName(root).constData(), &st) != 0)
        return entries;
    const auto describe = [](const QString& path, const struct stat& s) -> QByteArray {
        if (S_ISLNK(s.st_mode))
            return "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
        if (S_ISFIFO(s.st_mode))
            return "fifo";
        if (S_ISDIR(s.st_mode))
            return "folder";
        return readAll(path);
    };
    entries.insert(QStringLiteral("."), describe(root, st));
    if (!S_ISDIR(st.st_mode))
        return entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
            entries.insert(path.mid(root.size()), describe(path, st));
    }
    return entries;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

enum class EStop { AfterBegin, AfterDraft, AfterCommit, Never };
// Makes a piece at its first argument beside the data folder of its second.
using MakePiece = std::function<bool(const QString&, const QString&)>;

// One save of `generation` through the pieces' steps, stopped where asked as
// a killed save stops: nothing after that point runs.
bool save(const QString& project, const QByteArray& generation, EStop stop = EStop::Never,
          CProjectSwitch::SSettled* cleanUp = nullptr, const std::function<void()>& meanwhile = {})
{
    CProjectSwitch pieces(project);
    if (pieces.Settle().result == CProjectSwitch::SSettled::Stuck)
        return false;
    QString error;
    if (!pieces.Begin(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    if (stop == EStop::AfterBegin)
        return true;
    if (!writeAll(pieces.StagedData() + QStringLiteral("/side.dat"), generation) ||
        !writeAll(pieces.DraftFile(), "[General]\ngeneration=" + generation + "\n"))
        return false;
    if (meanwhile)
        meanwhile();
    if (stop == EStop::AfterDraft)
        return true;
    if (!pieces.Commit(&error))
        return false;
    if (stop == EStop::AfterCommit)
        return true;
    CProjectSwitch::SSettled settled;
    if (!pieces.Finish(&settled, &error))
        return false;
    if (cleanUp)
        *cleanUp = settled;
    return true;
}

// The generation a project's file and data folder hold; empty when they disagree.
QByteArray generationOf(const QString& project)
{
    QString data = project;
    data.replace(QStringLiteral(".zarnProject"), QStringLiteral(".zarndata"));
    const QByteArray file = QSettings(project, QSettings::IniFormat).value("generation").toByteArray();
    const QByteArray side = readAll(data + QStringLiteral("/side.dat"));
    return file == side ? file : QByteArray();
}
} // namespace

Q_DECLARE_METATYPE(EStop)
Q_DECLARE_METATYPE(MakePiece)

class ProjectSwitchTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_folder, m_project, m_data;
    const QStringList m_complete{QStringLiteral("1.zarndata"), QStringLiteral("1.zarnProject")};

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_folder = m_temp->filePath(QStringLiteral("p"));
        QVERIFY(QDir().mkpath(m_folder));
        m_project = m_folder + QStringLiteral("/1.zarnProject");
        m_data = m_folder + QStringLiteral("/1.zarndata");
        QVERIFY(save(m_project, "1"));
        QCOMPARE(entriesOf(m_folder), m_complete);
        QCOMPARE(generationOf(m_project), QByteArray("1"));
    }
    void cleanup()
    {
        // A test that took write permission away gives it back, so the folder can go.
        QDirIterator it(m_temp->path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_temp.reset();
    }

    // A save stopped at any of its steps: the next settling leaves one
    // complete project, the old one before the commit and the new after it,
    // with nothing else beside it and nothing told.
    void interruptedSavesAreSettledToOneProject_data()
    {
        QTest::addColumn<EStop>("stop");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("after its folder was made") << EStop::AfterBegin << QByteArray("1");
        QTest::newRow("with its draft written") << EStop::AfterDraft << QByteArray("1");
        QTest::newRow("after its commit") << EStop::AfterCommit << QByteArray("2");
    }
    void interruptedSavesAreSettledToOneProject()
    {
        QFETCH(EStop, stop);
        QFETCH(QByteArray, expected);
        QVERIFY(save(m_project, "2", stop));
        QVERIFY(entriesOf(m_folder).size() > 2);
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QVERIFY(settled.leftovers.isEmpty());
        QCOMPARE(entriesOf(m_folder), m_complete);
        QCOMPARE(generationOf(m_project), expected);
        QVERIFY(!QFileInfo::exists(m_data + QLatin1Char('/') + CProjectSwitch::kNoteName));
        // The next save goes on as usual.
        QVERIFY(save(m_project, "3"));
        QCOMPARE(entriesOf(m_folder), m_complete);
        QCOMPARE(generationOf(m_project), QByteArray("3"));
    }

    // A save cut off between making its folder and writing the note leaves
    // an empty folder or one with the note's scraps: nobody's data.
    void scrapsOfACutOffStagingGo()
    {
        QVERIFY(QDir().mkdir(m_data + QStringLiteral(".new")));
        QVERIFY(QDir().mkdir(m_data + QStringLiteral(".new-2")));
        QVERIFY(writeAll(m_data + QStringLiteral(".new-2/.") + CProjectSwitch::kNoteName +
                             QStringLiteral(".zotmp-99999-abcdefgh"),
                         "zarnsave 1\nfol"));
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QCOMPARE(entriesOf(m_folder), m_complete);
    }

    // Pieces under the save's names that the program cannot tell are its own
    // stay exactly as they are; they are named, and the save takes other names.
    void piecesOfOthersStay_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<MakePiece>("make");
        using Make = MakePiece;
        const Make backup = [](const QString& piece, const QString& data) {
            return QDir().mkdir(piece) && QFile::copy(data + QStringLiteral("/side.dat"), piece + "/side.dat");
        };
        // A copy of a real staging, note and all: the note is not the copy's.
        const Make copiedStaging = [](const QString& piece, const QString& data) {
            const QString project = QFileInfo(data).path() + QStringLiteral("/1.zarnProject");
            CProjectSwitch pieces(project);
            pieces.Settle();
            QString error;
            if (!pieces.Begin(&error))
                return false;
            const QString staged = pieces.StagedData();
            const bool copied = QDir().mkdir(piece + QStringLiteral(".tmp")) &&
                                QFile::copy(staged + QLatin1Char('/') + CProjectSwitch::kNoteName,
                                            piece + QStringLiteral(".tmp/") + CProjectSwitch::kNoteName) &&
                                writeAll(piece + QStringLiteral(".tmp/mine.txt"), "mine");
            pieces.Abandon();
            return copied && QFile::rename(piece + QStringLiteral(".tmp"), piece);
        };
        // A note of the program's form that names what is not a piece of this save.
        const Make forgedNote = [](const QString& piece, const QString& data) {
            const QString victim = QFileInfo(data).path() + QStringLiteral("/victim");
            if (!QDir().mkdir(piece) || !QDir().mkdir(victim))
                return false;
            struct stat st;
            ::lstat(QFile::encodeName(piece).constData(), &st);
            const QByteArray id =
                QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
            return writeAll(piece + QLatin1Char('/') + CProjectSwitch::kNoteName,
                            "zarnsave 1\nfolder=" + id + "\nstate=committed\nstaged=..%2Fvictim\naside=..%2Fvictim\n");
        };
        const Make fifo = [](const QString& piece, const QString&) {
            return ::mkfifo(QFile::encodeName(piece).constData(), 0600) == 0;
        };
        const Make link = [](const QString& piece, const QString& data) { return QFile::link(data, piece); };
        const Make emptyFile = [](const QString& piece, const QString&) { return writeAll(piece, {}); };
        const Make project = [](const QString& piece, const QString& data) {
            return QFile::copy(QFileInfo(data).path() + QStringLiteral("/1.zarnProject"), piece);
        };
        QTest::newRow("a backup copy as .old") << QStringLiteral("1.zarndata.old") << backup;
        QTest::newRow("a folder as .new") << QStringLiteral("1.zarndata.new") << backup;
        QTest::newRow("a copied staging") << QStringLiteral("1.zarndata.new") << copiedStaging;
        QTest::newRow("a forged note") << QStringLiteral("1.zarndata.new") << forgedNote;
        QTest::newRow("a FIFO as .old") << QStringLiteral("1.zarndata.old") << fifo;
        QTest::newRow("a link as .new") << QStringLiteral("1.zarndata.new") << link;
        QTest::newRow("a link as .old") << QStringLiteral("1.zarndata.old") << link;
        QTest::newRow("an empty project.new") << QStringLiteral("1.zarnProject.new") << emptyFile;
        QTest::newRow("a whole project.new") << QStringLiteral("1.zarnProject.new") << project;
        QTest::newRow("a folder as project.new") << QStringLiteral("1.zarnProject.new") << backup;
    }
    void piecesOfOthersStay()
    {
        QFETCH(QString, piece);
        QFETCH(MakePiece, make);
        const QString path = m_folder + QLatin1Char('/') + piece;
        QVERIFY(make(path, m_data));
        const auto before = snapshot(path);
        const QStringList beside = entriesOf(m_folder);
        const auto victim = snapshot(m_folder + QStringLiteral("/victim"));
        for (const QByteArray generation : {"2", "3"}) {
            CProjectSwitch pieces(m_project);
            QCOMPARE(pieces.Settle().strays, QStringList{path});
            QCOMPARE(snapshot(path), before);
            QVERIFY(save(m_project, generation));
            QCOMPARE(generationOf(m_project), generation);
            QCOMPARE(snapshot(path), before);
            QCOMPARE(entriesOf(m_folder), beside);
            QCOMPARE(snapshot(m_folder + QStringLiteral("/victim")), victim);
        }
    }

    // Every name a save could take is somebody else's: the save says which piece to move.
    void allNamesTakenNameWhatToMove()
    {
        for (int k = 0; k < CProjectSwitch::kNames; ++k)
            QVERIFY(QDir().mkdir(m_data + QStringLiteral(".old") + (k ? QStringLiteral("-%1").arg(k + 1) : QString())));
        CProjectSwitch pieces(m_project);
        QCOMPARE(pieces.Settle().strays.size(), CProjectSwitch::kNames);
        QString error;
        bool taken = false;
        QVERIFY(!pieces.Begin(&error, &taken));
        QVERIFY(taken);
        QVERIFY2(error.contains(QDir::toNativeSeparators(m_data + QStringLiteral(".old"))), qPrintable(error));
        QCOMPARE(generationOf(m_project), QByteArray("1"));
        QCOMPARE(entriesOf(m_folder).size(), 2 + CProjectSwitch::kNames);
    }

    // A data folder or project file that is a link is saved through it: the
    // new version lies where the link points, the link stays, and the pieces
    // of the save lie beside the link's target.
    void linksAreSavedThrough_data()
    {
        QTest::addColumn<bool>("dataLink");
        QTest::addColumn<bool>("fileLink");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<bool>("otherDrive");
        QTest::newRow("data folder, absolute") << true << false << false << false;
        QTest::newRow("data folder, relative") << true << false << true << false;
        QTest::newRow("project file") << false << true << false << false;
        QTest::newRow("both") << true << true << true << false;
        QTest::newRow("data folder on another drive") << true << false << false << true;
    }
    void linksAreSavedThrough()
    {
        QFETCH(bool, dataLink);
        QFETCH(bool, fileLink);
        QFETCH(bool, relative);
        QFETCH(bool, otherDrive);
        std::unique_ptr<QTemporaryDir> drive;
        QString away = m_temp->filePath(QStringLiteral("away"));
        if (otherDrive) {
            struct stat here, shm;
            if (::stat(QFile::encodeName(m_temp->path()).constData(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 ||
                here.st_dev == shm.st_dev)
                QSKIP("no second drive to move the data folder to");
            drive = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/projectswitch-XXXXXX"));
            QVERIFY(drive->isValid());
            away = drive->filePath(QStringLiteral("away"));
        }
        QVERIFY(QDir().mkpath(away));
        const auto moveAndLink = [&](const QString& from, const QString& name) {
            const QString to = away + QLatin1Char('/') + name;
            QVERIFY(QFile::rename(from, to) || (copyTree(from, to) && QDir(from).removeRecursively()));
            const QString target = relative && !otherDrive ? QStringLiteral("../away/") + name : to;
            QVERIFY(QFile::link(target, from));
        };
        if (dataLink)
            moveAndLink(m_data, QStringLiteral("1.zarndata"));
        if (fileLink)
            moveAndLink(m_project, QStringLiteral("1.zarnProject"));
        QString beside = away;
        const QStringList besideBefore = entriesOf(beside);
        const QString dataTarget = QFileInfo(m_data).symLinkTarget();
        for (const QByteArray generation : {"2", "3", "4"}) {
            QVERIFY(save(m_project, generation));
            QCOMPARE(generationOf(m_project), generation);
            QCOMPARE(entriesOf(m_folder), m_complete);
            QCOMPARE(entriesOf(beside), besideBefore);
            QCOMPARE(QFileInfo(m_data).isSymLink(), dataLink);
            QCOMPARE(QFileInfo(m_project).isSymLink(), fileLink);
            if (dataLink)
                QCOMPARE(QFileInfo(m_data).symLinkTarget(), dataTarget);
        }
        if (dataLink)
            QCOMPARE(readAll(away + QStringLiteral("/1.zarndata/side.dat")), QByteArray("4"));
    }

    void linkLoopIsNamed()
    {
        QVERIFY(QDir(m_data).removeRecursively());
        QVERIFY(QFile::link(m_data + QStringLiteral("-b"), m_data));
        QVERIFY(QFile::link(m_data, m_data + QStringLiteral("-b")));
        CProjectSwitch pieces(m_project);
        QVERIFY(!pieces.linksResolved());
        QCOMPARE(pieces.linkProblem(), m_data);
    }

    // Where the old copy could not be removed after the switch, the save is
    // refused before it starts, naming the folder without the right.
    void folderWithoutWritePermissionIsFoundFirst()
    {
        QVERIFY(QDir().mkpath(m_data + QStringLiteral("/painting/masks")));
        QVERIFY(giveToOrdinaryUser());
        COrdinaryUser user;
        if (!user.active())
            QSKIP("the rights of an ordinary user cannot be taken here");
        QCOMPARE(CProjectSwitch(m_project).MissingWritePermission(), QString());
        QVERIFY(QFile::setPermissions(m_data + QStringLiteral("/painting"), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(CProjectSwitch(m_project).MissingWritePermission(), m_data + QStringLiteral("/painting"));
        QVERIFY(QFile::setPermissions(m_data, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(CProjectSwitch(m_project).MissingWritePermission(), m_data);
        QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(CProjectSwitch(m_project).MissingWritePermission(), m_folder);
    }

    // What a save put aside and could not remove is named, recorded as the
    // program's own, taken out of the way of every later save and removed as
    // soon as it can be.
    void leftoversNeverStopTheNextSave()
    {
        QVERIFY(QDir().mkpath(m_data + QStringLiteral("/painting")));
        QVERIFY(writeAll(m_data + QStringLiteral("/painting/mask.dat"), "mask"));
        QVERIFY(giveToOrdinaryUser());
        COrdinaryUser user;
        if (!user.active())
            QSKIP("the rights of an ordinary user cannot be taken here");
        const QString painting = m_data + QStringLiteral("/painting");
        // Taken away by someone else after the save looked.
        const auto lock = [&] { QFile::setPermissions(painting, QFile::ReadOwner | QFile::ExeOwner); };
        CProjectSwitch::SSettled cleanUp;
        QVERIFY(save(m_project, "2", EStop::Never, &cleanUp, lock));
        const QString aside = m_data + QStringLiteral(".old");
        QCOMPARE(cleanUp.leftovers.size(), 1);
        QVERIFY2(cleanUp.leftovers[0].reason.contains(QDir::toNativeSeparators(aside + QStringLiteral("/painting"))),
                 qPrintable(cleanUp.leftovers[0].reason));
        QCOMPARE(cleanUp.leftovers[0].path, aside);
        QCOMPARE(entriesOf(m_folder), (QStringList{"1.zarndata", "1.zarndata.old", "1.zarnProject"}));

        // Not somebody else's, and not in the way.
        {
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(settled.strays, QStringList());
            QCOMPARE(settled.leftovers.size(), 1);
        }
        QVERIFY(save(m_project, "3", EStop::Never, &cleanUp));
        QCOMPARE(generationOf(m_project), QByteArray("3"));
        QCOMPARE(cleanUp.leftovers.size(), 1);
        QCOMPARE(entriesOf(m_folder), (QStringList{"1.zarndata", "1.zarndata.old", "1.zarnProject"}));

        QVERIFY(QFile::setPermissions(aside + QStringLiteral("/painting"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QVERIFY(settled.leftovers.isEmpty());
        QCOMPARE(entriesOf(m_folder), m_complete);
        QVERIFY(!QFileInfo::exists(m_data + QLatin1Char('/') + CProjectSwitch::kNoteName));
    }

private:
    // The test's folders, for the user that COrdinaryUser turns into.
    bool giveToOrdinaryUser() const
    {
        return COrdinaryUser::GiveTree(m_temp->path()) &&
               QFile::setPermissions(m_temp->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    }

    static bool copyTree(const QString& from, const QString& to)
    {
        if (QFileInfo(from).isFile())
            return QFile::copy(from, to);
        QDir().mkpath(to);
        for (const QString& name : entriesOf(from))
            if (!copyTree(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
                return false;
        return true;
    }
};

ZO_REGISTER_TEST(ProjectSwitchTest)
#include "projectswitch_test.moc"
