// Project saves on drives that cannot be taken at their word: a camera card
// that makes its file numbers up anew whenever the system looks again, a
// drive that refuses a look, a drive pulled while the project is open, and
// the start's settling of a save that such a drive interrupted. The seams of
// tests/faults stand in for those drives.
#include "driveseams.h"
#include "hdrprojectswitch.h"
#include "io/VX_safefile.h"
#include "projectpieces.h"
#include "refusalrows.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>

#include <cstdio>
#include <sys/stat.h>

namespace
{
using ProjectPieces::CopyTree;
using ProjectPieces::EntriesOf;
using ProjectPieces::GenerationOf;
using ProjectPieces::ReadAll;
using ProjectPieces::Snapshot;
using ProjectPieces::WriteAll;

enum class EStop { AfterBegin, AfterDraft, AfterCommit, Never };

struct SSaved {
    bool saved = false;
    // Why the step that failed failed, as the window would tell it.
    QString error;
    CProjectSwitch::SSettled cleanUp;
};

// One save of `generation` through the switch's steps, its pieces written by
// the program's own writer (which reaches the held folders), stopped where
// asked as a killed save stops: nothing after that point runs. `armed` runs
// after the save's first settling, right before Begin(): a seam set there
// meets the save's own steps.
SSaved saveTold(const QString& project, const QByteArray& generation, EStop stop = EStop::Never,
                const std::function<void()>& armed = {})
{
    SSaved result;
    CProjectSwitch pieces(project);
    if (!pieces.Lock(0)) {
        result.error = pieces.LockedText();
        return result;
    }
    pieces.Settle();
    if (armed)
        armed();
    if (!pieces.Begin(&result.error))
        return result;
    if (stop == EStop::AfterBegin) {
        result.saved = true;
        return result;
    }
    if (!CSafeFile::WriteWhole(pieces.StagedData() + QStringLiteral("/side.dat"), generation, &result.error) ||
        !CSafeFile::WriteWhole(pieces.DraftFile(), "[General]\ngeneration=" + generation + "\n", &result.error)) {
        pieces.Abandon();
        return result;
    }
    if (stop == EStop::AfterDraft) {
        result.saved = true;
        return result;
    }
    if (!pieces.Commit(&result.error)) {
        pieces.Abandon();
        return result;
    }
    if (stop == EStop::AfterCommit) {
        result.saved = true;
        return result;
    }
    result.saved = pieces.Finish(&result.cleanUp, &result.error);
    return result;
}

// Everything a save or a settling tells the user, one line each.
QStringList toldBy(const CProjectSwitch::SSettled& settled)
{
    QStringList told;
    for (const QString& stray : settled.strays)
        told << QStringLiteral("not the program's: ") + stray;
    for (const CProjectSwitch::SLeftover& left : settled.leftovers)
        told << QStringLiteral("left over: %1 (%2)%3")
                    .arg(left.path, left.reason, left.unread ? QStringLiteral(", unread") : QString());
    if (!settled.stuck.isEmpty())
        told << QStringLiteral("stuck: ") + settled.stuck;
    return told;
}

// What the program says of a look that told nothing: it must never say so of a look the drive refused.
const QStringList kAnswersOfALook{QStringLiteral("kein Ordner"), QStringLiteral("seit dem Speichern ersetzt"),
                                  QStringLiteral("fehlt oder wurde ersetzt"),
                                  QStringLiteral("der Ordner ist nicht leer"),
                                  QStringLiteral("Keine Schreibberechtigung")};

// The first of those answers in `text`; empty when it gives none.
QString answerIn(const QString& text)
{
    for (const QString& answer : kAnswersOfALook)
        if (text.contains(answer, Qt::CaseInsensitive))
            return answer;
    return {};
}

QString errorName(int error)
{
    switch (error) {
    case EIO:
        return QStringLiteral("EIO");
    case ESTALE:
        return QStringLiteral("ESTALE");
    case ENOTCONN:
        return QStringLiteral("ENOTCONN");
    default:
        return QString::number(error);
    }
}

// The card drops its caches after the rename counted as `s_dropAt`.
std::atomic<int> s_renames{0}, s_dropAt{0};
std::atomic<bool> s_dropped{false};
void dropCachesAtARename(const QString&, const QString&, bool renamed)
{
    if (renamed && ++s_renames == s_dropAt) {
        DriveSeams::DropCaches();
        s_dropped = true;
    }
}
} // namespace

Q_DECLARE_METATYPE(EStop)

class ProjectSwitchCardsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_folder, m_project, m_data, m_notes;
    const QStringList m_complete{QStringLiteral("1.zarndata"), QStringLiteral("1.zarnProject")};

    // What the next look at the project (an open, or a save's first step)
    // tells or leaves; empty when it tells nothing, and nothing but the
    // project file and its data folder (without a save's note or marker) is
    // beside the project.
    QString nextLookTells() const
    {
        CProjectSwitch pieces(m_project);
        QStringList told = toldBy(pieces.Settle());
        if (EntriesOf(m_folder) != m_complete)
            told << QStringLiteral("beside the project: ") + EntriesOf(m_folder).join(QLatin1Char(' '));
        for (const QString& piece : {CProjectSwitch::kNoteName, CProjectSwitch::kMarkName, CProjectSwitch::kDraftName})
            if (QFileInfo::exists(m_data + QLatin1Char('/') + piece))
                told << QStringLiteral("in the data folder: ") + piece;
        return told.join(QLatin1Char('\n'));
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_folder = m_temp->filePath(QStringLiteral("p"));
        QVERIFY(QDir().mkpath(m_folder));
        m_project = m_folder + QStringLiteral("/1.zarnProject");
        m_data = m_folder + QStringLiteral("/1.zarndata");
        m_notes = m_data + QStringLiteral("/notes.txt");
        QVERIFY(saveTold(m_project, "1").saved);
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), QByteArray("1"));
        // The user's own file in the data folder, carried into every new one.
        QVERIFY(WriteAll(m_notes, "my notes\n"));
    }
    void cleanup()
    {
        DriveSeams::StopRenumbering();
        DriveSeams::StopFailingLooks();
        DriveSeams::Unhook();
        DriveSeams::StopRefusing();
        WriteFaults::Disarm();
        CSafeFile::SetRenameHook(nullptr);
        CProjectSwitch::UseRegisterIn(QString());
        m_temp.reset();
    }

    // A save on a card whose numbers the system makes up anew after each of
    // its renames in turn (its caches dropped there): the save finishes, the
    // next look finds nothing to tell, and the user's file is carried over.
    // A save of the same bytes as the project before is the hard one: a
    // project file of those bytes in place says nothing of whether the new
    // one was moved in.
    void aSaveOnACardSurvivesItsNumbersChangingAtEveryRename_data()
    {
        QTest::addColumn<bool>("sameBytes");
        QTest::newRow("new bytes") << false;
        QTest::newRow("the bytes of the project before") << true;
    }
    void aSaveOnACardSurvivesItsNumbersChangingAtEveryRename()
    {
        QFETCH(bool, sameBytes);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const DriveSeams::CRenumbered card(m_folder);
        QVERIFY(!SDiskId::Of(m_data).kept);
        CSafeFile::SetRenameHook(dropCachesAtARename);
        s_renames = 0;
        s_dropAt = 0;
        const SSaved counted = saveTold(m_project, sameBytes ? "1" : "2");
        QVERIFY2(counted.saved, qPrintable(counted.error));
        const int renames = s_renames;
        // The note twice, the marker, the staged pieces, the draft, the switch and the user's file.
        QVERIFY2(renames >= 6, qPrintable(QString::number(renames)));
        for (int k = 1; k <= renames; ++k) {
            const QByteArray generation = sameBytes ? QByteArray("1") : QByteArray::number(k + 2);
            const QString at = QStringLiteral("caches dropped after rename %1 of %2").arg(k).arg(renames);
            s_renames = 0;
            s_dropped = false;
            s_dropAt = k;
            const SSaved saved = saveTold(m_project, generation);
            s_dropAt = 0;
            QVERIFY2(s_dropped, qPrintable(at + QStringLiteral(": the save made fewer renames")));
            QVERIFY2(saved.saved, qPrintable(at + QStringLiteral(": ") + saved.error));
            QVERIFY2(toldBy(saved.cleanUp).isEmpty(),
                     qPrintable(at + QStringLiteral(": ") + toldBy(saved.cleanUp).join(QLatin1Char('\n'))));
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
            const QString told = nextLookTells();
            QVERIFY2(told.isEmpty(), qPrintable(at + QStringLiteral(": ") + told));
            QCOMPARE(EntriesOf(m_data), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("side.dat")}));
        }
    }

    // A save on a card killed at any of its steps, the card then mounted
    // again (every number and the device new): the next open, or the next
    // start, settles it without a word to one project, the committed one
    // where the save got to its commit, forgets it, and the saves after it
    // go on as usual. (Otherwise the program's own staged folder is taken for
    // a stranger's, and every save leaves a full copy of the data beside it.)
    void aSaveKilledOnACardIsSettledAfterTheCardIsBack_data()
    {
        QTest::addColumn<EStop>("stop");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("atStart");
        QTest::newRow("while staging, next open") << EStop::AfterBegin << QByteArray("1") << false;
        QTest::newRow("with its draft, next open") << EStop::AfterDraft << QByteArray("1") << false;
        QTest::newRow("after its commit, next open") << EStop::AfterCommit << QByteArray("2") << false;
        QTest::newRow("while staging, next start") << EStop::AfterBegin << QByteArray("1") << true;
        QTest::newRow("with its draft, next start") << EStop::AfterDraft << QByteArray("1") << true;
        QTest::newRow("after its commit, next start") << EStop::AfterCommit << QByteArray("2") << true;
    }
    void aSaveKilledOnACardIsSettledAfterTheCardIsBack()
    {
        QFETCH(EStop, stop);
        QFETCH(QByteArray, expected);
        QFETCH(bool, atStart);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const QString user = m_temp->filePath(QStringLiteral("user"));
        const QString registerFolder = user + QStringLiteral("/projectsaves");
        CProjectSwitch::UseRegisterIn(user);
        const DriveSeams::CRenumbered card(m_folder);
        QVERIFY(!SDiskId::Of(m_data).kept);
        QVERIFY(saveTold(m_project, "2", stop).saved);
        QCOMPARE(EntriesOf(registerFolder).size(), 1);
        QVERIFY(EntriesOf(m_folder).size() > 2);
        DriveSeams::Remount();
        if (atStart) {
            QCOMPARE(CProjectSwitch::SettleRegistered(), 1);
            QCOMPARE(EntriesOf(m_folder), m_complete);
        }
        const QString told = nextLookTells();
        QVERIFY2(told.isEmpty(), qPrintable(told));
        QCOMPARE(GenerationOf(m_project), expected);
        QCOMPARE(EntriesOf(registerFolder), QStringList());
        QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
        for (const QByteArray generation : {"3", "4", "5"}) {
            DriveSeams::Remount();
            const SSaved saved = saveTold(m_project, generation);
            QVERIFY2(saved.saved, qPrintable(saved.error));
            QVERIFY2(toldBy(saved.cleanUp).isEmpty(), qPrintable(toldBy(saved.cleanUp).join(QLatin1Char('\n'))));
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
            QCOMPARE(EntriesOf(registerFolder), QStringList());
            const QString after = nextLookTells();
            QVERIFY2(after.isEmpty(), qPrintable(generation + ": " + after));
        }
    }

    // On a card, where numbers say nothing, a folder of the user's under one
    // of the program's names is still the user's: it is named, never moved
    // or removed, and the saves take other names. A copy of the data folder
    // without the save's marker, put where the save put the old one aside,
    // is not taken for that one either.
    void aUsersFolderUnderTheProgramsNameStaysOnACard_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("inPlaceOfTheAside");
        QTest::newRow("a folder of the user's as .old") << QStringLiteral("1.zarndata.old") << false;
        QTest::newRow("a folder of the user's as .new, without a note") << QStringLiteral("1.zarndata.new") << false;
        QTest::newRow("a copy without the marker where the old folder was put aside")
            << QStringLiteral("1.zarndata.old") << true;
    }
    void aUsersFolderUnderTheProgramsNameStaysOnACard()
    {
        QFETCH(QString, piece);
        QFETCH(bool, inPlaceOfTheAside);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const DriveSeams::CRenumbered card(m_folder);
        const QString path = m_folder + QLatin1Char('/') + piece;
        QByteArray generation = "1";
        if (inPlaceOfTheAside) {
            // Killed after its switch, before it removed the old folder it had put aside;
            // the user then replaces that folder by a copy of the data folder from before the save.
            QVERIFY(saveTold(m_project, "2", EStop::AfterCommit).saved);
            QVERIFY(QFile::rename(m_data, path));
            QVERIFY(QFile::rename(m_data + QStringLiteral(".new"), m_data));
            QCOMPARE(::rename(QFile::encodeName(m_project + QStringLiteral(".new")).constData(),
                              QFile::encodeName(m_project).constData()),
                     0);
            const QString copy = m_folder + QStringLiteral("/copy");
            QVERIFY(CopyTree(path, copy));
            QVERIFY(QFile::remove(copy + QLatin1Char('/') + CProjectSwitch::kMarkName));
            QVERIFY(WriteAll(copy + QStringLiteral("/mine.txt"), "mine"));
            QVERIFY(QDir(path).removeRecursively());
            QVERIFY(QFile::rename(copy, path));
            generation = "2";
        } else {
            QVERIFY(QDir().mkdir(path));
            QVERIFY(QFile::copy(m_data + QStringLiteral("/side.dat"), path + QStringLiteral("/side.dat")));
            QVERIFY(WriteAll(path + QStringLiteral("/mine.txt"), "mine"));
        }
        const auto before = Snapshot(path);
        QStringList beside = m_complete;
        beside << piece;
        beside.sort(Qt::CaseInsensitive);
        for (const QByteArray next : {"3", "4", "5"}) {
            DriveSeams::DropCaches();
            {
                CProjectSwitch pieces(m_project);
                const CProjectSwitch::SSettled settled = pieces.Settle();
                QCOMPARE(settled.strays, QStringList{path});
                QVERIFY(settled.leftovers.isEmpty());
                QVERIFY2(settled.stuck.isEmpty(), qPrintable(settled.stuck));
            }
            QCOMPARE(Snapshot(path), before);
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(EntriesOf(m_folder), beside);
            const SSaved saved = saveTold(m_project, next);
            QVERIFY2(saved.saved, qPrintable(saved.error));
            generation = next;
            QCOMPARE(GenerationOf(m_project), generation);
            QCOMPARE(Snapshot(path), before);
            QCOMPARE(EntriesOf(m_folder), beside);
            // (The user's file of the copy stays in the copy.)
            if (!inPlaceOfTheAside)
                QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
        }
    }

    // Each look of a save refused in turn, once (asked again, it answers) or
    // twice (no answer): the save finishes or fails with the drive's reason,
    // and a refused look is told with that reason, never as an answer (not a
    // folder, replaced, missing, not empty, no permission). The project stays
    // whole, and the next look, the drive answering again, has nothing to
    // tell and leaves nothing beside the project.
    void aLookTheDriveRefusesIsNeverTakenForAnAnswer_data()
    {
        QTest::addColumn<unsigned>("looks");
        QTest::addColumn<int>("error");
        // Whether the switch knows its pieces through such looks (the held folders' own, and
        // the identities). Beneath the held folders a save looks at nothing by name.
        QTest::addColumn<bool>("knowsBy");
        const struct {
            const char* name;
            unsigned looks;
            bool knowsBy;
        } kinds[] = {{"statx", DriveSeams::Statx, true}, {"fstatat", DriveSeams::Fstatat, true}};
        for (const auto& kind : kinds)
            for (const int error : {EIO, ESTALE, ENOTCONN})
                QTest::addRow("%s, %s", kind.name, qPrintable(errorName(error))) << kind.looks << error << kind.knowsBy;
    }
    void aLookTheDriveRefusesIsNeverTakenForAnAnswer()
    {
        QFETCH(unsigned, looks);
        QFETCH(int, error);
        QFETCH(bool, knowsBy);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const QString reason = VX_SystemErrorText(error);
        int counted = 0;
        {
            const SSaved saved =
                saveTold(m_project, "2", EStop::Never, [&] { DriveSeams::FailLooks(m_folder, 0, error, 1, looks); });
            counted = DriveSeams::LooksCounted();
            DriveSeams::StopFailingLooks();
            QVERIFY2(saved.saved, qPrintable(saved.error));
        }
        QVERIFY(counted > 0);
        int generation = 2;
        for (const int times : {1, 2}) {
            int failed = 0;
            for (int k = 1; k <= counted; ++k) {
                const QByteArray before = GenerationOf(m_project);
                const QByteArray meant = QByteArray::number(++generation);
                const SSaved saved = saveTold(m_project, meant, EStop::Never,
                                              [&] { DriveSeams::FailLooks(m_folder, k, error, times, looks); });
                const QStringList seen = DriveSeams::Looks();
                DriveSeams::StopFailingLooks();
                const QString at = QStringLiteral("look %1 of %2 (%3) refused %4 time(s)")
                                       .arg(k)
                                       .arg(counted)
                                       .arg(seen.value(k - 1, QStringLiteral("not made")))
                                       .arg(times);
                QStringList told = toldBy(saved.cleanUp);
                if (!saved.saved)
                    told.prepend(saved.error);
                const QString all = told.join(QLatin1Char('\n'));
                QVERIFY2(answerIn(all).isEmpty(), qPrintable(at + QStringLiteral(":\n") + all));
                if (!saved.saved) {
                    ++failed;
                    QVERIFY2(saved.error.contains(reason), qPrintable(at + QStringLiteral(": ") + saved.error));
                }
                const QByteArray now = GenerationOf(m_project);
                QVERIFY2(saved.saved ? now == meant : (now == before || now == meant),
                         qPrintable(at + QStringLiteral(": the project holds ") + QString::fromLatin1(now)));
                const QString next = nextLookTells();
                QVERIFY2(next.isEmpty(), qPrintable(at + QStringLiteral(", the next look:\n") + next));
                QVERIFY(!GenerationOf(m_project).isEmpty());
                QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
            }
            // A look of a piece asked twice and refused both times is no answer: such a look stops the save.
            if (times == 2 && knowsBy)
                QVERIFY(failed > 0);
        }
    }

    // A draft whose look or read the drive refuses fails the commit with the
    // drive's reason (its own, not always that of a failing sector) before
    // anything is renamed; the save given up then leaves nothing beside the
    // project, on a card as elsewhere. A staged folder the drive still
    // refuses to look into at that point stays for the next look, which
    // removes it without a word.
    void aDraftTheDriveRefusesFailsTheCommit_data()
    {
        QTest::addColumn<int>("error");
        // 0: the reads fail, not the looks.
        QTest::addColumn<unsigned>("looks");
        QTest::addColumn<bool>("card");
        QTest::addColumn<bool>("answersAtTheAbandon");
        for (const bool card : {false, true}) {
            const char* drive = card ? "card" : "disk";
            for (const int error : {EIO, ESTALE, ENOTCONN})
                QTest::addRow("%s, every look, %s", drive, qPrintable(errorName(error)))
                    << error << unsigned(DriveSeams::AllLooks) << card << true;
            QTest::addRow("%s, its identity, ENOTCONN", drive)
                << ENOTCONN << unsigned(DriveSeams::Statx) << card << true;
            QTest::addRow("%s, its read, EIO", drive) << EIO << 0u << card << true;
            QTest::addRow("%s, still refusing at the abandon, ESTALE", drive)
                << ESTALE << unsigned(DriveSeams::AllLooks) << card << false;
        }
    }
    void aDraftTheDriveRefusesFailsTheCommit()
    {
        QFETCH(int, error);
        QFETCH(unsigned, looks);
        QFETCH(bool, card);
        QFETCH(bool, answersAtTheAbandon);
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        std::optional<DriveSeams::CRenumbered> renumbered;
        if (card)
            renumbered.emplace(m_folder);
        CProjectSwitch pieces(m_project);
        QVERIFY(pieces.Lock(0));
        pieces.Settle();
        QString why;
        QVERIFY2(pieces.Begin(&why), qPrintable(why));
        const QString staged = pieces.StagedData(), draft = pieces.DraftFile();
        QVERIFY(CSafeFile::WriteWhole(staged + QStringLiteral("/side.dat"), "2"));
        QVERIFY(CSafeFile::WriteWhole(draft, "[General]\ngeneration=2\n"));
        bool committed = true;
        {
            std::optional<DriveSeams::CFailingLooks> failingLooks;
            std::optional<WriteFaults::CArmed> failingReads;
            if (looks != 0)
                failingLooks.emplace(staged, 1, error, INT_MAX, looks);
            else
                failingReads.emplace(staged, WriteFaults::EMode::FullFrom, 1, WriteFaults::ECalls::Reads);
            committed = pieces.Commit(&why);
            if (!answersAtTheAbandon)
                pieces.Abandon();
        }
        QVERIFY(!committed);
        QVERIFY2(why.contains(VX_SystemErrorText(error)) && why.contains(QDir::toNativeSeparators(draft)),
                 qPrintable(why));
        QVERIFY2(answerIn(why).isEmpty(), qPrintable(why));
        if (answersAtTheAbandon) {
            // Nothing renamed: the draft is where it was written, and no new project file is there.
            QVERIFY(QFileInfo::exists(draft));
            QVERIFY(!QFileInfo::exists(m_project + QStringLiteral(".new")));
            pieces.Abandon();
            QCOMPARE(EntriesOf(m_folder), m_complete);
        }
        QCOMPARE(GenerationOf(m_project), QByteArray("1"));
        const QString told = nextLookTells();
        QVERIFY2(told.isEmpty(), qPrintable(told));
        QCOMPARE(GenerationOf(m_project), QByteArray("1"));
        QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
    }

    // A look at the draft that the drive refuses once is asked again, and
    // the commit goes on with its answer: the save finishes.
    void aDraftLookRefusedOnceIsAskedAgain_data()
    {
        QTest::addColumn<int>("error");
        for (const int error : {EIO, ESTALE, ENOTCONN})
            QTest::newRow(qPrintable(errorName(error))) << error;
    }
    void aDraftLookRefusedOnceIsAskedAgain()
    {
        QFETCH(int, error);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        CProjectSwitch pieces(m_project);
        QVERIFY(pieces.Lock(0));
        pieces.Settle();
        QString why;
        QVERIFY2(pieces.Begin(&why), qPrintable(why));
        QVERIFY(CSafeFile::WriteWhole(pieces.StagedData() + QStringLiteral("/side.dat"), "2"));
        QVERIFY(CSafeFile::WriteWhole(pieces.DraftFile(), "[General]\ngeneration=2\n"));
        bool committed = false;
        QString looked;
        {
            const DriveSeams::CFailingLooks failing(pieces.StagedData(), 1, error, 1);
            committed = pieces.Commit(&why);
            looked = DriveSeams::Looks().value(0);
        }
        QVERIFY2(looked.endsWith(QLatin1Char(' ') + pieces.DraftFile()), qPrintable(looked));
        QVERIFY2(committed, qPrintable(why));
        CProjectSwitch::SSettled cleanUp;
        QVERIFY2(pieces.Finish(&cleanUp, &why), qPrintable(why));
        QVERIFY(toldBy(cleanUp).isEmpty());
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        const QString told = nextLookTells();
        QVERIFY2(told.isEmpty(), qPrintable(told));
    }

    // A commit that fails after its new project file took its name beside
    // the project (the note that marks it committed cannot be written): the
    // save given up removes that file, known by its identity where the drive
    // keeps one and by its bytes on a card, whose numbers changed meanwhile.
    void aCommitThatFailsAfterItsRenameLeavesNothing_data()
    {
        QTest::addColumn<bool>("card");
        QTest::newRow("disk") << false;
        QTest::newRow("card, its caches dropped") << true;
    }
    void aCommitThatFailsAfterItsRenameLeavesNothing()
    {
        QFETCH(bool, card);
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the failing writes and drive seams are not built with the sanitizers");
        std::optional<DriveSeams::CRenumbered> renumbered;
        if (card)
            renumbered.emplace(m_folder);
        const QString staged = m_project + QStringLiteral(".new");
        // A commit of `generation` with the calls of the commit armed; given up when it fails.
        const auto commitArmed = [&](const QByteArray& generation, WriteFaults::EMode mode, int k, QString* why,
                                     QStringList* calls, bool* stagedThere) {
            CProjectSwitch pieces(m_project);
            if (!pieces.Lock(0))
                return false;
            pieces.Settle();
            if (!pieces.Begin(why) ||
                !CSafeFile::WriteWhole(pieces.StagedData() + QStringLiteral("/side.dat"), generation, why) ||
                !CSafeFile::WriteWhole(pieces.DraftFile(), "[General]\ngeneration=" + generation + "\n", why))
                return false;
            bool committed = false;
            {
                const WriteFaults::CArmed armed(m_folder, mode, k, WriteFaults::ECalls::DataAndRenames);
                committed = pieces.Commit(why);
                *calls = WriteFaults::Calls();
            }
            *stagedThere = QFileInfo::exists(staged);
            if (card)
                DriveSeams::DropCaches();
            if (!committed)
                pieces.Abandon();
            return committed;
        };
        QString why;
        QStringList calls;
        bool stagedThere = false;
        // Counted on a commit that goes through (and is finished by the next look).
        QVERIFY2(commitArmed("2", WriteFaults::EMode::Count, 0, &why, &calls, &stagedThere), qPrintable(why));
        int renamed = 0, last = 0;
        for (int i = 0; i < calls.size(); ++i) {
            if (calls[i].startsWith(QStringLiteral("rename")) && calls[i].endsWith(QLatin1Char(' ') + staged))
                renamed = i + 1;
            if (calls[i].startsWith(QStringLiteral("write")) || calls[i].startsWith(QStringLiteral("pwrite")))
                last = i + 1;
        }
        // The last write is that of the note that marks the save committed.
        QVERIFY2(renamed > 0 && last > renamed, qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(nextLookTells().isEmpty());
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        QVERIFY(!commitArmed("3", WriteFaults::EMode::FailOne, last, &why, &calls, &stagedThere));
        QVERIFY2(why.contains(VX_SystemErrorText(EIO)), qPrintable(why));
        QVERIFY2(stagedThere, "the commit failed before its new project file took its name");
        QCOMPARE(EntriesOf(m_folder), m_complete);
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        const QString told = nextLookTells();
        QVERIFY2(told.isEmpty(), qPrintable(told));
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
    }

    // Where the project lies, looked at by name: a look the drive refuses once
    // is asked again and gives the place; one refused twice gives no place,
    // only the drive's reason, and the account of the place says that reason,
    // not that the folder is gone, never was or is another one. The look is
    // the folder's identity, or the open that asks whether its drive keeps
    // its numbers (an open refused is no drive that makes them up).
    void aPlaceTheDriveRefusesIsNoPlace_data()
    {
        QTest::addColumn<unsigned>("looks");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("error");
        for (const unsigned looks : {unsigned(DriveSeams::Statx), unsigned(DriveSeams::FolderOpen)})
            for (const int times : {1, 2})
                for (const int error : {EIO, ESTALE, ENOTCONN})
                    QTest::addRow("%s refused %s, %s", looks == DriveSeams::Statx ? "identity" : "open",
                                  times == 1 ? "once" : "twice", qPrintable(errorName(error)))
                        << looks << times << error;
    }
    void aPlaceTheDriveRefusesIsNoPlace()
    {
        QFETCH(unsigned, looks);
        QFETCH(int, times);
        QFETCH(int, error);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const CProjectSwitch::SPlace opened = CProjectSwitch(m_project).Place();
        QVERIFY(opened.Known());
        CProjectSwitch::SPlace place;
        QString problem;
        {
            // The project's folder lies directly in the test's folder, which the seam sees beneath it.
            const DriveSeams::CFailingLooks failing(m_temp->path(), 1, error, times, looks);
            place = CProjectSwitch(m_project).Place();
        }
        {
            const DriveSeams::CFailingLooks failing(m_temp->path(), 1, error, times, looks);
            problem = CProjectSwitch(m_project).PlaceProblem(opened);
        }
        const QString reason = VX_SystemErrorText(error);
        if (times == 1) {
            QVERIFY(place.Known());
            QCOMPARE(place.error, 0);
            QVERIFY(place.fileFolder == opened.fileFolder);
            QCOMPARE(place.fileFolder.kept, opened.fileFolder.kept);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        QVERIFY(!place.Known());
        QCOMPARE(place.error, error);
        QCOMPARE(place.refused, m_folder);
        const QString refused = CProjectSwitch::PlaceRefusedText(place);
        QVERIFY2(refused.contains(reason) && refused.contains(QDir::toNativeSeparators(m_folder)), qPrintable(refused));
        QVERIFY2(problem.contains(reason) && problem.contains(QDir::toNativeSeparators(m_folder)), qPrintable(problem));
        for (const QString& answer : {QStringLiteral("ist nicht mehr da"), QStringLiteral("ist nicht mehr der Ordner"),
                                      QStringLiteral("gibt es nicht")})
            QVERIFY2(!problem.contains(answer) && !refused.contains(answer), qPrintable(problem + '\n' + refused));
    }

    // The project's own file, which the save looks for in its folder (also
    // where the project's name is a link to it), refused once is asked again;
    // refused twice, the words call it the project's file, not a folder.
    void aProjectFileTheDriveRefusesIsToldAsAFile_data() { RefusalRows::AddTimes(); }
    void aProjectFileTheDriveRefusesIsToldAsAFile()
    {
        QFETCH(int, times);
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const QString link = m_temp->filePath(QStringLiteral("link.zarnProject"));
        QVERIFY(QFile::link(m_project, link));
        const CProjectSwitch::SPlace opened = CProjectSwitch(link).Place();
        QVERIFY(opened.Known());
        const CProjectSwitch pieces(link);
        int first = 0;
        {
            const RefusalRows::CCounted counted(m_folder);
            QVERIFY(pieces.PlaceProblem(opened).isEmpty());
            first = counted.First(false, m_project);
        }
        QVERIFY(first > 0);
        QString problem;
        {
            const RefusalRows::CRefused refused(m_folder, false, first, times);
            problem = pieces.PlaceProblem(opened);
        }
        if (times == 1) {
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        QCOMPARE(problem, QStringLiteral("Die Projektdatei %1 kann nicht erreicht werden (%2). Das Projekt wurde "
                                         "nicht gespeichert.")
                              .arg(QDir::toNativeSeparators(m_project), VX_SystemErrorText(EIO)));
    }

    // A drive pulled while the project is open leaves an empty folder under
    // its name: that is told as a drive gone. A switch that holds the
    // project's folder tells it also once a copy of the project stands in the
    // new folder, whose name no longer leads to the folder it holds; one that
    // holds nothing takes the copy for the project put back.
    void aPulledDriveIsToldEvenWithACopyInItsPlace_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("holding the folder") << true;
        QTest::newRow("holding nothing") << false;
    }
    void aPulledDriveIsToldEvenWithACopyInItsPlace()
    {
        QFETCH(bool, held);
        const CProjectSwitch::SPlace opened = CProjectSwitch(m_project).Place();
        QVERIFY(opened.Known());
        CProjectSwitch pieces(m_project);
        if (held)
            pieces.Hold();
        QVERIFY(pieces.PlaceProblem(opened).isEmpty());
        const QString away = m_temp->filePath(QStringLiteral("pulled"));
        QVERIFY(QFile::rename(m_folder, away));
        QVERIFY(QDir().mkdir(m_folder));
        const QString mountPoint = pieces.PlaceProblem(opened);
        QVERIFY2(mountPoint.contains(QDir::toNativeSeparators(m_folder)) &&
                     mountPoint.contains(QStringLiteral("Laufwerk")),
                 qPrintable(mountPoint));
        QVERIFY(CopyTree(away + QStringLiteral("/1.zarnProject"), m_project));
        QVERIFY(CopyTree(away + QStringLiteral("/1.zarndata"), m_data));
        const QString copied = pieces.PlaceProblem(opened);
        if (held)
            QVERIFY2(copied.contains(QStringLiteral("ist nicht mehr der Ordner")) &&
                         copied.contains(QStringLiteral("Laufwerk")) &&
                         copied.contains(QDir::toNativeSeparators(m_folder)),
                     qPrintable(copied));
        else
            QVERIFY2(copied.isEmpty(), qPrintable(copied));
    }

    // A switch that still holds the folder of a drive that was pulled (a save
    // hanging on it, the start's settling waiting for it) makes no other
    // switch hold that folder: one that holds the project's folder after the
    // drive was attached again holds the folder its name leads to now, and
    // saves there.
    void aFolderHeldAnewIsTheOneItsNameLeadsToNow()
    {
        CProjectSwitch stale(m_project);
        stale.Hold();
        const QString away = m_temp->filePath(QStringLiteral("pulled"));
        QVERIFY(QFile::rename(m_folder, away));
        QVERIFY(CopyTree(away, m_folder));
        CProjectSwitch fresh(m_project);
        fresh.Hold();
        const QString problem = fresh.PlaceProblem(CProjectSwitch(m_project).Place());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const SSaved saved = saveTold(m_project, "2");
        QVERIFY2(saved.saved, qPrintable(saved.error));
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        QCOMPARE(GenerationOf(away + QStringLiteral("/1.zarnProject")), QByteArray("1"));
    }

    // A "Save as" into a folder that never existed is told as such, not as a
    // drive pulled; the project's own folder gone is told as gone.
    void aFolderThatNeverWasIsToldAsSuch()
    {
        const CProjectSwitch::SPlace opened = CProjectSwitch(m_project).Place();
        const QString never = m_temp->filePath(QStringLiteral("never"));
        const QString newName = never + QStringLiteral("/2.zarnProject");
        for (const CProjectSwitch::SPlace& known : {opened, CProjectSwitch::SPlace()}) {
            const QString told = CProjectSwitch(newName).PlaceProblem(known);
            QVERIFY2(told.contains(QStringLiteral("gibt es nicht")) && told.contains(QDir::toNativeSeparators(never)),
                     qPrintable(told));
        }
        QVERIFY(!QFileInfo::exists(never));
        QVERIFY(QFile::rename(m_folder, m_temp->filePath(QStringLiteral("pulled"))));
        const QString gone = CProjectSwitch(m_project).PlaceProblem(opened);
        QVERIFY2(!gone.contains(QStringLiteral("gibt es nicht")) && gone.contains(QStringLiteral("Laufwerk")),
                 qPrintable(gone));
    }

    // A drive pulled at any call of a save that makes an entry, the system
    // leaving an empty folder under its name: the save goes on in the folder
    // it holds (as far as the drive still answers), and nothing at all is
    // made in the folder left under the name.
    void aDrivePulledInTheMidstOfASaveGetsNothingUnderItsName()
    {
        if (!DriveSeams::Available())
            QSKIP("the drive seams are not built with the sanitizers");
        const QString away = m_temp->filePath(QStringLiteral("pulled"));
        int calls = 0;
        {
            const DriveSeams::CHooked counting(m_folder, [&](const QString&, const QString&, bool after) {
                calls += after ? 0 : 1;
                return 0;
            });
            QVERIFY(saveTold(m_project, "2").saved);
        }
        QVERIFY(calls > 0);
        for (int k = 1; k <= calls; ++k) {
            const QByteArray generation = QByteArray::number(k + 2);
            int call = 0;
            bool pulled = false;
            QStringList madeThere;
            SSaved saved;
            {
                const DriveSeams::CHooked pulling(m_folder, [&](const QString& what, const QString& path, bool after) {
                    if (pulled) {
                        // Only a call by name reaches the folder under the name now (the
                        // call that pulled it tells of itself once more, after it).
                        if (!after)
                            madeThere << what + QLatin1Char(' ') + path;
                        return 0;
                    }
                    if (!after && ++call == k)
                        pulled = ::rename(QFile::encodeName(m_folder).constData(),
                                          QFile::encodeName(away).constData()) == 0 &&
                                 ::mkdir(QFile::encodeName(m_folder).constData(), 0755) == 0;
                    return 0;
                });
                saved = saveTold(m_project, generation);
            }
            const QString at = QStringLiteral("pulled at making call %1 of %2").arg(k).arg(calls);
            QVERIFY2(pulled, qPrintable(at));
            QVERIFY2(madeThere.isEmpty(), qPrintable(at + QStringLiteral(": ") + madeThere.join(QLatin1Char('\n'))));
            QVERIFY2(EntriesOf(m_folder).isEmpty(),
                     qPrintable(at + QStringLiteral(": ") + EntriesOf(m_folder).join(QLatin1Char(' '))));
            // The drive back in its place.
            QVERIFY(QDir().rmdir(m_folder));
            QVERIFY(QFile::rename(away, m_folder));
            const QString told = nextLookTells();
            QVERIFY2(told.isEmpty(), qPrintable(at + QStringLiteral(", the next look: ") + told));
            if (saved.saved)
                QCOMPARE(GenerationOf(m_project), generation);
            QVERIFY(!GenerationOf(m_project).isEmpty());
            QCOMPARE(ReadAll(m_notes), QByteArray("my notes\n"));
        }
    }

    // A window that wants the project while the start's own settling of an
    // interrupted save of it holds the lock is told that the program is
    // finishing that save, not that another window saves it.
    void aWaitForTheStartsSettlingSaysSo()
    {
        const QString user = m_temp->filePath(QStringLiteral("user"));
        CProjectSwitch::UseRegisterIn(user);
        QVERIFY(saveTold(m_project, "2", EStop::AfterCommit).saved);
        // The settling stops where it puts the old data folder aside, the project's lock held, until the
        // test lets it go on.
        static std::atomic<bool> s_goOn{false}, s_holding{false};
        s_goOn = false;
        s_holding = false;
        CSafeFile::SetRenameHook([](const QString& from, const QString&, bool renamed) {
            if (renamed || QFileInfo(from).fileName() != QLatin1String("1.zarndata"))
                return;
            s_holding = true;
            while (!s_goOn.load())
                QThread::msleep(5);
        });
        const auto letGo = qScopeGuard([] {
            s_goOn = true;
            CProjectSwitch::WaitForBackground(10000);
            CSafeFile::SetRenameHook(nullptr);
        });
        CProjectSwitch::SettleRegisteredInBackground();
        for (const QDeadlineTimer net(60000); !s_holding.load() && !net.hasExpired();)
            QThread::msleep(5);
        QVERIFY(s_holding.load());
        {
            CProjectSwitch window(m_project);
            int steps = 0;
            QVERIFY(!window.Lock(60000, {}, [&steps] { return ++steps < 4; }));
            QVERIFY(window.LockCancelled());
            QCOMPARE(window.WaitedFor(), CProjectSwitch::EWait::Settling);
            const QString text = window.LockedText();
            QVERIFY2(!text.contains(QStringLiteral("anderen Fenster")) &&
                         text.contains(QDir::toNativeSeparators(m_project)),
                     qPrintable(text));
        }
        s_goOn = true;
        QVERIFY(CProjectSwitch::WaitForBackground(10000));
        QCOMPARE(EntriesOf(user + QStringLiteral("/projectsaves")), QStringList());
        QCOMPARE(GenerationOf(m_project), QByteArray("2"));
        const QString told = nextLookTells();
        QVERIFY2(told.isEmpty(), qPrintable(told));
        // Once it is done, the window's lock is its own to take.
        CProjectSwitch window(m_project);
        QVERIFY(window.Lock(0));
        QCOMPARE(window.WaitedFor(), CProjectSwitch::EWait::Nothing);
    }
};

ZO_REGISTER_TEST(ProjectSwitchCardsTest)
#include "projectswitch_cards_test.moc"
