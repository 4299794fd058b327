// The rows of a test of a drive that refuses the look at a file or its read,
// once (asked again, it answers) or twice (the file is not known).
#pragma once

#include <QTest>

namespace RefusalRows
{
// Columns "read" (the read refused, else the look), "times" and "known"
// (whether the file's content is known after it). A reader that needs only
// the read still knows the file after two refused looks where `looksDecide`
// is false.
inline void Add(bool looksDecide = true)
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("known");
    QTest::newRow("look refused once") << false << 1 << true;
    QTest::newRow("look refused twice") << false << 2 << !looksDecide;
    QTest::newRow("read refused once") << true << 1 << true;
    QTest::newRow("read refused twice") << true << 2 << false;
}
} // namespace RefusalRows
