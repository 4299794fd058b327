// The pieces of a project save on the disk: what an interrupted save leaves
// is settled to one project, pieces under the save's names that are not the
// program's own stay as they are, links are saved through, and what a save
// cannot remove never stands in the way of the next.
#include "../ordinaryuser.h"
#include "../pidnamespace.h"
#include "hdrprojectswitch.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"
#include "projectpieces.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using ProjectPieces::EntriesOf;
using ProjectPieces::GenerationOf;
using ProjectPieces::ReadAll;
using ProjectPieces::Snapshot;
using ProjectPieces::WriteAll;

enum class EStop { AfterBegin, AfterDraft, AfterCommit, Never };
// Makes a piece at its first argument beside the data folder of its second.
using MakePiece = std::function<bool(const QString&, const QString&)>;

// One save of `generation` through the pieces' steps, stopped where asked as
// a killed save stops: nothing after that point runs.
bool save(const QString& project, const QByteArray& generation, EStop stop = EStop::Never,
          CProjectSwitch::SSettled* cleanUp = nullptr, const std::function<void()>& meanwhile = {},
          QString* failure = nullptr)
{
    CProjectSwitch pieces(project);
    if (!pieces.Lock(0))
        return false;
    pieces.Settle();
    QString error;
    if (!pieces.Begin(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    if (stop == EStop::AfterBegin)
        return true;
    if (!WriteAll(pieces.StagedData() + QStringLiteral("/side.dat"), generation) ||
        !WriteAll(pieces.DraftFile(), "[General]\ngeneration=" + generation + "\n"))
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
    if (!pieces.Finish(&settled, &error)) {
        if (failure)
            *failure = error;
        return false;
    }
    if (cleanUp)
        *cleanUp = settled;
    return true;
}

// Replaces the identity a note records for `key` (its last field) by that of `path`,
// as the disk does when it hands a freed identity to the next folder or file.
bool giveIdentity(const QString& note, const QByteArray& key, const QString& path)
{
    const QByteArray id = SDiskId::Of(path).ToText().toLatin1();
    if (id.isEmpty())
        return false;
    QList<QByteArray> lines = ReadAll(note).split('\n');
    bool found = false;
    for (QByteArray& line : lines) {
        if (key == "leftover" && line.startsWith("leftover=")) {
            QList<QByteArray> parts = line.split(' ');
            parts[1] = id;
            line = parts.join(' ');
            found = true;
        } else if (line.startsWith(key + '=')) {
            line = key + '=' + id;
            found = true;
        }
    }
    return found && WriteAll(note, lines.join('\n'));
}

// The identities a note records as a drive attached again shows them: the
// same inodes and birth times under another device number.
bool onAnotherDevice(const QString& note)
{
    const auto moved = [](const QByteArray& id) {
        QList<QByteArray> parts = id.split(':');
        parts[0] = QByteArray::number(parts[0].toULongLong() + 77);
        return parts.join(':');
    };
    QList<QByteArray> lines = ReadAll(note).split('\n');
    bool found = false;
    for (QByteArray& line : lines) {
        for (const QByteArray key : {"folder", "stagedid", "asideid"})
            if (line.startsWith(key + '=')) {
                line = key + '=' + moved(line.mid(key.size() + 1));
                found = true;
            }
        if (line.startsWith("leftover=")) {
            QList<QByteArray> parts = line.split(' ');
            parts[1] = moved(parts[1]);
            line = parts.join(' ');
            found = true;
        }
    }
    return found && WriteAll(note, lines.join('\n'));
}

// Where the call `call` (a function's name, a space and a path) comes in
// `calls`, counted from 1 as the failing writes count; 0 when it does not.
int callNumber(const QStringList& calls, const QString& call) { return int(calls.lastIndexOf(call)) + 1; }

// The removal of the folder `path`, by name or through the folder the save holds.
int folderRemoval(const QStringList& calls, const QString& path)
{
    return std::max(callNumber(calls, QStringLiteral("rmdir ") + path),
                    callNumber(calls, QStringLiteral("unlinkat ") + path));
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
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), QByteArray("1"));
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
        QVERIFY(EntriesOf(m_folder).size() > 2);
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QVERIFY(settled.leftovers.isEmpty());
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), expected);
        QVERIFY(!QFileInfo::exists(m_data + QLatin1Char('/') + CProjectSwitch::kNoteName));
        // The next save goes on as usual.
        QVERIFY(save(m_project, "3"));
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), QByteArray("3"));
    }

    // A save cut off between making its folder and writing the note leaves
    // an empty folder or one with the note's scraps: nobody's data.
    void scrapsOfACutOffStagingGo()
    {
        QVERIFY(QDir().mkdir(m_data + QStringLiteral(".new")));
        QVERIFY(QDir().mkdir(m_data + QStringLiteral(".new-2")));
        QVERIFY(WriteAll(m_data + QStringLiteral(".new-2/.") + CProjectSwitch::kNoteName +
                             QStringLiteral(".zotmp-99999-abcdefgh"),
                         "zarnsave 2\nfol"));
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QCOMPARE(EntriesOf(m_folder), m_complete);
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
                                WriteAll(piece + QStringLiteral(".tmp/mine.txt"), "mine");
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
            return WriteAll(piece + QLatin1Char('/') + CProjectSwitch::kNoteName,
                            "zarnsave 2\nfolder=" + id +
                                "\ntoken=0123456789abcdef0123456789abcdef\nstate=committed\nstaged=..%2Fvictim\n"
                                "aside=..%2Fvictim\n");
        };
        const Make fifo = [](const QString& piece, const QString&) {
            return ::mkfifo(QFile::encodeName(piece).constData(), 0600) == 0;
        };
        const Make link = [](const QString& piece, const QString& data) { return QFile::link(data, piece); };
        const Make emptyFile = [](const QString& piece, const QString&) { return WriteAll(piece, {}); };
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
        const auto before = Snapshot(path);
        const QStringList beside = EntriesOf(m_folder);
        const auto victim = Snapshot(m_folder + QStringLiteral("/victim"));
        for (const QByteArray generation : {"2", "3"}) {
            CProjectSwitch pieces(m_project);
            QCOMPARE(pieces.Settle().strays, QStringList{path});
            QCOMPARE(Snapshot(path), before);
            QVERIFY(save(m_project, generation));
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(Snapshot(path), before);
            QCOMPARE(EntriesOf(m_folder), beside);
            QCOMPARE(Snapshot(m_folder + QStringLiteral("/victim")), victim);
        }
    }

    // Every name a save could take is somebody else's: the save says which piece to move.
    void allNamesTakenNameWhatToMove()
    {
        // (Each holds something of the user's: an empty folder holds nothing to lose and goes.)
        for (int k = 0; k < CProjectSwitch::kNames; ++k) {
            const QString folder = m_data + QStringLiteral(".old") + (k ? QStringLiteral("-%1").arg(k + 1) : QString());
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(WriteAll(folder + QStringLiteral("/mine.txt"), "mine"));
        }
        CProjectSwitch pieces(m_project);
        QCOMPARE(pieces.Settle().strays.size(), CProjectSwitch::kNames);
        QString error;
        bool taken = false;
        QVERIFY(!pieces.Begin(&error, &taken));
        QVERIFY(taken);
        QVERIFY2(error.contains(QDir::toNativeSeparators(m_data + QStringLiteral(".old"))), qPrintable(error));
        QCOMPARE(GenerationOf(m_project), QByteArray("1"));
        QCOMPARE(EntriesOf(m_folder).size(), 2 + CProjectSwitch::kNames);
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
        const QStringList besideBefore = EntriesOf(beside);
        const QString dataTarget = QFileInfo(m_data).symLinkTarget();
        for (const QByteArray generation : {"2", "3", "4"}) {
            QVERIFY(save(m_project, generation));
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(EntriesOf(m_folder), m_complete);
            QCOMPARE(EntriesOf(beside), besideBefore);
            QCOMPARE(QFileInfo(m_data).isSymLink(), dataLink);
            QCOMPARE(QFileInfo(m_project).isSymLink(), fileLink);
            if (dataLink)
                QCOMPARE(QFileInfo(m_data).symLinkTarget(), dataTarget);
        }
        if (dataLink)
            QCOMPARE(ReadAll(away + QStringLiteral("/1.zarndata/side.dat")), QByteArray("4"));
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
        QVERIFY(WriteAll(m_data + QStringLiteral("/painting/mask.dat"), "mask"));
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
        QCOMPARE(EntriesOf(m_folder), (QStringList{"1.zarndata", "1.zarndata.old", "1.zarnProject"}));

        // Not somebody else's, and not in the way.
        {
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(settled.strays, QStringList());
            QCOMPARE(settled.leftovers.size(), 1);
        }
        QVERIFY(save(m_project, "3", EStop::Never, &cleanUp));
        QCOMPARE(GenerationOf(m_project), QByteArray("3"));
        QCOMPARE(cleanUp.leftovers.size(), 1);
        QCOMPARE(EntriesOf(m_folder), (QStringList{"1.zarndata", "1.zarndata.old", "1.zarnProject"}));

        QVERIFY(QFile::setPermissions(aside + QStringLiteral("/painting"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QVERIFY(settled.leftovers.isEmpty());
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QVERIFY(!QFileInfo::exists(m_data + QLatin1Char('/') + CProjectSwitch::kNoteName));
    }

    // What the user keeps inside the data folder (files, folders, hidden
    // files, links, a FIFO) is carried into every new data folder unchanged,
    // also at a link's target on another drive; only what the program writes
    // there is replaced.
    void usersEntriesInTheDataFolderStay_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("otherDrive");
        QTest::newRow("in place") << false << false;
        QTest::newRow("data folder a link") << true << false;
        QTest::newRow("link to another drive") << true << true;
    }
    void usersEntriesInTheDataFolderStay()
    {
        QFETCH(bool, linked);
        QFETCH(bool, otherDrive);
        std::unique_ptr<QTemporaryDir> drive;
        QString away = m_temp->filePath(QStringLiteral("away"));
        if (otherDrive) {
            drive = otherDriveFolder();
            if (!drive)
                QSKIP("no second drive to move the data folder to");
            away = drive->filePath(QStringLiteral("away"));
        }
        QString data = m_data;
        if (linked) {
            QVERIFY(QDir().mkpath(away));
            data = away + QStringLiteral("/1.zarndata");
            QVERIFY(QFile::rename(m_data, data) || (copyTree(m_data, data) && QDir(m_data).removeRecursively()));
            QVERIFY(QFile::link(data, m_data));
        }
        QVERIFY(WriteAll(data + QStringLiteral("/mine.txt"), "my notes"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/raw/2026")));
        QVERIFY(WriteAll(data + QStringLiteral("/raw/2026/IMG_0001.CR2"), QByteArray(70000, 'r')));
        QVERIFY(WriteAll(data + QStringLiteral("/.hidden"), "hidden"));
        QVERIFY(QFile::link(QStringLiteral("mine.txt"), data + QStringLiteral("/latest")));
        QVERIFY(::mkfifo(QFile::encodeName(data + QStringLiteral("/pipe")).constData(), 0600) == 0);
        // What the program wrote there before and writes anew, or no more.
        QVERIFY(WriteAll(data + QStringLiteral("/CMap0007.dat"), "stale"));
        QVERIFY(WriteAll(data + QStringLiteral("/brovapp_v2_old.ini"), "stale"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/temp3")));
        const QStringList mine{"/mine.txt", "/raw",    "/raw/2026", "/raw/2026/IMG_0001.CR2",
                               "/.hidden",  "/latest", "/pipe"};
        const auto usersPart = [&] {
            QMap<QString, QByteArray> part;
            const auto all = Snapshot(data);
            for (const QString& entry : mine)
                part.insert(entry, all.value(entry, "missing"));
            return part;
        };
        const auto before = usersPart();
        const QStringList besideBefore = linked ? EntriesOf(away) : QStringList();
        for (const QByteArray generation : {"2", "3", "4"}) {
            CProjectSwitch::SSettled cleanUp;
            QVERIFY(save(m_project, generation, EStop::Never, &cleanUp));
            QVERIFY(cleanUp.leftovers.isEmpty());
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(usersPart(), before);
            QCOMPARE(EntriesOf(m_folder), m_complete);
            if (linked) {
                QCOMPARE(EntriesOf(away), besideBefore);
                QVERIFY(QFileInfo(m_data).isSymLink());
            }
            for (const char* stale : {"/CMap0007.dat", "/brovapp_v2_old.ini", "/temp3"})
                QVERIFY2(!present(data + QLatin1String(stale)), stale);
            QCOMPARE(EntriesOf(data).size(), mine.size() - 2 + 1);
        }
    }

    // A link pointed at another folder between the open and the save: that
    // folder is the one saved into, and nothing of it is lost; the folder it
    // pointed to before is not touched.
    void aLinkPointedElsewhereLosesNothing_data()
    {
        QTest::addColumn<bool>("copyOfData");
        QTest::newRow("a folder of pictures") << false;
        QTest::newRow("another copy of the data folder") << true;
    }
    void aLinkPointedElsewhereLosesNothing()
    {
        QFETCH(bool, copyOfData);
        const QString store = m_temp->filePath(QStringLiteral("store"));
        const QString other = m_temp->filePath(copyOfData ? QStringLiteral("store2") : QStringLiteral("photos"));
        QVERIFY(QFile::rename(m_data, store));
        QVERIFY(QFile::link(store, m_data));
        const auto storeBefore = Snapshot(store);
        if (copyOfData)
            QVERIFY(copyTree(store, other));
        else
            QVERIFY(QDir().mkpath(other));
        QVERIFY(WriteAll(other + QStringLiteral("/IMG_0001.jpg"), QByteArray(5000, 'a')));
        QVERIFY(WriteAll(other + QStringLiteral("/IMG_0002.jpg"), QByteArray(6000, 'b')));
        const auto otherBefore = Snapshot(other);
        // Pointed elsewhere by the user while the project is open.
        QVERIFY(QFile::remove(m_data));
        QVERIFY(QFile::link(other, m_data));
        QVERIFY(save(m_project, "2"));
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        const auto after = Snapshot(other);
        for (auto it = otherBefore.cbegin(); it != otherBefore.cend(); ++it)
            if (it.key() != QLatin1String("/side.dat") && it.key() != QLatin1String("."))
                QCOMPARE(after.value(it.key(), "missing"), it.value());
        QCOMPARE(Snapshot(store), storeBefore);
        QCOMPARE(EntriesOf(m_temp->path()),
                 (QStringList{"p", copyOfData ? "store" : "photos", copyOfData ? "store2" : "store"}));
    }

    // Something appears under the name of one of the user's entries in the
    // new data folder before the entry is carried over: the folder put aside
    // keeps it, is named, and the next save carries it once the name is free.
    void aUsersEntryThatCannotBeCarriedKeepsTheOldFolder()
    {
        QVERIFY(WriteAll(m_data + QStringLiteral("/mine.txt"), "my notes"));
        const QString data = m_data;
        CSafeFile::SetRenameHook([](const QString&, const QString& to, bool renamed) {
            if (renamed && QFileInfo(to).fileName() == QLatin1String("1.zarndata"))
                WriteAll(to + QStringLiteral("/mine.txt"), "in the way");
        });
        const auto unhook = qScopeGuard([] { CSafeFile::SetRenameHook(nullptr); });
        CProjectSwitch::SSettled cleanUp;
        QVERIFY(save(m_project, "2", EStop::Never, &cleanUp));
        CSafeFile::SetRenameHook(nullptr);
        const QString aside = m_data + QStringLiteral(".old");
        QCOMPARE(cleanUp.leftovers.size(), 1);
        QCOMPARE(cleanUp.leftovers[0].path, aside);
        QVERIFY2(cleanUp.leftovers[0].reason.contains(QStringLiteral("mine.txt")),
                 qPrintable(cleanUp.leftovers[0].reason));
        QCOMPARE(cleanUp.leftovers[0].users, QStringList{QStringLiteral("mine.txt")});
        QCOMPARE(ReadAll(aside + QStringLiteral("/mine.txt")), QByteArray("my notes"));
        QVERIFY(QFile::remove(data + QStringLiteral("/mine.txt")));
        QVERIFY(save(m_project, "3", EStop::Never, &cleanUp));
        QVERIFY(cleanUp.leftovers.isEmpty());
        QCOMPARE(ReadAll(m_data + QStringLiteral("/mine.txt")), QByteArray("my notes"));
        QCOMPARE(EntriesOf(m_folder), m_complete);
    }

    // The disk hands a freed identity to the next folder or file: a piece
    // the program recorded by its identity is its own only with its token or
    // the checksum of its bytes, so a user's copy that got the identity stays
    // as it is and is named.
    void reusedIdentitiesAreNotTakenForTheProgramsPieces_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("a backup in place of a leftover") << 0;
        QTest::newRow("a copy in place of the data folder put aside") << 1;
        QTest::newRow("a file in place of the staged project file") << 2;
    }
    void reusedIdentitiesAreNotTakenForTheProgramsPieces()
    {
        QFETCH(int, kind);
        QString piece;
        if (kind == 0) {
            // A leftover the program recorded, removed by the user, who then copies the data folder as a backup.
            QVERIFY(WriteAll(m_data + QStringLiteral("/mine.txt"), "my notes"));
            CSafeFile::SetRenameHook([](const QString&, const QString& to, bool renamed) {
                if (renamed && QFileInfo(to).fileName() == QLatin1String("1.zarndata"))
                    WriteAll(to + QStringLiteral("/mine.txt"), "in the way");
            });
            CProjectSwitch::SSettled cleanUp;
            const bool saved = save(m_project, "2", EStop::Never, &cleanUp);
            CSafeFile::SetRenameHook(nullptr);
            QVERIFY(saved);
            QCOMPARE(cleanUp.leftovers.size(), 1);
            piece = m_data + QStringLiteral(".old");
            QVERIFY(QDir(piece).removeRecursively());
            QVERIFY(copyTree(m_data, piece));
            QVERIFY(giveIdentity(m_data + QLatin1Char('/') + CProjectSwitch::kNoteName, "leftover", piece));
        } else {
            QVERIFY(save(m_project, "2", EStop::AfterCommit));
            const QString note = m_data + QStringLiteral(".new/") + CProjectSwitch::kNoteName;
            if (kind == 1) {
                // The data folder the save found, replaced by a copy after the kill.
                piece = m_data;
                // (a copy from before the save: without the save's marker)
                QVERIFY(copyTree(m_data, m_data + QStringLiteral(".copy")));
                QVERIFY(QFile::remove(m_data + QStringLiteral(".copy/") + CProjectSwitch::kMarkName));
                QVERIFY(QDir(m_data).removeRecursively());
                QVERIFY(QFile::rename(m_data + QStringLiteral(".copy"), m_data));
                QVERIFY(WriteAll(m_data + QStringLiteral("/mine.txt"), "my notes"));
                QVERIFY(giveIdentity(note, "asideid", piece));
            } else {
                piece = m_project + QStringLiteral(".new");
                QVERIFY(QFile::remove(piece));
                QVERIFY(WriteAll(piece, "[General]\ngeneration=mine\n"));
                QVERIFY(giveIdentity(note, "stagedid", piece));
            }
        }
        const auto before = Snapshot(piece);
        {
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(Snapshot(piece), before);
            if (kind != 1)
                QVERIFY2(settled.strays.contains(piece), qPrintable(settled.strays.join(QLatin1Char(' '))));
            else
                QVERIFY(!settled.stuckPieces.isEmpty());
        }
        // Every later save passes it.
        for (const QByteArray generation : {"3", "4", "5"}) {
            QVERIFY(save(m_project, generation));
            QCOMPARE(GenerationOf(m_project), generation);
            if (kind != 1)
                QCOMPARE(Snapshot(piece), before);
        }
        if (kind == 1)
            QCOMPARE(ReadAll(m_data + QStringLiteral("/mine.txt")), QByteArray("my notes"));
    }

    // A folder made where one was removed a moment before often gets its
    // inode; it is still another folder.
    void aReusedInodeIsAnotherIdentity()
    {
        const QString path = m_temp->filePath(QStringLiteral("reused"));
        for (int attempt = 0; attempt < 50; ++attempt) {
            QVERIFY(QDir().mkdir(path));
            const SDiskId first = SDiskId::Of(path);
            QVERIFY(QDir().rmdir(path));
            // Later than the clock tick the file system stamps with.
            QThread::msleep(20);
            QVERIFY(QDir().mkdir(path));
            const SDiskId second = SDiskId::Of(path);
            QVERIFY(QDir().rmdir(path));
            QCOMPARE(SDiskId::FromText(first.ToText()), first);
            if (first.inode != second.inode)
                continue;
            if (!first.hasBirth)
                QSKIP("this file system keeps no birth time");
            QVERIFY(!(first == second));
            QVERIFY(!(SDiskId::FromText(first.ToText()) == second));
            return;
        }
        QSKIP("this file system handed out no inode twice");
    }

    // A save killed right after its commit whose data folder was replaced
    // since: its pieces cannot be finished and stay, named as such (never as
    // somebody else's), and the next saves go on under other names.
    void aCommittedSaveThatCannotBeFinishedIsPassed()
    {
        QVERIFY(save(m_project, "2", EStop::AfterCommit));
        QVERIFY(copyTree(m_data, m_data + QStringLiteral(".copy")));
        QVERIFY(QDir(m_data).removeRecursively());
        QVERIFY(QFile::rename(m_data + QStringLiteral(".copy"), m_data));
        QStringList stuck{m_data + QStringLiteral(".new"), m_project + QStringLiteral(".new")};
        stuck.sort();
        const auto stagingBefore = Snapshot(stuck[0]), fileBefore = Snapshot(stuck[1]);
        for (const QByteArray generation : {"3", "4", "5"}) {
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(settled.result, CProjectSwitch::SSettled::Stuck);
            QVERIFY2(settled.stuck.contains(QStringLiteral("1.zarndata")), qPrintable(settled.stuck));
            QCOMPARE(settled.strays, QStringList());
            QStringList pieceList = settled.stuckPieces;
            pieceList.sort();
            QCOMPARE(pieceList, stuck);
            QVERIFY(save(m_project, generation));
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(Snapshot(stuck[0]), stagingBefore);
            QCOMPARE(Snapshot(stuck[1]), fileBefore);
        }
        QCOMPARE(EntriesOf(m_folder),
                 (QStringList{"1.zarndata", "1.zarndata.new", "1.zarnProject", "1.zarnProject.new"}));
    }

    // One save of a project at a time: a lock held by another process makes
    // a save wait for it, and give up after its wait with a plain account;
    // in one process the lock is only counted.
    void oneSaveOfAProjectAtATime()
    {
        const auto foreignLock = [this] {
            return ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        };
        const int other = foreignLock();
        QVERIFY(other >= 0);
        const auto closeOther = qScopeGuard([other] { ::close(other); });
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        {
            CProjectSwitch pieces(m_project);
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!pieces.Lock(300));
            QVERIFY(clock.elapsed() >= 290);
            QVERIFY(pieces.LockedText().contains(QDir::toNativeSeparators(m_project)));
            QVERIFY(!save(m_project, "2"));
            QCOMPARE(GenerationOf(m_project), QByteArray("1"));
        }
        // Released while a save waits for it: the save goes on.
        std::atomic<bool> waited{false};
        std::thread release([other, &waited] {
            const QDeadlineTimer net(60000);
            while (!waited.load() && !net.hasExpired())
                QThread::msleep(5);
            ::flock(other, LOCK_UN);
        });
        auto first = std::make_unique<CProjectSwitch>(m_project);
        QVERIFY(first->Lock(120000, [&waited] { waited = true; }));
        release.join();
        QVERIFY(waited);
        auto second = std::make_unique<CProjectSwitch>(m_project);
        QVERIFY(second->Lock(0));
        QVERIFY(save(m_project, "2"));
        const int probe = foreignLock();
        QVERIFY(probe >= 0);
        const auto closeProbe = qScopeGuard([probe] { ::close(probe); });
        QCOMPARE(::flock(probe, LOCK_EX | LOCK_NB), -1);
        first.reset();
        QCOMPARE(::flock(probe, LOCK_EX | LOCK_NB), -1);
        second.reset();
        QCOMPARE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    }

    // A save interrupted at any step, also one under a new name that nobody
    // opens again: the next start settles it, and forgets it once settled.
    void interruptedSavesAreSettledAtTheNextStart_data()
    {
        QTest::addColumn<EStop>("stop");
        QTest::addColumn<bool>("newName");
        QTest::newRow("project, after its folder was made") << EStop::AfterBegin << false;
        QTest::newRow("project, after its commit") << EStop::AfterCommit << false;
        QTest::newRow("new name, after its folder was made") << EStop::AfterBegin << true;
        QTest::newRow("new name, with its draft written") << EStop::AfterDraft << true;
        QTest::newRow("new name, after its commit") << EStop::AfterCommit << true;
    }
    void interruptedSavesAreSettledAtTheNextStart()
    {
        QFETCH(EStop, stop);
        QFETCH(bool, newName);
        const QString user = m_temp->filePath(QStringLiteral("user"));
        CProjectSwitch::UseRegisterIn(user);
        const auto unregister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        const QString project = newName ? m_folder + QStringLiteral("/Q.zarnProject") : m_project;
        QVERIFY(save(project, "2", stop));
        const QString registerFolder = user + QStringLiteral("/projectsaves");
        QCOMPARE(EntriesOf(registerFolder).size(), 1);
        QVERIFY(EntriesOf(m_folder).size() > 2);
        // Saved right now by another window: not touched.
        {
            const int other = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(other >= 0);
            QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
            const QStringList before = EntriesOf(m_folder);
            QCOMPARE(CProjectSwitch::SettleRegistered(), 0);
            QCOMPARE(EntriesOf(m_folder), before);
            ::close(other);
        }
        QCOMPARE(CProjectSwitch::SettleRegistered(), 1);
        QCOMPARE(EntriesOf(registerFolder), QStringList());
        QStringList expected = m_complete;
        if (newName && stop == EStop::AfterCommit)
            expected << QStringLiteral("Q.zarndata") << QStringLiteral("Q.zarnProject");
        expected.sort(Qt::CaseInsensitive);
        QCOMPARE(EntriesOf(m_folder), expected);
        if (newName && stop == EStop::AfterCommit)
            QCOMPARE(GenerationOf(project), QByteArray("2"));
        else if (!newName)
            QCOMPARE(GenerationOf(project), stop == EStop::AfterCommit ? QByteArray("2") : QByteArray("1"));
        // A completed save leaves nothing in the register either.
        QVERIFY(save(m_project, "3"));
        QCOMPARE(EntriesOf(registerFolder), QStringList());
    }

    // A save that the drive refuses in its first steps (the write of its
    // note, the sync of the note's folder, the sync of the marker's folder)
    // fails with the drive's reason and leaves nothing beside the project:
    // the register forgets it at once, not only at the next start.
    void aSaveRefusedAtItsBeginLeavesNoEntry_data()
    {
        QTest::addColumn<QString>("call"); // the call that fails, as a pattern of a whole call
        const QString staged = QStringLiteral("1\\.zarndata\\.new");
        QTest::newRow("the write of its note")
            << QStringLiteral("^p?write\\S* \\S+/") + staged + QStringLiteral("/\\.zarnsave\\.note\\.zotmp-.*");
        QTest::newRow("the sync of its note's folder") << QStringLiteral("^fsync \\S+/") + staged + QLatin1Char('$');
        QTest::newRow("the sync of its marker's folder") << QStringLiteral("^fsync \\S+/1\\.zarndata$");
    }
    void aSaveRefusedAtItsBeginLeavesNoEntry()
    {
        QFETCH(QString, call);
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        const QString user = m_temp->filePath(QStringLiteral("user"));
        CProjectSwitch::UseRegisterIn(user);
        const auto unregister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        const QString registerFolder = user + QStringLiteral("/projectsaves");
        QStringList calls;
        {
            const WriteFaults::CArmed counting(m_folder, WriteFaults::EMode::Count);
            QVERIFY(save(m_project, "2"));
            calls = WriteFaults::Calls();
        }
        const qsizetype k = calls.indexOf(QRegularExpression(call));
        QVERIFY2(k >= 0, qPrintable(calls.join(QLatin1Char('\n'))));
        QString error, failed;
        {
            CProjectSwitch pieces(m_project);
            QVERIFY(pieces.Lock(0));
            pieces.Settle();
            const WriteFaults::CArmed failing(m_folder, WriteFaults::EMode::FailOne, int(k) + 1);
            QVERIFY(!pieces.Begin(&error));
            failed = WriteFaults::FirstFailed();
        }
        QVERIFY2(QRegularExpression(call).match(failed).hasMatch(), qPrintable(failed));
        QVERIFY2(error.contains(VX_SystemErrorText(EIO)), qPrintable(error));
        QCOMPARE(EntriesOf(registerFolder), QStringList());
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        QCOMPARE(CProjectSwitch::SettleRegistered(), 0);
        QVERIFY(save(m_project, "3"));
        QCOMPARE(EntriesOf(registerFolder), QStringList());
        QCOMPARE(GenerationOf(m_project), QByteArray("3"));
    }

    // The start of a second window in a process-id namespace of its own (a
    // sandbox, or another computer that shares the drive) sees no process of
    // this one: while a save runs here, its staged folder stays as it is,
    // with what its writers hold and what nobody holds, and the save goes
    // through.
    void aStartThatSeesNoneOfTheSaversLeavesTheirPieces()
    {
        const QString home = m_temp->filePath(QStringLiteral("home"));
        const QString user = home + QStringLiteral("/Zarn Orvella 2");
        QVERIFY(QDir().mkpath(user));
        CSafeFile::UseFolderRegisterIn(user);
        CProjectSwitch::UseRegisterIn(user);
        const auto unregister = qScopeGuard([] {
            CSafeFile::UseFolderRegisterIn(QString());
            CProjectSwitch::UseRegisterIn(QString());
        });
        const QString staged = m_folder + QStringLiteral("/1.zarndata.new");
        const QString unheld = staged + QStringLiteral("/.CMap0002.dat.zotmp-%1-0123abcd").arg(::getpid());
        SOwnNamespaceRun run;
        QStringList before, after;
        bool written = false;
        const bool saved = save(m_project, "2", EStop::Never, nullptr, [&] {
            CSafeFile picture(staged + QStringLiteral("/CMap0001.dat"));
            CSafeIniFile timeline(staged + QStringLiteral("/timeline.ini"), EReadKind::Settings);
            timeline->setValue(QStringLiteral("position"), 3);
            if (!picture.open() || !picture.write("weights") || !WriteAll(unheld, "partial"))
                return;
            before = EntriesOf(staged);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("HOME"), home);
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            environment.insert(QStringLiteral("ZO_DRIVE"), QStringLiteral("urls;quit=100"));
            run = RunInOwnPidNamespace(QString::fromLocal8Bit(ZO_DRIVEN_PROGRAM), {}, environment, home);
            after = EntriesOf(staged);
            written = picture.commit() && timeline.commit();
        });
        if (!run.skipped.isEmpty())
            QSKIP(qPrintable(run.skipped));
        QVERIFY2(run.ended && run.exitCode == 0, qPrintable(run.output));
        QVERIFY(before.size() >= 5);
        QCOMPARE(after, before);
        QVERIFY(written);
        QVERIFY(saved);
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        QCOMPARE(EntriesOf(m_folder), m_complete);
    }

    // A data folder that is a link to nothing (a drive not plugged in) is
    // told as such, not as a missing permission.
    void aDanglingLinkIsToldAsSuch()
    {
        QVERIFY(QDir(m_data).removeRecursively());
        const QString target = m_temp->filePath(QStringLiteral("unplugged/1.zarndata"));
        QVERIFY(QFile::link(target, m_data));
        CProjectSwitch pieces(m_project);
        const QString told = pieces.DanglingLink();
        QVERIFY2(told.contains(QDir::toNativeSeparators(m_data)) && told.contains(QDir::toNativeSeparators(target)),
                 qPrintable(told));
        QVERIFY(CProjectSwitch(m_folder + QStringLiteral("/2.zarnProject")).DanglingLink().isEmpty());
        QVERIFY(QDir().mkpath(target));
        QVERIFY(CProjectSwitch(m_project).DanglingLink().isEmpty());
        // A project file linked into a folder that is not there.
        const QString linked = m_folder + QStringLiteral("/3.zarnProject");
        const QString fileTarget = m_temp->filePath(QStringLiteral("unplugged2/3.zarnProject"));
        QVERIFY(QFile::link(fileTarget, linked));
        const QString toldFile = CProjectSwitch(linked).DanglingLink();
        QVERIFY2(toldFile.contains(QDir::toNativeSeparators(fileTarget)), qPrintable(toldFile));
    }

    // A drive attached again gets another device number (a USB disk plugged
    // back in, every mount of a network drive): what an interrupted save left
    // there is still the program's own, and is settled silently to one
    // project, the committed one where the save got to its commit.
    void aDriveAttachedAgainKeepsItsPieces_data()
    {
        QTest::addColumn<EStop>("stop");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("killed while staging") << EStop::AfterDraft << QByteArray("1");
        QTest::newRow("killed after its commit") << EStop::AfterCommit << QByteArray("2");
        QTest::newRow("a leftover noted") << EStop::Never << QByteArray("2");
    }
    void aDriveAttachedAgainKeepsItsPieces()
    {
        QFETCH(EStop, stop);
        QFETCH(QByteArray, expected);
        QString note = m_data + QStringLiteral(".new/") + CProjectSwitch::kNoteName;
        if (stop == EStop::Never) {
            // A user's entry that could not be carried keeps the folder put aside, noted as a leftover.
            QVERIFY(WriteAll(m_data + QStringLiteral("/mine.txt"), "my notes"));
            CSafeFile::SetRenameHook([](const QString&, const QString& to, bool renamed) {
                if (renamed && QFileInfo(to).fileName() == QLatin1String("1.zarndata"))
                    WriteAll(to + QStringLiteral("/mine.txt"), "in the way");
            });
            const auto unhook = qScopeGuard([] { CSafeFile::SetRenameHook(nullptr); });
            QVERIFY(save(m_project, "2"));
            note = m_data + QLatin1Char('/') + CProjectSwitch::kNoteName;
            QVERIFY(QFile::remove(m_data + QStringLiteral("/mine.txt")));
        } else {
            QVERIFY(save(m_project, "2", stop));
        }
        QVERIFY(onAnotherDevice(note));
        {
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(settled.strays, QStringList());
            QVERIFY(settled.stuck.isEmpty());
            QVERIFY(settled.leftovers.isEmpty());
        }
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), expected);
        if (stop == EStop::Never)
            QCOMPARE(ReadAll(m_data + QStringLiteral("/mine.txt")), QByteArray("my notes"));
    }

    // An empty folder under a save's names holds nothing to lose: whatever
    // stopped the removal of the folder put aside at its last step (a kill
    // just before or after the marker went, a failing or full drive at the
    // last removal), the next look removes it without a word.
    void emptyFoldersOfASaveGoWithoutAWord_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("killed before the marker's removal") << 0;
        QTest::newRow("killed after it") << 1;
        QTest::newRow("the last removal fails") << 2;
        QTest::newRow("the drive is full at the last removal") << 3;
    }
    void emptyFoldersOfASaveGoWithoutAWord()
    {
        QFETCH(int, how);
        const QString aside = m_data + QStringLiteral(".old");
        if (how < 2) {
            // The switch done, and the folder put aside emptied up to the kill.
            QVERIFY(save(m_project, "2", EStop::AfterCommit));
            QVERIFY(QFile::rename(m_data, aside));
            QVERIFY(QFile::rename(m_data + QStringLiteral(".new"), m_data));
            QCOMPARE(::rename(QFile::encodeName(m_project + QStringLiteral(".new")).constData(),
                              QFile::encodeName(m_project).constData()),
                     0);
            for (const QString& name : EntriesOf(aside))
                if (how == 1 || name != CProjectSwitch::kMarkName)
                    QVERIFY(QFile::remove(aside + QLatin1Char('/') + name));
        } else {
            if (!WriteFaults::Available())
                QSKIP("the failing writes are not built into this program");
            QStringList calls;
            {
                const WriteFaults::CArmed counting(m_folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::All);
                QVERIFY(save(m_project, "2"));
                calls = WriteFaults::Calls();
            }
            const int last = folderRemoval(calls, aside);
            QVERIFY2(last > 0, qPrintable(calls.join(QLatin1Char('\n'))));
            CProjectSwitch::SSettled cleanUp;
            {
                const WriteFaults::CArmed armed(m_folder,
                                                how == 2 ? WriteFaults::EMode::FailOne : WriteFaults::EMode::FullFrom,
                                                last, WriteFaults::ECalls::All);
                QVERIFY(save(m_project, "3", EStop::Never, &cleanUp));
                QCOMPARE(WriteFaults::FirstFailed().section(QLatin1Char(' '), 1), aside);
            }
            // Told with the drive's reason; the next save tries again, as it says.
            QCOMPARE(cleanUp.leftovers.size(), 1);
            QCOMPARE(cleanUp.leftovers[0].path, aside);
            QVERIFY(cleanUp.leftovers[0].users.isEmpty());
            QVERIFY2(cleanUp.leftovers[0].reason.contains(VX_SystemErrorText(how == 2 ? EIO : ENOSPC)),
                     qPrintable(cleanUp.leftovers[0].reason));
        }
        QVERIFY(EntriesOf(aside).size() <= 1);
        for (int look = 0; look < 2; ++look) {
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(settled.strays, QStringList());
            QVERIFY(settled.leftovers.isEmpty());
            QVERIFY(settled.stuck.isEmpty());
            QCOMPARE(EntriesOf(m_folder), m_complete);
        }
        QCOMPARE(GenerationOf(m_project), how < 2 ? QByteArray("2") : QByteArray("3"));
    }

    // A piece the drive does not hand over (a read that fails) is not taken
    // for somebody else's, nor for one that was replaced: the drive's reason
    // is given, the project is whole, and the next look, the drive answering
    // again, finishes silently with nothing left. (A drive that fails once is
    // asked again at once: these reads fail from then on.)
    void aPieceTheDriveDidNotHandOverIsReadAgain_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("saved");
        QTest::newRow("the new project file, when it is moved in") << QStringLiteral("1.zarnProject.new") << false;
        QTest::newRow("the marker of the data folder, at the switch")
            << QStringLiteral("1.zarndata/zarnsave.mark") << false;
    }
    void aPieceTheDriveDidNotHandOverIsReadAgain()
    {
        QFETCH(QString, read);
        QFETCH(bool, saved);
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built into this program");
        QStringList calls;
        {
            const WriteFaults::CArmed counting(m_folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            QVERIFY(save(m_project, "2"));
            calls = WriteFaults::Calls();
        }
        const QString path = m_folder + QLatin1Char('/') + read;
        int k = 0;
        for (int i = 0; i < calls.size() && k == 0; ++i)
            if (calls[i].endsWith(QLatin1Char(' ') + path))
                k = i + 1;
        QVERIFY2(k > 0, qPrintable(calls.join(QLatin1Char('\n'))));
        QString failure;
        bool done = false;
        {
            const WriteFaults::CArmed armed(m_folder, WriteFaults::EMode::FullFrom, k, WriteFaults::ECalls::Reads);
            done = save(m_project, "3", EStop::Never, nullptr, {}, &failure);
            QCOMPARE(WriteFaults::FirstFailed().section(QLatin1Char(' '), 1), path);
        }
        QCOMPARE(done, saved);
        if (!saved)
            QVERIFY2(failure.contains(VX_SystemErrorText(EIO)), qPrintable(failure));
        QCOMPARE(EntriesOf(m_folder), m_complete);
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QVERIFY(settled.leftovers.isEmpty());
        QVERIFY(settled.stuck.isEmpty());
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), saved ? QByteArray("3") : QByteArray("2"));
    }

    // The settling of a killed save (at the next open, save or start) that
    // cannot read the marker of the folder put aside: it is named with the
    // drive's reason, never as somebody else's, and the next look removes it
    // with nothing left.
    void anUnreadMarkerIsReadAgainAtTheNextLook()
    {
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built into this program");
        QVERIFY(WriteAll(m_data + QStringLiteral("/mine.txt"), "my notes"));
        QVERIFY(save(m_project, "2", EStop::AfterCommit));
        const QString aside = m_data + QStringLiteral(".old");
        {
            const WriteFaults::CArmed armed(aside, WriteFaults::EMode::FullFrom, 1, WriteFaults::ECalls::Reads);
            CProjectSwitch pieces(m_project);
            const CProjectSwitch::SSettled settled = pieces.Settle();
            QCOMPARE(WriteFaults::FirstFailed(),
                     QStringLiteral("read ") + aside + QLatin1Char('/') + CProjectSwitch::kMarkName);
            QCOMPARE(settled.strays, QStringList());
            QVERIFY(settled.stuck.isEmpty());
            QCOMPARE(settled.leftovers.size(), 1);
            QCOMPARE(settled.leftovers[0].path, aside);
            QVERIFY(settled.leftovers[0].unread);
            QVERIFY2(settled.leftovers[0].reason.contains(VX_SystemErrorText(EIO)),
                     qPrintable(settled.leftovers[0].reason));
        }
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        QCOMPARE(ReadAll(aside + QStringLiteral("/mine.txt")), QByteArray("my notes"));
        CProjectSwitch pieces(m_project);
        const CProjectSwitch::SSettled settled = pieces.Settle();
        QCOMPARE(settled.strays, QStringList());
        QVERIFY(settled.leftovers.isEmpty());
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(ReadAll(m_data + QStringLiteral("/mine.txt")), QByteArray("my notes"));
    }

    // The lock is the project's: a save of another project of the folder is
    // not waited for; one of this project is, by another process or another
    // thread of this one, and so is a program that holds the whole folder.
    // The wait turns the caller's step and ends when the step says so; a
    // project file replaced by the save that held it is locked anew.
    void theLockIsTheProjectsAndItsWaitCanEnd()
    {
        const QString other = m_folder + QStringLiteral("/2.zarnProject");
        QVERIFY(WriteAll(other, "[General]\n"));
        const auto lockedBy = [](const QString& path, int how) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0 && ::flock(fd, how | LOCK_NB) != 0) {
                ::close(fd);
                return -1;
            }
            return fd;
        };
        {
            const int fd = lockedBy(other, LOCK_EX);
            QVERIFY(fd >= 0);
            const auto unlock = qScopeGuard([fd] { ::close(fd); });
            CProjectSwitch pieces(m_project);
            QVERIFY(pieces.Lock(0));
            QCOMPARE(pieces.WaitedFor(), CProjectSwitch::EWait::Nothing);
        }
        for (const bool wholeFolder : {false, true}) {
            const int fd = lockedBy(wholeFolder ? m_folder : m_project, LOCK_EX);
            QVERIFY(fd >= 0);
            const auto unlock = qScopeGuard([fd] { ::close(fd); });
            CProjectSwitch pieces(m_project);
            QVERIFY(!pieces.Lock(0));
            QCOMPARE(pieces.WaitedFor(), wholeFolder ? CProjectSwitch::EWait::Folder : CProjectSwitch::EWait::Project);
            QVERIFY(pieces.LockedText().contains(QDir::toNativeSeparators(m_project)));
            // The wait turns the step, and ends at once when the step says so.
            int steps = 0, begun = 0;
            constexpr int wait = 60000;
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!pieces.Lock(
                wait, [&begun] { ++begun; }, [&steps] { return ++steps < 3; }));
            // Before its wait ran out.
            QVERIFY(clock.elapsed() < wait);
            QCOMPARE(begun, 1);
            QCOMPARE(steps, 3);
            QVERIFY(pieces.LockCancelled());
        }
        // Another thread of this program waits as another process would.
        {
            CProjectSwitch mine(m_project);
            QVERIFY(mine.Lock(0));
            bool taken = true;
            std::thread([&] {
                CProjectSwitch theirs(m_project);
                taken = theirs.Lock(0);
            }).join();
            QVERIFY(!taken);
        }
        // Replaced by the save that held it: the waiting lock takes the new file.
        const int fd = lockedBy(m_project, LOCK_EX);
        QVERIFY(fd >= 0);
        std::atomic<bool> waiting{false};
        bool replaced = false;
        std::thread release([&] {
            while (!waiting.load())
                QThread::msleep(5);
            replaced = WriteAll(m_project + QStringLiteral(".tmp"), "[General]\ngeneration=2\n") &&
                       ::rename(QFile::encodeName(m_project + QStringLiteral(".tmp")).constData(),
                                QFile::encodeName(m_project).constData()) == 0;
            ::close(fd);
        });
        {
            CProjectSwitch pieces(m_project);
            const bool locked = pieces.Lock(10000, [&waiting] { waiting = true; });
            release.join();
            QVERIFY(replaced);
            QVERIFY(locked);
            QCOMPARE(lockedBy(m_project, LOCK_EX), -1);
        }
        const int after = lockedBy(m_project, LOCK_EX);
        QVERIFY(after >= 0);
        ::close(after);
    }

    // The settling of the start runs beside it: a registered save whose drive
    // does not answer holds up nothing else, stays registered while it does
    // not, and is settled once it does.
    void theStartsSettlingHoldsUpNothing()
    {
        const QString user = m_temp->filePath(QStringLiteral("user"));
        CProjectSwitch::UseRegisterIn(user);
        const auto unregister = qScopeGuard([] { CProjectSwitch::UseRegisterIn(QString()); });
        QVERIFY(save(m_project, "2", EStop::AfterCommit));
        // The drive answers when the test says so (or, as a safety net, after a minute).
        static std::atomic<bool> s_answers{false}, s_answered{false};
        s_answers = false;
        s_answered = false;
        CProjectSwitch::SetSettleHook([](const QString&) {
            const QDeadlineTimer net(60000);
            while (!s_answers.load() && !net.hasExpired())
                QThread::msleep(5);
            s_answered = true;
        });
        const auto unhook = qScopeGuard([] {
            s_answers = true;
            CProjectSwitch::WaitForBackground(10000);
            CProjectSwitch::SetSettleHook(nullptr);
        });
        CProjectSwitch::SettleRegisteredInBackground();
        // Back while the drive has not answered.
        QVERIFY(!s_answered.load());
        QVERIFY(!CProjectSwitch::WaitForBackground(200));
        QCOMPARE(EntriesOf(user + QStringLiteral("/projectsaves")).size(), 1);
        QVERIFY(EntriesOf(m_folder).size() > 2);
        s_answers = true;
        QVERIFY(CProjectSwitch::WaitForBackground(10000));
        QCOMPARE(EntriesOf(user + QStringLiteral("/projectsaves")), QStringList());
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
    }

    // Where the project lies: its folder gone (a drive pulled) or another
    // folder under its name (the mount point it leaves) is named, in the
    // user's words; the same folder, also on a drive attached again, is not.
    void aGonePlaceIsNamed()
    {
        const CProjectSwitch::SPlace opened = CProjectSwitch(m_project).Place();
        QVERIFY(CProjectSwitch(m_project).PlaceProblem(opened).isEmpty());
        const QString away = m_temp->filePath(QStringLiteral("pulled"));
        QVERIFY(QFile::rename(m_folder, away));
        const QString gone = CProjectSwitch(m_project).PlaceProblem(opened);
        QVERIFY2(gone.contains(QDir::toNativeSeparators(m_folder)) && gone.contains(QStringLiteral("Laufwerk")),
                 qPrintable(gone));
        QVERIFY(QDir().mkdir(m_folder));
        const QString mountPoint = CProjectSwitch(m_project).PlaceProblem(opened);
        QVERIFY2(mountPoint.contains(QDir::toNativeSeparators(m_folder)) &&
                     mountPoint.contains(QStringLiteral("Laufwerk")),
                 qPrintable(mountPoint));
        // A project saved under a new name there ("Save as" onto the pulled
        // drive) is refused too: the folder is not the open project's any more.
        const QString saveAs = CProjectSwitch(m_folder + QStringLiteral("/3.zarnProject")).PlaceProblem(opened);
        QVERIFY2(saveAs.contains(QDir::toNativeSeparators(m_folder)) && saveAs.contains(QStringLiteral("Laufwerk")),
                 qPrintable(saveAs));
        // Elsewhere, a folder the user chose is taken as it is.
        QVERIFY(CProjectSwitch(m_temp->filePath(QStringLiteral("3.zarnProject"))).PlaceProblem(opened).isEmpty());
        QVERIFY(QDir().rmdir(m_folder));
        // The folder put back from a backup, the project in it, is saved into.
        QVERIFY(copyTree(away, m_folder));
        QVERIFY(CProjectSwitch(m_project).PlaceProblem(opened).isEmpty());
        QVERIFY(QDir(m_folder).removeRecursively());
        QVERIFY(QFile::rename(away, m_folder));
        QVERIFY(CProjectSwitch(m_project).PlaceProblem(opened).isEmpty());
    }

private:
    // The test's folders, for the user that COrdinaryUser turns into.
    bool giveToOrdinaryUser() const
    {
        return COrdinaryUser::GiveTree(m_temp->path()) &&
               QFile::setPermissions(m_temp->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    }

    // A folder on a drive other than the test's, if there is one.
    std::unique_ptr<QTemporaryDir> otherDriveFolder() const
    {
        struct stat here, shm;
        if (::stat(QFile::encodeName(m_temp->path()).constData(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 ||
            here.st_dev == shm.st_dev)
            return nullptr;
        auto drive = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/projectswitch-XXXXXX"));
        return drive->isValid() ? std::move(drive) : nullptr;
    }

    static bool present(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    }

    static bool copyTree(const QString& from, const QString& to) { return ProjectPieces::CopyTree(from, to); }
};

ZO_REGISTER_TEST(ProjectSwitchTest)
#include "projectswitch_test.moc"
