// The main window's add-on commands: the import from the dialog or a drop,
// its messages and counter, the removal with its question, the report.
#include "addonimport.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"
#include "hdrstatistic.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QUrl>

// Drives the add-on commands of a real main window inside a temporary home and judges them by
// message text, by the files under Addons and by the usage counters. Package writes a small add-on
// to disk, a file dialog hook hands its path to the command in place of a user's choice, and
// Answered runs the command while a poll presses Ok. The dialog hooks are shared by the whole
// process, so both tests clear them through a scope guard, even when a check ends the test early.
class MainWindowAddonsTest : public QObject
{
    Q_OBJECT

    static QString Package(const QString& folder, int minor = 24)
    {
        // QFile creates no folders, so tex has to exist before the texture is opened. The package
        // folder is made on the way.
        QDir().mkpath(folder + QStringLiteral("/tex"));
        QFile texture(folder + QStringLiteral("/tex/t.dat"));
        texture.open(QIODevice::WriteOnly);
        texture.write(QByteArray(48, 'x'));
        const QString path = folder + QStringLiteral("/sample.oraddon");
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("Sample"));
        ini.setValue(QStringLiteral("Addon/family"), 10);
        ini.setValue(QStringLiteral("Addon/hash"), Addons::kAddonIdentification);
        ini.setValue(QStringLiteral("Addon/majorversion"), 2);
        // The minor number is the one part of the version a caller can vary: 24 gives 2.24.100 and
        // 25 gives 2.25.100.
        ini.setValue(QStringLiteral("Addon/minorversion"), minor);
        ini.setValue(QStringLiteral("Addon/buildversion"), 100);
        ini.setValue(QStringLiteral("Addon/textures"), QStringLiteral("tex"));
        // The destructors of the settings object and of the texture file write their data out on
        // return, so the package is complete on disk when the caller uses the path.
        return path;
    }

    // Runs a command and answers its one message box with Ok; returns the box's text.
    static QString Answered(const std::function<void()>& command)
    {
        QString text;
        // The poll must run before the command, because command() does not return while its modal
        // box is open.
        const QPointer<QTimer> poll = AnswerOk(&text);
        command();
        // Stopped before text goes out of scope, since the poll holds a pointer to it.
        StopPoll(poll);
        return text;
    }

