// The rows of a test of a drive that refuses the look at a file or its read,
// once (asked again, it answers) or twice (the file is not known), and the
// seams that refuse them.
#pragma once

#include "driveseams.h"
#include "writefaults.h"

#include <QStringList>
#include <QTest>

#include <cerrno>
#include <memory>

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

// The column "times" alone: refused once, or twice.
inline void AddTimes()
{
    QTest::addColumn<int>("times");
    QTest::newRow("refused once") << 1;
    QTest::newRow("refused twice") << 2;
}

// Where (from 1) the first of `calls` ("<function> <path>") is one on `path`; 0 when none is.
inline int FirstCallOn(const QStringList& calls, const QString& path)
{
    for (int i = 0; i < calls.size(); ++i)
        if (calls[i].endsWith(QLatin1Char(' ') + path))
            return i + 1;
    return 0;
}

// While it lives, the looks and reads under `folder` are counted.
class CCounted
{
public:
    explicit CCounted(const QString& folder)
        : m_looks(folder, 0, 0), m_reads(folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads)
    {
    }
    // Where the first read (or look) of `path` came among them.
    int First(bool read, const QString& path) const
    {
        return FirstCallOn(read ? WriteFaults::Calls() : DriveSeams::Looks(), path);
    }

private:
    DriveSeams::CFailingLooks m_looks;
    WriteFaults::CArmed m_reads;
};

// While it lives, the reads (or looks) under `folder` from the k-th on fail, `times` in a row, with EIO.
class CRefused
{
public:
    CRefused(const QString& folder, bool read, int k, int times)
    {
        if (read)
            m_reads = std::make_unique<WriteFaults::CArmed>(folder, WriteFaults::EMode::FailOne, k,
                                                            WriteFaults::ECalls::Reads, times);
        else
            m_looks = std::make_unique<DriveSeams::CFailingLooks>(folder, k, EIO, times);
    }

private:
    std::unique_ptr<DriveSeams::CFailingLooks> m_looks;
    std::unique_ptr<WriteFaults::CArmed> m_reads;
};
} // namespace RefusalRows
