/*
 * Checks the growing image buffers, their checkerboard and colour conversion, and the classes that
 * save lists of buffers to files and load them back. The first tests work in memory: they compare
 * sizes, capacities and samples, and read the buffers' log through CaptureLog to see when storage
 * is released or allocated. The file tests share a fixture that sets a compression mode and
 * provides a temporary folder. Each of them creates its buffers, lists them with their paths,
 * calls tSetUpIOBuffer and only then saves or loads.
 */
#include "GUI_Buffer.h"
#include "VX_settings.h"
#include "capturelog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

using namespace Helper;

namespace
{

// Makes the base class's lists accessible so that a test can compare what tSetUpIOBuffer put into
// them.
template <typename TBuffer> struct ProbeIO : CImageBufferIO<TBuffer> {
    using CImageBufferIOBase::m_Buffers;
    using CImageBufferIOBase::m_FileNames;
    using CImageBufferIOBase::m_PixelSizes;
    using CImageBufferIOBase::m_Widths;
    // The base depends on the template parameter, so m_IOParams is found only through this->. The
    // entry holds a bare pointer, so the buffer has to outlive the list's use.
    void Add(QString const& path, TBuffer* buffer) { this->m_IOParams.append({path, buffer}); }
};

// Fills a buffer with a pattern that differs for every sample.
template <typename TBuffer> void Pattern(TBuffer& b, unsigned int seed)
{
    // Casting the width first makes the whole product a size_t, so large sizes do not overflow
    // int.
    const std::size_t n = std::size_t(b.GetSize().width()) * b.GetSize().height() * TBuffer::kChannels;
    // The cast keeps the low bits of the product. The multiplier is odd, so 16-bit samples repeat
    // only after 65536 of them; the largest picture here has 64 * 48 * 3 = 9216.
    for (std::size_t i = 0; i < n; ++i)
        b.GetData()[i] = static_cast<std::remove_pointer_t<decltype(b.GetData())>>(i * 2654435761u + seed);
}

// Compares size first: && stops there on a mismatch, so memcmp never reads past the smaller
// buffer.
template <typename TBuffer> bool SameSamples(TBuffer const& a, TBuffer const& b)
{
    const std::size_t n = std::size_t(a.GetSize().width()) * a.GetSize().height() * TBuffer::kChannels;
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetData(), b.GetData(), n * sizeof(*a.GetData())) == 0;
}
} // namespace

// Capacity counts samples, not pixels or bytes: 100 * 100 * 3 = 30000. A 50 x 50 picture needs
// 7500, so it reuses the storage, and the old samples stay; 200 x 200 needs 120000 and forces a
// new, zeroed allocation.
TEST(HelperBuffer, GrowsOnlyAndKeepsContentsWhileLargeEnough)
{
    CRGB48Buffer b;
    EXPECT_FALSE(b.IsCreated());
    EXPECT_EQ(b.GetData(), nullptr);
    b.tCreate(CSize(100, 100));
    EXPECT_EQ(b.GetCapacity(), 30000u);
    b.GetData()[0] = 4711;
    unsigned short* const first = b.GetData();

    b.tCreate(CSize(50, 50));
    EXPECT_EQ(b.GetCapacity(), 30000u);
    EXPECT_EQ(b.GetData(), first);
    EXPECT_EQ(b.GetData()[0], 4711);
    EXPECT_EQ(b.GetSize(), QSize(50, 50));

    std::string log;
    {
        // The text has to be copied out inside this block, because the capture ends with it. The
        // logged sizes are bytes: 30000 samples of 2 bytes are released, then 120000 of them
        // allocated.
        CaptureLog capture;
        b.tCreate(CSize(200, 200));
        log = capture.Text();
    }
    EXPECT_EQ(b.GetCapacity(), 120000u);
    EXPECT_EQ(b.GetBytes(), 240000u);
    EXPECT_EQ(b.GetData()[0], 0);
    EXPECT_EQ(b.GetData()[119999], 0);
    EXPECT_NE(log.find("CGrowingBuffer::Destroy() -> Size: 60000"), std::string::npos) << log;
    EXPECT_NE(log.find("CGrowingBuffer::tCreate() -> Size: 240000"), std::string::npos) << log;

    b.GetData()[5] = 9;
    b.ClrData();
    EXPECT_EQ(b.GetData()[5], 0);

    CMono16Buffer m;
    m.tCreate(CSize(3, 2));
    EXPECT_EQ(m.GetBytes(), 12u);
    CARGB32Buffer a;
    a.tCreate(CSize(3, 2));
    EXPECT_EQ(a.GetBytes(), 24u);

    const CRGB48Buffer::SPixel black;
    EXPECT_EQ(black.data[0] + black.data[1] + black.data[2], 0);
    // The pixel type must be known to Qt under its full name, since a lookup by name yields an
    // invalid type otherwise.
    EXPECT_EQ(QMetaType::fromName("Helper::CMono16Buffer::SPixel"), QMetaType::fromType<CMono16Buffer::SPixel>());
}

