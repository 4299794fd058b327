// The program's version as every window, file and message shows it.
#pragma once

#include <QtGlobal>

namespace ProgramVersion
{
// Version 2.24, build 2872: the letter V, the minor in two digits, the build in five. Saved
// pictures carry it looked up in the context "Program".
inline constexpr char kText[] = QT_TRANSLATE_NOOP("Program", "V2.24.02872");
} // namespace ProgramVersion
