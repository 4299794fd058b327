// Exposure alignment: median threshold bitmaps, congruence and the five
// alignment passes (shift, rotation, zoom, detail and micro-detail).
#pragma once

#include "VX_defs.h"
#include "VX_ownvalues.h"

// ---- Settings chosen by the alignment quality level: the program's, under
// their old names (a thread with values of its own aligns with those:
// VX_CurrentAlignSettings(), VX_ownvalues.h).
extern int& VX_align_mtb_size;
// These names are references, so reading or writing one goes straight to the variable it was bound
// to, and each must be bound where it is defined. An assignment here changes the program's value
// for every reader of it, but not the values of a thread that has its own, so passes read their
// settings through VX_CurrentAlignSettings().
extern int& VX_align_skip_on_no_change;
extern int& VX_align_use_self_congruence;
extern int& VX_align_pass_reduce;
extern float& VX_def_pic_min_equality;
extern float& VX_align_minimum_improvement;
extern float& VX_def_pic_percentil_for_equal;
extern float& VX_align_multipass_minimumimprove;
extern int& VX_align_mulitpass_maxpasses;
extern float& VX_align_scroll_radius;
extern int& VX_align_scroll_equallinesx_stop;
extern int& VX_align_scroll_equallinesy_stop;
extern int& VX_align_scroll_abtastrate;
// Patience of the detail search at one mesh node: the number of successive rows of offsets without
// a better match that are tolerated. The search stops when the run grows longer than this, so 0
// ends it at the first row without gain and 2 at the third in succession. A low value saves time
// but can miss a match that lies farther out.
extern int& VX_align_detail_equallines_stop;
extern float& VX_align_zoom_percent;
extern int& VX_align_zoom_steps;
extern int& VX_align_zoom_centersteps;
extern int& VX_align_zoom_abtastrate;
extern int& VX_align_zoom_abtastrateC;
extern float& VX_align_zoom_centerspan;
extern int& VX_align_zoom_predict_direction;
extern float& VX_align_rotate_maxangle;
extern int& VX_align_rotate_anglesteps;
extern int& VX_align_rotate_centersteps;
extern int& VX_align_rotate_abtastrate;
extern int& VX_align_rotate_abtastrateC;
extern float& VX_align_rotate_centerspan;
extern int& VX_align_rotate_singleskip;

// Sets the calling thread's settings (its own or the program's) to a quality level.
void VX_UI_SetAlignQualityValues(unsigned int level);

// ---- Median threshold bitmaps (one byte level per pixel)
void VX_convertToMTB(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                     float* high);
// Shares its parameter list with the other numbered converters, so calling the wrong one compiles
// without complaint. Choose by the bitmap that the comparison expects, since congruence compares
// levels byte by byte and both bitmaps must come from the same kind of conversion.
void VX_convertToMTB2(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                      float* high);
void VX_convertToMTB4(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                      float* high);
void VX_convertToMTB6(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                      float* high);
void VX_convertToMTB12(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                       float* high);
void VX_remapMTBfromtable(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, int ystart, int yend,
                          int wr, int wg, int wb, const uint8_t* table);
void VX_remapMTB(const uint16_t* pic, uint8_t* mtb, int width, int height, int y0, int y1, int wr, int wg, int wb,
                 const uint8_t* table);
void VX_smoothMTB(int tidx, int levels, int width, int height, uint8_t* mtb, uint8_t* scratch);
void VX_smoothMTB4x4(int tidx, int width, int height, uint8_t* mtb, uint8_t* scratch);
void VX_hor_smoothMTB4x4(int width, int height, int y0, int y1, const uint8_t* source, uint8_t* target);
void VX_smoothMTBNxN(void* unused, int n, int width, int height, uint8_t* mtb, uint8_t* scratch);
void VX_smoothmedianMTB3x3(void* unused, int width, int height, uint8_t* mtb, uint8_t* scratch);
void VX_UI_CopyBufferForAlignment(int bands, int tidx, int width, int height, const uint16_t* source, uint16_t* target);

// ---- Congruence: the fraction of pixels whose bitmap levels agree
float VX_calcMTBcongruence(const uint8_t* a, const uint8_t* b, int width, int height);
float VX_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height);
float VX_MT_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height);
void VX_MT_calcMTBcongruenceFull_plusRotate180(const uint8_t* a, const uint8_t* b, int width, int height,
                                               float* straight, float* halfturn);