TEST(HelperBuffer, RefusesUnusableSizesBeforeChangingAnything)
{
    // Zero and negative sides come first, then products that are too large. INT_MAX x 1 still fits
    // an int as a pixel count, but no longer once multiplied by three channels.
    const QSize bad[] = {QSize(0, 10),     QSize(10, 0), QSize(-5, 10), QSize(100000, 100000), QSize(INT_MAX, INT_MAX),
                         QSize(INT_MAX, 1)};
    for (const QSize& s : bad) {
        CRGB48Buffer b;
        b.tCreate(CSize(4, 4));
        b.GetData()[1] = 77;
        EXPECT_THROW(b.tCreate(CSize(s)), CExceptionInvalidParameter) << s.width() << "x" << s.height();
        // A refused size must leave the old picture usable: same size, same 4 * 4 * 3 = 48 samples
        // of capacity, same contents.
        EXPECT_EQ(b.GetSize(), QSize(4, 4));
        EXPECT_EQ(b.GetCapacity(), 48u);
        EXPECT_EQ(b.GetData()[1], 77);
    }
    CGrowingBuffer<unsigned int> g;
    // The largest size_t as a count: multiplied by the size of an unsigned int it would wrap
    // around.
    EXPECT_THROW(g.tCreate(std::size_t(-1)), CExceptionInvalidParameter);
    EXPECT_FALSE(g.IsCreated());
}

TEST(HelperBuffer, DestroyReleasesOnceAndResetsTheSize)
{
    CMono16Buffer b;
    {
        // Destroying a buffer without storage logs nothing; the empty text shows that no release
        // took place. The same is checked below after a real release.
        CaptureLog capture;
        b.Destroy();
        EXPECT_EQ(capture.Text(), "");
    }
    b.tCreate(CSize(8, 4));
    b.Destroy();
    EXPECT_EQ(b.GetSize(), QSize(0, 0));
    EXPECT_EQ(b.GetData(), nullptr);
    EXPECT_EQ(b.GetBytes(), 0u);
    {
        CaptureLog capture;
        b.Destroy();
        EXPECT_EQ(capture.Text(), "");
    }
    b.ClrData(); // nothing to clear
}

