// The frame of the overlay operators: the geometry frame with a texture slot
// chosen by the first slider, the layer row named by the driver, single-
// precision stripe ends and the overlays' progress cadences. The tasks write
// the shared scratch buffer (or, for the grain overlays, the destination);
// after a cancel only the rows this run computed reach the destination.
#pragma once

#include "VX_interpol.h"
#include "geometry/VX_geo_frame.h"

#include <algorithm>
#include <cstdint>

// Progress after blocks 0, 4, 8 ... or 0, 8, 16 ...; stripe ends in single precision.
constexpr VX_FrameCadence VX_OVERLAY_EVERY_4TH{4, false};
constexpr VX_FrameCadence VX_OVERLAY_EVERY_8TH{8, false};

// The slot base + trunc(n x selector + 0.05); -1 when that lies outside the
// texture table (a selector outside 0..1 can give one). NaN selects the base.
int VX_overlaySlot(int base, int n, float selector);

struct VX_OverlayTexture {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// Reads the slot's width, height and pixels, in that order. False for an
// empty slot, an index outside the table or a slot without a usable size.
bool VX_OverlayTextureOf(int slot, VX_OverlayTexture& t);

struct VX_OverlayFrame {
    VX_GeoFrame geo;
    VX_OverlayTexture texture;
};

// The slot argument of a filter without a texture.
constexpr int VX_OVERLAY_UNTEXTURED = INT32_MIN;

// Starts a run of `kernel` with its layer row `layerRow` (shapes in the row
// after it) and the texture of `slot`. With `scratch` the tasks write the shared
// scratch buffer, else the destination. False when the driver must return
// `status` at once: argument errors as the geometry frame, VX_OUTOFMEMORY
// (-1) for an empty texture slot or no scratch buffer; nothing has been
// prepared, posted, reported or written then.
bool VX_OverlayBegin(VX_OverlayFrame& o, const char* kernel, int layerRow, int slot, unsigned width, unsigned height,
                     unsigned short* source, unsigned short* destination, VX_Params* params, bool scratch, int& status);
// Prepares the shapes of the run and chooses the full or the reduced task.
inline void VX_OverlayPrepareShapes(VX_OverlayFrame& o) { VX_PixelFramePrepareShapes(o.geo.px); }
// Table pre-pass over the 65536 entries: one stripe per worker, empty ones posted too.
void VX_OverlayRunTable(VX_TaskFunc task, TaskFuncParams& tp, void* record, VX_Params* params);
// Main pass with the chosen task.
inline void VX_OverlayRun(VX_OverlayFrame& o, TaskFuncParams& tp, void* record, VX_TaskFunc full, VX_TaskFunc reduced,
                          const VX_FrameCadence& cadence = VX_OVERLAY_EVERY_4TH)
{
    VX_GeoRun(o.geo, tp, record, full, reduced, cadence);
}
// Copies the computed rows of the scratch output into the destination.
inline void VX_OverlayFinish(const VX_OverlayFrame& o) { VX_GeoFinish(o.geo); }

inline const uint8_t* VX_overlayTexture8(const VX_OverlayFrame& o)
{
    return static_cast<const uint8_t*>(o.texture.pixels);
}
inline const uint16_t* VX_overlayTexture16(const VX_OverlayFrame& o)
{
    return static_cast<const uint16_t*>(o.texture.pixels);
}

// A reduced task's value 0..65535 from a value on that scale: clamped and truncated, NaN gives 0.
inline uint16_t VX_overlayTo16(float v) { return VX_geoTo16(v); }
// The same from a value 0..1.
inline uint16_t VX_overlayUnitTo16(float v) { return VX_geoTo16(65535.0f * v); }

// A position for the edge-clamped samplers: positions far beyond the picture
// read its edge as they would anyway, NaN reads the origin, so that controls
// outside 0..1 never reach the samplers' integer arithmetic.
inline float VX_overlayPos(float v) { return v == v ? std::clamp(v, -1.0e7f, 1.0e7f) : 0.0f; }

inline float3 VX_overlayScale(VX_float3 c, float f) { return {c.r * f, c.g * f, c.b * f}; }
