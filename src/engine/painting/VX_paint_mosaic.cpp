// Mosaics: the picture rebuilt from small blocks of a block library, each
// place taking the most similar block, tinted by the picture's mean colour there.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "geometry/VX_geo_frame.h"
#include "image/VX_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr float kPowers[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr int kThemeSlot = 540;
constexpr int kThemeGrid = 6; // tiles per side of a theme texture

// Block side of a picture side: trunc(side x f), 4 or less raised to 5.
inline int blockSide(unsigned side, float f)
{
    // A side of 1000 with f = 0.03 gives 30, a side of 100 gives 3 and is raised to 5. The minimum
    // also keeps the loops that step by a block side advancing.
    const int s = int(float(side) * f);
    return s <= 4 ? 5 : s;
}

// from(x, y) names the input pixel for each output pixel, so one loop serves the plain and the
// mirrored forms. Input and output must not overlap, or a mirrored read would meet pixels already
// written.
template <class Index> void gammaBlock(int bw, int bh, const uint16_t* in, uint16_t* out, float power, Index&& from)
{
    const double p = double(power);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const uint16_t* s = in + from(x, y) * 3;
            uint16_t* d = out + (size_t(y) * size_t(bw) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(65535.0 * std::pow(double(s[c]) / 65535.0, p));
        }
}

// Shared by both mosaics and filled before finishMosaic posts its tasks. The pictures belong to
// the caller or to MosaicBuffers, so the record must not be used after the run.
struct MosaicRecord {
    VX_GeoFrame frame; // layer pass
    int w, h;
    int blocks; // library size
    int bw, bh;
    size_t blockSize; // values per block
    // 0 keeps the library block's own colours, 1 gives the picture's mean colour with the block's
    // brightness pattern.
    float tint;
    const uint16_t* source;
    uint16_t* mosaic;
    const uint16_t* library;
};

TaskFuncParams TaskParams;
MosaicRecord TaskParamsV;

const MosaicRecord& rec(const TaskFuncParams& tp) { return *static_cast<const MosaicRecord*>(tp.paramsv); }

// One place: the area x0.. of the row of blocks at y0, cut at the picture's edge.
void matchBlock(const MosaicRecord& r, int x0, int y0)
{
    // Places at the right and bottom edge use the upper left part of a block, both for the
    // comparison and for the drawing.
    const int aw = std::min(r.bw, r.w - x0), ah = std::min(r.bh, r.h - y0);
    int64_t best = 2147483647;
    int chosen = 0;
    for (int b = 0; b < r.blocks; ++b) {
        const uint16_t* block = r.library + size_t(b) * r.blockSize;
        int64_t sum = 0;
        // Gives up on a block as soon as its sum reaches the best one so far. A sum still below
        // best has therefore seen all rows, and among equal blocks the first in the library wins.
        for (int y = 0; y < ah && sum < best; ++y) {
            const uint16_t* p = r.source + ((size_t(y0) + size_t(y)) * size_t(r.w) + size_t(x0)) * 3;
            const uint16_t* q = block + size_t(y) * size_t(r.bw) * 3;
            int64_t row = 0;
            for (int i = 0; i < aw * 3; ++i)
                row += std::abs(int(p[i]) - int(q[i]));
            // The shift is applied per row and drops its remainder, so a row that differs by less
            // than 256 in total counts as equal.
            sum += row >> 8;
        }
        if (sum < best) {
            best = sum;
            chosen = b;
        }
    }
    uint64_t m[3] = {0, 0, 0};
    for (int y = 0; y < ah; ++y) {
        const uint16_t* p = r.source + ((size_t(y0) + size_t(y)) * size_t(r.w) + size_t(x0)) * 3;
        for (int x = 0; x < aw; ++x, p += 3)
            m[0] += p[0], m[1] += p[1], m[2] += p[2];
    }
    const uint64_t n = std::max<uint64_t>(1, uint64_t(aw) * uint64_t(ah));
    const float mean[3] = {float(m[0] / n), float(m[1] / n), float(m[2] / n)};
    // Brightness of the mean colour, kept off 0 because the tint divides by it in black areas.
    const float g = std::max(0.001f, (mean[0] + mean[1] + mean[2]) / 3.0f / 65535.0f);
    const uint16_t* block = r.library + size_t(chosen) * r.blockSize;
    for (int y = 0; y < ah; ++y) {
        uint16_t* d = r.mosaic + ((size_t(y0) + size_t(y)) * size_t(r.w) + size_t(x0)) * 3;
        const uint16_t* q = block + size_t(y) * size_t(r.bw) * 3;
        for (int x = 0; x < aw; ++x, d += 3, q += 3) {
            // The tint gives the mean colour the brightness of the block's pixel: a mean of
            // (40000, 20000, 30000) and a pixel with average 15000 give b / g = 0.5 and so (20000,
            // 10000, 15000).
            const float b = (float(q[0]) + float(q[1]) + float(q[2])) / 3.0f / 65535.0f;
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(std::min(65535.0f, mean[c] * b / g) * r.tint + float(q[c]) * (1.0f - r.tint));
        }
    }
}

