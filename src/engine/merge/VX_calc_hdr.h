// Alignment, series merging and de-ghosting: engine side.
#pragma once

#include "VX_defs.h"

// Alignment: bitmaps, congruence, quality levels and the five passes.
#include "VX_align.h"

struct VX_Params;

#define VX_MAX_EXPOSURES 30

// One merge of an exposure series. Owns no buffer; zero-filled by its builder.
struct VX_HDR_DATA {
    int32_t width;
    int32_t height;
    uint16_t* image[VX_MAX_EXPOSURES];
    uint16_t* weightmap[VX_MAX_EXPOSURES];
    int16_t* manualweightmap[VX_MAX_EXPOSURES];
    int32_t synthetic[VX_MAX_EXPOSURES];
    float globalweight[VX_MAX_EXPOSURES];
    float avgluminance[VX_MAX_EXPOSURES];
    uint16_t* reference;
    uint16_t* result;
    uint16_t* depthmap;
    float p[11][256];
    float previewscalingfactor;
    float sigmoid;
    void* fibitmap;
};

// Slots usable by the fusion, depth map and integral fusion (picture, weight
// map and manual weight map all present), in slot order; returns their count.
int VX_HDR_UsableSlots(const VX_HDR_DATA* data, int slots[VX_MAX_EXPOSURES]);
// Keeps a job's row range inside the record's picture; false when nothing is left.
bool VX_HDR_ClampRows(const VX_HDR_DATA* data, int& firstRow, int& endRow);
// Slots with a weight map (those the normalisation works on).
int VX_HDR_WeightmapSlots(const VX_HDR_DATA* data, int slots[VX_MAX_EXPOSURES]);
// The reference picture of a series: the master's picture (masterSlot >= 0),
// else the last exposure darker than 0.5 average luminance, else slot n/2.
uint16_t* VX_HDR_ChooseReference(const VX_HDR_DATA* data, int masterSlot);

// ---- Normalisation, blur and fusion
void VX_UI_normalizeWeightmaps(VX_HDR_DATA* data, int firstRow, int endRow, int invert);
int VX_calcPixelHDRlinBlurHorVer(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                                 unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);

extern float EVmin;
extern float EVmin2;
extern float EVmax;
void VX_UI_ResetHDRExtremes();
void VX_UI_calcHDRfusion(VX_HDR_DATA* data, int firstRow, int endRow);
void VX_UI_64_calcHDRfusion(VX_HDR_DATA* data, int firstRow, int endRow);
void VX_UI_32_calcHDRfusion(VX_HDR_DATA* data, int firstRow, int endRow);
void VX_calcHDRSigmoidCoefficients(float* steepness, float* offset, float* low, float* high, float s);
int VX_UI_argb_paintHDRsigmoidCurve(uint32_t* argb, int width, int height, int stride, float s);
double VX_UI_calcHDRDynamik(VX_HDR_DATA* data, float* low, float* high);

