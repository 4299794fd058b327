// The program's version as every window, file and message shows it.
#pragma once

namespace ProgramVersion
{
// Version 2.24, build 2872: the letter V, the minor in two digits, the build in five.
inline constexpr char kText[] = "V2.24.02872";
} // namespace ProgramVersion
