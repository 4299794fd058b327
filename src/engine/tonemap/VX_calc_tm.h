// Tone-mapping runtime: the adaptive luminance colour map, the weight tables
// that operators build before their main pass, and the local tone mappers.
#pragma once

#include "VX_defs.h"
#include "VX_math.h"

struct TaskFuncParams;

// Engine-wide 65536-entry tables, written only by the builders below.
extern int16_t VX_mwtemp_table[65536];
extern float VX_litemp_table[65536];
extern float VX_eptemp_table[65536];

// Per-pixel luminance weights (units of 1/32767) of `source` into `colmap`,
// as the adaptive luminance mode selects; srcBpp and dstBpp are not used.
// `scale` multiplies the smoothing radius. A mode without a weight power
// leaves the map as it was: callers hand in a cleared one.
void VX_calcTMcalcColmap(const uint16_t* source, uint16_t* colmap, int width, int height, int srcBpp, int dstBpp,
                         float scale);
// Whether the mode asks for weights, i.e. VX_calcTMcalcColmap writes the map.
bool VX_ColmapHasWeights(int mode);
void VX_alloc_TMcalcColmap(int width, int height);
void VX_free_TMcalcColmap();

// Box blur of an RGB48 picture: `passes` passes of radius radius / passes,
// horizontally into tmp, then vertically into dst. src may equal dst.
void VX_MT_BlurColmap(int radius, int passes, int width, int height, const uint16_t* src, uint16_t* dst, uint16_t* tmp);

void VX_task_calcTMcalcColmap(TaskFuncParams t);
void VX_task_calcTMblendDetailBlurColmap(TaskFuncParams t);
void VX_hor_BlurColmap(TaskFuncParams t);
void VX_vert_BlurColmap(TaskFuncParams t);

// Merge weight table: signed power curve of strength 2v (always rebuilt).
void VX_Pre_calcPixelMWtable(float v);
// Power table x^(0.999 v + 1.001), rebuilt when v changed.
void VX_Pre_calcPixelLItable(float v);
// Edge-protection table 1 - x^e * m, rebuilt when a value changed and m >= 0.001.
void VX_Pre_calcPixelEPtable(float exponent, float multiplier);

void VX_TaskPre_calcPixelMWtable(TaskFuncParams t);
void VX_TaskPre_calcPixelLItable(TaskFuncParams t);
void VX_TaskPre_calcPixelEPtable(TaskFuncParams t);

// ---- Local tone-mapping operators: common run, finishing chain, operators

struct VX_Params;

// Record of the running tone-mapping operator. One operator runs at a time;
// its driver writes the record only while none of its tasks runs.
struct VX_TM_TaskParamsV {
    int sizex;
    int sizey;
    int kernelsize;
    int kernelreach; // half side of the filled part of localexp (>= kernelsize)
    int loopstep;
    float kernelexpscale;
    float strength;
    float licomp;
    float macro; // read from the parameters, used by no task
    float micro;
    int layertype;
    float layeropa;
    const uint16_t* source;
    uint16_t* dest;
    uint16_t* lumpic;
    uint16_t* colmap;
    uint16_t* work; // the iterative mapper's running picture
};
extern VX_TM_TaskParamsV TaskParamsV_TM;

// Fills the luminance picture of `source` into `lumpic` (fixed weights, or the
// colour map's weights while the adaptive luminance mode is above 0).
void VX_calcPixelTMlumpic(int width, int height, const uint16_t* source, uint16_t* lumpic, uint16_t* colmap,
                          VX_Params* params);
// Fills localexp for offsets up to `reach` (at least kernelsize, at most
// VX_MAX_TM_KERNELSIZE) with exp(-trunc((dx^2 + dy^2) x scale) / 65535).
void VX_calcPixelTMkernelexptable(int kernelsize, float scale, int reach = 0);
void VX_Task_calcPixelTMlumtab(TaskFuncParams t);
void VX_Task_calcPixelTMkernelexptable(TaskFuncParams t);

