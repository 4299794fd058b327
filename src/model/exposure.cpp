/*
 * Holds the pixel buffers of one exposure of a series and keeps them consistent while it is
 * created, cut, turned, re-exposed or derived from another exposure. The picture and its smaller
 * preview are RGB48 blocks sized from the width and height members, so sizes must be set before
 * buffers are created, and an operation that changes a shape must change both. Weight maps are a
 * further layer, created before the pictures. One RGBA display block is shared by all exposures
 * under a mutex. Tone changes run as engine kernels on the buffers, while alignment jobs reach the
 * geometry methods through a table of function hooks.
 */
#include "exposure.h"
#include "enginemodes.h"
#include "logcategories.h"

#include "hdrprogresswindow.h"
#include "imageloader.h"
#include "options.h"
#include "paintedmaps.h"

#include "VX_math.h"
#include "VX_params.h"
#include "VX_previewsize.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"
#include "io/VX_imagelib.h"
#include "io/VX_safefile.h"
#include "openclmanager.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

// Number of exposures alive; the destructor that brings it to zero frees the shared display block.
unsigned int IExposure::m_uiInstances = 0;
// Shared by all exposures and grown to the largest picture created so far; pointer and byte count
// change together under sm_RGBAMutex.
unsigned char* IExposure::sm_pbRGBA = nullptr;
size_t IExposure::sm_uiRGBABytes = 0;
std::mutex IExposure::sm_RGBAMutex;
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};

SExposureLoadOptions CExposure::sm_LoadOptions;

