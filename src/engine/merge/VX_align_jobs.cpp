// Hands the alignment passes to the worker jobs of the job scheduler.
#include "VX_align.h"
#include "alignmentthreads.h"

namespace
{

// Adapts the scheduler's untyped buffers to the pass: a is the master, b the exposure to be moved,
// and reference the master's bitmap. The casts check nothing, so both buffers must really hold
// bytes.
int scrollJob(int idx, void* work, unsigned short* a, unsigned short* b, int w, int h, float u, float radius,
              float* before, float* after, int* x0, int* y0, int* x1, int* y1, void* reference)
{
    return VX_UI_buildAlignmentScroll(idx, static_cast<uint8_t*>(work), a, b, w, h, u, radius, before, after, x0, y0,
                                      x1, y1, static_cast<const uint8_t*>(reference));
}

// Here fraction becomes matchfraction, level the interpolation and block the node spacing.
int detailJob(int idx, void* work, unsigned short* a, unsigned short* b, int w, int h, float quality, float radius,
              float fraction, int level, int block, float* before, float* after, void* reference)
{
    return VX_UI_buildAlignmentDetail(idx, static_cast<uint8_t*>(work), a, b, w, h, quality, radius, fraction, level,
                                      block, before, after, static_cast<const uint8_t*>(reference));
}

int microDetailJob(int idx, void* work, unsigned short* a, unsigned short* b, int w, int h, int level, float* before,
                   float* after, void* reference)
{
    return VX_UI_buildAlignmentMicroDetail(idx, static_cast<uint8_t*>(work), a, b, w, h, level, before, after,
                                           static_cast<const uint8_t*>(reference));
}

// Keeps the pass's order, with h after the three floats. A swap would convert silently.
int rotateJob(int step, int idx, void* work, unsigned short* a, unsigned short* b, int w, float u1, float u2, float u3,
              int h, int level, float* before, float* after, int* x0, int* y0, int* x1, int* y1, void* reference)
{
    return VX_UI_buildAlignmentRotate(step, idx, static_cast<uint8_t*>(work), a, b, w, u1, u2, u3, h, level, before,
                                      after, x0, y0, x1, y1, static_cast<const uint8_t*>(reference));
}

// Has the same parameters as rotateJob, so only the assignment in VX_RegisterAlignmentJobs()
// decides which pass runs for which hook.
int zoomJob(int step, int idx, void* work, unsigned short* a, unsigned short* b, int w, float u1, float u2, float u3,
            int h, int level, float* before, float* after, int* x0, int* y0, int* x1, int* y1, void* reference)
{
    return VX_UI_buildAlignmentZoom(step, idx, static_cast<uint8_t*>(work), a, b, w, u1, u2, u3, h, level, before,
                                    after, x0, y0, x1, y1, static_cast<const uint8_t*>(reference));
}

} // namespace

void VX_RegisterAlignmentJobs()
{
    // Starts from the hooks already set, so fields not assigned below keep their values. Building
    // an empty structure instead would drop them.
    SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
    hooks.buildAlignmentScroll = scrollJob;
    hooks.buildAlignmentDetail = detailJob;
    hooks.buildAlignmentMicroDetail = microDetailJob;
    hooks.buildAlignmentRotate = rotateJob;
    hooks.buildAlignmentZoom = zoomJob;
    // The assignments above changed only a local copy, and this call hands it over. A new pass
    // needs its wrapper, its assignment and its place before this line.
    VX_SetAlignmentJobHooks(hooks);
}
