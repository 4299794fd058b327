/*
 * Checks the static registry that passes project saving and loading on to IProject objects.
 * Constructing an object puts it in the first free of eight slots; destroying it or calling
 * LeaveProjects() frees the slot. Save and Load call the occupied slots in slot order and hold
 * s_bSaving or s_bLoading true meanwhile. The slots are shared by all tests, so a test's
 * participants must be gone when it returns, which their local scope ensures.
 */
#include "project.h"
#include "testregistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
// Appends its id to a shared call log; also records the flags and arguments it saw.
struct Participant : IProject {
    int id;
    // Not owned. The list is declared before the participants in each test, so it outlives them.
    QStringList* log;
    // Mutable because SaveProject() is const yet has to record what it saw.
    mutable bool savingSeen = false;
    bool loadingSeen = false;
    mutable QString folderSeen;
    Participant(int i, QStringList* l) : id(i), log(l) {}
    void SaveProject(QSettings& s, QString const& folder) const override
    {
        // Sampled inside the call, since the flag is false again once Save returns.
        savingSeen = IProject::s_bSaving;
        folderSeen = folder;
        // The key carries the id, so a test can tell that this participant wrote to the settings
        // object it was given.
        s.setValue(QStringLiteral("p%1").arg(id), id);
        *log << QStringLiteral("save%1").arg(id);
    }
    void LoadProject(QSettings&, QString const& folder) override
    {
        loadingSeen = IProject::s_bLoading;
        folderSeen = folder;
        *log << QStringLiteral("load%1").arg(id);
    }
};
} // namespace

class ProjectRegistryTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void emptyRegistryDoesNothing()
    {
        QSettings s(m_dir.filePath(QStringLiteral("e.ini")), QSettings::IniFormat);
        IProject::Save(s, QStringLiteral("/data"));
        IProject::Load(s, QStringLiteral("/data"));
        QVERIFY(s.allKeys().isEmpty());
        QVERIFY(!IProject::s_bSaving);
        QVERIFY(!IProject::s_bLoading);
    }

    void callsInSlotOrderWithFlagsAndArguments()
    {
        QStringList log;
        Participant a(0, &log), b(1, &log);
        QSettings s(m_dir.filePath(QStringLiteral("o.ini")), QSettings::IniFormat);
        IProject::Save(s, QStringLiteral("/x.zarndata"));
        IProject::Load(s, QStringLiteral("/y.zarndata"));
        QCOMPARE(log, (QStringList{"save0", "save1", "load0", "load1"}));
        QVERIFY(a.savingSeen && b.savingSeen && a.loadingSeen && b.loadingSeen);
        // Load ran last and overwrote the folder recorded during Save.
        QCOMPARE(a.folderSeen, QStringLiteral("/y.zarndata"));
        QCOMPARE(s.value(QStringLiteral("p1")).toInt(), 1);
        QVERIFY(!IProject::s_bSaving && !IProject::s_bLoading);
    }

    void participantThatFailsKeepsNoOtherFromLoading()
    {
        struct Failing : IProject {
            void SaveProject(QSettings&, QString const&) const override {}
            void LoadProject(QSettings&, QString const&) override { throw std::runtime_error("unreadable"); }
        };
        QStringList log;
        Participant a(0, &log);
        Failing broken;
        Participant c(2, &log);
        QSettings s(m_dir.filePath(QStringLiteral("f.ini")), QSettings::IniFormat);
        // The result counts the participants that failed. The exception stays inside Load, the
        // slot after the broken one is still called, and the flag is cleared.
        QCOMPARE(IProject::Load(s, QStringLiteral("/f.zarndata")), 1);
        QCOMPARE(log, (QStringList{"load0", "load2"}));
        QVERIFY(!IProject::s_bLoading);
    }

    void freedSlotIsTakenByNextParticipant()
    {
        QStringList log;
        std::vector<std::unique_ptr<Participant>> p;
        for (int i = 0; i < 4; ++i)
            p.push_back(std::make_unique<Participant>(i, &log));
        p[2].reset();
        Participant late(9, &log);
        QCOMPARE(IProject::s_ppPtr[2], static_cast<IProject*>(&late));
        QSettings s(m_dir.filePath(QStringLiteral("f.ini")), QSettings::IniFormat);
        IProject::Save(s, QString());
        // Calls follow slots, not age: the newest participant, 9, took slot 2 and so comes before
        // 3.
        QCOMPARE(log, (QStringList{"save0", "save1", "save9", "save3"}));
    }

    // A participant that leaves is neither saved nor keeps a slot from a later one.
    void participantThatLeavesIsNotSavedAndFreesItsSlot()
    {
        QStringList log;
        Participant gone(0, &log);
        // The object lives on but gives up slot 0, which the next participant then takes.
        gone.LeaveProjects();
        Participant late(1, &log);
        QCOMPARE(IProject::s_ppPtr[0], static_cast<IProject*>(&late));
        QSettings s(m_dir.filePath(QStringLiteral("l.ini")), QSettings::IniFormat);
        IProject::Save(s, QString());
        QCOMPARE(log, (QStringList{"save1"}));
    }

    void ninthParticipantIsLeftOutAndReported()
    {
        QStringList log;
        std::vector<std::unique_ptr<Participant>> p;
        for (int i = 0; i < 8; ++i)
            p.push_back(std::make_unique<Participant>(i, &log));
        // Must stand before the ninth is constructed, as its constructor reports the full
        // registry. The test also fails if that message does not come.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("slots are taken")));
        Participant ninth(8, &log);
        p[5].reset();
        // The ninth stays out even now; the next new one takes slot 5.
        Participant tenth(10, &log);
        QCOMPARE(IProject::s_ppPtr[5], static_cast<IProject*>(&tenth));
        QSettings s(m_dir.filePath(QStringLiteral("n.ini")), QSettings::IniFormat);
        IProject::Save(s, QString());
        QVERIFY(!log.contains(QStringLiteral("save8")));
        // Seven of the first eight remain after slot 5 was freed, and the tenth makes eight again.
        QCOMPARE(log.size(), 8);
    }
};

ZO_REGISTER_TEST(ProjectRegistryTest)
#include "project_test.moc"