namespace
{

// Three channels of two bytes each; offsets into the unsigned short buffers therefore count 3 per
// pixel, while byte sizes count 6.
constexpr unsigned int kPixelBytes = 6; // RGB48

// A zeroed parameter block; large, so it lives on the heap.
std::unique_ptr<VX_Params> freshParams() { return std::make_unique<VX_Params>(VX_Params{}); }

// The engine's quality settings and luminance weights, as every tone kernel of the model starts.
void fillCommonParams(VX_Params& p)
{
    p.loopstep = VX_UI_GetLoopstep();
    p.kernel_exponent = VX_UI_GetKernelExponent();
    VX_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
}

// One kernel run in place on an RGB48 picture.
void runInPlace(const char* kernel, unsigned short* picture, int width, int height, VX_Params* params)
{
    // An exposure without a buffer or with an empty size is skipped silently, so callers may run a
    // kernel on a preview that does not exist.
    if (!picture || width <= 0 || height <= 0)
        return;
    // The same buffer is given as input and output, so the result replaces the picture and no
    // second block of its size is needed here.
    OpenCLManager::getInstance()->executeKernel(kernel, unsigned(width), unsigned(height),
                                                reinterpret_cast<float*>(picture), reinterpret_cast<float*>(picture),
                                                kPixelBytes, kPixelBytes, params, -1, 0.0f, 0.0f, true, true);
}

QString exposureText(const char* text) { return QCoreApplication::translate("IExposure", text); }

// Decodes a picture file with the image library; the luminance of an embedded
// preview is not measured here (-1).
FIBITMAP* loadImageFile(const QString& path, float* luminance)
{
    // Set before the early returns, so the caller also finds -1 when the file cannot be read. A
    // negative value makes ReExposeRAWPrv skip its luminance matching.
    if (luminance)
        *luminance = -1.0f;
    // The image library would wait for ever on a FIFO or device.
    if (!VX_IsRegularFile(path))
        return nullptr;
    const QByteArray name = path.toLocal8Bit();
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    // The file's content decides first; its name is asked only when the signature is not
    // recognised.
    if (format == FIF_UNKNOWN)
        format = VX_FormatFromFileName(name.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return nullptr;
    QString reason, note;
    FIBITMAP* bitmap = CImageLoader::Decode(format, path, 0, &reason, &note);
    // Both texts go to the log whether or not a bitmap came back; a null bitmap is what tells the
    // caller that decoding failed.
    for (const QString& said : {reason, note})
        if (!said.isEmpty())
            zoWarning(lcModel, "%s: %s", qPrintable(path), qPrintable(said));
    return bitmap;
}

// Worker-job entry points.
bool jobBuffers(CExposure* e, SExposureBuffers* out)
{
    // Hands out the exposure's own pointers, not copies. They hold only until the exposure is next
    // resized, recreated or destroyed, so a job must ask again after such a step.
    if (!e || !out)
        return false;
    out->picture = e->m_pBuffer;
    out->width = e->m_iWidth;
    out->height = e->m_iHeight;
    out->preview = e->m_pBufferPrev;
    out->previewWidth = e->m_iWidthPrev;
    out->previewHeight = e->m_iHeightPrev;
    out->weightmap = reinterpret_cast<unsigned short*>(e->m_pManualWeightmap);
    out->previewWeightmap = reinterpret_cast<unsigned short*>(e->m_pManualWeightmapPrev);
    out->weightmapPainted = PaintedMaps::Holds(e);
    out->synthetic = e->m_bSynthetic;
    return true;
}
// These forwarders give the hook table plain functions to point at; unlike jobBuffers they need a
// valid exposure.
void jobResize(CExposure* e, int l, int t, int r, int b, bool preview) { e->Resize(l, t, r, b, preview); }
void jobRotateLeft(CExposure* e) { e->RotateLeft(); }
void jobRotateRight(CExposure* e) { e->RotateRight(); }
void jobMirror(CExposure* e) { e->Mirror(); }
void jobFlip(CExposure* e) { e->Flip(); }

// Copies a w x h buffer of BPP-byte pixels into scratch and writes it back transformed.
template <size_t BPP> void transformBuffer(void* buffer, unsigned char* scratch, int w, int h, int operation)
{
    // A missing buffer is simply left out, so Transform can pass all four without checking. The
    // scratch block must hold at least w * h * BPP bytes.
    if (!buffer || w <= 0 || h <= 0)
        return;
    auto* dst = static_cast<unsigned char*>(buffer);
    const size_t width = size_t(w), height = size_t(h);
    // With the whole source copied aside, the target can be written in any order without
    // overwriting pixels that are still to be read.
    std::memcpy(scratch, dst, width * height * BPP);
    // The case numbers are the values of EGeometry as Transform casts them, so the enumeration and
    // this switch must stay in step.
    switch (operation) {
    case 0: // flip: rows in reverse order
        for (size_t y = 0; y < height; ++y)
            std::memcpy(dst + y * width * BPP, scratch + (height - 1 - y) * width * BPP, width * BPP);
        break;
    case 1: // mirror
        for (size_t y = 0; y < height; ++y) {
            const unsigned char* s = scratch + y * width * BPP;
            unsigned char* d = dst + y * width * BPP;
            for (size_t x = 0; x < width; ++x)
                std::memcpy(d + x * BPP, s + (width - 1 - x) * BPP, BPP);
        }
        break;
    case 2: // rotate left: (x, y) -> (y, w - 1 - x), the result h wide
        // With w = 3 and h = 2, the top left pixel (0, 0) goes to index (3 - 1 - 0) * 2 + 0 = 4,
        // which is the bottom left of the result, 2 wide and 3 high.
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x)
                std::memcpy(dst + ((width - 1 - x) * height + y) * BPP, scratch + (y * width + x) * BPP, BPP);
        break;
    default: // rotate right: (x, y) -> (h - 1 - y, x), the result h wide
        // With w = 3 and h = 2, the top left pixel (0, 0) goes to index 0 * 2 + (2 - 1 - 0) = 1,
        // the top right of the result, 2 wide and 3 high.
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x)
                std::memcpy(dst + (x * height + (height - 1 - y)) * BPP, scratch + (y * width + x) * BPP, BPP);
        break;
    }
}

} // namespace

// ---------------------------------------------------------------- IExposure

IExposure::IExposure() { ++m_uiInstances; }

IExposure::~IExposure()
{
    std::free(m_pBuffer);
    std::free(m_pBufferPrev);
    m_pBuffer = nullptr;
    m_pBufferPrev = nullptr;
    // The counter is unsigned, so going below zero would wrap to a huge number and the shared
    // block would not be freed.
    if (m_uiInstances > 0)
        --m_uiInstances;
    if (m_uiInstances == 0) {
        // The byte count is cleared with the pointer, so an exposure created later allocates a new
        // display block instead of trusting the old size.
        std::lock_guard<std::mutex> guard(sm_RGBAMutex);
        std::free(sm_pbRGBA);
        sm_pbRGBA = nullptr;
        sm_uiRGBABytes = 0;
    }
}

