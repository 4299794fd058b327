// The frame of the geometry, lens, blur, painting and graphic filters. It is
// the per-pixel frame (layer row, region-shape row, full or reduced task)
// with what these filters add: integer stripe ends, a stripe count per block,
// the scratch output copied back only where this run computed it, and the
// run of one filter by another on a copy of its parameter block.
#pragma once

#include "VX_calccl.h"
#include "VX_interpol.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

// Progress after every block, every fourth or every eighth (the first block always reports).
constexpr VX_FrameCadence VX_GEO_EVERY_BLOCK{1, true};
constexpr VX_FrameCadence VX_GEO_EVERY_4TH{4, true};
constexpr VX_FrameCadence VX_GEO_EVERY_8TH{8, true};
// Passes that report nothing (preparation and search passes).
constexpr VX_FrameCadence VX_GEO_SILENT{0, true};

struct VX_GeoFrame {
    VX_PixelFrame px;
    uint16_t* lead = nullptr; // scratch planes ahead of the output (VX_GeoBegin's leadBytesPerPixel)
    int rowsDone = 0;         // rows [0, rowsDone) of the output hold this run's result
};

// Starts a run of `kernel` (its full name). Returns false when the driver
// must return `status` at once: VX_ZEROPOINTER for a missing picture or block,
// VX_NORESOLUTION for a size the row arithmetic cannot hold, VX_SUCCESS for an
// empty picture, VX_OUTOFMEMORY when the scratch buffer cannot be had (nothing
// written). With `scratchBytesPerPixel` the tasks write into the shared scratch
// buffer (width x height x that many bytes); the 16-bit RGB output then starts
// after width x height x `leadBytesPerPixel` bytes, which the driver may use
// for planes of its own (VX_GeoFrame::lead).
bool VX_GeoBegin(VX_GeoFrame& g, const char* kernel, unsigned width, unsigned height, unsigned short* source,
                 unsigned short* destination, VX_Params* params, unsigned scratchBytesPerPixel, int& status,
                 unsigned leadBytesPerPixel = 0);
// Prepares the region shapes of the layer's shape row and chooses the full or
// the reduced task. Filters without a layer row skip it.
void VX_GeoPrepareShapes(VX_GeoFrame& g);
// Main pass with the chosen task, T x M stripes per block.
void VX_GeoRun(VX_GeoFrame& g, TaskFuncParams& tp, void* record, VX_TaskFunc full, VX_TaskFunc reduced,
               const VX_FrameCadence& cadence);
// Main pass of one task over `stripes` stripes per block; `afterBlock` as for VX_PixelFrameRunBlocks.
void VX_GeoRunTask(VX_GeoFrame& g, TaskFuncParams& tp, void* record, VX_TaskFunc task, int stripes,
                   const VX_FrameCadence& cadence, bool (*afterBlock)(void*) = nullptr, void* context = nullptr);
// Copies the rows this run computed from the scratch output into the
// destination; after a cancel, rows never computed leave the destination as it was.
void VX_GeoFinish(const VX_GeoFrame& g);

// A value 0..65535 of a reduced task, clamped and truncated; NaN gives 0.
inline uint16_t VX_geoTo16(float v) { return uint16_t(std::max(0.0f, std::min(v, 65535.0f))); }

// A colour of a reduced task (channels 0..1) written as clamped, truncated 16-bit values.
inline void VX_geoOut(uint16_t* out, float3 e)
{
    out[0] = VX_geoTo16(65535.0f * e.x);
    out[1] = VX_geoTo16(65535.0f * e.y);
    out[2] = VX_geoTo16(65535.0f * e.z);
}

// Texture slot base + trunc(count x choice + 0.05) of a choice 0..1; the
// choice is held to its travel (NaN as 0) so that no other filter's slot is read.
inline int VX_geoTextureSlot(int base, float count, float choice)
{
    const float p = choice > 0.0f ? std::min(choice, 1.0f) : 0.0f;
    return base + int(count * p + 0.05f);
}

// Source pixel of a full task as floats 0..1.
inline float3 VX_geoColour(VX_float3 c) { return {c.r, c.g, c.b}; }

// Table index trunc(v) taken modulo 65536; 0 for NaN and infinities.
inline size_t VX_geoWrapIndex(float v)
{
    if (!(v > -9.0e18f && v < 9.0e18f))
        return 0;
    return size_t(int64_t(v) & 0xFFFF);
}

// Keystone of a working position (X, Y) in a W x H picture, vertical (tv)
// then horizontal (th), each -1..1: the sampling of one picture edge is
// pulled towards the middle, so that edge is shown enlarged.
inline void VX_geoKeystone(float tv, float th, float W, float H, float& X, float& Y)
{
    if (tv < 0.0f) {
        Y = (2.0f / (2.0f - Y / H) - 1.0f) * (-tv) * H + (tv + 1.0f) * Y;
        const float d = -tv * (W / 4.0f) * (1.0f - Y / H);
        X = d + (X / W) * (W - 2.0f * d);
    } else if (tv > 0.0f) {
        Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * tv * H + (1.0f - tv) * Y;
        const float d = (Y / H) * (W / 4.0f * tv);
        X = d + (X / W) * (W - 2.0f * d);
    }
    if (th < 0.0f) {
        X = (2.0f / (2.0f - X / W) - 1.0f) * (-th) * W + (th + 1.0f) * X;
        const float d = -th * (H / 4.0f) * (1.0f - X / W);
        Y = d + (Y / H) * (H - 2.0f * d);
    } else if (th > 0.0f) {
        X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * th * W + (1.0f - th) * X;
        const float d = (X / W) * (H / 4.0f * th);
        Y = d + (Y / H) * (H - 2.0f * d);
    }
}

