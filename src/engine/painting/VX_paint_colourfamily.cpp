// Saturation by colour family: eight reference colours weigh each pixel's
// change of saturation (and, for the spectrum, of brightness) by how close
// its hue lies to them.
#include "VX_calc_paint.h"

#include "colour/VX_calc_colour.h"
#include "geometry/VX_geo_frame.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kFamilies = 8;

// Red, orange, yellow, green, cyan, blue, magenta, pink, in the order of the
// parameter rows, each with the exponent of its likeness.
constexpr float kReference[kFamilies][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                                            {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f}, {0.01f, 0.01f, 1.0f},
                                            {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
constexpr float kExponent[kFamilies] = {4, 12, 12, 3, 7, 2, 12, 12};

struct FamilyRecord {
    VX_GeoFrame frame;
    float3 reference[kFamilies]; // normalised
    float strength[kFamilies];   // k = 2 p - 1
    bool brightness;             // the spectrum also moves the value
};

TaskFuncParams TaskParams;
FamilyRecord TaskParamsV;

const FamilyRecord& rec(const TaskFuncParams& tp) { return *static_cast<const FamilyRecord*>(tp.paramsv); }

// The weighted likeness M of a colour to the eight families.
inline float familyWeight(const FamilyRecord& r, float3 c)
{
    const float3 n = VX_normalize({c.x + 0.001f, c.y + 0.001f, c.z + 0.001f});
    float M = 0.0f;
    for (int i = 0; i < kFamilies; ++i) {
        const float3 ref = r.reference[i];
        const float s = 1.0f - 0.3333f * (std::fabs(n.x - ref.x) + std::fabs(n.y - ref.y) + std::fabs(n.z - ref.z));
        M += r.strength[i] * std::pow(s, kExponent[i]);
    }
    return M;
}

inline float3 familyColour(const FamilyRecord& r, float3 c)
{
    const float M = familyWeight(r, c);
    const float3 hsv = VX_colourToHSV(c); // hue in degrees, saturation, value
    float s = hsv.y + std::sqrt(hsv.y) * M;
    if (s > 1.0f)
        s = 1.0f;
    else if (s < 0.001f)
        s = 0.001f;
    const float v = r.brightness ? std::clamp(hsv.z - 0.5f * M, 0.001f, 1.0f) : hsv.z;
    return VX_colourFromHueSector(hsv.x / 60.0f, s, v, c);
}

void familyFull(TaskFuncParams tp)
{
    const FamilyRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return familyColour(r, s); });
}

// Works in floats like the full task; only the blending is left out.
void familyReduced(TaskFuncParams tp)
{
    const FamilyRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, familyColour(r, VX_pixelIn(px.in)));
    });
}

void VX_Task_calcPixelColorPalette(TaskFuncParams tp) { familyFull(tp); }
void VX_Task_calcPixelColorPaletteReduced(TaskFuncParams tp) { familyReduced(tp); }
void VX_Task_calcPixelColorSpectrum(TaskFuncParams tp) { familyFull(tp); }
void VX_Task_calcPixelColorSpectrumReduced(TaskFuncParams tp) { familyReduced(tp); }

int runFamilies(const char* kernel, unsigned width, unsigned height, unsigned short* source,
                unsigned short* destination, VX_Params* params, bool brightness, VX_TaskFunc full, VX_TaskFunc reduced)
{
    FamilyRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, 0, status))
        return status;
    for (int i = 0; i < kFamilies; ++i) {
        r.reference[i] = VX_normalize({kReference[i][0], kReference[i][1], kReference[i][2]});
        r.strength[i] = 2.0f * params->p[i][0] - 1.0f;
    }
    r.brightness = brightness;
    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, full, reduced, VX_GEO_EVERY_4TH);
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelColorPalette(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runFamilies("VX_calcPixelColorPalette", width, height, source, destination, params, false,
                       VX_Task_calcPixelColorPalette, VX_Task_calcPixelColorPaletteReduced);
}

int VX_calcPixelColorSpectrum(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runFamilies("VX_calcPixelColorSpectrum", width, height, source, destination, params, true,
                       VX_Task_calcPixelColorSpectrum, VX_Task_calcPixelColorSpectrumReduced);
}