// Returns 0 for an empty or negative size and for a product that does not fit size_t, so an
// overflow cannot turn into a small allocation. Example: 6000 x 4000 at 6 bytes gives 144000000.
size_t IExposure::ByteCount(int w, int h, int bytesPerPixel)
{
    size_t bytes = 0;
    // The sign checks come first because a negative int converted to size_t would become a huge
    // positive number.
    if (w <= 0 || h <= 0 || bytesPerPixel <= 0 || __builtin_mul_overflow(size_t(w), size_t(h), &bytes) ||
        __builtin_mul_overflow(bytes, size_t(bytesPerPixel), &bytes))
        return 0;
    return bytes;
}

// Keeps the block when it is large enough and otherwise replaces it. It takes no lock: the caller
// must hold sm_RGBAMutex, as CreateBuffer does, and locking again here would deadlock on a plain
// std::mutex.
bool IExposure::ReserveRGBA(size_t bytes)
{
    if (sm_pbRGBA && sm_uiRGBABytes >= bytes)
        return true;
    return ReplaceRGBA(bytes);
}

bool IExposure::ReplaceRGBA(size_t bytes)
{
    if (!Reallocate(sm_pbRGBA, bytes)) {
        // With the size at 0, the next ReserveRGBA tries to allocate again instead of accepting a
        // block that was not obtained.
        sm_uiRGBABytes = 0;
        return false;
    }
    sm_uiRGBABytes = bytes;
    return true;
}

// Existing pictures are given up first: a second creation must not leak the first.
bool IExposure::CreateBuffer()
{
    if (!Reallocate(m_pBuffer, ByteCount(m_iWidth, m_iHeight, kPixelBytes)) ||
        !Reallocate(m_pBufferPrev, ByteCount(m_iWidthPrev, m_iHeightPrev, kPixelBytes))) {
        SendOutOfMemMessage();
        return false;
    }
    {
        // A larger picture than the display buffer was made for grows it.
        std::lock_guard<std::mutex> guard(sm_RGBAMutex);
        // Four bytes per pixel for RGBA. The full picture's size is reserved even in preview mode,
        // so the block also serves a later switch to the full picture.
        if (!ReserveRGBA(ByteCount(m_iWidth, m_iHeight, 4))) {
            SendOutOfMemMessage();
            return false;
        }
    }
    ClearBuffer();
    return true;
}

void IExposure::ClearBuffer() {}

// Copies the dimensions only. The buffers still have their old extent afterwards, so CreateBuffer
// has to follow before any pixel is touched.
void IExposure::TakeSizes(const IExposure& other)
{
    m_iWidth = other.m_iWidth;
    m_iHeight = other.m_iHeight;
    m_iWidthPrev = other.m_iWidthPrev;
    m_iHeightPrev = other.m_iHeightPrev;
}

// Clips in place; right and bottom are exclusive. Example: left -10 and right 50 in a picture 40
// wide become 0 and 40. False means that nothing of the rectangle lies inside, and the clipped
// values are then of no use.
bool IExposure::ClipRectangle(int& left, int& top, int& right, int& bottom, int width, int height)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    return right > left && bottom > top;
}

bool IExposure::GetScaledSize(int& width, int& height, unsigned int pictureWidth, unsigned int pictureHeight)
{
    // No width requested: the picture's own size is returned, and the result is true only if a
    // height had been asked for.
    if (width <= 0) {
        const bool requested = height > 0;
        width = int(pictureWidth);
        height = int(pictureHeight);
        return requested;
    }
    // A request larger than the picture on either side falls back to the full size, so nothing is
    // scaled up. Past this check both picture sides are at least 1, which keeps the divisions
    // below from dividing by zero.
    if (width > int(pictureWidth) || height <= 0 || height > int(pictureHeight)) {
        width = int(pictureWidth);
        height = int(pictureHeight);
        return true;
    }
    // The tighter side decides, and the other follows the picture's proportions. A request of 1000
    // x 500 for a 4000 x 4000 picture gives 500 x 500; one of 1000 x 1000 for a 4000 x 2000
    // picture gives 1000 x 500.
    if (float(width) / float(height) >= float(pictureWidth) / float(pictureHeight))
        width = int(float(pictureWidth) * (float(height) / float(pictureHeight)));
    else
        height = int(float(pictureHeight) * (float(width) / float(pictureWidth)));
    return true;
}

