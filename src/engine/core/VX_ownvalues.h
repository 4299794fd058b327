// Engine values that a computation beside the windows keeps to itself.
// The program's luminance weights, preview scaling factor and random seed
// are engine globals that the GUI thread sets and works with. A thread that computes
// beside it (the batch run's worker) installs values of its own for its
// lifetime: the setters write them and every reader takes them instead of
// the globals, on that thread and in the jobs it starts (task pool,
// alignment and load threads), so neither side sees the other's values.
#pragma once

struct VX_OwnValues {
    float luminance[3] = {0.2125f, 0.7154f, 0.0721f};
    float previewScalingFactor = 1.0f;
    int randomSeed = 2134756169;
};

// The calling thread's own values; null when it works with the program's.
extern constinit thread_local VX_OwnValues* VX_tOwnValues;
inline VX_OwnValues* VX_OwnValuesOfThread() { return VX_tOwnValues; }

// The luminance weights the calling thread computes with (three values).
extern float VX_LuminanzConv[3];
inline const float* VX_CurrentLuminanceWeights() { return VX_tOwnValues ? VX_tOwnValues->luminance : VX_LuminanzConv; }

// The random seed the calling thread draws from and advances.
extern int VX_randomseed;
inline int& VX_CurrentRandomSeed() { return VX_tOwnValues ? VX_tOwnValues->randomSeed : VX_randomseed; }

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
