// Engine modes that a window switches for the length of one piece of work.
//
// Every temporary change of an engine mode from the GUI goes through one of the
// scopes below: the scope remembers the value it found, sets its own, and puts
// the old value back when it ends, also when the work inside returns early or
// throws. Scopes nest; they end in reverse order, so each restores what the one
// before it left.
//
// Who changes which mode for a while:
//   CKernelOutputScope          console lines of kernel runs
//       RAW preview re-exposure (off), alignment of a series (on), RAW
//       development of a picture and of a series (off), light-frame stacking (on)
//   CCalcForceModeScope         calculation on the CPU
//       RAW preview re-exposure (on); post-processing run, whose mask operators
//       switch to the CPU, put back after the operators
//   CPanoramaModeScope          wrap-around at the picture's side edges
//       kernels run on a loaded exposure (on), RAW development (as the RAW
//       settings say), HDR merge (on while the painter asks for it),
//       post-processing run (off below 500 pixels), seamless textures (on)
//   CAdaptiveLumPerPixelScope   per-pixel adaptive luminance
//       benchmark run (off), the tone-mapping passes after the first (off)
//   CAskForSaveProjectScope     asking to save the project before it is replaced
//       messages received from outside (off; on for a project), reloading the
//       series without its unused pictures (off)
//   CRawDevOnLoadScope          RAW development while loading
//       messages received from outside
//   CSaveTimeLineScope          writing the undo time line
//       saving an undo point (off)
//   CBufferCompressionScope     compression of stored buffer files
//       loading the selective painter's project part
//   CPPSelectiveCalcScope       local adjustments in the post-processing run
//       opening the selective painter (off)
//   CPPStencilCopyScope         stencils in the post-processing run
//       opening the selective painter and the stencil painter (off)
//   CPreviewGenerationScope     preview-generation display (locks the input)
//       presets gallery (2), variant runner (1)
//   CHistoryOffScope            history entries for loaded series
//       loading from a history entry (off)
//
// Modes that are set, not put back (direct calls, not scopes):
//   settings applied and kept: the options window's calculation mode,
//   time-line saving and per-pixel luminance; the post-processing dock's
//   panorama check box, painter and stencil switches; the light tab's
//   tone-mapping multiple mode; the slider sweep's animation and key modes;
//   the presets' key mode; the preview mode (COptions::m_bPreviewMode),
//   changed by the preview's own button;
//   flags with a fixed end value: the "calculating" flag of the HDR merge and
//   the post-processing run (1 while running, 0 after), the console switch
//   after the benchmark and the latitude optimisation (on after), asking to
//   save before the program ends (off, for good);
//   the batch window's modes (batch, console, panorama, tone-mapping
//   multiple), set when the window opens and put back when it closes, two
//   slots apart, from the values the window keeps in its members.
#pragma once

#include "VX_settings.h"

// Sets an engine mode for the scope's lifetime and puts back the value found.
template <int (*Getter)(), void (*Setter)(int)> class TEngineModeScope
{
public:
    // Remembers the current value only; the work inside changes it with Change().
    TEngineModeScope() : m_iSaved(Getter()) {}
    explicit TEngineModeScope(int value) : m_iSaved(Getter()) { Setter(value); }
    ~TEngineModeScope() { Setter(m_iSaved); }
    TEngineModeScope(const TEngineModeScope&) = delete;
    TEngineModeScope& operator=(const TEngineModeScope&) = delete;

    // The value the scope found and will put back.
    int Saved() const { return m_iSaved; }
    // Changes the mode again inside the scope; the end still restores the saved value.
    void Change(int value) const { Setter(value); }
    // Puts the saved value back before the scope ends, where the order of the
    // work needs it; the end puts it back again, which changes nothing.
    void Restore() const { Setter(m_iSaved); }

private:
    const int m_iSaved;
};

using CKernelOutputScope = TEngineModeScope<VX_UI_GetShowExecuteKernelOutput, VX_UI_SetShowExecuteKernelOutput>;
using CCalcForceModeScope = TEngineModeScope<VX_UI_GetCalcForceMode, VX_UI_SetCalcForceMode>;
using CPanoramaModeScope = TEngineModeScope<VX_UI_GetPanoramaMode, VX_UI_SetPanoramaMode>;
using CAdaptiveLumPerPixelScope = TEngineModeScope<VX_UI_GetAdaptiveLumPerPixelMode, VX_UI_SetAdaptiveLumPerPixelMode>;
using CAskForSaveProjectScope = TEngineModeScope<VX_UI_GetAskForSaveProjectMode, VX_UI_SetAskForSaveProjectMode>;
using CRawDevOnLoadScope = TEngineModeScope<VX_UI_GetRawDevOnLoadMode, VX_UI_SetRawDevOnLoadMode>;
using CSaveTimeLineScope = TEngineModeScope<VX_UI_GetSaveTimeLineMode, VX_UI_SetSaveTimeLineMode>;
using CBufferCompressionScope = TEngineModeScope<VX_UI_GetBufferCompressionMode, VX_UI_SetBufferCompressionMode>;
using CPPSelectiveCalcScope = TEngineModeScope<VX_UI_GetPPSelectiveCalcMode, VX_UI_SetPPSelectiveCalcMode>;
using CPPStencilCopyScope = TEngineModeScope<VX_UI_GetPPStencilCopyMode, VX_UI_SetPPStencilCopyMode>;
using CPreviewGenerationScope =
    TEngineModeScope<VX_UI_GetShowPreviewGenerationMode, VX_UI_SetShowPreviewGenerationMode>;

// The engine keeps no readable history switch: the scope turns it off and on again.
class CHistoryOffScope
{
public:
    CHistoryOffScope() { VX_UI_SetCreateHistoryMode(0); }
    ~CHistoryOffScope() { VX_UI_SetCreateHistoryMode(1); }
    CHistoryOffScope(const CHistoryOffScope&) = delete;
    CHistoryOffScope& operator=(const CHistoryOffScope&) = delete;
};