bool IExposure::GetScaledSize(int& width, int& height)
{
    // Fits against the buffer that is on display in the current mode; negative sizes become 0
    // before the conversion to unsigned.
    if (COptions::getInstance()->m_bPreviewMode)
        return GetScaledSize(width, height, unsigned(std::max(m_iWidthPrev, 0)), unsigned(std::max(m_iHeightPrev, 0)));
    return GetScaledSize(width, height, unsigned(std::max(m_iWidth, 0)), unsigned(std::max(m_iHeight, 0)));
}

void IExposure::SendOutOfMemMessage()
{
    // The German sentence is also the key under which translations are looked up, so rewording it
    // detaches them.
    HDRProgressThread::AddMessage(0, exposureText("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

// ---------------------------------------------------------------- CExposure

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    // The painted mark is kept outside the object and looked up by its pointer, so it must go
    // before the address can belong to another exposure.
    PaintedMaps::Unmark(this);
    std::free(m_pWeightmap);
    std::free(m_pManualWeightmap);
    std::free(m_pWeightmapPrev);
    std::free(m_pManualWeightmapPrev);
}

// Leaves the engine's preview scaling factor alone: alignment jobs resize
// exposures on worker threads; the series sets the factor on its own thread.
void IExposure::PreviewSize(int w, int h, float megapixels, int& previewWidth, int& previewHeight)
{
    float pw = 0.0f, ph = 0.0f;
    VX_PreviewResolution(&pw, &ph, nullptr, float(w), float(h), megapixels);
    // Fractions are cut off, not rounded: 387.9 becomes 387.
    previewWidth = int(pw);
    previewHeight = int(ph);
}

// Returns a map of at least the given size. A block that is large enough is kept with its content,
// so strokes survive; otherwise the old one is freed and a zeroed one takes its place. On failure
// or for 0 bytes without a usable block, the map is null and held is 0.
bool CExposure::ReserveManualMap(short*& map, size_t& held, size_t bytes)
{
    if (map && held >= bytes)
        return true;
    // Zeroed by the system: pages nobody paints on cost neither time nor memory.
    std::free(map);
    map = bytes ? static_cast<short*>(std::calloc(bytes, 1)) : nullptr;
    if (!map) {
        held = 0;
        return false;
    }
    held = bytes;
    return true;
}

bool CExposure::CreateBuffer()
{
    // Maps made fresh here are zero already; clearing them again would only touch their pages.
    const bool freshMaps = !m_pManualWeightmap && !m_pManualWeightmapPrev;
    // Manual maps are kept when their blocks are large enough, while the calculated ones go
    // through Reallocate. The chain stops at the first failure, and the pictures are then not
    // created.
    if (!Reallocate(m_pWeightmap, ByteCount(m_iWidth, m_iHeight, 2)) ||
        !ReserveManualMap(m_pManualWeightmap, m_uiManualBytes, ByteCount(m_iWidth, m_iHeight, 2)) ||
        !Reallocate(m_pWeightmapPrev, ByteCount(m_iWidthPrev, m_iHeightPrev, 2)) ||
        !ReserveManualMap(m_pManualWeightmapPrev, m_uiManualBytesPrev, ByteCount(m_iWidthPrev, m_iHeightPrev, 2))) {
        SendOutOfMemMessage();
        return false;
    }
    // Must be set before the base class creates the pictures, because the clearing step there
    // would otherwise write zeros over maps that calloc has just delivered.
    if (freshMaps)
        m_bManualWeightmapsCleared = true;
    return IExposure::CreateBuffer();
}

// Painted weights are zeroed once per exposure only; later creations keep them.
void CExposure::ClearBuffer()
{
    if (!m_bManualWeightmapsCleared) {
        if (m_pManualWeightmap)
            std::memset(m_pManualWeightmap, 0, ByteCount(m_iWidth, m_iHeight, 2));
        if (m_pManualWeightmapPrev)
            std::memset(m_pManualWeightmapPrev, 0, ByteCount(m_iWidthPrev, m_iHeightPrev, 2));
        // Zeroed maps hold no strokes, so the mark goes with them; Resize relies on it to decide
        // whether a map has to be moved at all.
        PaintedMaps::Unmark(this);
    }
    m_bManualWeightmapsCleared = true;
}

// Cuts after the last separator of either kind and keeps the shorter rest, so mixed paths work:
// "C:\pics/a.jpg" gives "pics/a.jpg" and "a.jpg", and the second wins. Without a separator
// lastIndexOf returns -1 and the whole text remains.
QString CExposure::ExtractFileName(const QString& path)
{
    const QString a = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString b = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return a.size() < b.size() ? a : b;
}

void CExposure::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

// Fits the preview buffers to the engine's current preview size. Strokes in the preview map are
// dropped and the preview picture is not refilled here; the full-size buffers stay as they are.
void CExposure::RecalcPreview()
{
    PreviewSize(m_iWidth, m_iHeight, VX_UI_GetPreviewSize(), m_iWidthPrev, m_iHeightPrev);
    const size_t bytes = ByteCount(m_iWidthPrev, m_iHeightPrev, 2);
    // The single & runs all three calls even when one fails; && would leave later buffers at their
    // old extent while the preview sizes are already new.
    const bool ok = Reallocate(m_pBufferPrev, ByteCount(m_iWidthPrev, m_iHeightPrev, kPixelBytes)) &
                    Reallocate(m_pWeightmapPrev, bytes) & Reallocate(m_pManualWeightmapPrev, bytes);
    m_uiManualBytesPrev = m_pManualWeightmapPrev ? bytes : 0;
    if (m_pManualWeightmapPrev)
        std::memset(m_pManualWeightmapPrev, 0, bytes);
    if (!ok)
        SendOutOfMemMessage();
}

// ---------------------------------------------------------------- geometry

void CExposure::Transform(EGeometry operation)
{
    // One scratch block serves all four buffers; the preview is never larger in practice, but is never trusted to be.
    const size_t bytes =
        std::max(ByteCount(m_iWidth, m_iHeight, kPixelBytes), ByteCount(m_iWidthPrev, m_iHeightPrev, kPixelBytes));
    if (!bytes)
        return;
    auto* scratch = static_cast<unsigned char*>(std::malloc(bytes));
    // Without scratch memory neither pixels nor sizes change, so the exposure stays consistent in
    // its old orientation.
    if (!scratch)
        return;
    const int op = int(operation);
    transformBuffer<6>(m_pBuffer, scratch, m_iWidth, m_iHeight, op);
    transformBuffer<2>(m_pManualWeightmap, scratch, m_iWidth, m_iHeight, op);
    transformBuffer<6>(m_pBufferPrev, scratch, m_iWidthPrev, m_iHeightPrev, op);
    transformBuffer<2>(m_pManualWeightmapPrev, scratch, m_iWidthPrev, m_iHeightPrev, op);
    std::free(scratch);
    // The sizes are swapped only after all four buffers are done, since each transformation reads
    // them as the source's shape.
    if (operation == EGeometry::RotateLeft || operation == EGeometry::RotateRight) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iWidthPrev, m_iHeightPrev);
    }
}

