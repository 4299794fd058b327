// Formats the image library reads only whole (GIF, JPEG 2000, DDS, SGI,
// PICT, IFF, MNG, WBMP, XBM): sound files are sized as the library decodes
// them, and small hand-made files declaring huge pictures are refused from
// their headers in a child whose address space is bounded.
#include "exposure.h"
#include "exposure_support.h"
#include "imageheader.h"
#include "imageloader.h"

#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace
{

constexpr uint64_t kChildHeadroom = uint64_t(2) << 30;
constexpr uint32_t kHuge = 60000;

class CBytes
{
public:
    CBytes& raw(const QByteArray& b) { return m_Out += b, *this; }
    CBytes& text(const char* t) { return raw(QByteArray(t)); }
    CBytes& zeros(int n) { return raw(QByteArray(n, '\0')); }
    CBytes& u8(uint32_t v) { return m_Out += char(v & 0xff), *this; }
    CBytes& be16(uint32_t v) { return u8(v >> 8).u8(v); }
    CBytes& be32(uint32_t v) { return be16(v >> 16).be16(v); }
    CBytes& le16(uint32_t v) { return u8(v).u8(v >> 8); }
    CBytes& le32(uint32_t v) { return le16(v).le16(v >> 16); }
    QByteArray bytes() const { return m_Out; }

private:
    QByteArray m_Out;
};

// A GIF of one w x h frame behind a graphic-control and a comment extension,
// with `pixels` LZW bytes (a 1 x 1 screen: the frame alone sets the size).
QByteArray gif(uint32_t w, uint32_t h, const QByteArray& pixels)
{
    return CBytes()
        .text("GIF89a")
        .le16(1)
        .le16(1)
        .u8(0x80)
        .u8(0)
        .u8(0)
        .raw(QByteArray("\x00\x00\x00\xff\xff\xff", 6))
        .raw(QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8))
        .raw(QByteArray("\x21\xfe\x03"
                        "abc\x00",
                        7))
        .u8(0x2c)
        .le16(0)
        .le16(0)
        .le16(w)
        .le16(h)
        .u8(0)
        .raw(pixels)
        .u8(0x3b)
        .bytes();
}

QByteArray codestream(uint32_t w, uint32_t h)
{
    return CBytes()
        .be16(0xff4f)
        .be16(0xff51)
        .be16(47)
        .be16(0)
        .be32(w)
        .be32(h)
        .be32(0)
        .be32(0)
        .be32(w)
        .be32(h)
        .be32(0)
        .be32(0)
        .be16(3)
        .raw(QByteArray("\x07\x01\x01\x07\x01\x01\x07\x01\x01", 9))
        .be16(0xffd9)
        .bytes();
}

// A JP2 whose image header says 1 x 1 while its codestream declares w x h.
QByteArray jp2(uint32_t w, uint32_t h)
{
    const QByteArray stream = codestream(w, h);
    return CBytes()
        .be32(12)
        .text("jP  ")
        .be32(0x0d0a870a)
        .be32(20)
        .text("ftyp")
        .text("jp2 ")
        .be32(0)
        .text("jp2 ")
        .be32(8 + 22)
        .text("jp2h")
        .be32(22)
        .text("ihdr")
        .be32(1)
        .be32(1)
        .be16(3)
        .u8(7)
        .u8(7)
        .u8(0)
        .u8(0)
        .be32(uint32_t(8 + stream.size()))
        .text("jp2c")
        .raw(stream)
        .bytes();
}

// An uncompressed 32-bit DDS of w x h, with `pixels` after its header.
QByteArray dds(uint32_t w, uint32_t h, const QByteArray& pixels)
{
    return CBytes()
        .text("DDS ")
        .le32(124)
        .le32(0x1 | 0x2 | 0x4 | 0x1000)
        .le32(h)
        .le32(w)
        .le32(w * 4)
        .le32(0)
        .le32(0)
        .zeros(44)
        .le32(32)
        .le32(0x40 | 0x1)
        .le32(0)
        .le32(32)
        .le32(0x00ff0000)
        .le32(0x0000ff00)
        .le32(0x000000ff)
        .le32(0xff000000)
        .le32(0x1000)
        .zeros(16)
        .raw(pixels)
        .bytes();
}

