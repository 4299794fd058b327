#include "imageheader.h"

#include "io/VX_safefile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
// Records walked before the size is found; real files need a handful.
constexpr int kMostSteps = 100000;

uint64_t mul(uint64_t a, uint64_t b) { return a != 0 && b > kMax / a ? kMax : a * b; }
uint64_t add(uint64_t a, uint64_t b) { return b > kMax - a ? kMax : a + b; }

// A bitmap of the library: rows padded to 32 bits.
uint64_t bitmapBytes(uint64_t w, uint64_t h, uint64_t bits) { return mul(add(mul(w, bits), 31) / 32 * 4, h); }

// Reads at absolute positions; every read outside the file fails.
class CReader
{
public:
    explicit CReader(const QString& path) : m_file(path)
    {
        // Only a regular file: a FIFO or device would block the open or never end.
        m_bOpen = VX_OpenRegularFile(m_file);
        m_size = m_bOpen ? uint64_t(std::max<qint64>(m_file.size(), 0)) : 0;
    }
    bool open() const { return m_bOpen; }
    uint64_t size() const { return m_size; }
    bool bytes(uint64_t pos, void* out, uint64_t n)
    {
        if (!m_bOpen || pos > m_size || n > m_size - pos || !m_file.seek(qint64(pos)))
            return false;
        return m_file.read(static_cast<char*>(out), qint64(n)) == qint64(n);
    }
    bool u8(uint64_t pos, uint32_t& v)
    {
        unsigned char b = 0;
        if (!bytes(pos, &b, 1))
            return false;
        v = b;
        return true;
    }
    bool be16(uint64_t pos, uint32_t& v) { return number(pos, 2, false, v); }
    bool be32(uint64_t pos, uint32_t& v) { return number(pos, 4, false, v); }
    bool le16(uint64_t pos, uint32_t& v) { return number(pos, 2, true, v); }
    bool le32(uint64_t pos, uint32_t& v) { return number(pos, 4, true, v); }
    bool be64(uint64_t pos, uint64_t& v)
    {
        uint32_t hi = 0, lo = 0;
        if (!be32(pos, hi) || !be32(pos + 4, lo))
            return false;
        v = uint64_t(hi) << 32 | lo;
        return true;
    }
    bool tag(uint64_t pos, const char* text)
    {
        char got[8] = {};
        const size_t n = std::strlen(text);
        return n <= sizeof got && bytes(pos, got, n) && std::memcmp(got, text, n) == 0;
    }

private:
    bool number(uint64_t pos, int n, bool little, uint32_t& v)
    {
        unsigned char b[4] = {};
        if (!bytes(pos, b, uint64_t(n)))
            return false;
        v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | b[little ? n - 1 - i : i];
        return true;
    }

    QFile m_file;
    bool m_bOpen = false;
    uint64_t m_size = 0;
};

using EResult = CImageHeader::EResult;

EResult declare(SDeclaredPicture* out, uint64_t w, uint64_t h, uint64_t bytes)
{
    if (w == 0 || h == 0)
        return CImageHeader::eMALFORMED;
    out->width = w;
    out->height = h;
    out->bytes = bytes;
    return CImageHeader::eREAD;
}

// GIF: the first image descriptor sets the bitmap (8 bits at most); the
// blocks before it are skipped by their lengths.
EResult readGif(CReader& r, SDeclaredPicture* out)
{
    uint32_t packed = 0;
    if (!(r.tag(0, "GIF87a") || r.tag(0, "GIF89a")) || !r.u8(10, packed))
        return CImageHeader::eMALFORMED;
    uint64_t pos = 13;
    if (packed & 0x80)
        pos += 3 * (uint64_t(2) << (packed & 7));
    for (int step = 0; step < kMostSteps; ++step) {
        uint32_t block = 0;
        if (!r.u8(pos, block))
            return CImageHeader::eMALFORMED;
        if (block == 0x2C) {
            uint32_t w = 0, h = 0;
            if (!r.le16(pos + 5, w) || !r.le16(pos + 7, h))
                return CImageHeader::eMALFORMED;
            return declare(out, w, h, bitmapBytes(w, h, 8));
        }
        if (block != 0x21) // the trailer or garbage: no picture
            return CImageHeader::eMALFORMED;
        pos += 2;
        for (uint32_t length = 0; r.u8(pos, length) && length != 0 && step < kMostSteps; ++step)
            pos += 1 + length;
        ++pos;
    }
    return CImageHeader::eUNTOLD;
}

