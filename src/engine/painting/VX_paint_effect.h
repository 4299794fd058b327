// The closing step of the painting filters that paint a whole effect picture
// first: the effect blended over the source by layer method, opacity and
// region shapes, or copied when none of them acts.
#pragma once

#include "VX_settings.h"
#include "geometry/VX_geo_frame.h"

#include <cstring>

struct VX_PaintEffect {
    VX_GeoFrame frame;      // output: the destination
    const uint16_t* effect; // the filter's complete result
};

// Rows of the layer task: the effect as the filter's result of each pixel.
inline void VX_PaintEffectRows(const TaskFuncParams& tp)
{
    const auto& r = *static_cast<const VX_PaintEffect*>(tp.paramsv);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.effect + px.i); });
}

// After VX_GeoPrepareShapes: the layer task in the frame's blocks when a
// blend is needed, else the plain copy of the effect into the destination.
inline void VX_PaintEffectFinish(VX_PaintEffect& r, TaskFuncParams& tp, VX_TaskFunc layerTask,
                                 const VX_FrameCadence& cadence = VX_GEO_SILENT)
{
    const VX_PixelFrame& f = r.frame.px;
    if (f.full) {
        VX_GeoRunTask(r.frame, tp, &r, layerTask,
                      std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), cadence);
    } else if (r.effect != f.destination) {
        std::memcpy(f.destination, r.effect, size_t(f.width) * size_t(f.height) * 6);
    }
}
