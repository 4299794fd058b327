// Exposure filters: the exposure value with its contrast recovery, the
// re-exposure between two exposure settings and the synthetic exposure.
#include "tone/VX_calc_tone.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_pixelframe.h"

#include <cmath>
#include <cstdlib>

namespace
{

// Changes a picture's exposure in three ways that share one pattern: the sliders become an
// exponent, a pass tabulates the power curve for all 65536 input values, and a row pass looks
// pixels up in it. The exposure value needs a further step, because its contrast levels depend on
// the whole mapped picture: it keeps the mapped colours in a float buffer, scans them and then
// merges. Settings travel in one shared record, so runs must not overlap, and the table has to be
// complete before the rows start.
constexpr size_t kTable = 65536;

// Each filter sets only the fields it uses; the others may still hold values from an earlier run
// of another filter.
struct ExposureRecord {
    VX_PixelFrame frame;
    float* work;       // mapped colour per pixel (exposure value)
    uint16_t* table16; // re-exposure table
    float gain;        // exposure value: gain m
    float exponent;    // power of the table entries
    float strength;    // exposure value: contrast strength s
    float lo, hi;      // exposure value: contrast levels
    float offset;      // synthetic exposure
    float lumr, lumg, lumb;
};

TaskFuncParams TaskParams;
ExposureRecord TaskParamsV;

const ExposureRecord& rec(const TaskFuncParams& tp) { return *static_cast<const ExposureRecord*>(tp.paramsv); }

// ---- exposure value

void VX_TaskPre1_calcPixelExposureValue(TaskFuncParams tp)
{
    // The range y0 to y1 covers table entries here. With a gain above 1 entries can exceed 1, and
    // they are kept that way in floats.
    const ExposureRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16 * r.gain, r.exponent);
}

void VX_Task_calcPixelExposureValue(TaskFuncParams tp)
{
    const ExposureRecord& r = rec(tp);
    // Three values per pixel, so the loop runs over single channel values, and work has the same
    // layout as the source.
    const size_t w = size_t(r.frame.width) * 3;
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i)
        r.work[i] = VX_temp_table[r.frame.source[i]];
}

inline float contrast(const ExposureRecord& r, float w)
{
    // Mixes the value with its position between lo and hi. With strength 0.05, lo 0.1 and hi 0.3,
    // a value of 0.3 rises to 0.335 and 0.1 falls to 0.095. Strength 0 returns the value
    // unchanged, but hi must still differ from lo.
    return (1.0f - r.strength) * w + (w - r.lo) * r.strength / (r.hi - r.lo);
}

void VX_TaskMerge_calcPixelExposureValue(TaskFuncParams tp)
{
    const ExposureRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        // px.i is the offset of the pixel's first channel value, which is also its place in work.
        const float* w = r.work + px.i;
        return float3{contrast(r, w[0]), contrast(r, w[1]), contrast(r, w[2])};
    });
}

void VX_TaskMerge_calcPixelExposureValue_reduced(TaskFuncParams tp)
{
    const ExposureRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float* w = r.work + px.i;
        for (int c = 0; c < 3; ++c)
            out[c] = VX_unitTo16(contrast(r, w[c]));
    });
}

// ---- re-exposure

void VX_TaskPre_calcPixelReExposePicture(TaskFuncParams tp)
{
    const ExposureRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i)
        r.table16[i] = VX_unitTo16(std::pow(float(i) * VX_UNIT16, r.exponent));
}

void VX_Task_calcPixelReExposePicture(TaskFuncParams tp)
{
    const ExposureRecord& r = rec(tp);
    // The same table serves red, green and blue, so equal channels stay equal.
    VX_PixelFrameTableRows(r.frame, tp.y0, tp.y1, r.table16, r.table16, r.table16);
}

// ---- synthetic exposure

void VX_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams tp)
{
    const ExposureRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, r.exponent);
}

// Each channel times the table entry at the pixel's luminance, plus the offset.
// Brightening saturates above 1, darkening stops at 0.
void syntheticRows(const TaskFuncParams& tp)
{
    const ExposureRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 s = VX_pixelIn(px.in);
        // The small addition keeps a black pixel away from entry 0, which is infinite when the
        // exponent is negative; zero times infinity would give NaN.
        const float L = r.lumr * s.x + r.lumg * s.y + r.lumb * s.z + 0.001f;
        const float f = VX_temp_table[VX_unitIndex(L)];
        out[0] = VX_unitTo16(s.x * f + r.offset);
        out[1] = VX_unitTo16(s.y * f + r.offset);
        out[2] = VX_unitTo16(s.z * f + r.offset);
    });
}

// Both tasks run the same loop: whether it brightens or darkens is decided by the exponent and
// offset in the record.
void VX_Task1_calcPixelSyntheticExposePicture(TaskFuncParams tp) { syntheticRows(tp); }

void VX_Task2_calcPixelSyntheticExposePicture(TaskFuncParams tp) { syntheticRows(tp); }

} // namespace

