/*
 * Computes a series of variants at preview size, shows them in a modal browser and leaves the
 * chosen one applied. The caller supplies the steps as callbacks: apply sets variant i, restore
 * brings back the earlier state, and caption names a picture. Each result is copied, because the
 * next variant replaces it. The copies must outlive the browser's use of them, so the browser is
 * emptied before they are freed. The return value is the chosen index or one of the browser's
 * special codes.
 */
#include "hdrvariantrunner.h"
#include "enginemodes.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace
{
// The shown result as 8-bit RGB (the high byte of each 16-bit channel); null
// when there is no result or no memory for the copy.
std::unique_ptr<unsigned char[]> HighBytesOfResult(HDRMainWindow* window, int& width, int& height)
{
    width = height = 0;
    const unsigned short* result = window->GetActualResultBuffer(&width, &height);
    if (!result || width <= 0 || height <= 0)
        return nullptr;
    // Widened before multiplying, so a large picture cannot overflow int.
    const size_t samples = size_t(width) * size_t(height) * 3;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[samples]);
    if (copy)
        for (size_t i = 0; i < samples; ++i)
            copy[i] = static_cast<unsigned char>(result[i] >> 8);
    return copy;
}
} // namespace

int RunVariantBrowser(HDRPostProcessingDockWidget*, const SVariantRun& run)
{
    HDRMainWindow* window = g_pHDRMainWindow;
    HDRAlgorithmBrowser* browser = window ? window->AlgorithmBrowser() : nullptr;
    // Extra variants beyond the browser's limit are dropped. The checks below return before any
    // state is changed.
    const int count = std::min(run.iCount, int(HDRAlgorithmBrowser::kMaxVariants));
    if (!browser || !run.apply || count <= 0)
        return HDRAlgorithmBrowser::kNoChoice;

    HDRImagePreview* preview = window->ImagePreview();
    HDRPresetsDockWidget* presets = window->PresetsDockWidget();
    COptions* options = COptions::getInstance();
    const bool previewMode = options->m_bPreviewMode;
    const auto togglePreviewMode = [preview] {
        if (preview)
            preview->SetPreviewMode(!preview->IsPreviewModeOn());
    };
    // Skipped when apply already recomputes, which would otherwise do the work twice per variant.
    const auto recompute = [window, &run] {
        if (!run.bApplyRecomputes)
            window->updateCurrentPostProcessing();
    };

    if (preview)
        preview->RememberImagePosition();
    if (presets)
        presets->StopAllPreviews();
    // The variants are computed at preview size.
    if (!previewMode)
        togglePreviewMode();

    // Whatever ends the run, preview mode returns; after an exception the state
    // before the run returns as well.
    bool finished = false;
    auto previewModeGuard = qScopeGuard([&] {
        if (finished)
            return;
        if (run.restore)
            run.restore();
        if (options->m_bPreviewMode != previewMode)
            togglePreviewMode();
    });

    // Declared before the guard that empties the browser, so on an exception the guard runs first
    // and the pictures are freed after it.
    std::vector<std::unique_ptr<unsigned char[]>> pictures;
    pictures.reserve(size_t(count));
    // The browser never keeps pointers to the pictures once they are freed.
    auto pictureGuard = qScopeGuard([browser] { browser->SetImageAmount(0); });
    QStringList captions;
    {
        // The preview-generation display locks the input while it is on.
        const CPreviewGenerationScope generation(1);
        VX_UI_SetPreviewGenerationProgressTime(0.0f);
        const double start = VX_UI_GetActualTime();
        browser->m_iReferenceImage = -1;
        for (int i = 0; i < count; ++i) {
            // A failed variant still gets its slot, with a null picture and a caption, so index i
            // means the same in the browser, the captions and apply.
            const bool applied = run.apply(i);
            if (applied)
                recompute();
            // With four variants this reports 0.25, 0.5, 0.75 and 1.
            VX_UI_SetPreviewGenerationProgress(float(i + 1) / float(count));
            VX_UI_SetPreviewGenerationProgressTime(float(VX_UI_CalcTimeDifference(start)));
            int w = 0, h = 0;
            std::unique_ptr<unsigned char[]> picture;
            if (applied)
                picture = HighBytesOfResult(window, w, h);
            // The raw pointer stays valid after the move below, which hands over ownership but
            // leaves the buffer in place.
            browser->SetImageBufferPointer(picture.get(), i, w, h);
            pictures.push_back(std::move(picture));
            captions.append(run.caption ? run.caption(i) : QString());
            if (i == run.iReference)
                browser->m_iReferenceImage = i;
        }
        generation.Restore();
        if (presets)
            presets->StopAllPreviews();
        zoInfo(lcPostProcessing, "Create Images: %d ms", int(VX_UI_CalcTimeDifference(start)));
        std::fflush(stdout);
    }

    browser->SetImageAmount(count);
    browser->SetOperatorNames(captions);
    browser->exec();
    // Read before the callback runs and the browser is emptied, as either could change it.
    int chosen = browser->m_iSelectedImage;
    if (run.afterBrowse)
        run.afterBrowse();
    pictureGuard.dismiss();
    browser->SetImageAmount(0);
    if (chosen >= count)
        chosen = HDRAlgorithmBrowser::kNoChoice;
    pictures.clear();

    // From here on the guard does nothing, so it cannot undo the choice or a state the program has
    // set.
    finished = true;
    if (chosen == HDRAlgorithmBrowser::kClosedByProgram) {
        // The program has set a state of its own; only preview mode returns.
        if (options->m_bPreviewMode != previewMode)
            togglePreviewMode();
        return chosen;
    }
    // The state still holds the last variant tried, so the chosen one is applied again. With no
    // choice, or when that fails, the earlier state returns, and a failure is reported as no
    // choice.
    if (chosen >= 0 ? !run.apply(chosen) : true) {
        if (run.restore)
            run.restore();
        if (chosen >= 0)
            chosen = HDRAlgorithmBrowser::kNoChoice;
    }
    // Either recomputes in the unchanged mode or switches the mode back, not both.
    if (options->m_bPreviewMode == previewMode)
        recompute();
    else
        togglePreviewMode();
    if (preview)
        preview->RecoverImagePosition();
    // Restarts the previews stopped above, but only while their dock can be seen.
    if (presets && presets->isVisible())
        presets->CreateAllPreviews(true);
    return chosen;
}
