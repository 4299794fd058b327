// The overlay frame: texture slot, run set-up and the table pre-pass.
#include "overlay/VX_overlay_frame.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>

int VX_overlaySlot(int base, int n, float selector)
{
    const int64_t slot = int64_t(base) + int64_t(VX_truncToInt(float(n) * selector + 0.05f));
    return slot >= 0 && slot < VX_MAX_TEXTURES ? int(slot) : -1;
}

bool VX_OverlayTextureOf(int slot, VX_OverlayTexture& t)
{
    t.width = VX_UI_GetTextureSizeX(slot);
    t.height = VX_UI_GetTextureSizeY(slot);
    t.pixels = VX_UI_GetTexturePointer(slot);
    // A slot with pixels but no size would make every sampler read outside it.
    return t.pixels && t.width > 0 && t.height > 0;
}

bool VX_OverlayBegin(VX_OverlayFrame& o, const char* kernel, int layerRow, int slot, unsigned width, unsigned height,
                     unsigned short* source, unsigned short* destination, VX_Params* params, bool scratch, int& status)
{
    o.texture = VX_OverlayTexture{};
    const bool textured = slot == VX_OVERLAY_UNTEXTURED || VX_OverlayTextureOf(slot, o.texture);
    if (!VX_GeoBegin(o.geo, kernel, width, height, source, destination, params, scratch ? 6u : 0u, status))
        return false;
    if (!textured) {
        status = VX_OUTOFMEMORY;
        return false;
    }
    // The driver names its layer row: it need not be the one before the
    // kernel's listed shape row.
    VX_PixelFrame& f = o.geo.px;
    if (layerRow >= 0 && layerRow + 1 < VX_MAX_PARAMETER) {
        f.layerRow = layerRow;
        f.geometryRow = layerRow + 1;
        f.layertype = VX_truncToInt(params->p[layerRow][0]);
        f.layeropa = params->p[layerRow][1] * 0.01f;
    }
    return true;
}

void VX_OverlayRunTable(VX_TaskFunc task, TaskFuncParams& tp, void* record, VX_Params* params)
{
    tp = VX_PixelFrameTask(params, record);
    VX_PixelFrameRunTable(task, tp);
}
