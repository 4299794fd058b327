// Hand-written EXIF blocks for test pictures: an APP1 segment with IFD0 and
// its EXIF and GPS sub-IFDs, to be spliced into a JPEG after its start marker.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Inline: each test uses only some of these helpers.
namespace
{

// One IFD entry of a TIFF structure; `data` holds the value bytes (little-endian).
struct SEntry {
    uint16_t tag;
    uint16_t type; // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL
    uint32_t count;
    QByteArray data;
};

inline QByteArray le16(uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); }
inline QByteArray le32(uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }
inline SEntry ascii(uint16_t tag, const char* text)
{
    return {tag, 2, uint32_t(std::strlen(text) + 1), QByteArray(text, int(std::strlen(text) + 1))};
}
inline SEntry shortValue(uint16_t tag, uint16_t v) { return {tag, 3, 1, le16(v)}; }
inline SEntry longValue(uint16_t tag, uint32_t v) { return {tag, 4, 1, le32(v)}; }
inline SEntry rationals(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> values)
{
    QByteArray d;
    for (auto [n, m] : values)
        d += le32(n) + le32(m);
    return {tag, 5, uint32_t(values.size()), d};
}

// The APP1 EXIF block of IFD0 with its EXIF and GPS sub-IFDs.
inline QByteArray exifBlock(std::vector<SEntry> ifd0, std::vector<SEntry> exif, std::vector<SEntry> gps)
{
    auto ifdSize = [](size_t n) { return uint32_t(2 + 12 * n + 4); };
    const uint32_t ifd0At = 8;
    const uint32_t exifAt = ifd0At + ifdSize(ifd0.size() + 2);
    const uint32_t gpsAt = exifAt + ifdSize(exif.size());
    uint32_t dataAt = gpsAt + ifdSize(gps.size());
    ifd0.push_back(longValue(0x8769, exifAt));
    ifd0.push_back(longValue(0x8825, gpsAt));
    QByteArray tiff = QByteArray("II") + le16(42) + le32(ifd0At), data;
    for (auto* ifd : {&ifd0, &exif, &gps}) {
        std::sort(ifd->begin(), ifd->end(), [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
        tiff += le16(uint16_t(ifd->size()));
        for (const SEntry& e : *ifd) {
            tiff += le16(e.tag) + le16(e.type) + le32(e.count);
            if (e.data.size() <= 4) {
                tiff += e.data + QByteArray(4 - e.data.size(), '\0');
            } else {
                tiff += le32(dataAt + uint32_t(data.size()));
                data += e.data;
                if (data.size() % 2)
                    data += '\0';
            }
        }
        tiff += le32(0);
    }
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff + data;
    const int length = int(payload.size()) + 2;
    return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
}

} // namespace
