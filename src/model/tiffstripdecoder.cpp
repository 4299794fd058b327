/*
 * Decodes a TIFF's strips in parallel into one bitmap and takes everything but the pixels from the
 * image library. Decode first probes the file with plainKind, then loads the header without
 * pixels, shares the strips among tasks and finally copies metadata, profile and resolution. One
 * atomic flag runs through all handles and tasks: once the TIFF library or a failed read sets it,
 * the tasks stop at their next strip and the result is nullptr. The tasks need no lock for the
 * pixels, since each writes only the rows of its own strips.
 */
#include "tiffstripdecoder.h"

#include "VX_parallel.h"
#include "tiffhandle.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace
{
// Any error or warning of the TIFF library sends the file to the image
// library, whose messages the loader judges.
int noteTrouble(TIFF*, void* said, const char*, const char*, va_list)
{
    static_cast<std::atomic<bool>*>(said)->store(true);
    // Non-zero tells the TIFF library that the message is handled, so its global handlers are not
    // called.
    return 1;
}

// A handle of its own per task: the TIFF library keeps its read state per handle.
CTiffHandle openFile(const QByteArray& name, std::atomic<bool>* said)
{
    return CTiffHandle(noteTrouble, said, noteTrouble, said,
                       [&](TIFFOpenOptions* options) { return TIFFOpenExt(name.constData(), "r", options); });
}

// T must be exactly the type the library stores for the tag, because the value is written through
// an untyped variable argument.
template <typename T> T field(TIFF* tif, ttag_t tag, T fallback)
{
    T value = fallback;
    if (!TIFFGetFieldDefaulted(tif, tag, &value))
        return fallback;
    return value;
}

bool plainKind(TIFF* tif, uint32_t& width, uint32_t& height, uint32_t& rowsPerStrip)
{
    if (TIFFIsTiled(tif) || TIFFNumberOfDirectories(tif) < 1)
        return false;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) ||
        width == 0 || height == 0)
        return false;
    uint16_t extra = 0;
    uint16_t* extraTypes = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    // A missing tag defaults to the largest 32-bit number, meaning one strip for the whole
    // picture; the limit brings it down to the height.
    rowsPerStrip = std::min(field<uint32_t>(tif, TIFFTAG_ROWSPERSTRIP, height), height);
    const uint16_t compression = field<uint16_t>(tif, TIFFTAG_COMPRESSION, 0);
    // The fallback 0 matches no accepted value, so a required field that cannot be read rejects
    // the file. The strip count must also fit the height: 4001 rows at 16 per strip need 251
    // strips.
    return field<uint16_t>(tif, TIFFTAG_BITSPERSAMPLE, 0) == 16 &&
           field<uint16_t>(tif, TIFFTAG_SAMPLESPERPIXEL, 0) == 3 && extra == 0 &&
           field<uint16_t>(tif, TIFFTAG_PHOTOMETRIC, 0) == PHOTOMETRIC_RGB &&
           field<uint16_t>(tif, TIFFTAG_PLANARCONFIG, 0) == PLANARCONFIG_CONTIG &&
           field<uint16_t>(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT) == SAMPLEFORMAT_UINT &&
           field<uint16_t>(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) == ORIENTATION_TOPLEFT &&
           field<uint16_t>(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB) == FILLORDER_MSB2LSB &&
           (compression == COMPRESSION_NONE || compression == COMPRESSION_LZW ||
            compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE) &&
           rowsPerStrip > 0 && TIFFNumberOfStrips(tif) == (height + rowsPerStrip - 1) / rowsPerStrip;
}

