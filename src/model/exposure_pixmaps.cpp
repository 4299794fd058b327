// Display pictures of the model: pixmaps of the pictures, the pictures with
// weight-map overlays, histograms and weight-map pictures. Everything is drawn
// into the one shared display buffer and turned into a pixmap on the GUI thread.
#include "exposure.h"

#include "hdrpixmapcreator.h"
#include "options.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_statistics.h"
#include "views/VX_views.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>

namespace
{

// Grey level for all three channels of the shared background colour. Weighted pictures and
// histograms set it instead of a measured border, so overlay colours never tint the surroundings.
constexpr unsigned char kGrey = 46;

// Both switches must be on: the option and a non-zero engine mode. Callers read it once before
// drawing, so one picture is converted with one setting throughout.
bool displayGamma() { return CExposure::sm_PrepareOptions.m_bDisplayGamma && VX_UI_GetDisplayGammaHDRMode() != 0; }

// Source column / row of destination column / row i (nearest sample of the rectangle).
inline size_t sampleAt(unsigned i, unsigned count, float from, float to, unsigned limit)
{
    // The half step samples at the middle of a destination pixel. Shrinking 4 columns to 2 gives
    // positions 1.0 and 3.0, so columns 1 and 3; enlarging 2 to 4 gives 0.25, 0.75, 1.25 and 1.75,
    // so columns 0, 0, 1, 1.
    const float pos = from + (float(i) + 0.5f) * (to - from) / float(count);
    // The clamp keeps a position that rounds up to the far edge inside the picture. It needs a
    // limit of at least 1, which is why callers drop empty maps beforehand.
    return size_t(std::clamp(int(pos), 0, int(limit) - 1));
}

// The rectangle of an RGB48 picture drawn into an ARGB picture, through the engine's display conversion.
void previewColor(const unsigned short* src, uint32_t* dst, bool gamma, unsigned dw, unsigned dh, unsigned stride,
                  unsigned sw, unsigned sh, float x0, float y0, float x1, float y1)
{
    VX_UI_previewColor(src, dst, gamma ? 1 : 0, float(dw), float(dh), float(stride), float(sw), float(sh), x0, y0, x1,
                       y1);
}

// Automatic plus manual weight of a map pixel, 0..65535.
inline int weightAt(const unsigned short* automatic, const short* manual, size_t i)
{
    // A missing map counts as zero, so either map works alone. The sum is formed in int because
    // manual weights are signed and may take weight away: 20000 with -30000 gives 0, 60000 with
    // 20000 gives 65535.
    const int a = automatic ? automatic[i] : 0;
    const int m = manual ? manual[i] : 0;
    return std::clamp(a + m, 0, 65535);
}

// Borrowed pointers into an exposure's maps, valid only while that exposure keeps them. Both maps
// share one width and height, and a zero size marks a layer with nothing to draw.
struct SWeightLayer {
    const unsigned short* automatic = nullptr;
    const short* manual = nullptr;
    unsigned width = 0, height = 0;
    uint32_t colour = 0;
};

// The weight maps of an exposure in the current mode, with their size.
SWeightLayer layerOf(const CExposure* e, uint32_t colour)
{
    SWeightLayer l;
    if (!e)
        return l;
    // Maps and size must come from the same set, since the width is used to compute the index into
    // the maps; mixing preview and full size would read wrong pixels or run past the end.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    l.automatic = preview ? e->m_pWeightmapPrev : e->m_pWeightmap;
    l.manual = preview ? e->m_pManualWeightmapPrev : e->m_pManualWeightmap;
    l.width = unsigned(std::max(preview ? e->m_iWidthPrev : e->m_iWidth, 0));
    l.height = unsigned(std::max(preview ? e->m_iHeightPrev : e->m_iHeight, 0));
    l.colour = colour;
    // Without any map the size is zeroed as well, so the blending loop skips the layer by its size
    // alone.
    if (!l.automatic && !l.manual)
        l.width = l.height = 0;
    return l;
}

// The picture with each exposure's weights laid over it in its colour. Maps
// are sampled at the same relative place as the picture, so maps of another
// size than the picture still line up.
void previewWeightmapFusion(unsigned dw, unsigned dh, unsigned stride, unsigned sw, unsigned sh,
                            const unsigned short* src, float amount, const SWeightLayer (&layers)[3], uint32_t* dst,
                            bool gamma)
{
    // The plain picture has to be in the buffer first, because the loop below reads each pixel
    // back and blends over it.
    previewColor(src, dst, gamma, dw, dh, stride, sw, sh, 0.0f, 0.0f, float(sw), float(sh));
    const float strength = std::clamp(amount, 0.0f, 1.0f);
    if (strength <= 0.0f)
        return;
    // Layers are blended one after another, so a later one partly covers an earlier one. At
    // strength 0.5 and full weights, grey 200 under red becomes (228, 100, 100), and green on top
    // of that gives (114, 178, 50).
    for (const SWeightLayer& l : layers) {
        if (!l.width || !l.height)
            continue;
        const float cr = float((l.colour >> 16) & 0xff), cg = float((l.colour >> 8) & 0xff),
                    cb = float(l.colour & 0xff);
        for (unsigned y = 0; y < dh; ++y) {
            const size_t my = sampleAt(y, dh, 0.0f, float(l.height), l.height);
            uint32_t* out = dst + size_t(y) * stride;
            for (unsigned x = 0; x < dw; ++x) {
                const size_t mx = sampleAt(x, dw, 0.0f, float(l.width), l.width);
                const float k = strength * float(weightAt(l.automatic, l.manual, my * l.width + mx)) / 65535.0f;
                const uint32_t p = out[x];
                const float r = float((p >> 16) & 0xff), g = float((p >> 8) & 0xff), b = float(p & 0xff);
                // The factor lies in 0..1, so each result stays between two byte values and cannot
                // spill into the neighbouring channel. Alpha is forced to opaque.
                out[x] = 0xff000000u | uint32_t(std::lround(r + (cr - r) * k)) << 16 |
                         uint32_t(std::lround(g + (cg - g) * k)) << 8 | uint32_t(std::lround(b + (cb - b) * k));
            }
        }
    }
}

// Grey picture of the automatic weights with the manual weights added.
void previewWeightmap(const unsigned short* automatic, const short* manual, uint32_t* dst, unsigned dw, unsigned dh,
                      unsigned stride, unsigned sw, unsigned sh)
{
    for (unsigned y = 0; y < dh; ++y) {
        // The row is turned into an offset with the map's own width, while the output row below
        // uses the destination stride, counted in pixels.
        const size_t row = sampleAt(y, dh, 0.0f, float(sh), sh) * sw;
        uint32_t* out = dst + size_t(y) * stride;
        for (unsigned x = 0; x < dw; ++x) {
            // Dropping the low byte brings 16 bits down to 8: 65535 becomes 255, 256 becomes 1 and
            // anything below 256 is black.
            const uint32_t v = uint32_t(weightAt(automatic, manual, row + sampleAt(x, dw, 0.0f, float(sw), sw)) >> 8);
            out[x] = 0xff000000u | v << 16 | v << 8 | v;
        }
    }
}

// The background colour is static and shared by all exposures, so the picture drawn last decides
// it.
void setBackground(unsigned char r, unsigned char g, unsigned char b)
{
    IExposure::sm_pbBackgroundColor[0] = r;
    IExposure::sm_pbBackgroundColor[1] = g;
    IExposure::sm_pbBackgroundColor[2] = b;
}

// Draws w x h pixels into the pixmap's own image and returns the pixmap.
// `measureBorder` stores the border colour of the drawn picture as the
// background colour. The image is handed to the pixmap without a copy, so a
// full-size picture costs one 8-bit picture, not a staging buffer as well.
QPixmap drawPixmap(unsigned w, unsigned h, bool measureBorder, const std::function<void(uint32_t*)>& draw)
{
    // Pixmaps are the GUI thread's; a worker draws into images and hands them over.
    if (w == 0 || h == 0 || !HDRPixmapCreator::IsGuiThread() || !QCoreApplication::instance())
        return QPixmap();
    // The width limit keeps a line of 4 bytes per pixel within an int, and the height must fit the
    // int that the image takes.
    if (w > unsigned(INT_MAX / 4) || h > unsigned(INT_MAX)) {
        IExposure::SendOutOfMemMessage();
        return QPixmap();
    }
    QImage image(int(w), int(h), QImage::Format_ARGB32);
    // The drawing code steps from row to row by the width alone, so a line with padding would skew
    // the picture; such an image is refused like a failed allocation.
    if (image.isNull() || size_t(image.bytesPerLine()) != size_t(w) * 4) {
        IExposure::SendOutOfMemMessage();
        return QPixmap();
    }
    auto* buffer = reinterpret_cast<uint32_t*>(image.bits());
    // A new image's pixels are uninitialised, so the callback has to write every one of them.
    draw(buffer);
    if (measureBorder) {
        uint8_t r = 0, g = 0, b = 0;
        // The border is measured on the finished pixels, hence after drawing and before the image
        // is moved away.
        VX_UI_GetBorderColorFromBuffer(int(w), int(h), buffer, &r, &g, &b);
        setBackground(r, g, b);
    }
    return QPixmap::fromImage(std::move(image));
}

void reduce(unsigned& w, unsigned& h)
{
    // Sizes are capped before the cast, because an unsigned value above the int range would turn
    // negative. Both arguments are then replaced by the size the engine calculates.
    unsigned rw = 0, rh = 0;
    VX_UI_CalcImageSize(int(std::min(w, 0x7fffffffu)), int(std::min(h, 0x7fffffffu)), &rw, &rh);
    w = rw;
    h = rh;
}

// The reduced width also serves as the stride, matching the unpadded image that drawPixmap
// provides. A null or empty picture yields a null pixmap and leaves the background colour as it
// was.
QPixmap drawPicture(unsigned short* picture, unsigned w, unsigned h, unsigned tw, unsigned th, bool measureBorder)
{
    reduce(tw, th);
    if (!picture || !w || !h)
        return QPixmap();
    const bool gamma = displayGamma();
    return drawPixmap(tw, th, measureBorder, [&](uint32_t* dst) {
        previewColor(picture, dst, gamma, tw, th, tw, w, h, 0.0f, 0.0f, float(w), float(h));
    });
}

} // namespace