// DDS: the main surface only, decoded to 32 bits.
EResult readDds(CReader& r, SDeclaredPicture* out)
{
    uint32_t size = 0, h = 0, w = 0;
    if (!r.tag(0, "DDS ") || !r.le32(4, size) || size != 124 || !r.le32(12, h) || !r.le32(16, w))
        return CImageHeader::eMALFORMED;
    return declare(out, w, h, bitmapBytes(w, h, 32));
}

// SGI: up to four channels of one or two bytes; run-length files also hold
// two offset tables of one entry per row and channel, read whole.
EResult readSgi(CReader& r, SDeclaredPicture* out)
{
    uint32_t magic = 0, storage = 0, bpc = 0, dimension = 0, w = 0, h = 0, z = 0;
    if (!r.be16(0, magic) || magic != 474 || !r.u8(2, storage) || !r.u8(3, bpc) || !r.be16(4, dimension) ||
        !r.be16(6, w) || !r.be16(8, h) || !r.be16(10, z) || (bpc != 1 && bpc != 2) || storage > 1)
        return CImageHeader::eMALFORMED;
    if (dimension < 2)
        h = 1;
    if (dimension < 3)
        z = 1;
    const uint64_t channels = std::clamp<uint64_t>(z, 1, 4);
    const uint64_t tables = storage == 1 ? mul(mul(8, h), std::max<uint64_t>(z, 1)) : 0;
    return declare(out, w, h, add(bitmapBytes(w, h, 8 * bpc * channels), tables));
}

// IFF: the BMHD chunk of a FORM ILBM or PBM; more than 8 planes decode to true colour.
EResult readIff(CReader& r, SDeclaredPicture* out)
{
    if (!r.tag(0, "FORM") || !(r.tag(8, "ILBM") || r.tag(8, "PBM ")))
        return CImageHeader::eMALFORMED;
    uint64_t pos = 12;
    for (int step = 0; step < kMostSteps; ++step) {
        uint32_t length = 0;
        if (!r.be32(pos + 4, length))
            return CImageHeader::eMALFORMED;
        if (r.tag(pos, "BMHD")) {
            uint32_t w = 0, h = 0, planes = 0;
            if (length < 20 || !r.be16(pos + 8, w) || !r.be16(pos + 10, h) || !r.u8(pos + 16, planes))
                return CImageHeader::eMALFORMED;
            return declare(out, w, h, bitmapBytes(w, h, planes <= 8 ? 8 : 32));
        }
        if (r.tag(pos, "BODY"))
            return CImageHeader::eMALFORMED; // pixels before their header
        pos += 8 + uint64_t(length) + (length & 1);
    }
    return CImageHeader::eUNTOLD;
}

// MNG: the frame of MHDR and the first embedded PNG or JNG picture, which is
// what gets decoded; the larger of both counts, at 16 bits a channel.
EResult readMng(CReader& r, SDeclaredPicture* out)
{
    static const char kSignature[] = "\x8aMNG\r\n\x1a\n";
    if (!r.tag(0, kSignature))
        return CImageHeader::eMALFORMED;
    uint64_t pos = 8, w = 0, h = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        uint32_t length = 0, cw = 0, ch = 0;
        if (!r.be32(pos, length))
            return CImageHeader::eMALFORMED;
        const bool header = r.tag(pos + 4, "MHDR"), picture = r.tag(pos + 4, "IHDR") || r.tag(pos + 4, "JHDR");
        if (header || picture) {
            if (length < 8 || !r.be32(pos + 8, cw) || !r.be32(pos + 12, ch))
                return CImageHeader::eMALFORMED;
            w = std::max<uint64_t>(w, cw);
            h = std::max<uint64_t>(h, ch);
            if (picture)
                return declare(out, w, h, bitmapBytes(w, h, 64));
        }
        if (r.tag(pos + 4, "MEND"))
            return CImageHeader::eMALFORMED; // no picture in it
        pos += 12 + uint64_t(length);
    }
    return CImageHeader::eUNTOLD;
}

