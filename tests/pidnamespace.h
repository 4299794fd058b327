// A process in a process-id namespace of its own (unshare --pid --fork): it
// sees none of this process's namespace, as a second window of the program in
// a sandbox does, or one on another computer that shares the drive. Only root
// may make one; elsewhere the run is skipped with its reason.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

struct SOwnNamespaceRun {
    // Why it could not run; empty when it ran.
    QString skipped;
    bool ended = false;
    int exitCode = -1;
    QString output;
};

// Runs `program` with `arguments` and `environment` there and waits for its end.
inline SOwnNamespaceRun
RunInOwnPidNamespace(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                     const QString& workingFolder = QString())
{
    SOwnNamespaceRun run;
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (::geteuid() != 0) {
        run.skipped = QStringLiteral("a process-id namespace of its own needs root");
        return run;
    }
    if (unshare.isEmpty()) {
        run.skipped = QStringLiteral("unshare is not installed");
        return run;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(unshare, QStringList{QStringLiteral("--pid"), QStringLiteral("--fork"), program} + arguments);
    run.ended = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    if (!run.ended)
        process.kill();
    process.waitForFinished();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    // unshare says why the system refused the namespace (a container without the right).
    if (run.ended && run.output.startsWith(QLatin1String("unshare:")))
        run.skipped = run.output.trimmed();
    return run;
}