QPixmap IExposure::CreatePixmap(unsigned short* picture, unsigned int width, unsigned int height,
                                unsigned int targetWidth, unsigned int targetHeight, bool measureBorder)
{
    return drawPicture(picture, width, height, targetWidth, targetHeight, measureBorder);
}

QPixmap IExposure::CreatePixmapWeighted(unsigned short* picture, unsigned int width, unsigned int height,
                                        unsigned int targetWidth, unsigned int targetHeight, float amount,
                                        CExposure* e1, CExposure* e2, CExposure* e3)
{
    // The three exposures are shown in red, green and blue. A null one becomes an empty layer, so
    // fewer than three can be passed.
    const SWeightLayer layers[3] = {layerOf(e1, 0xffff0000u), layerOf(e2, 0xff00ff00u), layerOf(e3, 0xff0000ffu)};
    unsigned tw = targetWidth, th = targetHeight;
    reduce(tw, th);
    if (!picture || !width || !height)
        return QPixmap();
    const bool gamma = displayGamma();
    return drawPixmap(tw, th, false, [&](uint32_t* dst) {
        previewWeightmapFusion(tw, th, tw, width, height, picture, amount, layers, dst, gamma);
    });
}

QPixmap IExposure::CreateHistogram(unsigned short* picture, unsigned int width, unsigned int height,
                                   unsigned int targetWidth, unsigned int targetHeight, bool luminance, bool red,
                                   bool green, bool blue, bool cumulative)
{
    // The target is capped at the picture size before it is reduced: 800 x 600 asked of a 640 x
    // 480 picture starts from 640 x 480.
    unsigned tw = std::min(targetWidth, width), th = std::min(targetHeight, height);
    reduce(tw, th);
    VX_UI_SetTime();
    QPixmap pixmap = drawPixmap(tw, th, false, [&](uint32_t* dst) {
        if (VX_UI_calcHistogram(picture, dst, int(tw), int(width), int(height), int(tw), int(th), luminance, red, green,
                                blue, cumulative, 1) < 0)
            std::fill(dst, dst + size_t(tw) * th, 0xff202020u); // an empty histogram, not stale pixels
    });
    // Set even when no pixmap could be drawn, so a border colour from an earlier picture does not
    // linger.
    setBackground(kGrey, kGrey, kGrey);
    return pixmap;
}

