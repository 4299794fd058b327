// The alignment tuning values per quality level.
#include "VX_calc_hdr.h"

#include "VX_settings.h"

#include <cstdio>

// Holds the alignment tuning values as plain globals and sets them for one of five quality levels.
// The setter puts a common group back to fixed values, copies the rest from a table row and, when
// kernel output is on, prints most of them. The starting values here equal level 1, so a change to
// that row or to the fixed group belongs here as well. Nothing guards the globals, so they should
// not be set while other threads read them.
int VX_align_mtb_size = 4;
int VX_align_skip_on_no_change = 1;
int VX_align_use_self_congruence = 0;
int VX_align_pass_reduce = 0;
float VX_def_pic_min_equality = 0.5f;
float VX_align_minimum_improvement = 0.001f;
float VX_def_pic_percentil_for_equal = 0.99f;
float VX_align_multipass_minimumimprove = 0.002f;
int VX_align_mulitpass_maxpasses = 5;
float VX_align_scroll_radius = 0.10f;
// The largest 32-bit int, a limit that a count of lines will not reach in practice. The setter
// restores it at each level, while the y limit below comes from the table.
int VX_align_scroll_equallinesx_stop = 2147483647;
int VX_align_scroll_equallinesy_stop = 30;
int VX_align_scroll_abtastrate = 37;
int VX_align_detail_equallines_stop = 30;
float VX_align_zoom_percent = 0.10f;
int VX_align_zoom_steps = 20;
int VX_align_zoom_centersteps = 3;
int VX_align_zoom_abtastrate = 100;
int VX_align_zoom_abtastrateC = 100;
float VX_align_zoom_centerspan = 1.0f;
int VX_align_zoom_predict_direction = 0;
float VX_align_rotate_maxangle = 5.0f;
int VX_align_rotate_anglesteps = 10;
int VX_align_rotate_centersteps = 2;
int VX_align_rotate_abtastrate = 100;
int VX_align_rotate_abtastrateC = 100;
float VX_align_rotate_centerspan = 1.0f;
int VX_align_rotate_singleskip = 1;

namespace
{

// One quality level. The rows of kLevels are filled by position, so a new or moved field must be
// matched in all five rows.
struct AlignLevel {
    int maxPasses;
    float shiftRadius;
    int verticalStall;
    int detailStall;
    float zoomPercent;
    int zoomSteps;
    int zoomCenterSteps;
    int zoomSamples;
    float maxAngle;
    int angleSteps;
    int rotateCenterSteps;
    int rotateSamples;
};

// Rows 0 to 4 are the quality numbers. No value falls from one row to the next: the shift radius,
// for instance, grows from 0.06 to 0.30, while the pass count stays at 7 in the last two.
const AlignLevel kLevels[5] = {
    {4, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80},     {5, 0.10f, 30, 30, 0.10f, 20, 3, 100, 5.0f, 10, 2, 100},
    {6, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100},  {7, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100},
    {7, 0.30f, 70, 120, 0.20f, 60, 7, 200, 8.0f, 25, 7, 200},
};

// The name column is 31 wide, which exactly fits the longest name printed,
// VX_align_zoom_predict_direction.
void printInt(const char* name, int v) { std::printf("%-31s: %d\r\n", name, v); }
void printFloat(const char* name, float v) { std::printf("%-31s: %f\r\n", name, double(v)); }
const char* const kSeparator = "--------------------------------------------------\r\n";

} // namespace