// An uncompressed 8-bit SGI of w x h x 3 channels.
QByteArray sgi(uint32_t w, uint32_t h, const QByteArray& pixels)
{
    return CBytes()
        .be16(474)
        .u8(0)
        .u8(1)
        .be16(3)
        .be16(w)
        .be16(h)
        .be16(3)
        .be32(0)
        .be32(255)
        .zeros(512 - 20)
        .raw(pixels)
        .bytes();
}

// A version 2 PICT whose DirectBitsRect declares w x h pixels of 32 bits,
// with two unpacked rows of one pixel.
QByteArray pict(uint32_t w, uint32_t h)
{
    CBytes out;
    out.zeros(512).be16(0).be16(0).be16(0).be16(h).be16(w); // size, frame
    out.be16(0x0011).be16(0x02ff).be16(0x0c00).zeros(24);   // version, header
    out.be16(0x001e).be16(0x0001).be16(10).zeros(8);        // default highlight, clip region
    out.be16(0x009a).be32(0xff).be16(0x8000).be16(0).be16(0).be16(h).be16(w);
    // Pixmap: version, pack type, pack size, resolutions, pixel type and size, components, their size, rest.
    out.be16(0).be16(4).be32(0).be32(0x480000).be32(0x480000).be16(16).be16(32).be16(3).be16(8).zeros(12);
    out.be16(0).be16(0).be16(h).be16(w).be16(0).be16(0).be16(h).be16(w).be16(0); // source, destination, mode
    for (int row = 0; row < 2; ++row)
        out.u8(4).u8(200).u8(100).u8(50).u8(0);
    return out.u8(0).be16(0x00ff).bytes();
}

QByteArray iff(uint32_t w, uint32_t h)
{
    return CBytes()
        .text("FORM")
        .be32(4 + 8 + 20 + 8 + 2)
        .text("ILBM")
        .text("BMHD")
        .be32(20)
        .be16(w)
        .be16(h)
        .zeros(4)
        .u8(24)
        .zeros(11)
        .text("BODY")
        .be32(2)
        .zeros(2)
        .bytes();
}

// A PNG-style chunk: length, type, data and the checksum the library verifies.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type) + data;
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    return CBytes().be32(uint32_t(data.size())).raw(body).be32(crc).bytes();
}

QByteArray mngHeader(uint32_t w, uint32_t h)
{
    return QByteArray("\x8aMNG\r\n\x1a\n", 8) + chunk("MHDR", CBytes().be32(w).be32(h).be32(1).zeros(16).bytes());
}

QByteArray mng(uint32_t w, uint32_t h)
{
    return mngHeader(1, 1) +
           chunk("IHDR", CBytes().be32(w).be32(h).raw(QByteArray("\x08\x02\x00\x00\x00", 5)).bytes()) +
           chunk("MEND", QByteArray());
}

QByteArray wbmp(uint32_t w, uint32_t h)
{
    const auto number = [](uint32_t v) {
        QByteArray out(1, char(v & 0x7f));
        for (v >>= 7; v; v >>= 7)
            out.prepend(char(0x80 | (v & 0x7f)));
        return out;
    };
    return CBytes().u8(0).u8(0).raw(number(w)).raw(number(h)).zeros(4).bytes();
}

QByteArray xbm(uint32_t w, uint32_t h)
{
    return QByteArray("#define x_width ") + QByteArray::number(w) + "\n#define x_height " + QByteArray::number(h) +
           "\nstatic char x_bits[] = {\n0x00, 0xff, 0x0f, 0xf0 };\n";
}

// An uncompressed ILBM of 3 x 2 pixels in 8 planes with a two-colour map.
QByteArray plainIff()
{
    const QByteArray body(2 * 8 * 2, '\x55');
    return CBytes()
        .text("FORM")
        .be32(4 + 8 + 20 + 8 + 6 + 8 + uint32_t(body.size()))
        .text("ILBM")
        .text("BMHD")
        .be32(20)
        .be16(3)
        .be16(2)
        .zeros(4)
        .u8(8)
        .zeros(11)
        .text("CMAP")
        .be32(6)
        .raw(QByteArray("\x00\x00\x00\xff\xff\xff", 6))
        .text("BODY")
        .be32(uint32_t(body.size()))
        .raw(body)
        .bytes();
}