// ---- Merge weight operators (one weight map per exposure)
int VX_calcPixelHDRaverage(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                           unsigned int dstBpp, VX_Params* params);
int VX_calcPixelFastHDRentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                               unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelFastHDRmaxentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                                  unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelFastHDRabsdist(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                               unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelFastHDRrgbabsdist(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                                  unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelFastHDRdistance(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                                unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelFastHDRrgrbgb(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                              unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);

// Neighbourhood operators: local contrast, colour spread, saturation and
// lightness, luminance entropy and fine detail around each pixel.
int VX_calcPixelHDRlinear(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                          unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRquadriclinear(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                                 unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRloglinear(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                             unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRlumrgb(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                          unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRsatlig(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                          unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRlumentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst,
                              unsigned int srcBpp, unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRdetail(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                          unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRrgbdetail(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                             unsigned int dstBpp, VX_Params* params);
// Single-threaded neighbourhood operators that report their own progress.
// They are not run by kernel name.
int VX_calcPixelHDRdistance(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                            unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRrgrbgb(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                          unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRgradient(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                            unsigned int dstBpp, VX_Params* params);
int VX_calcPixelHDRentropy(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, unsigned int srcBpp,
                           unsigned int dstBpp, VX_Params* params);

// Weight encoding of the merge operators: w limited to 0..1, stored as
// trunc(w * 65534 + 1), so a stored weight is never 0.
uint16_t VX_HDR_EncodeWeight(float w);

// ---- De-ghosting
// Three-level bitmaps of a 16-bit RGB picture: 0 dark, 1 bright, 2 undecided.
// Global: relative to the picture's median band (about 45 % dark, 45 % bright),
// band limits (0..1) through `lower`/`upper` when not null.
void VX_convertToDeGhostMTB(const uint16_t* picture, uint8_t* bitmap, int width, int height, float* lower,
                            float* upper);
// Local: relative to a small diamond window, levels by the de-ghost local method;
// `lower`/`upper` receive 0.45 and 0.55.
void VX_convertToDeGhostMTBlocal(const uint16_t* picture, uint8_t* bitmap, int width, int height, float* lower,
                                 float* upper);
// Compares the exposure's bitmap (from its preview picture) with the reference
// bitmap block by block and paints negative circular strokes where it moved,
// into the preview-size and full-size hand-painted weight maps. Returns 1 when
// a block was painted, 0 when none was or the exposure was skipped, -1 when
// the working bitmap cannot be allocated. Runs in a worker job: posts no tasks.
int VX_CalcDeGhost(int pw, int ph, int fw, int fh, const uint16_t* preview, const uint8_t* reference, float strength,
                   int16_t* previewMap, int16_t* fullMap);
// Pulls the fused result's brightness towards the reference picture where
// hand-painted weights took exposures out. 0 done, -1 without reference or memory.
int VX_CalcDeGhostLuminanceBalance(VX_HDR_DATA* data, int width, int height);
struct TaskFuncParams;
void VX_task_CalcDeGhostSumManualWeights(TaskFuncParams t);
void VX_task_CalcDeGhostLuminanceBalance(TaskFuncParams t);

// ---- Motion map, depth map and luminance map (rows first .. end-1 of the record)
// The heat-map palette: 256 colours from mauve through blue, cyan, green and yellow to red.
void VX_HDR_MotionMapPalette(uint16_t palette[256][3]);
void VX_UI_calcMotionMap(VX_HDR_DATA* data, int firstRow, int endRow);
void VX_UI_calcDepthMapFusion(VX_HDR_DATA* data, int firstRow, int endRow, int invert);
void VX_UI_calcHDRLuminanceMap(VX_HDR_DATA* data, int firstRow, int endRow);

// ---- Weight-map pictures and resizes. Source rectangle (x0, y0)-(x1, y1) in
// source pixels into dw x dh destination pixels whose rows are `stride` apart.
// Grey ARGB picture of weight + hand-painted weight.
void VX_UI_previewWeightmap(const uint16_t* weightmap, const int16_t* manual, uint32_t* argb, float dw, float dh,
                            float stride, float srcw, float srch, float x0, float y0, float x1, float y1);
// The picture with the weights of up to three exposures as red, green and blue at `opacity`.
void VX_UI_previewWeightmapFusion(int dw, int dh, int stride, int srcw, int srch, const uint16_t* picture, float x0,
                                  float y0, float x1, float y1, float opacity, const uint16_t* weight1,
                                  const uint16_t* weight2, const uint16_t* weight3, const int16_t* manual1,
                                  const int16_t* manual2, const int16_t* manual3, uint32_t* argb, int gamma);
// Box-average reduction of a signed 16-bit map.
void VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(const int16_t* src, int16_t* dst, float dw, float dh,
                                                      float stride, float srcw, float srch, float x0, float y0,
                                                      float x1, float y1);
// Bilinear resize of a 16-bit map on the task pool.
void VX_MT_zoomWeightBufferInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float stride, float srcw,
                                       float srch, float x0, float y0, float x1, float y1);
void VX_task_previewWeightmapFusion(TaskFuncParams t);
void VX_task_zoomWeightBufferInterpolate(TaskFuncParams t);

// ---- The merge road of an exposure series
// Registers the normalisation, the weight-map blur and the fusion as jobs of
// the alignment worker, keeping every other registered job function.
void VX_HDR_RegisterMergeJobs();
// Merges the exposures of a filled record into its result: each exposure's
// weight map by the named operator (the average operator for one exposure),
// normalisation in 32 row bands, weight-map blur, fusion in 64 row bands, then
// the dynamic figure (stored through `dynamic` when it is not null); then the
// luminance balance when a hand-painted weight contributed and the record has
// a reference picture, and in heat-map mode the motion map in place of the result.
// `masterLuminance` is the master exposure's average luminance (1.0 without
// master); `invert` is the depth-map inversion of the focus normalisation.
// Returns 0, -2 without result or exposures, -99 for an empty picture size.
int VX_UI_mergeSeries(VX_HDR_DATA* data, const char* kernelName, float masterLuminance, int invert, float* dynamic);

// What one pass of an exposure series' merge needs beyond its record.
enum VX_HDR_STAGE {
    VX_HDR_STAGE_FRACTION = 0, // a bare progress fraction
    VX_HDR_STAGE_WEIGHTS,      // the weight maps begin
    VX_HDR_STAGE_NORMALIZE,
    VX_HDR_STAGE_SMOOTH,
    VX_HDR_STAGE_FUSION,
    VX_HDR_STAGE_DENOISE,
    VX_HDR_STAGE_BLACKWHITE,
    VX_HDR_STAGE_HEATMAP
};
struct VX_HDR_PASS {
    const char* kernelName = nullptr;
    // Average luminance of the master exposure (1.0 without master).
    float masterLuminance = 1.0f;
    // Depth-map inversion of the focus normalisation (0 or 1).
    int invertDepth = 0;
    // De-ghosting blend of the hand-painted weights (1.0 without de-ghosting).
    float manualWeightBlend = 1.0f;
    // Smoothing radius as the series scales it (x1.5, x0.2 focus stacking, x0.1
    // detail removal); 0 keeps the plain road's radius.
    int seriesSmoothing = 1;
    // Finishing after the fusion: noise reduction by p[2][0], weighted black and
    // white point, light sharpening (the preview pass).
    int finish = 1;
    int weighedBlackWhite = 0;
    int sharpen = 0;
    // Progress span of the detail-removal merges (0 preview pass, 0.5 full size).
    float detailSpan = 0.5f;
    // Posts the progress of the steps (only the reporting pass of a series does).
    int report = 1;
    // Receives the steps and fractions when set; otherwise bare fractions go to C_AddMessage.
    void (*stage)(void* context, int stage, float fraction) = nullptr;
    void* context = nullptr;
    // Start of the whole merge (VX_UI_GetActualTime) for the timing line; 0: none.
    double startTime = 0.0;
    // Out: the dynamic figure of the fusion.
    float dynamic = 1.0f;
};
// One pass of an exposure series' merge: weight maps (or a detail-removal merge
// from the table of VX_HDR_DetailRemoveMerge), normalisation in 32 row bands,
// weight-map smoothing, fusion in 64 row bands, luminance balance, noise
// reduction, weighted black and white point, light sharpening and, in heat-map
// mode, the luminance map in place of the result. Without a result picture
// only the weight maps are made. 0, -2 without exposures or record, -99 for an
// empty picture size.
int VX_UI_mergeSeriesPass(VX_HDR_DATA* data, VX_HDR_PASS* pass);

// The detail-removal merges, compared by name in this order. Form A passes
// (record, classes, radius, count, category, compression, start, width), form B
// (record, radius, count, category, spread, compression, start, width). They
// write only the weight maps of exposures 0..count-1: 0 done, -1 a task could
// not get its work arrays, -2 a null record, picture or map, -99 a count
// outside 1..30, a radius outside 0..9 or an empty picture (nothing written).
typedef int (*VX_HDR_DetailMergeA)(VX_HDR_DATA*, int classes, int radius, int count, int category, float compression,
                                   float start, float width);
typedef int (*VX_HDR_DetailMergeB)(VX_HDR_DATA*, int radius, int count, int category, float spread, float compression,
                                   float start, float width);
struct VX_HDR_DetailRemoveEntry {
    const char* kernelName;
    VX_HDR_DetailMergeA formA; // exactly one of the two is set
    VX_HDR_DetailMergeB formB;
};
extern const VX_HDR_DetailRemoveEntry VX_HDR_DetailRemoveTable[10];
int VX_calcPixelHDRDetailMultiMedian(VX_HDR_DATA*, int classes, int radius, int count, int category, float compression,
                                     float start, float width);
int VX_calcPixelHDRDetailMedian(VX_HDR_DATA*, int classes, int radius, int count, int category, float compression,
                                float start, float width);
int VX_calcPixelHDRDetailRGBMedian(VX_HDR_DATA*, int classes, int radius, int count, int category, float compression,
                                   float start, float width);
int VX_calcPixelHDRDetailLumBubble(VX_HDR_DATA*, int classes, int radius, int count, int category, float compression,
                                   float start, float width);
int VX_calcPixelHDRDetailRevealLum(VX_HDR_DATA*, int classes, int radius, int count, int category, float compression,
                                   float start, float width);
int VX_calcPixelHDRDetailSigma(VX_HDR_DATA*, int radius, int count, int category, float spread, float compression,
                               float start, float width);
int VX_calcPixelHDRDetailSimpleMedian(VX_HDR_DATA*, int radius, int count, int category, float spread,
                                      float compression, float start, float width);
int VX_calcPixelHDRDetailCreateDark(VX_HDR_DATA*, int radius, int count, int category, float spread, float compression,
                                    float start, float width);
int VX_calcPixelHDRDetailCreateBright(VX_HDR_DATA*, int radius, int count, int category, float spread,
                                      float compression, float start, float width);
int VX_calcPixelHDRDetailCreateSaturationMaximum(VX_HDR_DATA*, int radius, int count, int category, float spread,
                                                 float compression, float start, float width);

// ---- Exposure optimisation
// Searches the exposure value (0..1, 0.5 unchanged) at which a quarter-size copy
// of the preview reaches the target average luminance, coarse to fine in steps
// of 0.1 down to 0.0001, and re-exposes the full-size picture and the preview
// in place with it (the two out pointers are not used). Nothing changes when
// the two luminances differ by 0.001 or less or the best value is 0.5. 0, -1
// when its work buffer cannot be allocated, -2 without pictures. Runs in a
// worker job: posts no tasks.
int VX_UI_OptimizeSingleExpose_ByExposureValue(int width, int height, int previewWidth, int previewHeight,
                                               uint16_t* full, uint16_t* fullOut, float luminance, float target,
                                               uint16_t* preview, uint16_t* previewOut);

#include "merge/VX_hdr_stack.h"
