// The main window reaches the post-processing pipeline only through this
// table, so the window does not depend on how the pipeline stores a preset.
// The table holds the program's pipeline from the start; a test may install
// another. A missing entry makes its call do nothing and its query answer
// "nothing there".
#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QSize>

class CPostProcessing;
class CExposureSeries;

// Signals carry presets by pointer without knowing the class.
Q_DECLARE_OPAQUE_POINTER(CPostProcessing*)

struct SPostProcessingHooks {
    void (*setAccordingExposureSeries)(CPostProcessing* preset, CExposureSeries* series) = nullptr;
    // Makes the shared full-size result buffer (preview false) or the thumbnail buffer (preview true).
    void (*initBuffer)(unsigned short* source, QSize const& sourceSize, QSize const& targetSize,
                       bool preview) = nullptr;
    void (*process)(CPostProcessing* preset, unsigned int fullWidth, unsigned int fullHeight, bool preview) = nullptr;
    QPixmap (*createPixmap)(bool recordBorder, bool preview) = nullptr;
    QPixmap (*createHistogram)(int width, int height, bool luminance, bool red, bool green, bool blue,
                               bool cumulative) = nullptr;
    unsigned short* (*getBuffer)() = nullptr;
    QSize (*getBufferSize)() = nullptr;
    // A preset with an empty stack, owned by the pipeline: its result is the merged picture.
    CPostProcessing* (*emptyPreset)() = nullptr;

    // The three flags of a preset that the processing loop reads and writes.
    bool (*isReload)(CPostProcessing const* preset) = nullptr;
    void (*setReload)(CPostProcessing* preset, bool on) = nullptr;
    bool (*isChanged)(CPostProcessing const* preset) = nullptr;
    void (*setChanged)(CPostProcessing* preset, bool on) = nullptr;
    bool (*isFullRecompute)(CPostProcessing const* preset) = nullptr;
    void (*setFullRecompute)(CPostProcessing* preset, bool on) = nullptr;
};

void HDRSetPostProcessingHooks(SPostProcessingHooks const& hooks);
SPostProcessingHooks const& HDRGetPostProcessingHooks();

// Calls through the table; each is safe while its entry is missing.
namespace PostProcessing
{
void SetAccordingExposureSeries(CPostProcessing* preset, CExposureSeries* series);
void InitBuffer(unsigned short* source, QSize const& sourceSize, QSize const& targetSize, bool preview);
// Counts the preview-size fills and runs of the shared thumbnail buffer: a
// caller that sees more than its own between its fill and its picture knows
// another run reused the buffer meanwhile.
quint64 PreviewBufferGeneration();
// Runs of the pipeline in progress (above 1 only when one was started inside another).
int RunDepth();
void Process(CPostProcessing* preset, unsigned int fullWidth, unsigned int fullHeight, bool preview);
QPixmap CreatePixmap(bool recordBorder, bool preview);
QPixmap CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue, bool cumulative);
unsigned short* GetBuffer();
QSize GetBufferSize();
CPostProcessing* EmptyPreset();
bool IsReload(CPostProcessing const* preset);
void SetReload(CPostProcessing* preset, bool on);
bool IsChanged(CPostProcessing const* preset);
void SetChanged(CPostProcessing* preset, bool on);
bool IsFullRecompute(CPostProcessing const* preset);
void SetFullRecompute(CPostProcessing* preset, bool on);
} // namespace PostProcessing