// WBMP: multi-byte integers of seven bits each; only type 0 without
// extension headers, the one the library reads.
bool wbmpNumber(CReader& r, uint64_t& pos, uint64_t& value)
{
    value = 0;
    for (int i = 0; i < 5; ++i) {
        uint32_t b = 0;
        if (!r.u8(pos++, b))
            return false;
        value = value << 7 | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

EResult readWbmp(CReader& r, SDeclaredPicture* out)
{
    uint64_t pos = 0, type = 0, w = 0, h = 0;
    uint32_t fixed = 0;
    if (!wbmpNumber(r, pos, type) || type != 0 || !r.u8(pos++, fixed))
        return CImageHeader::eMALFORMED;
    if (fixed & 0x80)
        return CImageHeader::eUNTOLD;
    if (!wbmpNumber(r, pos, w) || !wbmpNumber(r, pos, h))
        return CImageHeader::eMALFORMED;
    return declare(out, w, h, bitmapBytes(w, h, 8));
}

// XBM: the "#define name_width" and "_height" lines before the data.
EResult readXbm(CReader& r, SDeclaredPicture* out)
{
    char text[4096] = {};
    const uint64_t n = std::min<uint64_t>(r.size(), sizeof text - 1);
    if (!r.bytes(0, text, n))
        return CImageHeader::eMALFORMED;
    uint64_t w = 0, h = 0;
    for (const QByteArray& raw : QByteArray(text, qsizetype(n)).split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith("/*") || line.startsWith("//"))
            continue;
        if (!line.startsWith("#define"))
            break;
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 3)
            continue;
        bool ok = false;
        const qulonglong value = words[2].toULongLong(&ok);
        if (!ok)
            return CImageHeader::eMALFORMED;
        if (words[1].endsWith("_width"))
            w = value;
        else if (words[1].endsWith("_height"))
            h = value;
    }
    return declare(out, w, h, bitmapBytes(w, h, 8));
}

// JPEG 2000 codestream: the SIZ marker right after SOC. The decoder holds
// every component as 32-bit integers beside the bitmap of up to four
// channels of 16 bits.
EResult readCodestream(CReader& r, uint64_t pos, SDeclaredPicture* out)
{
    uint32_t soc = 0, siz = 0, x = 0, y = 0, x0 = 0, y0 = 0, components = 0;
    if (!r.be16(pos, soc) || soc != 0xFF4F || !r.be16(pos + 2, siz) || siz != 0xFF51 || !r.be32(pos + 8, x) ||
        !r.be32(pos + 12, y) || !r.be32(pos + 16, x0) || !r.be32(pos + 20, y0) || !r.be16(pos + 40, components) ||
        x <= x0 || y <= y0 || components == 0)
        return CImageHeader::eMALFORMED;
    const uint64_t w = x - x0, h = y - y0;
    const uint64_t decoder = mul(mul(mul(w, h), 4), components);
    return declare(out, w, h, add(decoder, bitmapBytes(w, h, 16 * std::min<uint64_t>(components, 4))));
}

// JP2: the boxes up to the codestream, whose own header sets the allocation.
EResult readJp2(CReader& r, SDeclaredPicture* out)
{
    uint64_t pos = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        uint32_t length = 0;
        if (!r.be32(pos, length))
            return CImageHeader::eMALFORMED;
        uint64_t header = 8, box = length;
        if (length == 1) {
            if (!r.be64(pos + 8, box))
                return CImageHeader::eMALFORMED;
            header = 16;
        } else if (length == 0) {
            box = r.size() - pos;
        }
        if (r.tag(pos + 4, "jp2c"))
            return readCodestream(r, pos + header, out);
        if (box < header || box > r.size() - pos)
            return CImageHeader::eMALFORMED;
        pos += box;
    }
    return CImageHeader::eUNTOLD;
}

