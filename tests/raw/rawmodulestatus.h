// The content-status lines the RAW adjustment panel logs after activation.
#pragma once

#include <string>

// Builds the exact text to compare with the logged status. Only the five counts vary; the totals
// 91, 86, 2 and 10 are fixed. Active counts are shown against the available ones, so 91 items with
// 86 active gives "86/91".
inline std::string RawModuleStatusLines(int items, int activeItems, int floats, int activeFloats, int groups)
{
    const std::string p = "CRawModuleContentManagement() -> ";
    const auto n = [](int v) { return std::to_string(v); };
    return p + "Available items: " + n(items) + "/91\n" + p + "Active items: " + n(activeItems) + "/" + n(items) +
           "\n" + p + "Available float-values: " + n(floats) + "/86\n" + p + "Active float-values: " + n(activeFloats) +
           "/" + n(floats) + "\n" + p + "Available bool-values: 2/2\n" + p + "Active bool-values: 2/2\n" + p +
           "Available groups: 10/10\n" + p + "Active groups: " + n(groups) + "/10\n";
}
