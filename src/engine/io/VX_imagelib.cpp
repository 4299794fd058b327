/*
 * Moves pixels between FreeImage bitmaps and packed buffers of three values per pixel, splitting
 * the rows into bands that run as tasks. An entry point checks its arguments, fills the one shared
 * TaskParamsV through storeTransfer and calls dispatch; the tasks find that record again through
 * paramsv. Because all transfers share the record, the engine lock is held from the first store
 * until dispatch has returned. Each row of a band maps to a different row on the other side, so
 * bands never write the same memory.
 */
#include "io/VX_imagelib.h"

#include "VX_math.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace
{

// storeTransfer sets the fields down to srcf. The last three belong to the float reader, which
// sets them itself; after any other transfer they still hold older values.
struct ImagelibParams {
    int width;
    int height;
    int pitch;
    FIBITMAP* dib;
    uint16_t* buf16;       // reader destination
    const uint16_t* src16; // writer sources
    const float* srcf;
    float minimum;
    float range;
    float exponent;
};

TaskFuncParams TaskParams;
ImagelibParams TaskParamsV;

constexpr float kInv65535 = 1.0f / 65535.0f;

// Prints only when kernel output is switched on. The caller returns either way without a result,
// so a refused transfer shows only in its untouched destination.
void refuse(const char* who, const char* why)
{
    if (VX_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("%s: %s, nothing transferred\n", who, why);
}

// The bitmap must hold w x h pixels of `bytesPerPixel` bytes laid out `pitch`
// bytes apart, so no row address or copy reaches past its pixel memory.
bool fits(const char* who, int w, int h, FIBITMAP* dib, const void* buffer, int pitch, unsigned bytesPerPixel)
{
    if (!dib || !buffer) {
        refuse(who, "null bitmap or buffer");
        return false;
    }
    // An empty size is turned away without a message. The casts to unsigned and the h - 1 below
    // rely on both being at least 1.
    if (w <= 0 || h <= 0)
        return false;
    if (!FreeImage_HasPixels(dib)) {
        refuse(who, "bitmap without pixels");
        return false;
    }
    // A transfer smaller than the bitmap passes; it then covers the lowest h scan lines. GetLine
    // counts the pixel bytes of a line, GetPitch adds the padding.
    const unsigned bw = FreeImage_GetWidth(dib), bh = FreeImage_GetHeight(dib);
    const unsigned linePitch = FreeImage_GetPitch(dib);
    const unsigned lineBytes = FreeImage_GetLine(dib);
    if (unsigned(w) > bw || unsigned(h) > bh || size_t(lineBytes) < size_t(w) * bytesPerPixel) {
        refuse(who, "size does not match the bitmap");
        return false;
    }
    // A negative pitch skips this check, for tasks that ask FreeImage for each scan line. The last
    // row needs only its pixels: 5 x 3 pixels of 6 bytes at pitch 32 need 32 * 2 + 30 = 94 bytes
    // of the 96 there.
    if (pitch >= 0) {
        const size_t need = size_t(pitch) * size_t(h - 1) + size_t(w) * bytesPerPixel;
        if (size_t(pitch) < size_t(w) * bytesPerPixel || need > size_t(linePitch) * size_t(bh)) {
            refuse(who, "pitch does not match the bitmap");
            return false;
        }
    }
    return true;
}

// The size check cannot tell floats from other data of the same width, and the tasks read the
// lines as floats.
bool isFloatRGB(const char* who, FIBITMAP* dib)
{
    if (FreeImage_GetImageType(dib) != FIT_RGBF) {
        refuse(who, "not a float RGB bitmap");
        return false;
    }
    return true;
}

void dispatch(VX_TaskFunc task, int h, int bands)
{
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, h, bands, VX_BANDS_ALL);
}

int poolBands() { return VX_idealThreadCount * VX_idealThreadMultiplier; }

// The fields every transfer hands its tasks.
void storeTransfer(int w, int h, int pitch, FIBITMAP* dib, uint16_t* buf16, const uint16_t* src16 = nullptr,
                   const float* srcf = nullptr)
{
    // Pointers a caller leaves out become null, so none of an earlier transfer's remains.
    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.pitch = pitch;
    TaskParamsV.dib = dib;
    TaskParamsV.buf16 = buf16;
    TaskParamsV.src16 = src16;
    TaskParamsV.srcf = srcf;
}

} // namespace

// ---------------------------------------------------------------- writers