float VX_calcRGBcongruenceFull(const uint16_t* a, const uint16_t* b, int width, int height);
float VX_UI_CalcImageCongruence(const uint16_t* a, const uint16_t* b, int width, int height);
float VX_UI_CalcImageCongruenceConstantSrc(const uint8_t* reference, uint8_t* scratch, uint8_t* mtb,
                                           const uint16_t* pic, int width, int height);
bool VX_UI_CalcImageCongruencePossible(const uint16_t* pic, int width, int height);

// ---- Alignment passes. Results (VX_defs.h): VX_SUCCESS aligned, VX_OUTOFMEMORY
// no memory or no master bitmap, VX_ZEROPOINTER null picture,
// VX_ALIGN_NOINFORMATION, VX_ALIGN_NOTNEEDED, VX_ALIGN_NOIMPROVEMENT.
int VX_UI_buildAlignmentScroll(int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                               int height, float unused, float radiusfactor, float* before, float* after, int* x0,
                               int* y0, int* x1, int* y1, const uint8_t* mastermtb);
void VX_UI_remapAlignmentScroll(int dx, int dy, int width, int height, int y0, int y1, uint16_t* target,
                                const uint16_t* source);

// Mind the argument order: height comes after the three floats, not directly after width as in the
// scroll and detail passes. Int and float convert into each other implicitly, so a call written in
// the other order still compiles and passes wrong values.
int VX_UI_buildAlignmentRotate(int cycle, int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic,
                               int width, float u1, float u2, float u3, int height, int interpolation, float* before,
                               float* after, int* x0, int* y0, int* x1, int* y1, const uint8_t* mastermtb);
// Uses the same argument order as the rotation pass, with height after u1, u2 and u3. The two
// signatures match in full, so mixing up the two passes is not caught by the compiler either.
int VX_UI_buildAlignmentZoom(int cycle, int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                             float u1, float u2, float u3, int height, int interpolation, float* before, float* after,
                             int* x0, int* y0, int* x1, int* y1, const uint8_t* mastermtb);
float VX_buildAlignmentRotateSingle(void* unused, const uint8_t* mastermtb, const uint8_t* mtb, int width, int height,
                                    float angle, float cx, float cy, float threshold);
float VX_buildAlignmentRotateSingle_allowSkip(const uint8_t* mastermtb, const uint8_t* mtb, int width, int height,
                                              float angle, float cx, float cy, float threshold);
float VX_buildAlignmentRotateSingle_noSkip(const uint8_t* mastermtb, const uint8_t* mtb, int width, int height,
                                           float angle, float cx, float cy);
float VX_buildAlignmentZoomSingle(int* columntable, const uint8_t* mastermtb, const uint8_t* mtb, int width, int height,
                                  float factor, float cx, float cy, float threshold);
// The bound in corners[8] is only a note to the reader: the parameter is a plain pointer, so the
// caller has to provide all eight floats.
void VX_calc_remapAlignmentRotate(int interpolation, int width, int height, int y0, int y1, uint16_t* target,
                                  const float corners[8], const uint16_t* source);
// Takes four corner values where the rotation remap takes eight. The compiler checks neither
// count, so an array meant for one function is accepted by the other.
void VX_calc_remapAlignmentZoom(int interpolation, int width, int height, int y0, int y1, uint16_t* target,
                                const float corners[4], const uint16_t* source, const void* remaptable);

// Warps pic locally onto master and changes it only if the congruence improves enough. A larger
// quality widens the compared patch, radiusfactor is the search reach in percent of the mean
// picture side, matchfraction is the share of patch samples that has to be exceeded, and
// nodespacing is the wanted distance between mesh nodes in pixels. Interpolation 0 copies the
// nearest lower pixel, and values above 0 interpolate. The after pointer may be null, and it is
// written only when at least one node has moved.
int VX_UI_buildAlignmentDetail(int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                               int height, float quality, float radiusfactor, float matchfraction, int interpolation,
                               int nodespacing, float* before, float* after, const uint8_t* mastermtb);
// Runs the detail pass with fixed values for small leftover offsets: the smallest patch, a reach
// of at most 4 pixels and a mesh spacing of 10 pixels. Results and the handling of after are those
// of the detail pass.
int VX_UI_buildAlignmentMicroDetail(int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                                    int height, int interpolation, float* before, float* after,
                                    const uint8_t* mastermtb);

// Makes the passes above the worker jobs' alignment functions.
void VX_RegisterAlignmentJobs();