// A JPEG stream from its SOI marker: the first frame header, which real
// streams put after a few dozen segments at most.
EResult readJpegFrame(CReader& r, uint64_t pos, uint64_t end, SDeclaredPicture* out, int64_t* budget = nullptr)
{
    constexpr int kMostSegments = 512;
    pos += 2;
    for (int step = 0; step < kMostSegments && pos < end; ++step) {
        if (budget && --*budget < 0)
            return CImageHeader::eUNTOLD;
        uint32_t mark = 0, marker = 0, length = 0;
        if (!r.u8(pos, mark) || mark != 0xFF || !r.u8(pos + 1, marker))
            return CImageHeader::eMALFORMED;
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
            continue;
        }
        if (!r.be16(pos + 2, length) || length < 2)
            return CImageHeader::eMALFORMED;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            uint32_t h = 0, w = 0;
            if (!r.be16(pos + 5, h) || !r.be16(pos + 7, w))
                return CImageHeader::eMALFORMED;
            return declare(out, w, h, bitmapBytes(w, h, 24));
        }
        pos += 2 + uint64_t(length);
    }
    return CImageHeader::eMALFORMED;
}

// PICT: the library walks the opcodes after the 512-byte header up to the
// first bitmap, pixmap or QuickTime JPEG and allocates by its bounds. The
// walk here knows the opcodes real files put before their pixels; any other
// one leaves the size untold. Here: the data bytes of the fixed-length
// opcodes below 0xA2; -1 for others.
int pictOpcodeLength(uint32_t op)
{
    struct SOpcode {
        uint16_t op;
        uint8_t length;
    };
    static constexpr SOpcode kFixed[] = {{0x0000, 0}, {0x001C, 0}, {0x001E, 0}, {0x0004, 1}, {0x0011, 1}, {0x0003, 2},
                                         {0x0005, 2}, {0x0008, 2}, {0x000D, 2}, {0x0015, 2}, {0x0016, 2}, {0x0023, 2},
                                         {0x00A0, 2}, {0x0006, 4}, {0x0007, 4}, {0x000B, 4}, {0x000C, 4}, {0x000E, 4},
                                         {0x000F, 4}, {0x0021, 4}, {0x001A, 6}, {0x001B, 6}, {0x001D, 6}, {0x001F, 6},
                                         {0x0022, 6}, {0x0002, 8}, {0x0009, 8}, {0x000A, 8}, {0x0010, 8}, {0x0020, 8}};
    for (const SOpcode& o : kFixed)
        if (o.op == op)
            return o.length;
    return -1;
}