QPixmap IExposure::CreatePixmap(int targetWidth, int targetHeight)
{
    // The size test below comes after this call, as it must judge the sizes the call leaves
    // behind. The border is measured only when the call returns false.
    const bool requested = GetScaledSize(targetWidth, targetHeight);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    // One short side is enough to choose the preview buffer: 800 x 450 uses it, 800 x 600 takes
    // the full picture unless preview mode is on.
    const bool small = targetWidth < 500 || targetHeight < 500;
    unsigned short* picture = small || preview ? m_pBufferPrev : m_pBuffer;
    const int w = small || preview ? m_iWidthPrev : m_iWidth, h = small || preview ? m_iHeightPrev : m_iHeight;
    // Negative sizes become 0 before the cast; -1 would otherwise turn into 4294967295.
    return drawPicture(picture, unsigned(std::max(w, 0)), unsigned(std::max(h, 0)), unsigned(std::max(targetWidth, 0)),
                       unsigned(std::max(targetHeight, 0)), !requested);
}

QPixmap IExposure::CreatePixmapWeighted(int targetWidth, int targetHeight, float amount, CExposure* e1, CExposure* e2,
                                        CExposure* e3)
{
    GetScaledSize(targetWidth, targetHeight);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const bool small = targetWidth < 500 || targetHeight < 500;
    unsigned short* picture = small || preview ? m_pBufferPrev : m_pBuffer;
    const int w = small || preview ? m_iWidthPrev : m_iWidth, h = small || preview ? m_iHeightPrev : m_iHeight;
    // The picture may be the preview because the target is small, while the weight maps follow
    // preview mode alone. Their sizes can therefore differ, which the relative sampling in the
    // overlay allows for.
    QPixmap pixmap = CreatePixmapWeighted(picture, unsigned(std::max(w, 0)), unsigned(std::max(h, 0)),
                                          unsigned(std::max(targetWidth, 0)), unsigned(std::max(targetHeight, 0)),
                                          amount, e1, e2, e3);
    setBackground(kGrey, kGrey, kGrey);
    return pixmap;
}