void CExposure::Flip() { Transform(EGeometry::Flip); }
void CExposure::Mirror() { Transform(EGeometry::Mirror); }
void CExposure::RotateLeft() { Transform(EGeometry::RotateLeft); }
void CExposure::RotateRight() { Transform(EGeometry::RotateRight); }

// Cuts the exposure to a rectangle inside its existing blocks, then fits the preview to the new
// shape. With rebuildPreview false the preview has its new size but not its new content, which the
// caller must supply.
void CExposure::Resize(int left, int top, int right, int bottom, bool rebuildPreview)
{
    // Never move rows from outside the picture: clip, and keep the picture when nothing is left.
    if (!ClipRectangle(left, top, right, bottom, m_iWidth, m_iHeight)) {
        zoDebug(lcModel, "CExposure::Resize: empty rectangle, picture kept");
        return;
    }
    const int w = right - left, h = bottom - top;
    // A map without strokes is zero wherever it is cut: left as it is, its pages stay untouched.
    const bool painted = PaintedMaps::Holds(this);
    // Rows move towards the start of the block from top to bottom, so no row is overwritten before
    // it has been read. With a width of 100 and a cut at left 10, top 5, width 50, row 5 moves
    // from pixel 510 to 0 and row 6 from 610 to 50. A row may overlap its target, hence memmove.
    for (int y = top; y < bottom; ++y) {
        if (m_pBuffer)
            std::memmove(m_pBuffer + (size_t(y - top) * size_t(w)) * 3,
                         m_pBuffer + (size_t(y) * size_t(m_iWidth) + size_t(left)) * 3, size_t(w) * kPixelBytes);
        if (m_pManualWeightmap && painted)
            std::memmove(m_pManualWeightmap + size_t(y - top) * size_t(w),
                         m_pManualWeightmap + size_t(y) * size_t(m_iWidth) + size_t(left), size_t(w) * 2);
    }
    m_iWidth = w;
    m_iHeight = h;

    int pw = 0, ph = 0;
    PreviewSize(w, h, VX_UI_GetPreviewSize(), pw, ph);
    const size_t area = size_t(std::max(pw, 0)) * size_t(std::max(ph, 0));
    const size_t held = size_t(std::max(m_iWidthPrev, 0)) * size_t(std::max(m_iHeightPrev, 0));
    // The preview blocks are reallocated only when the new area is larger: after 400 x 250 (100000
    // pixels), a preview of 316 x 316 (99856) fits into the memory at hand.
    const bool grown = area > held;
    if (grown) {
        const bool ok = Reallocate(m_pBufferPrev, area * kPixelBytes) & Reallocate(m_pWeightmapPrev, area * 2) &
                        Reallocate(m_pManualWeightmapPrev, area * 2);
        m_uiManualBytesPrev = m_pManualWeightmapPrev ? area * 2 : 0;
        if (!ok)
            SendOutOfMemMessage();
    }
    m_iWidthPrev = pw;
    m_iHeightPrev = ph;
    // A new block has undefined content and a painted one still shows the strokes of the old cut;
    // in the remaining case the map is zero already.
    if (m_pManualWeightmapPrev && (grown || painted))
        std::memset(m_pManualWeightmapPrev, 0, area * 2);

    if (!rebuildPreview)
        return;
    const float fw = float(w), fh = float(h), fpw = float(pw), fph = float(ph);
    if (m_pBuffer && m_pBufferPrev)
        VX_UI_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, fpw, fph, fpw, fw, fh, 0.0f, 0.0f, fw, fh);
    const SAlignmentJobHooks& hooks = VX_GetAlignmentJobHooks();
    // The strokes are scaled down from the map just cut. Without the hook the preview map stays at
    // the zeros written above.
    if (painted && m_pManualWeightmap && m_pManualWeightmapPrev && hooks.zoomPreviewWeightmapInterpolateLowQuantize)
        hooks.zoomPreviewWeightmapInterpolateLowQuantize(reinterpret_cast<unsigned short*>(m_pManualWeightmap),
                                                         reinterpret_cast<unsigned short*>(m_pManualWeightmapPrev), fpw,
                                                         fph, fpw, fw, fh, 0.0f, 0.0f, fw, fh);
}