namespace
{

// Scan line i of the band takes buffer row height - 1 - i, value by value.
template <class T> void writeScanLines(TaskFuncParams p, const T* buffer, float (*convert)(T, float))
{
    const auto* v = static_cast<const ImagelibParams*>(p.paramsv);
    const float gamma = VX_UI_GetHDRGammaValue();
    const size_t n = size_t(v->width) * 3;
    for (int i = p.y0; i < p.y1; ++i) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(v->dib, i));
        const T* src = buffer + size_t(v->height - 1 - i) * n;
        for (size_t k = 0; k < n; ++k)
            line[k] = convert(src[k], gamma);
    }
}

// 65535 gives 1 at any gamma; 32768 at gamma 2 gives about 0.25.
float fromRGB48(uint16_t v, float gamma) { return powf(float(v) * kInv65535, gamma); }
float fromFloat(float v, float gamma) { return powf(v, gamma); }

// The caller holds the engine lock and passes one source, the other being null. If its own is null
// too, src is null and fits refuses it. The 12 is three floats of 4 bytes.
void runWriter(const char* who, VX_TaskFunc task, int w, int h, FIBITMAP* dib, const uint16_t* src16, const float* srcf)
{
    const void* src = src16 ? static_cast<const void*>(src16) : static_cast<const void*>(srcf);
    if (!fits(who, w, h, dib, src, -1, 12) || !isFloatRGB(who, dib))
        return;
    VX_AssertEngineLocked("runWriter");
    // The pitch is 0 because the writer tasks never read it.
    storeTransfer(w, h, 0, dib, nullptr, src16, srcf);
    dispatch(task, h, poolBands());
}

} // namespace

void VX_taskown_FreeImage_torgbf(TaskFuncParams p)
{
    writeScanLines<uint16_t>(p, static_cast<const ImagelibParams*>(p.paramsv)->src16, fromRGB48);
}

void VX_taskown_FreeImage_torgbf_fromf32(TaskFuncParams p)
{
    writeScanLines<float>(p, static_cast<const ImagelibParams*>(p.paramsv)->srcf, fromFloat);
}

void VX_own_FreeImage_torgbf(int w, int h, FIBITMAP* dib, const uint16_t* src)
{
    const VX_EngineLock lock(VX_EngineMutex());
    runWriter("VX_own_FreeImage_torgbf", VX_taskown_FreeImage_torgbf, w, h, dib, src, nullptr);
}

void VX_own_FreeImage_torgbf_fromf32(int w, int h, FIBITMAP* dib, const float* src)
{
    const VX_EngineLock lock(VX_EngineMutex());
    runWriter("VX_own_FreeImage_torgbf_fromf32", VX_taskown_FreeImage_torgbf_fromf32, w, h, dib, nullptr, src);
}

// ---------------------------------------------------------------- readers

void VX_taskown_FreeImage_frombitmap(TaskFuncParams p)
{
    const auto* v = static_cast<const ImagelibParams*>(p.paramsv);
    // 24- and 32-bit bitmaps alike: the step follows the bitmap's own line size.
    const unsigned bpp = FreeImage_GetLine(v->dib) / FreeImage_GetWidth(v->dib);
    // The step is 3 or 4 bytes, so the fourth byte of a 32-bit pixel is passed over.
    for (int r = p.y0; r < p.y1; ++r) {
        const BYTE* line = FreeImage_GetScanLine(v->dib, v->height - 1 - r);
        uint16_t* dst = v->buf16 + size_t(r) * size_t(v->width) * 3;
        for (int x = 0; x < v->width; ++x, line += bpp, dst += 3) {
            // FreeImage's channel order depends on the platform, hence its index constants. A byte
            // of 255 becomes 65280, not 65535.
            dst[0] = uint16_t(line[FI_RGBA_RED] << 8);
            dst[1] = uint16_t(line[FI_RGBA_GREEN] << 8);
            dst[2] = uint16_t(line[FI_RGBA_BLUE] << 8);
        }
    }
}

void VX_taskown_FreeImage_fromrgb16(TaskFuncParams p)
{
    const auto* v = static_cast<const ImagelibParams*>(p.paramsv);
    const BYTE* bits = FreeImage_GetBits(v->dib);
    // Three 16-bit values per pixel; the padding up to the pitch is not copied, as the buffer has
    // none.
    const size_t rowBytes = size_t(v->width) * 6;
    for (int i = p.y0; i < p.y1; ++i)
        std::memcpy(v->buf16 + size_t(v->height - 1 - i) * size_t(v->width) * 3, bits + size_t(i) * size_t(v->pitch),
                    rowBytes);
}