TEST(HelperBuffer, CheckerboardAndColourConversion)
{
    struct Case {
        int w, h, squares;
        int side;
    };
    // The side is the expected edge of a square in pixels. 480 / 24 = 20 and 64 / 2 = 32 follow
    // from the number of squares, while 100 / 24 would give only 4 and 16 is expected instead.
    const Case cases[] = {{100, 40, 24, 16}, {480, 240, 24, 20}, {64, 64, 2, 32}};
    const QRgb base = qRgb(0x58, 0x58, 0x58), alternate = qRgb(0xA8, 0xA8, 0xA8);
    for (const Case& c : cases) {
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(DrawCheckerboard(image, c.squares, QColor(base), QColor(alternate)));
        for (int y = 0; y < c.h; y += 3)
            for (int x = 0; x < c.w; x += 3) {
                // Squares alternate with the parity of column plus row: with a side of 16, pixel
                // (18, 0) lies in column 1, row 0, so it has the alternate colour.
                const bool odd = ((x / c.side) + (y / c.side)) & 1;
                ASSERT_EQ(image.pixel(x, y), odd ? alternate : base) << c.w << "x" << c.h << " at " << x << "," << y;
            }
    }
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QImage null;
    EXPECT_FALSE(DrawCheckerboard(null, 24, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 0, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 24, QColor(), Qt::white));
    EXPECT_FALSE(DrawCheckerboard(image, 24, Qt::black, QColor()));
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0)); // refused: untouched

    // The top byte is ignored, as 0x7F and 0x00 show. Each 8-bit channel is multiplied by 257, so
    // that 255 becomes 65535 and 0x80 becomes 128 * 257 = 32896; the output order is red, green,
    // blue.
    const unsigned int source[2] = {0x7FFF8000u, 0x00FFFFFFu};
    unsigned short target[6] = {};
    ConvertRGB888toRGB48(QSize(2, 1), target, source);
    const unsigned short expected[6] = {65535, 32896, 0, 65535, 65535, 65535};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(target[i], expected[i]) << i;
    ConvertRGB888toRGB48(QSize(2, 1), nullptr, source); // no effect, no crash

    CRGB48Buffer empty;
    EXPECT_FALSE(empty.SetCheckerboard());
    CRGB48Buffer b;
    b.tCreate(CSize(48, 24));
    ASSERT_TRUE(b.SetCheckerboard());
    // The grey 0x58 widened to 16 bits repeats its byte: 0x58 * 257 = 0x5858.
    EXPECT_EQ(b.GetData()[0], 0x5858);
    const std::size_t right = 30 * 3; // pixel (30, 0) lies in the second 16-pixel square
    EXPECT_EQ(b.GetData()[right], 0xA8A8);
}

TEST(HelperBuffer, ExceptionTexts)
{
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
    // Called through the base class, what() must still give the derived text. The const reference
    // keeps the temporary alive until the end of the test.
    const std::exception& e = CExceptionInvalidImageMetric();
    EXPECT_STREQ(e.what(), "Invalid image metric detected");
}