// ---------------------------------------------------------------- tone

void CExposure::ReExpose(float exposureValue)
{
    // The kernel gets the present and the wanted exposure value, so the change is relative to what
    // the buffers show. m_fExposureValue must therefore change only after both preview and picture
    // have run.
    auto params = freshParams();
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = exposureValue;
    runInPlace("VX_calcPixelReExposePicture", m_pBufferPrev, m_iWidthPrev, m_iHeightPrev, params.get());
    runInPlace("VX_calcPixelReExposePicture", m_pBuffer, m_iWidth, m_iHeight, params.get());
    m_fExposureValue = exposureValue;
    m_fAvgLuminance = VX_UI_GetAverageLuminance(m_pBuffer, float(m_iWidth), float(m_iHeight));
}

void CExposure::ReExposeRAWPrv(float targetLuminance)
{
    // Both scopes last to the end of the method, so the kernels called through ReExpose and
    // BalanceLightShadow also run on the CPU without console output.
    const CCalcForceModeScope cpuOnly(1);
    const CKernelOutputScope quiet(0);

    const SExposureLoadOptions& options = m_LoadOptions;
    // A negative target stands for a luminance that was not measured, as loadImageFile reports it.
    if (options.m_bRAWjpgprvlum && targetLuminance >= 0.0f) {
        m_fExposureValue = 0.5f;
        const float average = VX_UI_GetAverageLuminanceFull(m_pBuffer, float(m_iWidth), float(m_iHeight));
        const float d = targetLuminance - average;
        // The small exponent makes even slight differences count: d = 0 gives 0.5, d = 0.1 gives
        // about 0.83 and d = -0.1 about 0.17. At d = -1 the formula reaches 0, which the clamp
        // raises to 0.01.
        const float e = VX_clamp(0.5f + VX_sign(d) * 0.5f * VX_pow(VX_fabs(d), 0.175f), 0.01f, 1.0f);
        ReExpose(e);
        // The corrected picture becomes the new neutral state, so later exposure changes start
        // from 0.5 and not from the correction.
        m_fExposureValue = 0.5f;
        zoInfo(lcModel, "RAWlum (%f): %f -> %f (%f)\r", targetLuminance, average, m_fAvgLuminance, e);
        if (options.m_bRAWNormalize)
            BalanceLightShadow(0.4f);
        if (options.m_bRAWOptimize) {
            auto params = freshParams();
            fillCommonParams(*params);
            params->previewscalingfactor =
                VX_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev);
            params->p[1][1] = 100.0f;
            runInPlace("VX_calcPixelWeighedBW", m_pBuffer, m_iWidth, m_iHeight, params.get());
        }
    } else if (options.m_bRAWNormalize) {
        // Without luminance matching only this balance runs, with 0.25 instead of 0.4, and
        // m_bRAWOptimize has no effect.
        BalanceLightShadow(0.25f);
    }
}