void layerRows(TaskFuncParams tp)
{
    const MosaicRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.mosaic + px.i); });
}

void VX_Task_calcPixelFotoMosaik(TaskFuncParams tp)
{
    // One task is one row of blocks starting at y0. The tasks write separate rows and read shared
    // data, so they can run in any order.
    const MosaicRecord& r = rec(tp);
    for (int x0 = 0; x0 < r.w; x0 += r.bw)
        matchBlock(r, x0, tp.y0);
}

void VX_TaskLayer_calcPixelThemeMosaik(TaskFuncParams tp) { layerRows(tp); }
void VX_TaskLayer_calcPixelFotoMosaik(TaskFuncParams tp) { layerRows(tp); }

} // namespace

void mosaic_gamma(int bw, int bh, const uint16_t* in, uint16_t* out, float power)
{
    gammaBlock(bw, bh, in, out, power, [bw](int x, int y) { return size_t(y) * size_t(bw) + size_t(x); });
}

void mosaic_mirror(int bw, int bh, const uint16_t* in, uint16_t* out, float power)
{
    // Reads the rows from bottom to top.
    gammaBlock(bw, bh, in, out, power, [bw, bh](int x, int y) { return size_t(bh - 1 - y) * size_t(bw) + size_t(x); });
}

void mosaic_flip(int bw, int bh, const uint16_t* in, uint16_t* out, float power)
{
    // Reads each row from right to left.
    gammaBlock(bw, bh, in, out, power, [bw](int x, int y) { return size_t(y) * size_t(bw) + size_t(bw - 1 - x); });
}

void mosaic_mirrorflip(int bw, int bh, const uint16_t* in, uint16_t* out, float power)
{
    // Both reversals together turn the block by 180 degrees.
    gammaBlock(bw, bh, in, out, power,
               [bw, bh](int x, int y) { return size_t(bh - 1 - y) * size_t(bw) + size_t(bw - 1 - x); });
}

int mosaic_createblock(int count, int bw, int bh, int sw, int sh, size_t blockSize, float x0, float y0, float x1,
                       float y1, const uint16_t* source, uint16_t* temporary, uint16_t* library, int variants)
{
    // x0..y1 are fractions of the source picture. That area is scaled to one block in temporary,
    // from which the versions below are made.
    VX_MT_zoomPreviewPicture(source, temporary, float(bw), float(bh), float(bw), float(sw), float(sh), x0 * float(sw),
                             y0 * float(sh), x1 * float(sw), y1 * float(sh));
    // Adds 5 blocks, or 20 when variants is 1. The library must have been allocated for that many,
    // as nothing here tests its end.
    for (float power : kPowers) {
        mosaic_gamma(bw, bh, temporary, library + size_t(count++) * blockSize, power);
        if (variants == 1) {
            mosaic_mirror(bw, bh, temporary, library + size_t(count++) * blockSize, power);
            mosaic_flip(bw, bh, temporary, library + size_t(count++) * blockSize, power);
            mosaic_mirrorflip(bw, bh, temporary, library + size_t(count++) * blockSize, power);
        }
    }
    // The next free block index, which the caller passes back in for the next area.
    return count;
}