// An MNG of one frame: a PNG file's chunks behind a 1 x 1 MHDR.
QByteArray mngAround(const QByteArray& png) { return mngHeader(1, 1) + png.mid(8) + chunk("MEND", QByteArray()); }

} // namespace

// Sound files: the size read from the header is the size the library
// decodes, and the loader takes them.
TEST(ImageHeader, SoundFilesAreSizedAsTheyDecode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    OptionsGuard options;
    FIBITMAP* wide = makeBitmap(70, 41);
    FIBITMAP* colour = FreeImage_ConvertTo24Bits(wide);
    FreeImage_Unload(wide);
    ASSERT_NE(colour, nullptr);
    FIBITMAP* palette = FreeImage_ColorQuantize(colour, FIQ_WUQUANT);
    ASSERT_NE(palette, nullptr);
    const struct {
        const char* name;
        QByteArray bytes;
        uint64_t w, h;
    } cases[] = {
        {"frame.gif", savedBytes(palette, FIF_GIF), 70, 41},
        {"stream.j2k", savedBytes(colour, FIF_J2K), 70, 41},
        {"boxes.jp2", savedBytes(colour, FIF_JP2), 70, 41},
        {"plain.dds", dds(3, 2, QByteArray(3 * 2 * 4, '\x7f')), 3, 2},
        {"plain.sgi", sgi(3, 2, QByteArray(3 * 2 * 3, '\x7f')), 3, 2},
        {"plain.xbm", xbm(16, 2), 16, 2},
        {"plain.iff", plainIff(), 3, 2},
        {"plain.pct", pict(1, 2), 1, 2},
        {"one.mng", mngAround(savedBytes(colour, FIF_PNG)), 70, 41},
        {"plain.wbmp", wbmp(8, 2).left(4) + QByteArray(2, '\xff'), 8, 2},
    };
    FreeImage_Unload(palette);
    FreeImage_Unload(colour);
    for (const auto& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        const FREE_IMAGE_FORMAT format = CImageLoader::FileFormat(path);
        ASSERT_TRUE(CImageHeader::Reads(format)) << c.name;
        SDeclaredPicture declared;
        ASSERT_EQ(CImageHeader::Read(format, path, &declared), CImageHeader::eREAD) << c.name;
        EXPECT_EQ(declared.width, c.w) << c.name;
        EXPECT_EQ(declared.height, c.h) << c.name;
        EXPECT_TRUE(CImageLoader::CheckBeforeDecode(format, path).isEmpty()) << c.name;
        FIBITMAP* decoded = CImageLoader::LoadFile(format, path, 0);
        ASSERT_NE(decoded, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetWidth(decoded), c.w) << c.name;
        EXPECT_EQ(FreeImage_GetHeight(decoded), c.h) << c.name;
        FreeImage_Unload(decoded);
    }
}

// Headers that are broken or hide the size are refused with a reason.
TEST(ImageHeader, BrokenHeadersAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray unknownOpcode = pict(8, 8);
    unknownOpcode[512 + 10 + 4 + 26] = '\x00';
    unknownOpcode[512 + 10 + 4 + 27] = '\x12'; // a pattern, which this reader does not walk
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut.gif", FIF_GIF, gif(4, 4, QByteArray()).left(30), "Datei ist kein Bild"},
        {"empty.dds", FIF_DDS, dds(0, 4, QByteArray()), "Datei ist kein Bild"},
        {"cut.jp2", FIF_JP2, jp2(4, 4).left(60), "Datei ist kein Bild"},
        {"noimage.mng", FIF_MNG, mngHeader(4, 4) + chunk("MEND", QByteArray()), "Datei ist kein Bild"},
        {"pattern.pct", FIF_PICT, unknownOpcode, "Die Bildgröße steht nicht im Dateikopf"},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(dir, QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(CImageLoader::CheckBeforeDecode(c.format, path), QString::fromUtf8(c.reason)) << c.name;
    }
}