// Applies one amount to both of the kernel's first two parameters and changes the full picture
// only; the preview keeps its pixels.
void CExposure::BalanceLightShadow(float amount)
{
    auto params = freshParams();
    fillCommonParams(*params);
    params->previewscalingfactor =
        VX_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev);
    params->p[0][0] = amount;
    params->p[1][0] = amount;
    params->p[2][1] = 100.0f;
    runInPlace("VX_calcPixelBalanceShadowLight", m_pBuffer, m_iWidth, m_iHeight, params.get());
}

void CExposure::PrepareOptimizeLights()
{
    const float w = float(m_iWidth), h = float(m_iHeight);
    auto params = freshParams();
    fillCommonParams(*params);
    params->previewscalingfactor = 1.0f;
    // The extremes have to be measured before the kernel runs, because it receives them through
    // the same parameter block.
    VX_UI_GetMinMaxLuminance(m_pBuffer, &params->lummin, &params->lummax, w, h);
    runInPlace("VX_calcPixelbwpoint", m_pBuffer, m_iWidth, m_iHeight, params.get());
    for (int pass = 0; pass < 2; ++pass) {
        // Measured anew in each pass, so the second one corrects what the first has left.
        const float average = VX_UI_GetAverageLuminanceFull(m_pBuffer, w, h);
        params->p[0][0] = 1.0f;
        params->p[1][0] = 0.0f;
        // The darker the picture, the larger the value: an average of 0.3 gives 0.35, 0 gives 0.5
        // and 1 gives 0.
        params->p[2][0] = 0.5f - 0.5f * average;
        params->p[3][0] = 0.5f;
        params->p[4][0] = 0.0f;
        params->p[4][1] = 100.0f;
        std::fill(std::begin(params->p[5]), std::end(params->p[5]), 0.0f);
        runInPlace("VX_calcPixelLightShadow", m_pBuffer, m_iWidth, m_iHeight, params.get());
    }
    // The two passes have moved the darkest and brightest values, so the earlier measurement no
    // longer fits.
    VX_UI_GetMinMaxLuminance(m_pBuffer, &params->lummin, &params->lummax, w, h);
    runInPlace("VX_calcPixelbwpoint", m_pBuffer, m_iWidth, m_iHeight, params.get());
}

bool CExposure::Synthetic(CExposure const* source, float exposureValue)
{
    return Synthetic(source, exposureValue, COptions::getInstance()->m_bPreviewMode);
}

