#include "tiffstripwriter.h"

#include "VX_tsan.h"
#include "io/VX_safefile.h"
#include "tiffhandle.h"

#include <QByteArray>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr uint16_t kTypeShort = 3;
constexpr uint16_t kTypeLong = 4;
// Rows a task compresses at once: few enough that the bands in flight add
// little memory, enough that opening the codec is no cost.
constexpr uint32_t kBandRows = 16;

// An error of the TIFF library fails the strips; its warnings (such as the
// one about the older deflate code the settings may ask for) do not.
int noteError(TIFF*, void* said, const char*, const char*, va_list)
{
    static_cast<std::atomic<bool>*>(said)->store(true);
    return 1;
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// A TIFF file in memory, for the TIFF library's own codecs.
struct SMemoryFile {
    std::vector<char> bytes;
    uint64_t pos = 0;
};

tmsize_t memRead(thandle_t h, void* data, tmsize_t size)
{
    auto* m = static_cast<SMemoryFile*>(h);
    if (size < 0 || m->pos >= m->bytes.size())
        return 0;
    const size_t n = std::min<size_t>(size_t(size), m->bytes.size() - size_t(m->pos));
    std::memcpy(data, m->bytes.data() + m->pos, n);
    m->pos += n;
    return tmsize_t(n);
}

tmsize_t memWrite(thandle_t h, void* data, tmsize_t size)
{
    auto* m = static_cast<SMemoryFile*>(h);
    if (size < 0)
        return -1;
    const size_t end = size_t(m->pos) + size_t(size);
    if (end > m->bytes.size())
        m->bytes.resize(end);
    std::memcpy(m->bytes.data() + m->pos, data, size_t(size));
    m->pos = end;
    return size;
}

toff_t memSeek(thandle_t h, toff_t offset, int whence)
{
    auto* m = static_cast<SMemoryFile*>(h);
    uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = m->pos;
    else if (whence == SEEK_END)
        base = m->bytes.size();
    m->pos = base + offset;
    return m->pos;
}

int memClose(thandle_t) { return 0; }
toff_t memSize(thandle_t h) { return static_cast<SMemoryFile*>(h)->bytes.size(); }
int memMap(thandle_t, void**, toff_t*) { return 0; }
void memUnmap(thandle_t, void*, toff_t) {}

// A memory file opened by the TIFF library; its errors set `said`.
CTiffHandle openMemory(SMemoryFile& file, const char* mode, std::atomic<bool>* said)
{
    return CTiffHandle(noteError, said, ignoreWarning, nullptr, [&](TIFFOpenOptions* options) {
        return TIFFClientOpenExt("memory", mode, &file, memRead, memWrite, memSeek, memClose, memSize, memMap, memUnmap,
                                 options);
    });
}

// How the image library encodes the pixels, read from its own file.
struct SCoding {
    uint16_t compression = COMPRESSION_NONE;
    uint16_t predictor = PREDICTOR_NONE;
    bool hasPredictor = false;
};

bool usesPredictor(uint16_t compression)
{
    return compression == COMPRESSION_LZW || compression == COMPRESSION_DEFLATE ||
           compression == COMPRESSION_ADOBE_DEFLATE;
}

// The stand-in's pixel layout is the one this writer makes (interleaved
// 16-bit RGB in strips) with a compression whose strips stand alone.
bool readCoding(const QByteArray& standIn, SCoding& coding)
{
    SMemoryFile file;
    file.bytes.assign(standIn.constBegin(), standIn.constEnd());
    std::atomic<bool> said{false};
    const CTiffHandle in = openMemory(file, "r", &said);
    if (!in.get() || said || TIFFIsTiled(in.get()) || TIFFIsBigEndian(in.get()) || TIFFIsBigTIFF(in.get()))
        return false;
    uint16_t bits = 0, samples = 0, planar = 0, photometric = 0, format = 0, fill = 0;
    TIFFGetFieldDefaulted(in.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(in.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(in.get(), TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(in.get(), TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(in.get(), TIFFTAG_FILLORDER, &fill);
    TIFFGetFieldDefaulted(in.get(), TIFFTAG_COMPRESSION, &coding.compression);
    if (!TIFFGetField(in.get(), TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    if (bits != 16 || samples != 3 || planar != PLANARCONFIG_CONTIG || photometric != PHOTOMETRIC_RGB ||
        format != SAMPLEFORMAT_UINT || fill != FILLORDER_MSB2LSB)
        return false;
    switch (coding.compression) {
    case COMPRESSION_NONE:
    case COMPRESSION_LZW:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_PACKBITS:
        break;
    default:
        return false;
    }
    if (usesPredictor(coding.compression))
        coding.hasPredictor = TIFFGetField(in.get(), TIFFTAG_PREDICTOR, &coding.predictor) != 0;
    return !said;
}

void setLayout(TIFF* tif, uint32_t width, uint32_t height, const SCoding& coding)
{
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, coding.compression);
    if (coding.hasPredictor)
        TIFFSetField(tif, TIFFTAG_PREDICTOR, coding.predictor);
}

// The rows per strip the image library chooses for this width (the TIFF
// library's default strip size); 0 when the library cannot say.
uint32_t rowsPerStripFor(uint32_t width, const SCoding& coding)
{
    SMemoryFile file;
    std::atomic<bool> said{false};
    const CTiffHandle out = openMemory(file, "w", &said);
    if (!out.get())
        return 0;
    setLayout(out.get(), width, 1, coding);
    const uint32_t rows = TIFFDefaultStripSize(out.get(), uint32_t(-1));
    return said ? 0 : rows;
}

// The compressed strips of one band of rows.
struct SBand {
    QByteArray bytes;
    std::vector<uint32_t> sizes;
    bool ok = false;
};

SBand encodeBand(const unsigned short* picture, uint32_t width, uint32_t top, uint32_t rows, uint32_t rowsPerStrip,
                 SCoding coding)
{
    SBand band;
    SMemoryFile file;
    std::atomic<bool> said{false};
    {
        const CTiffHandle out = openMemory(file, "w", &said);
        if (!out.get())
            return band;
        file.bytes.reserve(size_t(rows) * width * 6 + 4096);
        setLayout(out.get(), width, rows, coding);
        TIFFSetField(out.get(), TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
        const size_t rowSamples = size_t(width) * 3;
        // Row by row, as the image library hands them over: the deflate
        // codec's output depends on how its input comes. The codecs may
        // change the samples they are given (the predictor does), and the
        // picture is the caller's.
        std::vector<unsigned short> scratch(rowSamples);
        for (uint32_t y = 0; y < rows && !said; ++y) {
            std::memcpy(scratch.data(), picture + (size_t(top) + y) * rowSamples, rowSamples * 2);
            if (TIFFWriteScanline(out.get(), scratch.data(), y, 0) != 1)
                return band;
        }
        const uint32_t strips = (rows + rowsPerStrip - 1) / rowsPerStrip;
        uint64_t* offsets = nullptr;
        uint64_t* counts = nullptr;
        if (said || !TIFFFlushData(out.get()) || TIFFNumberOfStrips(out.get()) != strips ||
            !TIFFGetField(out.get(), TIFFTAG_STRIPOFFSETS, &offsets) ||
            !TIFFGetField(out.get(), TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts)
            return band;
        band.sizes.reserve(strips);
        for (uint32_t s = 0; s < strips; ++s) {
            if (offsets[s] + counts[s] > file.bytes.size() || counts[s] > 0xFFFFFFFFu)
                return band;
            band.bytes.append(file.bytes.data() + offsets[s], qsizetype(counts[s]));
            band.sizes.push_back(uint32_t(counts[s]));
        }
    }
    band.ok = !said;
    return band;
}

// One band's encoding on the thread pool. The pool hands the job over, and
// the semaphore its end back, under Qt's own locks, which a thread sanitizer
// cannot see in a Qt built without it: both hand-overs are marked (VX_tsan.h).
class CBandJob final : public QRunnable
{
public:
    CBandJob(const unsigned short* picture, uint32_t width, uint32_t top, uint32_t rows, uint32_t rowsPerStrip,
             const SCoding& coding)
        : m_pPicture(picture), m_uWidth(width), m_uTop(top), m_uRows(rows), m_uRowsPerStrip(rowsPerStrip),
          m_Coding(coding)
    {
        setAutoDelete(false);
    }
    void Start()
    {
        VX_TsanRelease(this);
        QThreadPool::globalInstance()->start(this);
    }
    void run() override
    {
        VX_TsanAcquire(this);
        m_Band = encodeBand(m_pPicture, m_uWidth, m_uTop, m_uRows, m_uRowsPerStrip, m_Coding);
        VX_TsanRelease(this);
        // The job is not touched after this point: its waiter may delete it at once.
        m_Done.release();
    }
    // The band once it is encoded; a job no pool thread has taken yet runs here.
    SBand& Wait()
    {
        if (!m_bWaited) {
            if (QThreadPool::globalInstance()->tryTake(this))
                run();
            m_Done.acquire();
            VX_TsanAcquire(this);
            m_bWaited = true;
        }
        return m_Band;
    }

private:
    const unsigned short* m_pPicture;
    uint32_t m_uWidth, m_uTop, m_uRows, m_uRowsPerStrip;
    SCoding m_Coding;
    SBand m_Band;
    QSemaphore m_Done;
    bool m_bWaited = false;
};

// The bands in flight, each waited for on every way out: they read the caller's picture.
struct SBandJobs {
    std::vector<std::unique_ptr<CBandJob>> jobs;
    SBandJobs() = default;
    SBandJobs(const SBandJobs&) = delete;
    SBandJobs& operator=(const SBandJobs&) = delete;
    ~SBandJobs() { WaitAll(); }
    void WaitAll()
    {
        for (const std::unique_ptr<CBandJob>& job : jobs)
            if (job)
                job->Wait();
    }
};

using tiffbytes::get16;
using tiffbytes::get32;
using tiffbytes::put16;
using tiffbytes::put32;

// One directory entry of 12 bytes: a single value as the TIFF library
// writes it (short when it fits), or `count` values at `offset`.
QByteArray entry(uint16_t tag, uint16_t type, uint32_t count, uint32_t valueOrOffset)
{
    QByteArray e;
    put16(e, tag);
    put16(e, type);
    put32(e, count);
    if (count == 1 && type == kTypeShort) {
        put16(e, uint16_t(valueOrOffset));
        put16(e, 0);
    } else {
        put32(e, valueOrOffset);
    }
    return e;
}

QByteArray shortOrLong(uint16_t tag, uint32_t value)
{
    return entry(tag, value <= 0xFFFF ? kTypeShort : kTypeLong, 1, value);
}

// The values of a strip array placed at `offset` when they do not fit into
// the entry; `values` is empty when they do.
QByteArray arrayEntry(uint16_t tag, uint16_t type, const std::vector<uint32_t>& list, uint32_t offset,
                      QByteArray& values)
{
    QByteArray packed;
    for (uint32_t v : list)
        type == kTypeShort ? put16(packed, uint16_t(v)) : put32(packed, v);
    if (packed.size() <= 4) {
        QByteArray e;
        put16(e, tag);
        put16(e, type);
        put32(e, uint32_t(list.size()));
        e += packed;
        e.append(4 - packed.size(), '\0');
        return e;
    }
    values = packed;
    return entry(tag, type, uint32_t(list.size()), offset);
}

// A bitmap as the image library writes it into a TIFF file in memory.
QByteArray standInBytes(FIBITMAP* standIn, int flags)
{
    QByteArray bytes;
    if (FIMEMORY* memory = FreeImage_OpenMemory()) {
        BYTE* data = nullptr;
        DWORD size = 0;
        if (FreeImage_SaveToMemory(FIF_TIFF, standIn, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size))
            bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
        FreeImage_CloseMemory(memory);
    }
    return bytes;
}

// The stand-in written by the image library, with the tags of `tags` (none
// when it is null).
QByteArray standInFile(FIBITMAP* tags, int flags)
{
    FIBITMAP* standIn = FreeImage_AllocateT(FIT_RGB16, 1, 1);
    if (!standIn)
        return {};
    if (!tags) {
        QByteArray bytes = standInBytes(standIn, flags);
        FreeImage_Unload(standIn);
        return bytes;
    }
    FreeImage_CloneMetadata(standIn, tags);
    FreeImage_SetDotsPerMeterX(standIn, FreeImage_GetDotsPerMeterX(tags));
    FreeImage_SetDotsPerMeterY(standIn, FreeImage_GetDotsPerMeterY(tags));
    if (const FIICCPROFILE* profile = FreeImage_GetICCProfile(tags); profile && profile->data && profile->size > 0)
        if (FIICCPROFILE* copy = FreeImage_CreateICCProfile(standIn, profile->data, long(profile->size)))
            copy->flags = profile->flags;
    if (FIBITMAP* thumbnail = FreeImage_GetThumbnail(tags))
        FreeImage_SetThumbnail(standIn, thumbnail);
    QByteArray bytes = standInBytes(standIn, flags);
    FreeImage_Unload(standIn);
    return bytes;
}

// The stand-in's first directory: its entries (12 bytes each) and the offset of the next one.
bool firstDirectory(const QByteArray& file, std::vector<QByteArray>& entries, uint32_t& next)
{
    if (file.size() < 8 || std::memcmp(file.constData(), "II*\0", 4) != 0)
        return false;
    const uint32_t first = get32(file.constData() + 4);
    if (uint64_t(first) + 2 > uint64_t(file.size()))
        return false;
    const uint16_t count = get16(file.constData() + first);
    if (uint64_t(first) + 2 + 12ull * count + 4 > uint64_t(file.size()))
        return false;
    for (uint16_t i = 0; i < count; ++i)
        entries.push_back(file.mid(qsizetype(first) + 2 + 12 * i, 12));
    next = get32(file.constData() + first + 2 + 12 * count);
    return true;
}
} // namespace

CTiffStripWriter::EResult CTiffStripWriter::Write(CSafeFile& file, FIBITMAP* tags, const unsigned short* picture,
                                                  int width, int height, int flags,
                                                  const std::function<void()>& whileCompressing)
{
    if (!tags || !picture || width < 1 || height < 1 || FreeImage_GetImageType(tags) != FIT_RGB16)
        return EResult::NotHandled;
    // Classic TIFF addresses 4 GiB; pictures near that go to the library.
    const uint64_t rawBytes = uint64_t(width) * uint64_t(height) * 6;
    if (rawBytes > 0xC0000000ull)
        return EResult::NotHandled;
    // The compression follows from the flags alone: a stand-in without tags
    // tells it, and the strips start while the tags are still being made.
    SCoding coding;
    const QByteArray bare = standInFile(nullptr, flags);
    if (bare.isEmpty() || !readCoding(bare, coding))
        return EResult::NotHandled;
    const uint32_t rowsPerStrip = rowsPerStripFor(uint32_t(width), coding);
    if (rowsPerStrip == 0)
        return EResult::NotHandled;

    // Bands of whole strips, written in order as their tasks finish.
    const uint32_t h = uint32_t(height);
    const uint32_t bandRows = std::max(kBandRows / rowsPerStrip, 1u) * rowsPerStrip;
    SBandJobs bands;
    for (uint32_t top = 0; top < h; top += bandRows) {
        bands.jobs.push_back(std::make_unique<CBandJob>(picture, uint32_t(width), top, std::min(bandRows, h - top),
                                                        rowsPerStrip, coding));
        bands.jobs.back()->Start();
    }
    const auto waitAll = [&] { bands.WaitAll(); };
    if (whileCompressing)
        whileCompressing();

    const QByteArray standIn = standInFile(tags, flags);
    SCoding tagged;
    std::vector<QByteArray> entries;
    uint32_t next = 0;
    uint16_t countsType = 0;
    int layoutTags = 0;
    const bool sameCoding = !standIn.isEmpty() && readCoding(standIn, tagged) &&
                            tagged.compression == coding.compression && tagged.predictor == coding.predictor &&
                            tagged.hasPredictor == coding.hasPredictor;
    if (sameCoding && firstDirectory(standIn, entries, next)) {
        for (const QByteArray& e : entries) {
            switch (get16(e.constData())) {
            case TIFFTAG_STRIPBYTECOUNTS:
                countsType = get16(e.constData() + 2);
                [[fallthrough]];
            case TIFFTAG_IMAGEWIDTH:
            case TIFFTAG_IMAGELENGTH:
            case TIFFTAG_ROWSPERSTRIP:
            case TIFFTAG_STRIPOFFSETS:
                ++layoutTags;
                break;
            default:
                break;
            }
        }
    }
    if (layoutTags != 5 || (countsType != kTypeShort && countsType != kTypeLong)) {
        waitAll();
        return EResult::NotHandled;
    }

    bool ok = file.write(standIn);
    uint64_t offset = uint64_t(standIn.size());
    if (ok && offset % 2) {
        ok = file.write("\0", 1);
        ++offset;
    }
    std::vector<uint32_t> offsets, sizes;
    for (std::unique_ptr<CBandJob>& job : bands.jobs) {
        if (!ok)
            break;
        const SBand band = std::move(job->Wait());
        job.reset();
        ok = band.ok && offset + uint64_t(band.bytes.size()) < 0xF0000000ull && file.write(band.bytes);
        for (uint32_t size : band.sizes) {
            offsets.push_back(uint32_t(offset));
            sizes.push_back(size);
            offset += size;
        }
    }
    waitAll();
    if (!ok) {
        file.setFailed(QStringLiteral("the picture's strips could not be written"));
        return EResult::Failed;
    }

    // The full-size picture's first directory: the stand-in's entries with
    // its own size and strips; every other entry still points into the
    // stand-in at the start of the file.
    if (countsType == kTypeShort && std::any_of(sizes.begin(), sizes.end(), [](uint32_t s) { return s > 0xFFFF; }))
        countsType = kTypeLong;
    QByteArray tail;
    if (offset % 2) {
        tail.append('\0');
        ++offset;
    }
    QByteArray offsetValues, sizeValues;
    const QByteArray offsetsEntry =
        arrayEntry(TIFFTAG_STRIPOFFSETS, kTypeLong, offsets, uint32_t(offset), offsetValues);
    offset += uint64_t(offsetValues.size());
    const QByteArray sizesEntry = arrayEntry(TIFFTAG_STRIPBYTECOUNTS, countsType, sizes, uint32_t(offset), sizeValues);
    offset += uint64_t(sizeValues.size());
    tail += offsetValues + sizeValues;
    if (offset % 2) {
        tail.append('\0');
        ++offset;
    }
    QByteArray directory;
    put16(directory, uint16_t(entries.size()));
    for (const QByteArray& e : entries) {
        switch (get16(e.constData())) {
        case TIFFTAG_IMAGEWIDTH:
            directory += shortOrLong(TIFFTAG_IMAGEWIDTH, uint32_t(width));
            break;
        case TIFFTAG_IMAGELENGTH:
            directory += shortOrLong(TIFFTAG_IMAGELENGTH, h);
            break;
        case TIFFTAG_ROWSPERSTRIP:
            directory += shortOrLong(TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
            break;
        case TIFFTAG_STRIPOFFSETS:
            directory += offsetsEntry;
            break;
        case TIFFTAG_STRIPBYTECOUNTS:
            directory += sizesEntry;
            break;
        default:
            directory += e;
            break;
        }
    }
    put32(directory, next);
    if (offset + uint64_t(directory.size()) > 0xFFFFFFFFull) {
        file.setFailed(QStringLiteral("the picture is too large for a TIFF file"));
        return EResult::Failed;
    }
    QByteArray first;
    put32(first, uint32_t(offset));
    if (!file.write(tail + directory) || !file.seek(4) || !file.write(first) || !file.seek(file.size())) {
        file.setFailed(QStringLiteral("the picture's directory could not be written"));
        return EResult::Failed;
    }
    return EResult::Written;
}