// Each file is a few hundred bytes declaring a picture of gigabytes: the
// loader refuses it from the header, naming the file and the reason.
TEST(ImageHeader, DeclaredHugePicturesAreRefusedFromTheirHeader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    OptionsGuard options;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"huge.gif", gif(kHuge, kHuge, QByteArray("\x08\x02\x4c\x01\x00", 5))},
        {"huge.j2k", codestream(kHuge, kHuge)},
        {"huge.jp2", jp2(kHuge, kHuge)},
        {"huge.dds", dds(kHuge, kHuge, QByteArray(64, '\x7f'))},
        {"huge.sgi", sgi(kHuge, kHuge, QByteArray(64, '\x7f'))},
        {"huge.pct", pict(30000, 30000)},
        {"huge.iff", iff(kHuge, kHuge)},
        {"huge.mng", mng(kHuge, kHuge)},
        {"huge.wbmp", wbmp(kHuge, kHuge)},
        {"huge.xbm", xbm(kHuge, kHuge)},
    };
    std::vector<QString> paths;
    for (const auto& c : cases)
        paths.push_back(writeFile(dir, QString::fromLatin1(c.name), c.bytes));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            limitAddressSpace(kChildHeadroom);
            bool refused = true;
            for (const QString& path : paths) {
                MessageRecorder messages;
                CImageLoader loader(CExposure::sm_LoadOptions);
                loader.Enqueue(path, true);
                loader.Load();
                const QString name = CExposure::ExtractFileName(path);
                const QStringList errors = messageTexts(messages, 1, 2);
                const bool ok = loader.m_vecBitmaps.at(0) == nullptr && errors.size() == 1 &&
                                errors.front().startsWith(name + QStringLiteral(": Die Datei ist zu klein"));
                if (!ok)
                    std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(errors.join(QLatin1Char('|'))));
                refused = refused && ok;
            }
            std::fprintf(stderr, refused ? "refused\n" : "decoded\n");
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "refused");
}

// A camera RAW file's embedded JPEG previews are sized by their frame
// headers before the library decodes one: a preview declaring gigabytes in a
// small file is refused, a sound one and a file without any pass, and a file
// of nothing but start markers is given up on.
TEST(ImageHeader, EmbeddedPreviewsAreSizedBeforeDecoding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FIBITMAP* wide = makeBitmap(70, 41);
    FIBITMAP* colour = FreeImage_ConvertTo24Bits(wide);
    FreeImage_Unload(wide);
    const QByteArray jpeg = savedBytes(colour, FIF_JPEG);
    FreeImage_Unload(colour);
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    QByteArray huge = jpeg;
    huge[frame + 5] = huge[frame + 7] = char(0xea); // 60000 = 0xea60
    huge[frame + 6] = huge[frame + 8] = char(0x60);
    const QByteArray sensor(3000, '\x11');
    const QString sound = writeFile(dir, "sound.nef", sensor + jpeg + sensor);
    const QString hostile = writeFile(dir, "hostile.nef", sensor + jpeg + sensor + huge);
    const QString none = writeFile(dir, "none.nef", sensor);

    SDeclaredPicture largest;
    ASSERT_EQ(CImageHeader::LargestEmbeddedJpeg(sound, &largest), CImageHeader::eREAD);
    EXPECT_EQ(largest.width, 70u);
    EXPECT_EQ(largest.height, 41u);
    EXPECT_TRUE(CImageLoader::CheckEmbeddedPreview(sound).isEmpty());
    EXPECT_TRUE(CImageLoader::CheckEmbeddedPreview(none).isEmpty());
    EXPECT_EQ(CImageLoader::CheckEmbeddedPreview(hostile),
              QStringLiteral("Die Datei ist zu klein für die angegebene Bildgröße (60000 x 60000)"));
    // Start markers everywhere: the search ends after a bounded number of reads.
    const QString crowded = writeFile(dir, "crowded.nef", QByteArray("\xff\xd8\xff\xe0\x00\x02", 6).repeated(100000));
    EXPECT_EQ(CImageLoader::CheckEmbeddedPreview(crowded), QStringLiteral("Die Bildgröße steht nicht im Dateikopf"));
}
