// Engine values that a computation beside the windows keeps to itself.
// The program's luminance weights, preview scaling factor and size, random
// seed, calculation mode, alignment and de-ghosting settings, zoom table,
// frame count, panorama, merge, normalising, loaded-HDR and point-of-interest
// modes are engine globals that the GUI thread sets and works with. A
// thread that computes beside it (the batch run's worker) installs values of
// its own for its lifetime: the setters write them and every reader takes
// them instead of the globals, on that thread and in the jobs it starts (task
// pool, alignment and load threads), so neither side sees the other's values.
#pragma once

// The alignment's settings: the median-bitmap size and what the quality level chooses.
struct VX_AlignSettings {
    int align_mtb_size = 4;
    int align_skip_on_no_change = 1;
    int align_use_self_congruence = 0;
    int align_pass_reduce = 0;
    float def_pic_min_equality = 0.5f;
    float align_minimum_improvement = 0.001f;
    float def_pic_percentil_for_equal = 0.99f;
    float align_multipass_minimumimprove = 0.002f;
    int align_mulitpass_maxpasses = 5;
    float align_scroll_radius = 0.10f;
    int align_scroll_equallinesx_stop = 2147483647;
    int align_scroll_equallinesy_stop = 30;
    int align_scroll_abtastrate = 37;
    int align_detail_equallines_stop = 30;
    float align_zoom_percent = 0.10f;
    int align_zoom_steps = 20;
    int align_zoom_centersteps = 3;
    int align_zoom_abtastrate = 100;
    int align_zoom_abtastrateC = 100;
    float align_zoom_centerspan = 1.0f;
    int align_zoom_predict_direction = 0;
    float align_rotate_maxangle = 5.0f;
    int align_rotate_anglesteps = 10;
    int align_rotate_centersteps = 2;
    int align_rotate_abtastrate = 100;
    int align_rotate_abtastrateC = 100;
    float align_rotate_centerspan = 1.0f;
    int align_rotate_singleskip = 1;
};

struct VX_OwnValues {
    float luminance[3] = {0.2125f, 0.7154f, 0.0721f};
    float previewScalingFactor = 1.0f;
    float previewSize = 1.0f; // megapixels
    int randomSeed = 2134756169;
    int calcForceMode = 0;
    int deghostLocalMode = 1;
    int deghostLocalMethod = 0;
    int alignMultiPassMode = 0;
    float animCount = 0.0f; // frames (sequences) of a run so far
    int panoramaMode = 0;
    float integralHDRMultiplier = 1.0f;
    int integralHDRFusionMetric = 0;
    int hdrNormalizeMode = 0;
    int focusNormalizeMode = 1;
    int loadedIsHDRMode = 0;
    int poiAllowMode = 0;
    VX_AlignSettings align;
    int zoomTable[256] = {}; // weights of the alignment samplers
};

// The calling thread's own values; null when it works with the program's.
extern constinit thread_local VX_OwnValues* VX_tOwnValues;
inline VX_OwnValues* VX_OwnValuesOfThread() { return VX_tOwnValues; }

// A copy of the program's values as they are now, for a computation to start from.
VX_OwnValues VX_ProgramValues();

// The luminance weights the calling thread computes with (three values).
extern float VX_LuminanzConv[3];
inline const float* VX_CurrentLuminanceWeights() { return VX_tOwnValues ? VX_tOwnValues->luminance : VX_LuminanzConv; }

// The random seed the calling thread draws from and advances.
extern int VX_randomseed;
inline int& VX_CurrentRandomSeed() { return VX_tOwnValues ? VX_tOwnValues->randomSeed : VX_randomseed; }

// The alignment settings the calling thread aligns with.
extern VX_AlignSettings VX_alignsettings;
inline VX_AlignSettings& VX_CurrentAlignSettings() { return VX_tOwnValues ? VX_tOwnValues->align : VX_alignsettings; }

// The zoom table (256 weights) the calling thread's alignment samplers use.
extern int VX_iinterpoltable[256];
inline int* VX_CurrentZoomTable() { return VX_tOwnValues ? VX_tOwnValues->zoomTable : VX_iinterpoltable; }

// For its lifetime the calling thread works with `values` (null: with the
// program's); the previous ones come back at its end. A job installs the
// values its starter had when it was started.
class VX_OwnValuesScope
{
public:
    explicit VX_OwnValuesScope(VX_OwnValues* values);
    ~VX_OwnValuesScope();
    VX_OwnValuesScope(const VX_OwnValuesScope&) = delete;
    VX_OwnValuesScope& operator=(const VX_OwnValuesScope&) = delete;

private:
    VX_OwnValues* m_pPrevious;
};
