// One loop for every browser button: render each variant of a setting at preview
// size, show them side by side in the main window's variant browser, and leave
// the chosen one applied.
#pragma once

#include <QString>

#include <functional>

class HDRPostProcessingDockWidget;

struct SVariantRun {
    int iCount = 0;                      // number of variants (at most 512 are rendered)
    int iReference = -1;                 // variant marked as the reference (current), or -1
    std::function<bool(int)> apply;      // put variant i into the pipeline state; false = failure
    std::function<QString(int)> caption; // caption under variant i (may be empty)
    std::function<void()> restore;       // put back the state from before the run
    // True when apply() itself has the picture recomputed (as a preset click does);
    // otherwise the runner has the main window recompute after each apply().
    bool bApplyRecomputes = false;
    // Runs once the browser has closed, before the choice is applied or restore() runs (may be empty).
    std::function<void()> afterBrowse;
};

// Stops previews, forces preview mode, renders each variant (apply + pipeline + high
// bytes copied into a picture the browser shows), shows HDRAlgorithmBrowser, and puts
// back the preview-generation display (it locks input) and preview mode on every path,
// also when apply() throws. Returns the chosen index, -1 for no choice, -2 when the
// program closed the browser (a project reset). A non-negative choice is applied again
// and left applied; after -1 restore() runs; after -2 nothing is re-applied, since the
// program has set a state of its own. A variant whose apply() fails, or whose picture
// cannot be had, shows as an empty frame under its caption.
int RunVariantBrowser(HDRPostProcessingDockWidget* pDock, const SVariantRun& run);
