// The program's form of a tool tip: the text as a small heading with an empty
// paragraph below it, so that every window's tips look alike.
#pragma once

#include <QString>

namespace GUI
{
inline QString RichToolTip(QString const& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}
} // namespace GUI