private slots:
    void importFromDialogAndDrop()
    {
        TemporaryHome home;
        HDRMainWindow w;
        const QString newer = Package(home.Path() + QStringLiteral("/newer"), 25);
        const QString good = Package(home.Path() + QStringLiteral("/good"));
        QString chosen = newer;
        // The hook reads chosen by reference, so a later assignment redirects the next import. A
        // wrong caption or filter yields an empty path, and the checks that follow then fail.
        HDRFileDialogs::SetHooks(
            {nullptr,
             [&](QWidget*, const QString& caption, const QString&, const QString& filter, QString*) {
                 return caption == QStringLiteral("Addon importieren") &&
                                filter == QStringLiteral("Orvella Addon (*.oraddon)")
                            ? chosen
                            : QString();
             },
             {},
             {},
             {}});
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        const int before = w.Statistic()->Value(QStringLiteral("m_iAddonImported"));
        QString text = Answered([&] { w.importAddonClicked(); });
        // The minor number 25 against 24 decides, although build 100 is lower than 2872.
        QCOMPARE(text, QStringLiteral("Dieses Addon benötigt mindestens die Programmversion V2.25.100\r\n\r\n"
                                      "Ihre Programmversion ist V2.24.02872"));
        QVERIFY(!QFile::exists(home.UserFile(QStringLiteral("Addons/sample.oraddon"))));
        // Counted before the check.
        QCOMPARE(w.Statistic()->Value(QStringLiteral("m_iAddonImported")), before + 1);

        chosen = good;
        text = Answered([&] { w.importAddonClicked(); });
        QVERIFY2(text.startsWith(QStringLiteral("Das Addon wurde erfolgtreich importiert.")), qPrintable(text));
        QCOMPARE(w.ImportedAddons(), QStringList({QStringLiteral("sample.oraddon")}));
        // The file keeps its name, but its folder tex becomes Addons/textures.
        QVERIFY(QFile::exists(home.UserFile(QStringLiteral("Addons/textures/t.dat"))));

        // A dropped package takes the same road.
        QFile::remove(home.UserFile(QStringLiteral("Addons/sample.oraddon")));
        // Both events keep only a pointer to this data, so it has to outlive them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(good)});
        // The drop goes to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        text = Answered([&] { QCoreApplication::sendEvent(&w, &drop); });
        QVERIFY2(text.startsWith(QStringLiteral("Das Addon wurde erfolgtreich importiert.")), qPrintable(text));
        QVERIFY(QFile::exists(home.UserFile(QStringLiteral("Addons/sample.oraddon"))));
        // The same package was imported twice, yet it is listed once.
        QCOMPARE(w.ImportedAddons().size(), 1);
        // Three attempts: the refused one, the one from the dialog and the drop.
        QCOMPARE(w.Statistic()->Value(QStringLiteral("m_iAddonImported")), before + 3);
    }

    void removalAsksAndReports()
    {
        TemporaryHome home;
        // Installed before the start, so the table holds it.
        const QString good = Package(home.Path() + QStringLiteral("/good"));
        QVERIFY(Addons::Import(good, home.UserFile(QString())).outcome == Addons::SImportResult::eImported);
        HDRMainWindow w;
        QVERIFY(w.AddonIsValid(0));
        HDRFileDialogs::SetHooks({nullptr,
                                  [&](QWidget*, const QString&, const QString&, const QString&, QString*) {
                                      // Nothing exists at this path. Only the file name can lead
                                      // the removal to the installed package.
                                      return home.Path() + QStringLiteral("/anywhere/sample.oraddon");
                                  },
                                  {},
                                  {},
                                  {}});
        const auto restore = qScopeGuard([] { HDRFileDialogs::SetHooks({}); });
        const auto answer = [](const char* button) {
            return OnModal([button](QWidget* box) { ButtonWithText(box, QString::fromUtf8(button))->click(); });
        };
        const int before = w.Statistic()->Value(QStringLiteral("m_iAddonDeleted"));
        QPointer<QTimer> poll = answer("Nein");
        w.removeAddonClicked();
        StopPoll(poll);
        QVERIFY(QFile::exists(home.UserFile(QStringLiteral("Addons/sample.oraddon"))));
        // The attempt is counted even though the answer was no and the file stayed.
        QCOMPARE(w.Statistic()->Value(QStringLiteral("m_iAddonDeleted")), before + 1);

        // Two boxes follow each other here. This poll presses Ja in the question, and the one
        // inside Answered presses Ok in the message after it and keeps its text. Answered stops
        // only its own poll, so this one is stopped separately.
        poll = answer("Ja");
        const QString text = Answered([&] { w.removeAddonClicked(); });
        StopPoll(poll);
        QVERIFY(text.startsWith(QStringLiteral("Das Addon wurde erfolgtreich entfernt.")));
        QVERIFY(!QFile::exists(home.UserFile(QStringLiteral("Addons/sample.oraddon"))));
        QVERIFY(!QFile::exists(home.UserFile(QStringLiteral("Addons/sample.ini"))));
        QCOMPARE(w.RemovedAddons(), QStringList({QStringLiteral("sample.oraddon")}));
        // Removed this run: the package copy is gone, so a second removal finds none.
        QCOMPARE(Answered([&] { w.removeAddonClicked(); }),
                 QStringLiteral("Es konnten keine importierten Addons gefunden werden."));
        // The report still lists it (it works until the restart) and under the restart heading.
        const QString report = Answered([&] { w.infoAddonClicked(); });
        QVERIFY(report.contains(QStringLiteral("Addon -> Sample -  aktiv")));
        QVERIFY(report.contains(QStringLiteral("sample.oraddon - Deaktivierung")));
    }
};

ZO_REGISTER_TEST(MainWindowAddonsTest)
#include "mainwindow_addons_test.moc"