// The finishing chain of one pixel (colours 0..1).
float3 VX_calcTMtonecompressionfromtable(float3 c, float lum0, float licomp);
void VX_calcTMtonecompressionfromtable_Pointer(const float3* c, float3* result, float lum0, float licomp);
float3 VX_calcTMdampdark(float3 color0b, float3 colore, float lumr, float lumg, float lumb, float amount, float lum0);
void VX_calcTMdampdark_Pointer(const float3* color0b, float3* colore, const float lumkonv[3], float amount, float lum0);
float3 VX_calcTMedgeprotect_table(float3 color0b, float3 colore, float lumdist2, float strength);

// The Fattal operator and its tasks.
int VX_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                         unsigned dstBpp, VX_Params* params);
void VX_TaskPre1_calcPixelTMfattal(TaskFuncParams t);
void VX_Task_calcPixelTMfattal(TaskFuncParams t);
void VX_Task_calcPixelTMfattal_reduced(TaskFuncParams t);
void VX_Task_calcPixelTMfattal_reduced_size1(TaskFuncParams t);

// The Fattal step of the iterative mapper on the caller's luminance picture
// (width x height values) and colour map (3 x width x height): the factor of a
// neighbourhood mean luminance from a table, no progress. -1 when a buffer is missing.
int VX_ITER_calcPixelTMfattal(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params, unsigned short* lumbuf,
                              unsigned short* colbuf);