// Round trips through the buffer files, plain and compressed.
class HelperBufferIO : public ::testing::TestWithParam<int>
{
protected:
    // The compression mode outlives a single test, so the old one is stored before it is changed.
    // TearDown runs even when the assertion on the folder fails, and then finds the right value to
    // restore.
    void SetUp() override
    {
        m_iOldMode = VX_UI_GetBufferCompressionMode();
        VX_UI_SetBufferCompressionMode(GetParam());
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override { VX_UI_SetBufferCompressionMode(m_iOldMode); }
    QString Path(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

    // Each test has its own fixture and so its own folder, which is deleted with it; file names
    // can repeat between tests.
    QTemporaryDir m_Dir;
    int m_iOldMode = 0;
};

TEST_P(HelperBufferIO, SetUpListsEveryEntryAndRefusesAnEmptyList)
{
    ProbeIO<CMono16Buffer> io;
    // With nothing listed, set-up, saving and loading all throw instead of succeeding without any
    // work.
    EXPECT_THROW(io.tSetUpIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(io.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);

    CMono16Buffer mask, none;
    mask.tCreate(CSize(5, 3));
    io.Add(Path("a.dat"), &mask);
    io.Add(Path("b.dat"), &none);
    std::string log;
    {
        CaptureLog capture;
        io.tSetUpIOBuffer();
        log = capture.Text();
    }
    ASSERT_EQ(io.m_FileNames.size(), 2);
    // Set-up records the address of the storage at that moment, so a buffer must be created before
    // it, and not grown afterwards. A buffer without storage is listed with a null pointer.
    EXPECT_EQ(io.m_Buffers[0], reinterpret_cast<unsigned char*>(mask.GetData()));
    EXPECT_EQ(io.m_Buffers[1], nullptr);
    EXPECT_EQ(io.m_Widths[0], 5);
    EXPECT_EQ(io.m_PixelSizes[0], 2);
    // One log line per entry: path, address in hexadecimal, width, height and bytes per pixel.
    const QString line = QStringLiteral("%1  0x%2   5   3   2").arg(Path("a.dat")).arg(quintptr(mask.GetData()), 0, 16);
    EXPECT_NE(log.find(line.toStdString()), std::string::npos) << log;

    ProbeIO<CRGB48Buffer> rgb;
    CRGB48Buffer picture;
    picture.tCreate(CSize(2, 2));
    rgb.Add(Path("c.dat"), &picture);
    rgb.tSetUpIOBuffer();
    // Three channels of 2 bytes each.
    EXPECT_EQ(rgb.m_PixelSizes[0], 6);

    // A buffer without storage is skipped on saving: no file for it.
    io.tSaveIOBuffer();
    EXPECT_TRUE(QFile::exists(Path("a.dat")));
    EXPECT_FALSE(QFile::exists(Path("b.dat")));
}

TEST_P(HelperBufferIO, RoundTripRestoresEveryBuffer)
{
    CRGB48Buffer saved[3], loaded[3];
    // Three different sizes, down to a single pixel, so that entries mixed up within the list
    // cannot go unnoticed.
    const QSize sizes[3] = {QSize(31, 17), QSize(1, 1), QSize(64, 48)};
    CImageBufferIO<CRGB48Buffer> out, in;
    for (int i = 0; i < 3; ++i) {
        saved[i].tCreate(CSize(sizes[i]));
        // A different seed for each buffer makes their contents differ as well: 0, 977 and 1954
        // are the first samples.
        Pattern(saved[i], unsigned(i) * 977u);
        out.m_IOParams.append({Path("CMap000") + QString::number(i) + QStringLiteral(".dat"), &saved[i]});
        // The target gets its size here, before loading; the expected size is not taken from the
        // file.
        loaded[i].tCreate(CSize(sizes[i]));
        in.m_IOParams.append({Path("CMap000") + QString::number(i) + QStringLiteral(".dat"), &loaded[i]});
    }
    out.tSetUpIOBuffer();
    EXPECT_EQ(out.tSaveIOBuffer(), 0);
    in.tSetUpIOBuffer();
    EXPECT_EQ(in.tLoadIOBuffer(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SameSamples(saved[i], loaded[i])) << i;
}

TEST_P(HelperBufferIO, TruncatedOrMissingFileIsRefusedAndLeavesTheBuffer)
{
    CMono16Buffer saved;
    saved.tCreate(CSize(40, 30));
    Pattern(saved, 5);
    CImageBufferIO<CMono16Buffer> out;
    out.m_IOParams.append({Path("MWMap0000.dat"), &saved});
    out.tSetUpIOBuffer();
    out.tSaveIOBuffer();

    QFile file(Path("MWMap0000.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Half of the actual file length, so the cut falls inside the file in either compression mode.
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {{"truncated", Path("MWMap0000.dat")}, {"missing", Path("nowhere.dat")}};
    for (const Case& c : cases) {
        CMono16Buffer target;
        target.tCreate(CSize(40, 30));
        // Marks the first and the last sample, index 1199. A load that copied some data before it
        // noticed the failure would overwrite the first one.
        target.GetData()[0] = 1234;
        target.GetData()[40 * 30 - 1] = 4321;
        CImageBufferIO<CMono16Buffer> in;
        in.m_IOParams.append({c.path, &target});
        in.tSetUpIOBuffer();
        EXPECT_THROW(in.tLoadIOBuffer(), CExceptionIOFailure) << c.name;
        EXPECT_EQ(target.GetData()[0], 1234) << c.name;
        EXPECT_EQ(target.GetData()[40 * 30 - 1], 4321) << c.name;
    }

    // Saving into a folder that does not exist fails as well.
    CImageBufferIO<CMono16Buffer> lost;
    lost.m_IOParams.append({Path("no/such/folder/x.dat"), &saved});
    lost.tSetUpIOBuffer();
    EXPECT_THROW(lost.tSaveIOBuffer(), CExceptionIOFailure);
}

// Runs each TEST_P above once per mode, so the three tests become six.
INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, HelperBufferIO, ::testing::Values(0, 1));
