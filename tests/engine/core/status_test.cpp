/*
 * Checks that status codes can be told apart by value and by name, and how two file results are
 * joined into one. The first test collects values and names in sets, where a repeat shows up as a
 * failed insertion.
 */
#include "VX_defs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

TEST(StatusCodes, EveryCodeHasItsOwnValueAndName)
{
    const int codes[] = {VX_SUCCESS,         VX_OUTOFMEMORY,
                         VX_ZEROPOINTER,     VX_ALIGN_NOINFORMATION,
                         VX_ALIGN_NOTNEEDED, VX_ALIGN_NOIMPROVEMENT,
                         VX_DEVICEFAILED,    VX_NOPATH,
                         VX_NOFUNCTION,      VX_BADFILE,
                         VX_NOKERNEL,        VX_NORESOLUTION,
                         VX_NOMASKRESOLUTION};
    std::set<int> values;
    std::set<std::string> names;
    for (int c : codes) {
        EXPECT_TRUE(values.insert(c).second) << c << " appears twice";
        const std::string name = VX_StatusName(c);
        EXPECT_NE(name, "VX_UNKNOWN") << c;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    // This constant shares its value with VX_ALIGN_NOIMPROVEMENT, so listing it above would count
    // as a duplicate.
    EXPECT_STREQ(VX_StatusName(VX_NOIMPROVEMENT), "VX_ALIGN_NOIMPROVEMENT");
    EXPECT_STREQ(VX_StatusName(-12345), "VX_UNKNOWN");
}

TEST(StatusCodes, FileResultsNeverMixWithNegativeCodes)
{
    struct Case {
        int a, b, joined;
    } cases[] = {
        {0, 0, 0},
        {0, 1, 1},
        {1, 1, 1},
        {1, VX_ZEROPOINTER, VX_ZEROPOINTER}, // a null buffer must not read as out of memory
        {VX_ZEROPOINTER, 1, VX_ZEROPOINTER},
        {VX_OUTOFMEMORY, VX_ZEROPOINTER, VX_OUTOFMEMORY},
        {0, VX_BADFILE, VX_BADFILE},
    };
    // A negative code wins over 0 or 1 from either side; out of memory joined with a null pointer
    // stays out of memory.
    for (const Case& c : cases)
        EXPECT_EQ(VX_CombineFileStatus(c.a, c.b), c.joined) << c.a << " with " << c.b;
}

} // namespace