namespace
{

// The buffers of one mosaic run; freed with it.
struct MosaicBuffers {
    std::unique_ptr<uint16_t[]> mosaic, library, temporary, tile;
    // A false result leaves the buffers obtained so far to their owners, so the caller can simply
    // return.
    bool take(uint64_t pixels, uint64_t blocks, uint64_t blockSize, uint64_t tilePixels)
    {
        auto get = [](std::unique_ptr<uint16_t[]>& p, uint64_t values) {
            // A value takes two bytes, so half of SIZE_MAX is the largest count whose byte size
            // still fits.
            if (values > uint64_t(SIZE_MAX / 2))
                return false;
            // At least one value is requested, so a size of 0, as the photo mosaic passes for
            // tile, still counts as success.
            p.reset(new (std::nothrow) uint16_t[size_t(std::max<uint64_t>(values, 1))]);
            return p != nullptr;
        };
        return get(mosaic, pixels * 3) && get(library, blocks * blockSize) && get(temporary, blockSize) &&
               get(tile, tilePixels * 3);
    }
};

// Fills the mosaic picture, blends or copies it into the destination.
int finishMosaic(MosaicRecord& r, VX_Params* params, unsigned short* destination, VX_TaskFunc layerTask)
{
    const int T = std::max(1, VX_idealThreadCount);
    TaskParams = VX_PixelFrameTask(params, &r);
    int posted = 0;
    for (int y0 = 0; y0 < r.h; y0 += r.bh) {
        TaskParams.y0 = y0;
        TaskParams.y1 = std::min(r.h, y0 + r.bh);
        C_AddTask(VX_Task_calcPixelFotoMosaik, TaskParams);
        // Waiting after each T rows of blocks keeps the progress message in step with finished
        // work.
        if (++posted % T == 0) {
            C_WaitTasks();
            C_AddMessage(category, progressstart + progressdelta * float(y0) / float(r.h));
        }
    }
    // The mosaic must be complete before it is blended or copied. Until then the destination has
    // not been written, so it may be the same memory as the source.
    C_WaitTasks();

    VX_GeoPrepareShapes(r.frame);
    const VX_PixelFrame& f = r.frame.px;
    if (f.layertype > 0 || f.layeropa < 1.0f || params->geometry_needed)
        VX_GeoRunTask(r.frame, TaskParams, &r, layerTask, std::max(1, T) * std::max(1, VX_idealThreadMultiplier),
                      VX_GEO_SILENT);
    else
        std::memcpy(destination, r.mosaic, size_t(r.w) * size_t(r.h) * 6);
    C_AddMessage(category, progressstart + progressdelta);
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelThemeMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MosaicRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelThemeMosaik", width, height, source, destination, params, 0, status))
        return status;
    // The block side is 0.03 of the picture's side at parameter 0 and 0.004 at 1: for a width of
    // 4000 that is 120 down to 16.
    const float f = (1.0f - VX_paintUnit(params->p[1][0])) * 0.026f + 0.004f;
    const int slot = VX_geoTextureSlot(kThemeSlot, 2.0f, params->p[0][0]);
    const auto* texture = static_cast<const uint16_t*>(VX_UI_GetTexturePointer(slot));
    const int tw = VX_UI_GetTextureSizeX(slot), th = VX_UI_GetTextureSizeY(slot);
    // A texture smaller than the tile grid would give empty tiles.
    if (!texture || tw < kThemeGrid || th < kThemeGrid)
        return VX_OUTOFMEMORY;
    // Texels left over by the division by 6 at the right and bottom are not used.
    const int tileW = tw / kThemeGrid, tileH = th / kThemeGrid;
    r.bw = blockSide(width, f);
    r.bh = blockSide(height, f);
    r.blockSize = size_t(r.bw) * size_t(r.bh) * 3;
    MosaicBuffers buf;
    // 36 tiles in five brightnesses make 180 blocks, which matches the calls below with variants
    // 0.
    if (!buf.take(uint64_t(width) * height, kThemeGrid * kThemeGrid * 5, r.blockSize, uint64_t(tileW) * tileH))
        return VX_OUTOFMEMORY;

    int count = 0;
    for (int ty = 0; ty < kThemeGrid; ++ty)
        for (int tx = 0; tx < kThemeGrid; ++tx) {
            // Each tile is copied out into a picture of its own, because mosaic_createblock takes
            // no row stride and expects the rows of its source to follow each other directly.
            for (int y = 0; y < tileH; ++y)
                std::memcpy(buf.tile.get() + size_t(y) * size_t(tileW) * 3,
                            texture + ((size_t(ty) * tileH + y) * size_t(tw) + size_t(tx) * tileW) * 3,
                            size_t(tileW) * 6);
            count = mosaic_createblock(count, r.bw, r.bh, tileW, tileH, r.blockSize, 0.0f, 0.0f, 1.0f, 1.0f,
                                       buf.tile.get(), buf.temporary.get(), buf.library.get(), 0);
        }
    r.w = int(width), r.h = int(height), r.blocks = count, r.tint = VX_paintUnit(params->p[2][0]);
    r.source = source, r.mosaic = buf.mosaic.get(), r.library = buf.library.get();
    return finishMosaic(r, params, destination, VX_TaskLayer_calcPixelThemeMosaik);
}

int VX_calcPixelFotoMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MosaicRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelFotoMosaik", width, height, source, destination, params, 0, status))
        return status;
    const float f = (1.0f - VX_paintUnit(params->p[0][0])) * 0.022f + 0.008f;
    // Areas per side of the picture: parameter 0 gives 1, 0.5 gives 5 and 1 gives 10. The library
    // grows with the square, up to 2000 blocks to compare at each place.
    const int k = std::clamp(int((0.001f + VX_paintUnit(params->p[1][0])) * 9.0f + 1.0f), 1, 10);
    r.bw = blockSide(width, f);
    r.bh = blockSide(height, f);
    r.blockSize = size_t(r.bw) * size_t(r.bh) * 3;
    MosaicBuffers buf;
    // 20 blocks for each of the k x k areas: five brightnesses in four orientations.
    if (!buf.take(uint64_t(width) * height, uint64_t(20) * k * k, r.blockSize, 0))
        return VX_OUTOFMEMORY;

    int count = 0;
    // The library comes from the picture itself: with k = 5 the area i = 2 spans 0.4 to 0.6 of the
    // width.
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i)
            count = mosaic_createblock(count, r.bw, r.bh, int(width), int(height), r.blockSize, float(i) / float(k),
                                       float(j) / float(k), float(i + 1) / float(k), float(j + 1) / float(k), source,
                                       buf.temporary.get(), buf.library.get(), 1);
    r.w = int(width), r.h = int(height), r.blocks = count, r.tint = VX_paintUnit(params->p[2][0]);
    r.source = source, r.mosaic = buf.mosaic.get(), r.library = buf.library.get();
    return finishMosaic(r, params, destination, VX_TaskLayer_calcPixelFotoMosaik);
}
