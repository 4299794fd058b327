// What the driven build of the program (tests/driver) reports on standard error.
#pragma once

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
} // namespace DrivenProgram
