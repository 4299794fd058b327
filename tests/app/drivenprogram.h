// What the driven build of the program (tests/driver) reports on standard error.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace DrivenProgram
{
// The text of every message box the driver answered, in order.
inline QStringList Boxes(const QString& err)
{
    QStringList texts;
    static const QRegularExpression re(QStringLiteral("BOX<<(.*?)>>BOX"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(err); it.hasNext();)
        texts << it.next().captured(1);
    return texts;
}
} // namespace DrivenProgram