void VX_taskown_FreeImage_fromrgbf(TaskFuncParams p)
{
    const auto* v = static_cast<const ImagelibParams*>(p.paramsv);
    const BYTE* bits = FreeImage_GetBits(v->dib);
    const size_t n = size_t(v->width) * 3;
    for (int i = p.y0; i < p.y1; ++i) {
        const auto* line = reinterpret_cast<const float*>(bits + size_t(i) * size_t(v->pitch));
        uint16_t* dst = v->buf16 + size_t(v->height - 1 - i) * n;
        for (size_t k = 0; k < n; ++k) {
            // The minimum maps to 0 and the maximum to 65535. With minimum 0, range 4 and exponent
            // 0.5, a value of 1 gives 0.25, then 0.5, then 32767.5, which is cut to 32767.
            const float t = powf((line[k] - v->minimum) / v->range, v->exponent) * 65535.0f;
            // NaN fails every comparison and lands on 0.
            dst[k] = t > 65535.0f ? uint16_t(65535) : (t >= 0.0f ? uint16_t(t) : uint16_t(0));
        }
    }
}

void VX_own_FreeImage_frombitmap(int w, int h, FIBITMAP* dib, int pitch, uint16_t* dst)
{
    if (!fits("VX_own_FreeImage_frombitmap", w, h, dib, dst, -1, 3))
        return;
    const unsigned bits = FreeImage_GetBPP(dib);
    // The task reads a red, a green and a blue byte from each pixel, so palette and 16-bit bitmaps
    // must not reach it.
    if (FreeImage_GetImageType(dib) != FIT_BITMAP || (bits != 24 && bits != 32)) {
        refuse("VX_own_FreeImage_frombitmap", "not a 24- or 32-bit bitmap");
        return;
    }
    VX_EngineLock lock(VX_EngineMutex());
    storeTransfer(w, h, pitch, dib, dst);
    dispatch(VX_taskown_FreeImage_frombitmap, h, poolBands());
}

void VX_own_FreeImage_fromrgb16(int w, int h, FIBITMAP* dib, int pitch, uint16_t* dst)
{
    // A negative pitch is turned into 0, which fits refuses; passed on as it is, it would skip the
    // pitch check, and the task computes its row addresses from it.
    if (!fits("VX_own_FreeImage_fromrgb16", w, h, dib, dst, pitch < 0 ? 0 : pitch, 6))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    storeTransfer(w, h, pitch, dib, dst);
    dispatch(VX_taskown_FreeImage_fromrgb16, h, VX_idealThreadCount);
}

void VX_own_FreeImage_fromrgbf(int w, int h, FIBITMAP* dib, int pitch, uint16_t* dst)
{
    if (!fits("VX_own_FreeImage_fromrgbf", w, h, dib, dst, pitch < 0 ? 0 : pitch, 12) ||
        !isFloatRGB("VX_own_FreeImage_fromrgbf", dib))
        return;
    VX_EngineLock lock(VX_EngineMutex());

    // Range pass on this thread, before any task reads the bitmap.
    BYTE* bits = FreeImage_GetBits(dib);
    const size_t n = size_t(w) * 3;
    float minimum = 100000000.0f;
    float maximum = 0.0f;
    for (int i = 0; i < h; ++i) {
        auto* line = reinterpret_cast<float*>(bits + size_t(i) * size_t(pitch));
        for (size_t k = 0; k < n; ++k) {
            // Done before the comparisons, so the minimum is never negative and a maximum starting
            // at 0 suffices. A NaN passes all three comparisons without effect.
            if (line[k] < 0.0f)
                line[k] = 0.0f;
            const float v = line[k];
            if (v < minimum)
                minimum = v;
            if (v > maximum)
                maximum = v;
        }
    }
    // A flat image would otherwise give a range of 0 to divide by. If all values are 0.5, the
    // range becomes about 0.001 and every pixel lands on 0.
    if (!(minimum < maximum))
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    const float add = range <= 1.0f ? 0.0f : VX_log(VX_log(range) + 1.0f);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);

    storeTransfer(w, h, pitch, dib, dst);
    // Set after storeTransfer, which leaves these three alone, and before dispatch, whose tasks
    // read them.
    TaskParamsV.minimum = minimum;
    TaskParamsV.range = range;
    // A larger add makes the exponent smaller and lifts dark values: at gamma 2, a normalised 0.25
    // becomes 0.5 with add 0 and about 0.71 with add 2.
    TaskParamsV.exponent = 1.0f / (VX_UI_GetHDRGammaValue() + add);
    dispatch(VX_taskown_FreeImage_fromrgbf, h, poolBands());
}

FREE_IMAGE_FORMAT VX_FormatFromFileName(const char* name)
{
    // A mutex of its own, so a name lookup does not wait for a running transfer. It covers only
    // calls made through this function; a direct call to the library's lookup would not be held
    // back.
    static std::mutex s_walk;
    const std::lock_guard<std::mutex> guard(s_walk);
    return FreeImage_GetFIFFromFilename(name);
}