// Strips [first, last) into the bitmap's rows, top row of the file last in the bitmap.
void decodeStrips(const QByteArray& name, FIBITMAP* bitmap, uint32_t first, uint32_t last, uint32_t rowsPerStrip,
                  std::atomic<bool>* said)
{
    const CTiffHandle file = openFile(name, said);
    if (!file.get()) {
        said->store(true);
        return;
    }
    const uint32_t height = FreeImage_GetHeight(bitmap);
    const size_t row = size_t(FreeImage_GetWidth(bitmap)) * 6;
    std::vector<unsigned char> strip(row * rowsPerStrip);
    for (uint32_t s = first; s < last && !said->load(); ++s) {
        const uint32_t top = s * rowsPerStrip;
        // The last strip may be shorter: with 4001 rows at 16 per strip, strip 250 starts at row
        // 4000 and holds one row.
        const uint32_t rows = std::min(rowsPerStrip, height - top);
        const tmsize_t got = TIFFReadEncodedStrip(file.get(), s, strip.data(), tmsize_t(row * rows));
        // A short strip counts as a failure too, as the buffer would still hold rows of the strip
        // before.
        if (got < 0 || size_t(got) < row * rows) {
            said->store(true);
            return;
        }
        for (uint32_t r = 0; r < rows; ++r)
            std::memcpy(FreeImage_GetScanLine(bitmap, int(height - 1 - (top + r))), strip.data() + row * r, row);
    }
}
} // namespace

FIBITMAP* CTiffStripDecoder::Decode(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    std::atomic<bool> said{false};
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    {
        const CTiffHandle probe = openFile(name, &said);
        // The flag is tested before plainKind runs; a warning raised inside plainKind stays in it
        // and is caught after the tasks.
        if (!probe.get() || said || !plainKind(probe.get(), width, height, rowsPerStrip))
            return nullptr;
    }
    // The image library reads the metadata, the colour profile and the
    // resolution; the pixels come from the strips.
    FIBITMAP* header = FreeImage_Load(FIF_TIFF, name.constData(), FIF_LOAD_NOPIXELS);
    if (!header)
        return nullptr;
    FIBITMAP* bitmap = nullptr;
    // The header bitmap has no pixel memory, so a second one is allocated, and only if both
    // libraries agree on the size.
    if (FreeImage_GetImageType(header) == FIT_RGB16 && FreeImage_GetWidth(header) == width &&
        FreeImage_GetHeight(header) == height)
        bitmap = FreeImage_AllocateT(FIT_RGB16, int(width), int(height));
    if (!bitmap) {
        FreeImage_Unload(header);
        return nullptr;
    }
    const uint32_t strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    const uint32_t tasks = std::clamp<uint32_t>(uint32_t(QThread::idealThreadCount()), 1u, strips);
    VX_RunParallel(int(tasks), [&](int t) {
        // The bounds are computed in 64 bits so that the product cannot overflow. Neighbouring
        // tasks share a bound, so no strip is missed or done twice: 250 strips on 8 tasks give 0
        // to 31, 31 to 62 and at last 218 to 250.
        const uint32_t first = uint32_t(uint64_t(strips) * uint32_t(t) / tasks);
        const uint32_t last = uint32_t(uint64_t(strips) * uint32_t(t + 1) / tasks);
        decodeStrips(name, bitmap, first, last, rowsPerStrip, &said);
    });
    if (said) {
        FreeImage_Unload(header);
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    FreeImage_CloneMetadata(bitmap, header);
    // The new profile is a copy of the data, so the header can be freed afterwards; its flags are
    // not part of that call and are set separately.
    if (const FIICCPROFILE* profile = FreeImage_GetICCProfile(header); profile && profile->data && profile->size > 0)
        if (FIICCPROFILE* copy = FreeImage_CreateICCProfile(bitmap, profile->data, long(profile->size)))
            copy->flags = profile->flags;
    FreeImage_SetDotsPerMeterX(bitmap, FreeImage_GetDotsPerMeterX(header));
    FreeImage_SetDotsPerMeterY(bitmap, FreeImage_GetDotsPerMeterY(header));
    FreeImage_Unload(header);
    // The caller owns the bitmap and must unload it.
    return bitmap;
}
