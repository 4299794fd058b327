/*
 * Forwards the main window's post-processing calls through one process-wide table of function
 * pointers, which starts out filled with the CPostProcessing pipeline. Each wrapper looks its
 * entry up at the moment of the call, so a newly installed table takes effect from the next call
 * on. Alongside the table, two counters track use of the preview buffer and nesting of runs;
 * InitBuffer and Process maintain them here, whichever table is installed.
 */
#include "hdrpostprocessinghook.h"

#include "postprocessing.h"

namespace
{
// The program's own pipeline; tests may install another table.
SPostProcessingHooks pipelineHooks()
{
    SPostProcessingHooks h;
    h.setAccordingExposureSeries = [](CPostProcessing* preset, CExposureSeries* series) {
        preset->SetAccordingExposureSeries(series);
    };
    h.initBuffer = &CPostProcessing::InitBuffer;
    h.process = [](CPostProcessing* preset, unsigned int fullWidth, unsigned int fullHeight, bool preview) {
        preset->Process(fullWidth, fullHeight, preview);
    };
    h.createPixmap = &CPostProcessing::CreatePixmap;
    h.createHistogram = &CPostProcessing::CreateHistogram;
    h.getBuffer = &CPostProcessing::GetBuffer;
    h.getBufferSize = &CPostProcessing::GetBufferSize;
    // Built on the first call and shared by all callers for the rest of the program; nobody may
    // delete it.
    h.emptyPreset = [] {
        static CPostProcessing empty;
        return &empty;
    };
    // The table's names differ from the members behind them; a getter and its setter must stay on
    // the same member, or a flag that is set would never read back.
    h.isReload = [](CPostProcessing const* preset) { return preset->m_bForceRecalculation; };
    h.setReload = [](CPostProcessing* preset, bool on) { preset->m_bForceRecalculation = on; };
    h.isChanged = [](CPostProcessing const* preset) { return preset->m_bParametersChanged; };
    h.setChanged = [](CPostProcessing* preset, bool on) { preset->m_bParametersChanged = on; };
    h.isFullRecompute = [](CPostProcessing const* preset) { return preset->m_bFullUpdate; };
    h.setFullRecompute = [](CPostProcessing* preset, bool on) { preset->m_bFullUpdate = on; };
    return h;
}

SPostProcessingHooks& hooks()
{
    // Built on first use, so a call during static initialisation already finds a filled table.
    static SPostProcessingHooks table = pipelineHooks();
    return table;
}
} // namespace

// Replaces the whole table by copy and merges nothing: an entry left null switches that call off,
// even if the old table had it.
void HDRSetPostProcessingHooks(SPostProcessingHooks const& table) { hooks() = table; }
// Refers to the live table; copy it before installing another if it is to be restored later.
SPostProcessingHooks const& HDRGetPostProcessingHooks() { return hooks(); }

namespace PostProcessing
{
void SetAccordingExposureSeries(CPostProcessing* preset, CExposureSeries* series)
{
    if (preset && hooks().setAccordingExposureSeries)
        hooks().setAccordingExposureSeries(preset, series);
}

namespace
{
// Plain counters without a lock, so calls that change them must not overlap between threads.
quint64 s_previewBufferGeneration = 0;
int s_runDepth = 0;
} // namespace

int RunDepth() { return s_runDepth; }

quint64 PreviewBufferGeneration() { return s_previewBufferGeneration; }

void InitBuffer(unsigned short* source, QSize const& sourceSize, QSize const& targetSize, bool preview)
{
    // Counted even when the source is null or the entry is missing. From 7, one preview fill and
    // one preview run give 9; a caller that then reads 10 knows of another use.
    if (preview)
        ++s_previewBufferGeneration;
    if (source && hooks().initBuffer)
        hooks().initBuffer(source, sourceSize, targetSize, preview);
}

void Process(CPostProcessing* preset, unsigned int fullWidth, unsigned int fullHeight, bool preview)
{
    if (preview)
        ++s_previewBufferGeneration;
    if (preset && hooks().process) {
        // Raised only around the hook itself: a run started from inside another sees a depth of 2,
        // and it is back at 0 once the outer one returns.
        ++s_runDepth;
        hooks().process(preset, fullWidth, fullHeight, preview);
        --s_runDepth;
    }
}

QPixmap CreatePixmap(bool recordBorder, bool preview)
{
    return hooks().createPixmap ? hooks().createPixmap(recordBorder, preview) : QPixmap();
}

QPixmap CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue, bool cumulative)
{
    return hooks().createHistogram ? hooks().createHistogram(width, height, luminance, red, green, blue, cumulative)
                                   : QPixmap();
}

unsigned short* GetBuffer() { return hooks().getBuffer ? hooks().getBuffer() : nullptr; }
// The fallback is 0 by 0, which Qt treats as empty but still valid, unlike a default QSize; test
// it with isEmpty().
QSize GetBufferSize() { return hooks().getBufferSize ? hooks().getBufferSize() : QSize(0, 0); }
CPostProcessing* EmptyPreset() { return hooks().emptyPreset ? hooks().emptyPreset() : nullptr; }

// False can also mean a null preset or a missing entry, not just a cleared flag.
bool IsReload(CPostProcessing const* preset) { return preset && hooks().isReload && hooks().isReload(preset); }
void SetReload(CPostProcessing* preset, bool on)
{
    if (preset && hooks().setReload)
        hooks().setReload(preset, on);
}
bool IsChanged(CPostProcessing const* preset) { return preset && hooks().isChanged && hooks().isChanged(preset); }
void SetChanged(CPostProcessing* preset, bool on)
{
    if (preset && hooks().setChanged)
        hooks().setChanged(preset, on);
}
bool IsFullRecompute(CPostProcessing const* preset)
{
    return preset && hooks().isFullRecompute && hooks().isFullRecompute(preset);
}
void SetFullRecompute(CPostProcessing* preset, bool on)
{
    if (preset && hooks().setFullRecompute)
        hooks().setFullRecompute(preset, on);
}
} // namespace PostProcessing