EResult readPict(CReader& r, SDeclaredPicture* out)
{
    uint64_t pos = 512 + 2 + 8; // header, version 1 picture size, frame
    uint32_t b = 0;
    while (r.u8(pos, b) && b == 0)
        ++pos;
    uint32_t version = 0, high = 0;
    if (b != 0x11 || !r.u8(pos + 1, version) || (version != 1 && version != 2))
        return CImageHeader::eMALFORMED;
    pos += 2;
    if (version == 2 && (!r.u8(pos++, high) || high != 0xFF))
        return CImageHeader::eMALFORMED;
    const auto bounds = [&](uint64_t at, uint64_t bits) {
        uint32_t top = 0, left = 0, bottom = 0, right = 0;
        if (!r.be16(at, top) || !r.be16(at + 2, left) || !r.be16(at + 4, bottom) || !r.be16(at + 6, right))
            return CImageHeader::eMALFORMED;
        const int w = int(int16_t(right)) - int(int16_t(left)), h = int(int16_t(bottom)) - int(int16_t(top));
        if (w <= 0 || h <= 0)
            return CImageHeader::eMALFORMED;
        return declare(out, uint64_t(w), uint64_t(h), bitmapBytes(uint64_t(w), uint64_t(h), bits));
    };
    for (int step = 0; step < kMostSteps; ++step) {
        uint32_t op = 0;
        if (version == 2) {
            pos += pos & 1;
            if (!r.be16(pos, op))
                return CImageHeader::eMALFORMED;
            pos += 2;
        } else if (!r.u8(pos++, op)) {
            return CImageHeader::eMALFORMED;
        }
        uint32_t n = 0, kind = 0;
        if (op == 0x00FF || op == 0xFFFF)
            return CImageHeader::eMALFORMED; // vector data only
        if (op < 0x00A2) {
            switch (op) {
            case 0x0090:
            case 0x0091:
            case 0x0098:
            case 0x0099: {
                uint32_t rowBytes = 0;
                if (!r.be16(pos, rowBytes))
                    return CImageHeader::eMALFORMED;
                return bounds(pos + 2, rowBytes & 0x8000 ? 32 : 8);
            }
            case 0x009A:
                return bounds(pos + 6, 32);
            case 0x0001: // clip region
            case 0x0070:
            case 0x0071:
            case 0x0072:
            case 0x0073: // polygons and regions
            case 0x0074:
            case 0x0075:
            case 0x0076:
            case 0x0077:
                if (!r.be16(pos, n) || n < 2)
                    return CImageHeader::eMALFORMED;
                pos += n;
                break;
            case 0x00A1:
                if (!r.be16(pos, kind) || !r.be16(pos + 2, n))
                    return CImageHeader::eMALFORMED;
                pos += 4 + uint64_t(n);
                break;
            default:
                if (const int length = pictOpcodeLength(op); length >= 0)
                    pos += uint64_t(length);
                else
                    return CImageHeader::eUNTOLD;
            }
        } else if (op == 0x0C00) { // version 2 header
            pos += 24;
        } else if (op == 0x8200) { // QuickTime JPEG
            if (!r.be32(pos, n))
                return CImageHeader::eMALFORMED;
            const uint64_t end = std::min<uint64_t>(r.size(), pos + 4 + n);
            for (uint64_t at = pos + 4; at + 1 < end; ++at) {
                uint32_t a = 0, c = 0;
                if (r.u8(at, a) && a == 0xFF && r.u8(at + 1, c) && c == 0xD8)
                    return readJpegFrame(r, at, r.size(), out);
            }
            return CImageHeader::eMALFORMED;
        } else if (op <= 0x00AF) {
            if (!r.be16(pos, n))
                return CImageHeader::eMALFORMED;
            pos += 2 + uint64_t(n);
        } else if (op <= 0x00CF || (op >= 0x8000 && op <= 0x80FF)) {
            // reserved, no data
        } else if (op <= 0x00FE || op >= 8100) { // the library's bound, in decimal
            if (!r.be32(pos, n))
                return CImageHeader::eMALFORMED;
            pos += 4 + uint64_t(n);
        } else if (op >= 0x0100 && op <= 0x7FFF) {
            pos += (op >> 7) & 255;
        } else {
            return CImageHeader::eMALFORMED;
        }
        if (pos > r.size())
            return CImageHeader::eMALFORMED;
    }
    return CImageHeader::eUNTOLD;
}

} // namespace

bool CImageHeader::Reads(FREE_IMAGE_FORMAT format)
{
    switch (format) {
    case FIF_GIF:
    case FIF_DDS:
    case FIF_SGI:
    case FIF_IFF:
    case FIF_MNG:
    case FIF_WBMP:
    case FIF_XBM:
    case FIF_J2K:
    case FIF_JP2:
    case FIF_PICT:
    case FIF_KOALA:
        return true;
    default:
        return false;
    }
}

CImageHeader::EResult CImageHeader::Read(FREE_IMAGE_FORMAT format, const QString& path, SDeclaredPicture* out)
{
    SDeclaredPicture ignored;
    out = out ? out : &ignored;
    CReader r(path);
    if (!r.open())
        return eMALFORMED;
    switch (format) {
    case FIF_GIF:
        return readGif(r, out);
    case FIF_DDS:
        return readDds(r, out);
    case FIF_SGI:
        return readSgi(r, out);
    case FIF_IFF:
        return readIff(r, out);
    case FIF_MNG:
        return readMng(r, out);
    case FIF_WBMP:
        return readWbmp(r, out);
    case FIF_XBM:
        return readXbm(r, out);
    case FIF_J2K:
        return readCodestream(r, 0, out);
    case FIF_JP2:
        return readJp2(r, out);
    case FIF_PICT:
        return readPict(r, out);
    case FIF_KOALA: // a C64 picture is always 320 x 200
        return declare(out, 320, 200, bitmapBytes(320, 200, 24));
    default:
        return eUNTOLD;
    }
}

