// A series' side file on a drive that refuses a look or a read: the check
// whether it fits its buffer and the read into the buffer ask the drive once
// more; refused again, they say so with the drive's error instead of taking
// the file for missing, short or damaged. An interrupted call (EINTR) is made
// again and refuses nothing. Every look and every read of a check and of a
// read fails in turn.
#include "VX_settings.h"
#include "alignmentthreads.h"

#include "driveseams.h"
#include "writefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <vector>

namespace
{
constexpr size_t kBytes = 96 * 64 * 6;

// What one check or read of the side file gave.
struct SOutcome {
    int result = 0; // the read's status, or whether the check found the file fitting
    int refused = 0;
    std::vector<char> data;
    bool operator==(const SOutcome&) const = default;
};

class SideFileRefusals : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            GTEST_SKIP() << "the seams are not built with the sanitizers";
        ASSERT_TRUE(m_dir.isValid());
        m_oldCompression = VX_UI_GetBufferCompressionMode();
        VX_UI_SetBufferCompressionMode(GetParam());
        m_path = m_dir.filePath(QStringLiteral("CMap0000.dat"));
        std::vector<char> picture(kBytes);
        for (size_t i = 0; i < picture.size(); ++i)
            picture[i] = char((i * 31) ^ (i >> 7));
        ASSERT_EQ(VX_SaveDataBufferFile(picture.data(), picture.size(), m_path), 0);
    }
    void TearDown() override
    {
        WriteFaults::Disarm();
        DriveSeams::StopFailingLooks();
        VX_UI_SetBufferCompressionMode(m_oldCompression);
    }

    SOutcome check() const
    {
        SOutcome o;
        o.result = VX_DataBufferFileFits(m_path, kBytes, GetParam() != 0, true, &o.refused) ? 1 : 0;
        return o;
    }
    SOutcome read() const
    {
        SOutcome o;
        o.data.assign(kBytes, 'q');
        o.result = VX_LoadDataBufferFile(o.data.data(), o.data.size(), m_path, &o.refused);
        return o;
    }

    // Each call of `seam` that `act` makes, failed in turn: once with EIO and
    // with EINTR (`act` gives what it gives undisturbed), and twice with EIO
    // (`act` fails with the drive's error, `refusedTwice` says how).
    void everyCallRefused(bool reads, const std::function<SOutcome()>& act,
                          const std::function<void(const SOutcome&)>& refusedTwice)
    {
        const SOutcome clean = act();
        int calls = 0;
        if (reads) {
            const WriteFaults::CArmed counting(m_dir.path(), WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            act();
            calls = WriteFaults::Counted();
        } else {
            const DriveSeams::CFailingLooks counting(m_dir.path(), 0, 0, 1, DriveSeams::AllLooks);
            act();
            calls = DriveSeams::LooksCounted();
        }
        ASSERT_GT(calls, 0);
        for (int k = 1; k <= calls; ++k)
            for (const auto& [error, times] : {std::pair{EIO, 1}, std::pair{EINTR, 1}, std::pair{EIO, 2}}) {
                SCOPED_TRACE(testing::Message() << (reads ? "read " : "look ") << k << " of " << calls << ", "
                                                << (error == EIO ? "EIO" : "EINTR") << " x" << times);
                SOutcome got;
                if (reads) {
                    const WriteFaults::CArmed failing(
                        m_dir.path(), error == EIO ? WriteFaults::EMode::FailOne : WriteFaults::EMode::Interrupt, k,
                        WriteFaults::ECalls::Reads, times);
                    got = act();
                } else {
                    const DriveSeams::CFailingLooks failing(m_dir.path(), k, error, times, DriveSeams::AllLooks);
                    got = act();
                }
                if (times == 1)
                    EXPECT_EQ(got, clean);
                else
                    refusedTwice(got);
            }
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_oldCompression = 0;
};

TEST_P(SideFileRefusals, TheCheckAsksAgainAndTellsARefusal)
{
    ASSERT_EQ(check().result, 1);
    for (const bool reads : {false, true}) {
        // An uncompressed file is only looked at.
        if (reads && GetParam() == 0)
            continue;
        everyCallRefused(
            reads, [this] { return check(); },
            [](const SOutcome& got) {
                EXPECT_EQ(got.result, 0);
                EXPECT_EQ(got.refused, EIO);
            });
    }
}

TEST_P(SideFileRefusals, TheReadAsksAgainAndTellsARefusal)
{
    ASSERT_EQ(read().result, 0);
    for (const bool reads : {false, true})
        everyCallRefused(
            reads, [this] { return read(); },
            [](const SOutcome& got) {
                EXPECT_EQ(got.result, 1);
                EXPECT_EQ(got.refused, EIO);
            });
}

// A file the user may not read: its open is refused for permission. The
// drive did answer, so the open is not asked again, and the check and the
// read say why instead of taking the file for one that is missing or does
// not fit.
TEST_P(SideFileRefusals, AFileThatMayNotBeReadIsToldSo)
{
    for (const int error : {EACCES, EPERM}) {
        SCOPED_TRACE(error == EACCES ? "EACCES" : "EPERM");
        SOutcome checked, got;
        {
            const DriveSeams::CFailingLooks refusing(m_dir.path(), 1, error, INT_MAX, DriveSeams::Open);
            checked = check();
            EXPECT_EQ(DriveSeams::LooksCounted(), 1);
        }
        {
            const DriveSeams::CFailingLooks refusing(m_dir.path(), 1, error, INT_MAX, DriveSeams::Open);
            got = read();
            EXPECT_EQ(DriveSeams::LooksCounted(), 1);
        }
        EXPECT_EQ(checked.result, 0);
        EXPECT_EQ(checked.refused, error);
        EXPECT_EQ(got.result, 1);
        EXPECT_EQ(got.refused, error);
        EXPECT_EQ(got.data, std::vector<char>(kBytes, 'q'));
    }
    // Readable again, it fits and reads.
    EXPECT_EQ(check().result, 1);
    EXPECT_EQ(read().result, 0);
}

// A file that is not there is no refusal.
TEST_P(SideFileRefusals, AMissingFileIsNoRefusal)
{
    ASSERT_TRUE(QFile::remove(m_path));
    const SOutcome checked = check(), got = read();
    EXPECT_EQ(checked.result, 0);
    EXPECT_EQ(checked.refused, 0);
    EXPECT_EQ(got.result, 1);
    EXPECT_EQ(got.refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Compression, SideFileRefusals, ::testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param != 0 ? std::string("Compressed") : std::string("Raw");
                         });
} // namespace
