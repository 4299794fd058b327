#include "tiffexif.h"

#include "io/VX_safefile.h"
#include "tiffhandle.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr uint16_t kExifIFDTag = 0x8769;
constexpr uint16_t kGPSIFDTag = 0x8825;
constexpr uint16_t kTypeAscii = 2;
constexpr uint16_t kTypeLong = 4;

struct SEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    // The value in file order; up to four bytes stay in the entry itself.
    QByteArray value;
    // An entry taken over from the written directory, unchanged.
    QByteArray raw;
};

// Bytes per value of a TIFF field type; 0 for a type this does not copy.
unsigned typeSize(uint16_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1;
    case 3:
    case 8:
        return 2;
    case 4:
    case 9:
    case 11:
        return 4;
    case 5:
    case 10:
    case 12:
        return 8;
    default:
        return 0;
    }
}

// Tags that describe the picture's layout or point into other data: the
// writer sets its own, and copied ones would point at nothing.
bool isStructural(uint16_t tag)
{
    switch (tag) {
    case 0x00FE:
    case 0x00FF:
    case 0x0100:
    case 0x0101:
    case 0x0102:
    case 0x0103:
    case 0x0106:
    case 0x0107:
    case 0x0108:
    case 0x0109:
    case 0x010A:
    case 0x0111:
    case 0x0112:
    case 0x0115:
    case 0x0116:
    case 0x0117:
    case 0x0118:
    case 0x0119:
    case 0x011A:
    case 0x011B:
    case 0x011C:
    case 0x0122:
    case 0x0123:
    case 0x0124:
    case 0x0125:
    case 0x0128:
    case 0x012D:
    case 0x013D:
    case 0x0140:
    case 0x0141:
    case 0x0142:
    case 0x0143:
    case 0x0144:
    case 0x0145:
    case 0x014A:
    case 0x0152:
    case 0x0153:
    case 0x0154:
    case 0x0155:
    case 0x0156:
    case 0x0200:
    case 0x0201:
    case 0x0202:
    case 0x0211:
    case 0x0212:
    case 0x0213:
    case 0x0214:
    case 0x8773:
    case 0x83BB:
    case kExifIFDTag:
    case kGPSIFDTag:
    case 0xA005:
    case 0x927C:
        return true;
    default:
        return false;
    }
}

// The number of values the EXIF layout fixes for a tag (0: any). Readers
// size their buffers by it: a date of 18 bytes where 20 are due is read past
// its end, so a tag whose count differs is left out.
uint32_t fixedCount(FREE_IMAGE_MDMODEL model, uint16_t tag)
{
    if (model == FIMD_EXIF_GPS) {
        switch (tag) {
        case 0x0000: // GPSVersionID
            return 4;
        case 0x0001: // the reference letters
        case 0x0003:
        case 0x0009:
        case 0x000A:
        case 0x000C:
        case 0x000E:
        case 0x0010:
        case 0x0013:
        case 0x0015:
        case 0x0017:
        case 0x0019:
            return 2;
        case 0x0002: // latitudes, longitudes and the time stamp
        case 0x0004:
        case 0x0007:
        case 0x0014:
        case 0x0016:
            return 3;
        case 0x0005:
        case 0x0006:
        case 0x001E:
            return 1;
        case 0x001D: // GPSDateStamp
            return 11;
        default:
            return 0;
        }
    }
    switch (tag) {
    case 0x0132: // DateTime, DateTimeOriginal, DateTimeDigitized
    case 0x9003:
    case 0x9004:
        return 20;
    case 0x9010: // the time offsets
    case 0x9011:
    case 0x9012:
        return 7;
    case 0xA420: // ImageUniqueID
        return 33;
    case 0x013E: // WhitePoint
    case 0xA214: // SubjectLocation
        return 2;
    case 0x013F: // PrimaryChromaticities
        return 6;
    case 0x9000: // ExifVersion, FlashpixVersion, ComponentsConfiguration, LensSpecification
    case 0xA000:
    case 0x9101:
    case 0xA432:
        return 4;
    case 0xA300: // FileSource, SceneType
    case 0xA301:
        return 1;
    default:
        return 0;
    }
}

// Text ends at its first null byte and must carry one: readers copy up to it.
QByteArray terminated(QByteArray text)
{
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    text.append('\0');
    return text;
}