CImageHeader::EResult CImageHeader::LargestEmbeddedJpeg(const QString& path, SDeclaredPicture* out)
{
    // Segments read over all streams: a tiled file holds a few thousand
    // streams of a few segments each.
    int64_t budget = 1000000;
    constexpr qint64 kChunk = qint64(1) << 20;
    SDeclaredPicture largest;
    CReader r(path);
    QFile file(path);
    if (!r.open() || !VX_OpenRegularFile(file))
        return eMALFORMED;
    QByteArray chunk;
    // Chunks overlap by two bytes so that no start marker is cut.
    for (qint64 at = 0; at < qint64(r.size()); at += kChunk) {
        if (!file.seek(at) || (chunk = file.read(kChunk + 2)).size() < 3)
            break;
        const char* data = chunk.constData();
        for (qsizetype i = 0; i + 2 < chunk.size() && i < kChunk; ++i) {
            const auto* hit = static_cast<const char*>(std::memchr(data + i, 0xFF, size_t(chunk.size() - i - 2)));
            if (!hit)
                break;
            i = hit - data;
            if (uchar(hit[1]) != 0xD8 || uchar(hit[2]) != 0xFF || i >= kChunk)
                continue;
            SDeclaredPicture frame;
            const EResult read = readJpegFrame(r, uint64_t(at + i), r.size(), &frame, &budget);
            if (read == eUNTOLD && budget < 0)
                return eUNTOLD;
            if (read == eREAD && frame.bytes > largest.bytes)
                largest = frame;
        }
    }
    if (out)
        *out = largest;
    return eREAD;
}

CImageHeader::EResult CImageHeader::ExrAttributesFit(const QString& path)
{
    CReader r(path);
    if (!r.open() || !r.tag(0, "\x76\x2f\x31\x01"))
        return eMALFORMED;
    uint32_t version = 0;
    if (!r.le32(4, version))
        return eMALFORMED;
    // A file of several parts holds one header per part and an empty one after them.
    const bool multipart = (version & 0x1000u) != 0;
    constexpr int kMostParts = 1024;
    constexpr int kMostAttributes = 4096;
    static constexpr uint64_t kMostName = 256; // with the long-names flag; 32 without
    uint64_t pos = 8;
    const auto text = [&r](uint64_t at, uint64_t& length) {
        char buffer[kMostName] = {};
        const uint64_t n = std::min<uint64_t>(kMostName, r.size() > at ? r.size() - at : 0);
        if (n == 0 || !r.bytes(at, buffer, n))
            return false;
        const void* end = std::memchr(buffer, 0, size_t(n));
        if (!end)
            return false;
        length = uint64_t(static_cast<const char*>(end) - buffer);
        return true;
    };
    for (int part = 0; part < kMostParts; ++part) {
        int attributes = 0;
        for (;; ++attributes) {
            uint64_t name = 0, type = 0;
            if (attributes >= kMostAttributes || !text(pos, name))
                return eMALFORMED;
            if (name == 0) {
                ++pos;
                break;
            }
            uint32_t size = 0;
            if (!text(pos + name + 1, type) || type == 0 || !r.le32(pos + name + 1 + type + 1, size))
                return eMALFORMED;
            pos += name + 1 + type + 1 + 4;
            // The library allocates what an attribute declares before it reads it.
            if (size > 0x7fffffffu || size > r.size() - std::min(pos, r.size()))
                return eMALFORMED;
            pos += size;
        }
        if (!multipart || attributes == 0)
            return eREAD;
    }
    return eMALFORMED;
}