QPixmap IExposure::CreateHistogram(int targetWidth, int targetHeight, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative)
{
    // The scaled size is requested only when both sides are negative; a single negative side is
    // passed on as 0.
    if (targetWidth < 0 && targetHeight < 0)
        GetScaledSize(targetWidth, targetHeight);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    // The same threshold as for pixmaps, stated the other way round: both sides must reach 500
    // before the full picture is read.
    const bool large = targetWidth >= 500 && targetHeight >= 500;
    unsigned short* picture = large && !preview ? m_pBuffer : m_pBufferPrev;
    const int w = large && !preview ? m_iWidth : m_iWidthPrev, h = large && !preview ? m_iHeight : m_iHeightPrev;
    return CreateHistogram(picture, unsigned(std::max(w, 0)), unsigned(std::max(h, 0)),
                           unsigned(std::max(targetWidth, 0)), unsigned(std::max(targetHeight, 0)), luminance, red,
                           green, blue, cumulative);
}

QPixmap CExposure::CreatePixmapFromWeightmap(int targetWidth, int targetHeight)
{
    const bool requested = GetScaledSize(targetWidth, targetHeight);
    int tw = 0, th = 0;
    VX_UI_CalcImageSizeSigned(targetWidth, targetHeight, &tw, &th);
    // Unlike the picture functions, there is no size threshold here: the mode alone selects the
    // maps, even for a small target.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const unsigned short* automatic = preview ? m_pWeightmapPrev : m_pWeightmap;
    const short* manual = preview ? m_pManualWeightmapPrev : m_pManualWeightmap;
    const int w = preview ? m_iWidthPrev : m_iWidth, h = preview ? m_iHeightPrev : m_iHeight;
    // One map is enough. Positive map sizes are required by the clamp in sampleAt, and positive
    // target sizes make the unsigned casts below valid.
    if ((!automatic && !manual) || w <= 0 || h <= 0 || tw <= 0 || th <= 0)
        return QPixmap();
    return drawPixmap(unsigned(tw), unsigned(th), !requested, [&](uint32_t* dst) {
        previewWeightmap(automatic, manual, dst, unsigned(tw), unsigned(th), unsigned(tw), unsigned(w), unsigned(h));
    });
}