int VX_calcPixelExposureValue(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    // Widened before multiplying, so that a large picture does not overflow 32 bits.
    const size_t values = size_t(width) * size_t(height) * 3;
    auto* work = static_cast<float*>(VX_UpdateBuffer(uint64_t(values) * sizeof(float)));
    if (!work)
        return VX_OUTOFMEMORY;

    ExposureRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelExposureValue", int(width), int(height), source, destination, params);
    r.work = work;
    const float ev = (params->p[0][0] - 0.5f) * 2.0f;
    const float adj = (params->p[1][0] - 0.5f) * 2.0f;
    // The second slider counts a tenth of the first, and dividing by 1.1 keeps c within -1..1 for
    // sliders in 0..1.
    const float c = (0.1f * adj + ev) / 1.1f;
    const float sgn = c > 0.0f ? 1.0f : c == 0.0f ? 0.0f : -1.0f;
    const float a = std::fabs(c);
    // At c = 1 the exponent is 0.667 and the gain 6.5; at c = -1 they are 2 and about 0.21. At c =
    // 0 both are 1 and the mapping changes nothing.
    r.exponent = 1.0f / (1.0f + sgn * 0.5f * a * a);
    r.gain = c >= 0.0f ? 1.0f + 5.5f * a : 1.0f / (1.0f + 3.75f * a);

    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelExposureValue, TaskParams);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunRows(VX_Task_calcPixelExposureValue, TaskParams, r.frame.height, VX_CADENCE_TONE);

    // Darkening also stretches a tenth of the way towards the darkened range.
    r.strength = 0.0f, r.lo = 0.0f, r.hi = 1.0f;
    // Needs the finished work buffer, since the levels come from the darkest and brightest pixel
    // averages. Single channels can lie outside them, so the stretch may yield values below 0.
    if (c < 0.0f) {
        float smallest = 3.0e38f, largest = 0.0f;
        for (size_t i = 0; i < values; i += 3) {
            const float sum = work[i] + work[i + 1] + work[i + 2];
            smallest = std::min(smallest, sum);
            largest = std::max(largest, sum);
        }
        r.lo = std::max(0.0f, smallest / 3.0f);
        r.hi = std::min(1.0f, largest / 3.0f);
        // A picture of one even colour has equal levels; the small gap prevents a division by zero
        // in contrast().
        if (r.lo >= r.hi)
            r.hi = r.lo + 0.001f;
        r.strength = 0.1f * a;
    }

    VX_PixelFramePrepareShapes(r.frame);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_TaskMerge_calcPixelExposureValue,
                     VX_TaskMerge_calcPixelExposureValue_reduced);
    return VX_SUCCESS;
}

int VX_calcPixelReExposePicture(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    auto* table = static_cast<uint16_t*>(std::malloc(kTable * sizeof(uint16_t)));
    if (!table)
        return VX_OUTOFMEMORY;
    ExposureRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelReExposePicture", int(width), int(height), source, destination, params);
    r.table16 = table;
    // Slider values must stay below 1.5 to keep the base positive. Equal settings give an exponent
    // of about 1 and no change; going from 0.5 to 1.0 gives about 0.41, which brightens.
    const float before = std::pow(1.5f - params->p[0][0], 1.3f);
    const float after = std::pow(1.5f - params->p[1][0], 1.3f);
    r.exponent = (1.0f / before) * after;

    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre_calcPixelReExposePicture, TaskParams);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunRowsShort(VX_Task_calcPixelReExposePicture, TaskParams, r.frame.height);
    // The row tasks read the table through the record, so it can be released only after their
    // pass.
    std::free(table);
    return VX_SUCCESS;
}

int VX_calcPixelSyntheticExposePicture(unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* destination, unsigned /*srcBpp*/, unsigned /*dstBpp*/,
                                       VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    ExposureRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelSyntheticExposePicture", int(width), int(height), source, destination,
                       params);
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    const float v = params->p[0][0];
    VX_TaskFunc rows;
    if (v > 0.5f) {
        const float d = (v - 0.5f) * 2.0f;
        // The table holds a gain, curve(L) / L, hence the 1 taken off the exponent. At v = 1 the
        // exponent is -0.667 and the offset 0.5, so a grey of 0.125 is multiplied by about 4 and
        // ends near 1.
        r.exponent = 1.0f / (1.0f + 2.0f * d) - 1.0f;
        r.offset = 0.5f * d;
        rows = VX_Task1_calcPixelSyntheticExposePicture;
    } else {
        const float d = (0.5f - v) * 2.0f;
        // At v = 0 the exponent is 2 and the offset -0.125, which takes a grey of 0.5 to about 0.
        // The middle setting 0.5 also lands here, with exponent 0 and no offset, and leaves the
        // picture unchanged.
        r.exponent = (1.0f + 2.0f * d) - 1.0f;
        r.offset = -0.125f * d;
        rows = VX_Task2_calcPixelSyntheticExposePicture;
    }
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelSyntheticExposePicture, TaskParams);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunRowsShort(rows, TaskParams, r.frame.height);
    return VX_SUCCESS;
}
