// Alignment, series merging and de-ghosting: engine side.
#pragma once

#include "VX_defs.h"

// ---- Alignment settings, chosen by the alignment quality level

// Levels of the median-threshold bitmaps (2, 4 or 6).
extern int VX_align_mtb_size;
extern int VX_align_skip_on_no_change;
extern int VX_align_use_self_congruence;
extern int VX_align_pass_reduce;
extern float VX_def_pic_min_equality;
extern float VX_align_minimum_improvement;
extern float VX_def_pic_percentil_for_equal;
extern float VX_align_multipass_minimumimprove;
extern int VX_align_mulitpass_maxpasses;
extern float VX_align_scroll_radius;
extern int VX_align_scroll_equallinesx_stop;
extern int VX_align_scroll_equallinesy_stop;
extern int VX_align_scroll_abtastrate;
extern int VX_align_detail_equallines_stop;
extern float VX_align_zoom_percent;
extern int VX_align_zoom_steps;
extern int VX_align_zoom_centersteps;
extern int VX_align_zoom_abtastrate;
extern int VX_align_zoom_abtastrateC;
extern float VX_align_zoom_centerspan;
extern int VX_align_zoom_predict_direction;
extern float VX_align_rotate_maxangle;
extern int VX_align_rotate_anglesteps;
extern int VX_align_rotate_centersteps;
extern int VX_align_rotate_abtastrate;
extern int VX_align_rotate_abtastrateC;
extern float VX_align_rotate_centerspan;
extern int VX_align_rotate_singleskip;

// Sets the alignment settings for a quality of 0 to 4 (larger values: 1).
void VX_UI_SetAlignQualityValues(unsigned int quality);