// Rows y0..y1-1 of a remapping filter: `where(x, y, X, Y)` gives the source
// position of output pixel (x, y) and whether it lies inside; outside pixels
// are black. The full task blends the bilinear sample, the reduced task
// writes its 16-bit values.
template <class Where> inline void VX_GeoRemapFullRows(const VX_PixelFrame& f, int y0, int y1, Where&& where)
{
    VX_PixelFrameFullRows(f, y0, y1, [&](float3, const VX_PixelRef& px) {
        float X, Y;
        if (!where(px.x, px.y, X, Y))
            return float3{0.0f, 0.0f, 0.0f};
        return VX_geoColour(VX_tex2D16intBilinear(f.width, f.height, f.source, X, Y));
    });
}

template <class Where> inline void VX_GeoRemapReducedRows(const VX_PixelFrame& f, int y0, int y1, Where&& where)
{
    VX_PixelFrameReducedRows(f, y0, y1, [&](const VX_PixelRef& px, uint16_t* out) {
        float X, Y;
        if (where(px.x, px.y, X, Y))
            VX_tex2D16intBilinearToUShort(f.width, f.height, f.source, out, out + 1, out + 2, X, Y);
        else
            out[0] = out[1] = out[2] = 0;
    });
}

// A colour of a reduced task (0..1, crests above) as 16-bit values, clamped and truncated.
inline void VX_geoOut16(uint16_t* out, float3 c)
{
    out[0] = VX_geoTo16(65535.0f * c.x);
    out[1] = VX_geoTo16(65535.0f * c.y);
    out[2] = VX_geoTo16(65535.0f * c.z);
}

// Full and reduced task of a remap whose task record R holds the run's frame
// as `frame`: `where(record, x, y, X, Y)` gives the source position.
template <class R, class Where> inline void VX_GeoRemapFullTask(const TaskFuncParams& tp, Where&& where)
{
    const R& r = *static_cast<const R*>(tp.paramsv);
    VX_GeoRemapFullRows(r.frame.px, tp.y0, tp.y1,
                        [&](int x, int y, float& X, float& Y) { return where(r, x, y, X, Y); });
}

template <class R, class Where> inline void VX_GeoRemapReducedTask(const TaskFuncParams& tp, Where&& where)
{
    const R& r = *static_cast<const R*>(tp.paramsv);
    VX_GeoRemapReducedRows(r.frame.px, tp.y0, tp.y1,
                           [&](int x, int y, float& X, float& Y) { return where(r, x, y, X, Y); });
}

// One remapping run through the scratch buffer: the record R (with W, H, cx,
// cy and `frame`) gets the picture size, the centre from row `centreRow`
// (relative; none when negative) and the filter's values from
// `setup(record, rows)`; then the table pre-pass when `table` is given, the
// main pass with progress at `cadence`, and the copy into the destination.
template <class R, class Setup>
int VX_GeoRemapDrive(R& r, TaskFuncParams& tp, const char* kernel, unsigned width, unsigned height,
                     unsigned short* source, unsigned short* destination, VX_Params* params, int centreRow,
                     Setup&& setup, VX_TaskFunc table, VX_TaskFunc full, VX_TaskFunc reduced,
                     const VX_FrameCadence& cadence)
{
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, 6, status))
        return status;
    r.W = float(width);
    r.H = float(height);
    if (centreRow >= 0) {
        r.cx = params->p[centreRow][0] * r.W;
        r.cy = params->p[centreRow][1] * r.H;
    }
    setup(r, params->p);
    VX_GeoPrepareShapes(r.frame);
    tp = VX_PixelFrameTask(params, &r);
    if (table)
        VX_PixelFrameRunTable(table, tp);
    VX_GeoRun(r.frame, tp, &r, full, reduced, cadence);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

// Lens distortion shared by the RAW geometry and the lens correction: the
// radial factor of a point at offset (dx, dy) from the centre, in units of the
// shorter picture side.
struct VX_GeoLens {
    bool active = false; // the control is not exactly 0.5
    bool pincushion = false;
    float E = 10.0f; // lens distance
    float F = 1.0f;  // lens scale

    explicit VX_GeoLens(float control);
    float factor(float dx, float dy) const
    {
        const float r = std::sqrt(dx * dx + dy * dy + E * E);
        return (pincushion ? E / r : r / E) * F;
    }
};

// One filter run by another on its own result. Take the copy before the outer
// driver prepares its shapes (that rewrites the shape row in place); set the
// inner filter's controls in params(); after the outer passes, run().
class VX_GeoInnerRun
{
public:
    // False when the copy cannot be allocated.
    bool save(const VX_Params& outer, int outerShapeRow);
    VX_Params* params() { return m_params.get(); }
    // Gives the inner filter the layer method and opacity (0..1), the outer
    // filter's saved shapes in the row after its layer row, and runs it in place.
    int run(VX_KernelDriver inner, int innerLayerRow, int layertype, float layeropa, unsigned width, unsigned height,
            unsigned short* picture);

private:
    std::unique_ptr<VX_Params> m_params;
    std::unique_ptr<float[]> m_shapes;
};
