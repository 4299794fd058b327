// The failing reads of tests/faults: which reads count, and what each mode
// does to them. The tests of the writers rely on both.
#include "writefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace
{
// A descriptor closed at the end of its scope.
struct SDescriptor {
    explicit SDescriptor(const QString& path) : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC)) {}
    ~SDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SDescriptor(const SDescriptor&) = delete;
    SDescriptor& operator=(const SDescriptor&) = delete;
    int fd;
};

// What each read call on `fd` gave: its result, or minus its errno.
std::vector<ssize_t> readEveryWay(int fd)
{
    char a[8], b[8];
    iovec pieces[] = {{a, sizeof a}, {b, sizeof b}};
    std::vector<ssize_t> got;
    const auto note = [&got](ssize_t n) { got.push_back(n < 0 ? -errno : n); };
    ::lseek(fd, 0, SEEK_SET);
    note(::read(fd, a, sizeof a));
    note(::pread(fd, a, sizeof a, 8));
    ::lseek(fd, 0, SEEK_SET);
    note(::readv(fd, pieces, 2));
    note(::preadv(fd, pieces, 2, 16));
    return got;
}
} // namespace

class FailingReads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!WriteFaults::Available())
            GTEST_SKIP() << "the failing writes are not built with the sanitizers";
        ASSERT_TRUE(armed.isValid() && other.isValid());
        for (const QString& path : {inside(), outside()}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(QByteArray(64, 'r')) == 64);
        }
    }
    void TearDown() override { WriteFaults::Disarm(); }

    QString inside() const { return armed.filePath(QStringLiteral("inside.bin")); }
    QString outside() const { return other.filePath(QStringLiteral("outside.bin")); }

    QTemporaryDir armed;
    QTemporaryDir other;
};

// Only the reads of files under the armed folder count: not a pipe (as the
// event loop's), a device (as the console), a file elsewhere, nor, with the reads alone, a
// write; with everything the writes count beside the reads, with the data
// alone the reads do not.
TEST_F(FailingReads, OnlyReadsOfFilesUnderTheFolderCount)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const struct {
        WriteFaults::ECalls calls;
        int counted;
    } cases[] = {{WriteFaults::ECalls::Reads, 4}, {WriteFaults::ECalls::Everything, 5}, {WriteFaults::ECalls::Data, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.calls));
        const SDescriptor in(inside()), out(outside());
        ASSERT_GE(in.fd, 0);
        ASSERT_GE(out.fd, 0);
        const WriteFaults::CArmed arming(armed.path(), WriteFaults::EMode::Count, 0, c.calls);
        char byte = 'p';
        ASSERT_EQ(::write(pipe[1], &byte, 1), 1);
        EXPECT_EQ(::read(pipe[0], &byte, 1), 1);
        EXPECT_EQ(readEveryWay(out.fd), (std::vector<ssize_t>{8, 8, 16, 16}));
        const int device = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::read(device, &byte, 1), 0);
        ::close(device);
        EXPECT_EQ(WriteFaults::Counted(), 0);
        EXPECT_EQ(readEveryWay(in.fd), (std::vector<ssize_t>{8, 8, 16, 16}));
        EXPECT_EQ(::pwrite(in.fd, "w", 1, 0), 1);
        EXPECT_EQ(WriteFaults::Counted(), c.counted) << qPrintable(WriteFaults::Calls().join(QLatin1Char('\n')));
        if (c.calls == WriteFaults::ECalls::Reads) {
            for (const QString& call : WriteFaults::Calls())
                EXPECT_TRUE(call.startsWith(QLatin1String("read")) || call.startsWith(QLatin1String("pread")))
                    << qPrintable(call);
        }
    }
    ::close(pipe[0]);
    ::close(pipe[1]);
}

// A failing sector fails one read with EIO, a full drive every read from the
// k-th on with EIO too (there is no space to lack for a read); an interrupt
// is told; a write cut short or lost leaves reads alone.
TEST_F(FailingReads, EachModeFailsTheReadsItShould)
{
    const ssize_t r = -EIO;
    const struct {
        WriteFaults::EMode mode;
        int k;
        std::vector<ssize_t> got;
    } cases[] = {{WriteFaults::EMode::FailOne, 2, {8, r, 16, 16}},
                 {WriteFaults::EMode::FullFrom, 2, {8, r, r, r}},
                 {WriteFaults::EMode::Interrupt, 3, {8, 8, -EINTR, 16}},
                 {WriteFaults::EMode::Short, 1, {8, 8, 16, 16}},
                 {WriteFaults::EMode::Lost, 1, {8, 8, 16, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        const SDescriptor in(inside());
        ASSERT_GE(in.fd, 0);
        const WriteFaults::CArmed arming(armed.path(), c.mode, c.k, WriteFaults::ECalls::Reads);
        EXPECT_EQ(readEveryWay(in.fd), c.got);
        EXPECT_EQ(WriteFaults::Counted(), 4);
    }
}
