// What the driven build of the program (tests/driver) reports on standard error.
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace DrivenProgram
{
// Every report "<tag><<...>><tag>", in order.
inline QStringList Reports(const QString& err, const QString& tag)
{
    QStringList texts;
    const QRegularExpression re(QRegularExpression::escape(tag) + QStringLiteral("<<(.*?)>>") +
                                    QRegularExpression::escape(tag),
                                QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(err); it.hasNext();)
        texts << it.next().captured(1);
    return texts;
}
// The text of every message box the driver answered, in order.
inline QStringList Boxes(const QString& err) { return Reports(err, QStringLiteral("BOX")); }
// The window-system title of every message box the driver answered, in order.
inline QStringList BoxTitles(const QString& err) { return Reports(err, QStringLiteral("BOXTITLE")); }
// Reads the program's standard error into `err` until it holds `text`, the
// program has ended or `ms` have passed (a safety net: the program's own
// step is waited for, however long load makes it); true when `text` came.
inline bool WaitForReport(QProcess& program, QString& err, const QString& text, int ms = 120000)
{
    const QDeadlineTimer deadline(ms);
    while (!err.contains(text) && program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        program.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(100))));
        err += QString::fromUtf8(program.readAllStandardError());
    }
    err += QString::fromUtf8(program.readAllStandardError());
    return err.contains(text);
}
} // namespace DrivenProgram