// FreeImage keeps tag values in the machine's order, which is the file's
// order only on a little-endian machine; others are left alone.
bool littleEndianHost()
{
    const uint16_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

std::vector<SEntry> tagsOf(FREE_IMAGE_MDMODEL model, FIBITMAP* dib)
{
    std::vector<SEntry> entries;
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, dib, &tag);
    if (!handle)
        return entries;
    do {
        SEntry e;
        e.tag = FreeImage_GetTagID(tag);
        e.type = uint16_t(FreeImage_GetTagType(tag));
        e.count = FreeImage_GetTagCount(tag);
        const unsigned size = typeSize(e.type);
        const DWORD length = FreeImage_GetTagLength(tag);
        const void* value = FreeImage_GetTagValue(tag);
        if (size == 0 || e.count == 0 || !value || isStructural(e.tag) || length != size * e.count || length > 1u << 20)
            continue;
        e.value = QByteArray(static_cast<const char*>(value), qsizetype(length));
        if (e.type == kTypeAscii) {
            e.value = terminated(e.value);
            e.count = uint32_t(e.value.size());
        }
        if (const uint32_t fixed = fixedCount(model, e.tag); fixed != 0 && e.count != fixed)
            continue;
        entries.push_back(std::move(e));
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return entries;
}

using tiffbytes::get16;
using tiffbytes::get32;
using tiffbytes::put16;
using tiffbytes::put32;

// A directory placed at `offset`: the entries sorted by tag, values longer
// than four bytes after it, word-aligned.
QByteArray directory(std::vector<SEntry> entries, uint32_t offset, uint32_t next)
{
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
    QByteArray head, data;
    put16(head, uint16_t(entries.size()));
    const uint32_t dataStart = offset + 2 + 12 * uint32_t(entries.size()) + 4;
    for (const SEntry& e : entries) {
        if (!e.raw.isEmpty()) {
            head += e.raw;
            continue;
        }
        put16(head, e.tag);
        put16(head, e.type);
        put32(head, e.count);
        if (e.value.size() <= 4) {
            head += e.value;
            head.append(4 - e.value.size(), '\0');
        } else {
            put32(head, dataStart + uint32_t(data.size()));
            data += e.value;
            if (data.size() % 2)
                data.append('\0');
        }
    }
    put32(head, next);
    return head + data;
}

SEntry pointer(uint16_t tag, uint32_t offset)
{
    SEntry e;
    e.tag = tag;
    e.type = kTypeLong;
    e.count = 1;
    put32(e.value, offset);
    return e;
}

bool readAt(CSafeFile& file, qint64 offset, char* data, qint64 size)
{
    return file.seek(offset) && file.read(data, size) == size;
}
} // namespace

bool AppendExifToTiff(CSafeFile& file, FIBITMAP* dib)
{
    if (!dib || !littleEndianHost())
        return true;
    std::vector<SEntry> main = tagsOf(FIMD_EXIF_MAIN, dib);
    const std::vector<SEntry> exif = tagsOf(FIMD_EXIF_EXIF, dib);
    const std::vector<SEntry> gps = tagsOf(FIMD_EXIF_GPS, dib);
    if (main.empty() && exif.empty() && gps.empty())
        return true;

    char header[8];
    const qint64 size = file.size();
    if (size < 8 || size > 0x7FFFFFFFLL || !readAt(file, 0, header, 8) || std::memcmp(header, "II*\0", 4) != 0)
        return true;
    const uint32_t first = get32(header + 4);
    char countBytes[2];
    if (!readAt(file, first, countBytes, 2))
        return false;
    const uint16_t count = get16(countBytes);
    QByteArray old(12 * count + 4, '\0');
    if (!readAt(file, qint64(first) + 2, old.data(), old.size()))
        return false;

    std::vector<SEntry> merged;
    for (uint16_t i = 0; i < count; ++i) {
        SEntry e;
        e.raw = old.mid(12 * i, 12);
        e.tag = get16(e.raw.constData());
        merged.push_back(e);
    }
    const uint32_t next = get32(old.constData() + 12 * count);
    auto present = [&](uint16_t tag) {
        return std::any_of(merged.begin(), merged.end(), [tag](const SEntry& e) { return e.tag == tag; });
    };
    for (SEntry& e : main)
        if (!present(e.tag))
            merged.push_back(std::move(e));

    QByteArray tail;
    uint32_t offset = uint32_t(size + (size % 2));
    if (size % 2)
        tail.append('\0');
    if (!exif.empty() && !present(kExifIFDTag)) {
        const QByteArray block = directory(exif, offset, 0);
        merged.push_back(pointer(kExifIFDTag, offset));
        tail += block;
        offset += uint32_t(block.size());
    }
    if (!gps.empty() && !present(kGPSIFDTag)) {
        const QByteArray block = directory(gps, offset, 0);
        merged.push_back(pointer(kGPSIFDTag, offset));
        tail += block;
        offset += uint32_t(block.size());
    }
    tail += directory(merged, offset, next);
    QByteArray newFirst;
    put32(newFirst, offset);
    return file.seek(size) && file.write(tail) && file.seek(4) && file.write(newFirst);
}