bool CExposure::Synthetic(CExposure const* source, float exposureValue, bool preview)
{
    // A null source turns the exposure back into a real one by loading its own file, which needs a
    // stored path.
    if (!source) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (source == this)
        return false;
    // Sizes are taken over only when there is no picture yet. Existing buffers are kept, and the
    // size check below then decides whether the source fits.
    if (!m_pBuffer) {
        TakeSizes(*source);
        if (!CreateBuffer())
            return false;
    }
    const unsigned short* from = preview ? source->m_pBufferPrev : source->m_pBuffer;
    unsigned short* to = preview ? m_pBufferPrev : m_pBuffer;
    const int w = preview ? m_iWidthPrev : m_iWidth, h = preview ? m_iHeightPrev : m_iHeight;
    // The kernel reads the source at this exposure's size: it must be the same picture size.
    if (!from || !to || w != (preview ? source->m_iWidthPrev : source->m_iWidth) ||
        h != (preview ? source->m_iHeightPrev : source->m_iHeight))
        return false;

    // Set only after all checks, so a refused source leaves the exposure value and the synthetic
    // flags as they were.
    m_bSynthetic = true;
    m_fExposureValue = exposureValue < 0.0f ? 0.5f : exposureValue;
    m_bSyntheticPrevMode = preview;
    auto params = freshParams();
    VX_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    // The source counts as neutral whatever its own exposure value is. A wanted value of 0.7 is
    // thus applied as a step from 0.5 to 0.7, and a negative one means no change.
    params->p[0][0] = 0.5f;
    params->p[1][0] = m_fExposureValue;
    OpenCLManager::getInstance()->executeKernel("VX_calcPixelReExposePicture", unsigned(w), unsigned(h),
                                                reinterpret_cast<float*>(const_cast<unsigned short*>(from)),
                                                reinterpret_cast<float*>(to), kPixelBytes, kPixelBytes, params.get(),
                                                -1, 0.0f, 0.0f, true, true);
    // Measured on the buffer just written, so in preview mode the average is that of the preview.
    m_fAvgLuminance = VX_UI_GetAverageLuminance(to, float(w), float(h));
    return true;
}

// ---------------------------------------------------------------- job hooks

void CExposure::RegisterJobHooks()
{
    // Works on a copy of the current table and writes it back whole, so hooks set elsewhere
    // survive. When everything is in place already, the table is not written again.
    SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
    if (hooks.exposureBuffers == jobBuffers && hooks.exposureResize == jobResize &&
        hooks.exposureRotateLeft == jobRotateLeft && hooks.exposureRotateRight == jobRotateRight &&
        hooks.exposureMirror == jobMirror && hooks.exposureFlip == jobFlip && hooks.loadImageToFiBitmap)
        return;
    hooks.exposureBuffers = jobBuffers;
    hooks.exposureResize = jobResize;
    hooks.exposureRotateLeft = jobRotateLeft;
    hooks.exposureRotateRight = jobRotateRight;
    hooks.exposureMirror = jobMirror;
    hooks.exposureFlip = jobFlip;
    // A loader of the main window, when one is registered, keeps its place.
    if (!hooks.loadImageToFiBitmap)
        hooks.loadImageToFiBitmap = loadImageFile;
    VX_SetAlignmentJobHooks(hooks);
}

// ---------------------------------------------------------------- CExposureBatch

bool CExposureBatch::CreateBuffer()
{
    // Creates weight maps only for the mode in use, which saves the other pair's memory for every
    // picture of a batch. The maps of the other mode may be null, so code using them has to check.
    const bool ok = COptions::getInstance()->m_bPreviewMode
                        ? Reallocate(m_pWeightmapPrev, ByteCount(m_iWidthPrev, m_iHeightPrev, 2)) &&
                              ReserveManualMap(m_pManualWeightmapPrev, m_uiManualBytesPrev,
                                               ByteCount(m_iWidthPrev, m_iHeightPrev, 2))
                        : Reallocate(m_pWeightmap, ByteCount(m_iWidth, m_iHeight, 2)) &&
                              ReserveManualMap(m_pManualWeightmap, m_uiManualBytes, ByteCount(m_iWidth, m_iHeight, 2));
    if (!ok) {
        SendOutOfMemMessage();
        return false;
    }
    // Calls the base class directly, because CExposure::CreateBuffer would allocate the maps of
    // both modes.
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer()
{
    // Unlike CExposure, this clears the maps on every call, the calculated one included, and keeps
    // no flag. The preview mode must be the same as when the maps were created, since it selects
    // the pair to be zeroed.
    if (COptions::getInstance()->m_bPreviewMode) {
        const size_t bytes = ByteCount(m_iWidthPrev, m_iHeightPrev, 2);
        if (m_pWeightmapPrev)
            std::memset(m_pWeightmapPrev, 0, bytes);
        if (m_pManualWeightmapPrev)
            std::memset(m_pManualWeightmapPrev, 0, bytes);
    } else {
        const size_t bytes = ByteCount(m_iWidth, m_iHeight, 2);
        if (m_pWeightmap)
            std::memset(m_pWeightmap, 0, bytes);
        if (m_pManualWeightmap)
            std::memset(m_pManualWeightmap, 0, bytes);
    }
}
