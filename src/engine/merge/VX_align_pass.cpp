/*
 * Gives an alignment pass its buffers, its starting measurement and its acceptance test. `open`
 * runs `prepare` and then `start`, which builds the exposure's bitmap and compares it with the
 * master's. The pass then fills `work`, and `commit` copies it over the exposure. Buffers, size
 * and list index set by `prepare` are used by the later calls, so it must come first.
 */
#include "VX_align_pass.h"

#include "VX_settings.h"
#include "VX_system.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// `owned` is null when the caller supplied the buffer, so that buffer is left alone.
VX_AlignPass::~VX_AlignPass() { free(owned); }

int VX_AlignPass::prepare(int taskIndex, uint8_t* workbuffer, const uint16_t* master, const uint16_t* pic, int w, int h,
                          const uint8_t* masterBitmap)
{
    startTime = VX_UI_GetActualTime();
    tidx = taskIndex;
    width = w;
    height = h;
    mastermtb = masterBitmap;
    if (!master || !pic)
        return VX_ZEROPOINTER;
    if (!masterBitmap || w <= 0 || h <= 0)
        return VX_OUTOFMEMORY;
    // The buffer holds 8 bytes per pixel: bitmap, scratch, then six for the RGB picture. For 100
    // by 50 pixels these start at 0, 5000 and 10000, and the total is 40000. A caller's buffer
    // must be this large.
    const size_t n = size_t(w) * size_t(h);
    if (!workbuffer) {
        owned = static_cast<uint8_t*>(malloc(8 * n));
        if (!owned)
            return VX_OUTOFMEMORY;
        workbuffer = owned;
    }
    mtb = workbuffer;
    scratch = workbuffer + n;
    work = reinterpret_cast<uint16_t*>(workbuffer + 2 * n);
    return VX_SUCCESS;
}

float VX_AlignPass::bitmapCongruence(const uint16_t* pic)
{
    VX_convertToMTB(tidx, pic, mtb, width, height, &low, &median, &high);
    VX_smoothMTB(tidx, 2, width, height, mtb, scratch);
    return VX_calcMTBcongruence(mastermtb, mtb, width, height);
}

int VX_AlignPass::start(const uint16_t* pic, float* before, bool strictFlat)
{
    const float b = bitmapCongruence(pic);
    // The figures are those bitmapCongruence has just stored. Leaving here keeps `before`
    // unwritten.
    if (high < 0.001f || low > 0.999f)
        return VX_ALIGN_NOINFORMATION;
    if (strictFlat && std::fabs(low - median) < 0.0001f && std::fabs(high - median) < 0.0001f)
        return VX_ALIGN_NOINFORMATION;
    if (before)
        *before = b;
    if (b >= VX_CurrentAlignSettings().def_pic_percentil_for_equal)
        return VX_ALIGN_NOTNEEDED;
    return VX_SUCCESS;
}

int VX_AlignPass::open(int taskIndex, uint8_t* workbuffer, const uint16_t* master, const uint16_t* pic, int w, int h,
                       const uint8_t* masterBitmap, float* before, float& b0, bool strictFlat,
                       const std::function<float()>& neutral)
{
    int rc = prepare(taskIndex, workbuffer, master, pic, w, h, masterBitmap);
    if (rc != VX_SUCCESS)
        return rc;
    rc = start(pic, &b0, strictFlat);
    // The pass's own measure replaces the bitmap value only after the check for already equal
    // pictures.
    if (rc == VX_SUCCESS && neutral && VX_CurrentAlignSettings().align_use_self_congruence == 1)
        b0 = neutral();
    if (before && rc != VX_ALIGN_NOINFORMATION)
        *before = b0;
    return rc;
}

bool VX_AlignPass::accepted(float before, float after)
{
    // With a minimum improvement of 0.001 and a floor of 0.5, 0.40 to 0.60 is accepted, but 0.40
    // to 0.49 is not.
    return after > before + VX_CurrentAlignSettings().align_minimum_improvement &&
           after >= VX_CurrentAlignSettings().def_pic_min_equality;
}

void VX_AlignPass::storeCrop(int* x0, int* y0, int* x1, int* y1, int a, int b, int c, int d)
{
    if (x0)
        *x0 = a;
    if (y0)
        *y0 = b;
    if (x1)
        *x1 = c;
    if (y1)
        *y1 = d;
}

void VX_AlignPass::commit(uint16_t* pic) const
{
    VX_UI_CopyBufferForAlignment(VX_idealThreadCount, tidx, width, height, work, pic);
}

void VX_AlignPass::log(const char* name, float before, float after) const
{
    if (VX_UI_GetShowExecuteKernelOutput())
        printf("%s %f -> %f | Time:%9.2f ms \r\n", name, before, after, VX_UI_CalcTimeDifference(startTime));
}