void VX_TaskPre1ITER_calcPixelTMfattal(TaskFuncParams t);
void VX_TaskITER_calcPixelTMfattal(TaskFuncParams t);
void VX_TaskITER_calcPixelTMfattal_reduced(TaskFuncParams t);
void VX_TaskITER_calcPixelTMfattal_reduced_size1(TaskFuncParams t);
// The iterative style mapper: brilliance (soft contrast steps) and contrast
// (soft detail steps) variants of one run on four buffers of its own.
int VX_calcPixelTMiterbrillance(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelTMitercontrast(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelTMiter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                       unsigned dstBpp, VX_Params* params, int brilliance, int contrast);
// Copies the engine's twelve style settings into the TM_ITER_ values (a value
// that is not a number counts as 0).
void VX_SetToneStyleParameters();
// Steps of one iteration for the current TM_ITER_ values (progress division).
int VX_TMiterStepCount();
// Blends work towards source by the masking curve of row 5 at the source's luminance.
void VX_TMiterSplineBlend(int width, int height, const uint16_t* source, uint16_t* work, VX_Params* params);
void VX_TaskPre_calcPixelTMiter(TaskFuncParams t);
void VX_Task_calcPixelTMiterSplineBlend(TaskFuncParams t);
void VX_Task_calcPixelTMiterblend(TaskFuncParams t);
extern int TM_ITER_AM;
extern float TM_ITER_SOFTNESS;
extern float TM_ITER_SOFTPOW;
extern int TM_ITER_DETAIL;
extern float TM_ITER_BRIGHTNESS;
extern float TM_ITER_BRILLANCE;
extern float TM_ITER_SHADOWS;
extern float TM_ITER_LIGHTS;
extern float TM_ITER_NORMSHADOWS;
extern float TM_ITER_NORMLIGHTS;
extern float TM_ITER_AURA;
extern float TM_ITER_COLOR;

// Retinex on the colour channels or on the luminance: the Retinex picture
// mixed into the source by the strength curve, layer mode and region shapes.
// Each writes six timing lines ("memset", "Smooth&Sum", "Saturate", "Variance",
// "Finalize", "FreeMem") to standard output (the colour form only).
int VX_calcPixelRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                        unsigned dstBpp, VX_Params* params);
int VX_calcPixelLumRetinex(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The Young-van Vliet coefficients of one scale.
struct VX_RX_Coefs {
    float B, b0, b1, b2, b3;
};
extern float RetinexScales[16];
void VX_RX_compute_coefs3(VX_RX_Coefs* c, float sigma);
void VX_RX_retinex_scales_distribution(float* scales, int n, int smax);
// Scales of the colour form for p[0][0]: clamp(trunc(1 + 4 p), 1, 16).
int VX_RX_scaleCount(float p0);
// The largest scale: the longer side / 20 (colour form) or x factor / 20 (luminance), held to 20..250.
int VX_RX_largestScale(int width, int height, float factor, bool luminance);
// Forward and backward recursion over `length` samples `step` apart, edges repeated;
// w and y are line buffers of length + 3 values.
void VX_RX_gausssmooth(const float* in, float* out, int length, int step, const VX_RX_Coefs& c, float* w, float* y);
void VX_RX_gausssmooth_hor(const float* in, float* out, int length, const VX_RX_Coefs& c, float* w, float* y);
// The multiscale stages: 0, or -1 (nothing written) when their buffers cannot be had.
int VX_MultiscaleRetinex(const uint16_t* source, uint16_t* retinexpic, int width, int height, int channels, int scales,
                         float cvar, float start, float delta, int category);
int VX_MultiscaleLumRetinex(const uint16_t* source, uint16_t* retinexpic, int width, int height, int channels,
                            int scales, float f, float cvar, float start, float delta, int category,
                            const VX_Params* params, const uint16_t* colmap);
void VX_TaskPre1_calcPixelRetinex(TaskFuncParams t);
void VX_RX_task_preparebuffer(TaskFuncParams t);
void VX_RXlum_task_preparebuffer(TaskFuncParams t);
void VX_RX_task_gausssmooth(TaskFuncParams t);
void VX_RX_task_sumfirst(TaskFuncParams t);
void VX_RX_task_sum(TaskFuncParams t);
void VX_RXlum_task_sumfirst(TaskFuncParams t);
void VX_RXlum_task_sum(TaskFuncParams t);
void VX_RX_task_saturate(TaskFuncParams t);
void VX_RXlum_task_saturate(TaskFuncParams t);
void VX_RX_task_finalize(TaskFuncParams t);
void VX_Task_calcPixelRetinex(TaskFuncParams t);
void VX_Task_calcPixelRetinex_Reduced(TaskFuncParams t);
// A slider held to 0..1 (NaN counts as 0), and a truncation safe for any float.
float VX_RX_slider(float v);
int VX_truncSafe(float v);

// Its table entry j: (s^2 / x)(x / s)^0.0625 + (1 - s) with x = j / 65535; 1 - s at j = 0.
float VX_TMiterFattalFactor(int j, float s);

// The other local tone mappers: driver, pre-pass and the full, reduced and size-1 stripe tasks of each.
#define VX_TM_DECLARE_OPERATOR(Name)                                                                                   \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,              \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);                                       \
    void VX_TaskPre1_calcPixel##Name(TaskFuncParams t);                                                                \
    void VX_Task_calcPixel##Name(TaskFuncParams t);                                                                    \
    void VX_Task_calcPixel##Name##_reduced(TaskFuncParams t);                                                          \
    void VX_Task_calcPixel##Name##_reduced_size1(TaskFuncParams t);

VX_TM_DECLARE_OPERATOR(TMlummeangrad)
VX_TM_DECLARE_OPERATOR(TMconstgradlum)
VX_TM_DECLARE_OPERATOR(TMgradlum)
VX_TM_DECLARE_OPERATOR(TMintense)
VX_TM_DECLARE_OPERATOR(TMsigmoid)
VX_TM_DECLARE_OPERATOR(TMmeanexp)
VX_TM_DECLARE_OPERATOR(TMmeanlin)
VX_TM_DECLARE_OPERATOR(TMmeanlog)
VX_TM_DECLARE_OPERATOR(TMmeandiff)
// meandiff's first pre-pass (the range weights; its second one fills the masking spline).
void VX_TaskPre2_calcPixelTMmeandiff(TaskFuncParams t);