// Overwrites nearly all the tuning values, so individual adjustments must be made after this call.
// VX_align_mtb_size is the exception: it is printed but keeps its value.
void VX_UI_SetAlignQualityValues(unsigned int quality)
{
    // Unknown levels become 1, the level the globals start with. The parameter is unsigned, so a
    // caller's -1 arrives as a huge number and ends up here too.
    if (quality > 4)
        quality = 1;
    const AlignLevel& l = kLevels[quality];

    VX_align_skip_on_no_change = 1;
    VX_align_use_self_congruence = 0;
    VX_align_pass_reduce = 0;
    VX_def_pic_min_equality = 0.5f;
    VX_align_minimum_improvement = 0.001f;
    VX_def_pic_percentil_for_equal = 0.99f;
    VX_align_multipass_minimumimprove = 0.002f;
    VX_align_scroll_equallinesx_stop = 2147483647;
    VX_align_scroll_abtastrate = 37;
    VX_align_rotate_centerspan = 1.0f;
    VX_align_rotate_singleskip = 1;
    VX_align_zoom_predict_direction = 0;
    VX_align_zoom_centerspan = 1.0f;

    VX_align_mulitpass_maxpasses = l.maxPasses;
    VX_align_scroll_radius = l.shiftRadius;
    VX_align_scroll_equallinesy_stop = l.verticalStall;
    VX_align_detail_equallines_stop = l.detailStall;
    VX_align_zoom_percent = l.zoomPercent;
    VX_align_zoom_steps = l.zoomSteps;
    VX_align_zoom_centersteps = l.zoomCenterSteps;
    // One table value feeds both sampling rates, and the rotation rates below work the same way.
    // They differ only if set separately afterwards.
    VX_align_zoom_abtastrate = l.zoomSamples;
    VX_align_zoom_abtastrateC = l.zoomSamples;
    VX_align_rotate_maxangle = l.maxAngle;
    VX_align_rotate_anglesteps = l.angleSteps;
    VX_align_rotate_centersteps = l.rotateCenterSteps;
    VX_align_rotate_abtastrate = l.rotateSamples;
    VX_align_rotate_abtastrateC = l.rotateSamples;

    // The values are already in place here, so leaving early only skips the printout. The list
    // omits the multipass values, the three equal-line limits and the two rates ending in C.
    if (!VX_UI_GetShowExecuteKernelOutput())
        return;
    std::printf("%s", kSeparator);
    std::printf("Align Quality: %d\r\n", int(quality));
    printInt("VX_align_mtb_size", VX_align_mtb_size);
    printInt("VX_align_skip_on_no_change", VX_align_skip_on_no_change);
    printInt("VX_align_use_self_congruence", VX_align_use_self_congruence);
    printInt("VX_align_pass_reduce", VX_align_pass_reduce);
    std::printf("\r\n");
    printFloat("VX_def_pic_min_equality", VX_def_pic_min_equality);
    printFloat("VX_align_minimum_improvement", VX_align_minimum_improvement);
    printFloat("VX_def_pic_percentil_for_equal", VX_def_pic_percentil_for_equal);
    std::printf("\r\n");
    printInt("VX_align_zoom_predict_direction", VX_align_zoom_predict_direction);
    std::printf("\r\n");
    printFloat("VX_align_scroll_radius", VX_align_scroll_radius);
    printInt("VX_align_scroll_abtastrate", VX_align_scroll_abtastrate);
    std::printf("\r\n");
    printFloat("VX_align_zoom_percent", VX_align_zoom_percent);
    printInt("VX_align_zoom_steps", VX_align_zoom_steps);
    printInt("VX_align_zoom_centersteps", VX_align_zoom_centersteps);
    printInt("VX_align_zoom_abtastrate", VX_align_zoom_abtastrate);
    printFloat("VX_align_zoom_centerspan", VX_align_zoom_centerspan);
    std::printf("\r\n");
    printFloat("VX_align_rotate_maxangle", VX_align_rotate_maxangle);
    printInt("VX_align_rotate_anglesteps", VX_align_rotate_anglesteps);
    printInt("VX_align_rotate_centersteps", VX_align_rotate_centersteps);
    printInt("VX_align_rotate_abtastrate", VX_align_rotate_abtastrate);
    printFloat("VX_align_rotate_centerspan", VX_align_rotate_centerspan);
    printInt("VX_align_rotate_singleskip", VX_align_rotate_singleskip);
    std::printf("%s", kSeparator);
}
