// The selected operator's slider sweep (a live run through a slider's range
// at preview size) and its region-shape buttons (edit, copy, paste, delete).
#include "VX_settings.h"
#include "VX_system.h"
#include "cgeometrypainter.h"
#include "hdrdialogs.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "hdrstatistic.h"
#include "logcategories.h"
#include "options.h"
#include "postprocessing.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <iostream>
#include <memory>

// The sweep reads time through this pointer, so another clock can be put in. It uses only the
// difference between two readings.
double (*HDRPostProcessingDockWidget::sm_pfnSweepClock)() = &VX_UI_GetActualTime;

namespace
{
constexpr int kSweepSteps = 1500;
// 1500 steps of 1/750 make one cycle up, down and back to the start value.
constexpr float kSweepStep = 1.0f / 750.0f;
// One step stands for this many milliseconds. A frame that takes longer is paid for by steps that
// pass without rendering, so slow rendering makes the sweep coarser.
constexpr float kFrameBudgetMs = 3.5f;
constexpr float kSweepSampleRate = 0.45f;
constexpr float kSweepMinExponent = 3.5f;
constexpr int kShapes = 32;

// Blocks until the box is answered. The button texts borrow the dock's translation context because
// a free function has none of its own.
bool AskYes(QWidget* parent, QString const& title, QString const& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPostProcessingDockWidget::tr("Ja"),
                      HDRPostProcessingDockWidget::tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

// Without a main window there is no setting to read, so the questions are asked.
bool SafetyQuestions() { return !g_pHDRMainWindow || g_pHDRMainWindow->SafetyQuestionsEnabled(); }

void Usage(const char* key)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->OnlineStatisticCallCounter(QString::fromLatin1(key));
}

// The engine's sweep settings, put back on every way out of the sweep.
class CSweepSettings
{
public:
    // Both values are read before either setter runs. The exponent is only ever raised: 2.0
    // becomes 3.5 for the sweep, while 5.0 stays.
    CSweepSettings() : m_fSampleRate(VX_UI_GetKernelSampleRate()), m_fExponent(VX_UI_GetKernelExponent())
    {
        VX_UI_SetKernelSampleRate(kSweepSampleRate);
        if (m_fExponent < kSweepMinExponent)
            VX_UI_SetKernelExponent(kSweepMinExponent);
    }
    ~CSweepSettings() { Restore(); }
    // May run more than once: the sweep calls it before its last frame and the destructor repeats
    // it with the same stored values.
    void Restore()
    {
        VX_UI_SetKernelSampleRate(m_fSampleRate);
        VX_UI_SetKernelExponent(m_fExponent);
        VX_UI_SetAnimMode(0);
    }
    // A copy would put the settings back when it is destroyed, possibly in the middle of the
    // sweep.
    CSweepSettings(CSweepSettings const&) = delete;
    CSweepSettings& operator=(CSweepSettings const&) = delete;

private:
    float m_fSampleRate;
    float m_fExponent;
};

// The shown value of a sweep at running value s: up to 1, down to 0, back up.
float Triangle(float s)
{
    // A start value in 0..1 keeps s within 0..3. From 0.3 the value reaches 1 after 525 steps, 0
    // after 1275, and 0.3 again at s = 2.3 after 1500.
    if (s <= 1.0f)
        return s;
    if (s <= 2.0f)
        return 2.0f - s;
    return s - 2.0f;
}
} // namespace

// Finds the slider by comparing sender() with the buttons of the current page, which share their
// index with the sliders. Preview mode must be on before the sweep, and a no to that question
// leaves before the use is counted. Without a match k stays -1, which SweepSlider turns down.
void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    const int idx = m_pChosenFilterList ? EditableCatalogueIdx(m_pChosenFilterList->currentRow(), "sweep") : -1;
    int k = -1;
    if (idx >= 0 && idx < m_ParameterSets.size()) {
        SParameterSet const& set = ParameterPage(idx);
        for (qsizetype i = 0; i < set.vecSliderButton.size() && i < set.vecSlider.size() && k < 0; ++i)
            if (set.vecSliderButton[i] && set.vecSliderButton[i] == sender())
                k = int(i);
    }
    if (!COptions::getInstance()->m_bPreviewMode) {
        if (!AskYes(this, tr("Titel Echtzeit-Wiedergabe"), tr("Message Echtzeit-Wiedergabe nur im Preview Mode")))
            return;
        if (g_pHDRImagePreview)
            g_pHDRImagePreview->SetPreviewMode(true);
    }
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic(QStringLiteral("m_iAnimModeUsed"));
    Usage("0407_RealtimePreview");
    SweepSlider(k);
}

// Runs slider k of the current operator through one cycle and writes each rendered value into the
// current preset. The event turns between steps can change the selection, the presets and the
// widgets, so the target is checked again after each turn in the loop. Returns false when there is
// no such slider or the operator changed, and true also for a sweep ended early by Escape.
bool HDRPostProcessingDockWidget::SweepSlider(int k)
{
    // Declared first so that it is destroyed last: the run scope and the preset timer helper end
    // before the engine settings return, on the early returns too.
    CSweepSettings settings;
    // The presets' tile previews and queued merges must not run inside the
    // sweep's own event processing: they would re-enter the pipeline.
    const HDRPresetTimerStopHelper stopPresetPreviews;
    std::unique_ptr<HDRMainWindow::CRunScope> run;
    if (g_pHDRMainWindow) {
        g_pHDRMainWindow->CountCalculation();
        g_pHDRMainWindow->updateWindowTitle();
        run = std::make_unique<HDRMainWindow::CRunScope>(*g_pHDRMainWindow);
    }
    // The sweep takes Escape while it runs, so its event turns let input through;
    // they are counted, so requests that come that way wait for the sweep's end.
    HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
    VX_UI_SetAnimMode(1);
    // Clears an earlier key press, which would otherwise end the sweep at its first step.
    VX_UI_SetKeyPressedMode(0);

    // Looked up only after the event turn above, because that turn can change the selection.
    const int row = m_pChosenFilterList ? m_pChosenFilterList->currentRow() : -1;
    const int idx = EditableCatalogueIdx(row, "sweep");
    if (idx < 0 || idx >= m_ParameterSets.size() || k < 0 || k >= ParameterPage(idx).vecSlider.size() ||
        !m_ParameterSets[idx].vecSlider[k])
        return false;
    // Turns null if an event turn deletes the slider, and sameOperator tests for that before the
    // next use.
    const QPointer<HDRSlider> slider = m_ParameterSets[idx].vecSlider[k];
    const float s0 = slider->GetValueF();
    float s = s0;
    // Milliseconds of the last render that skipped steps have not yet paid off.
    double debt = 0.0;
    // The operator the sweep writes into: a queued removal or another preset
    // made current during an event turn would put a different one at the row.
    CPostProcessing* const sweptPreset = m_pCurrentPostProcessing;
    // The address of the parameter block identifies the operator. The row alone would not, since
    // another operator can move into it.
    const SParameter* const sweptParameters =
        sweptPreset && row >= 0 && size_t(row) < sweptPreset->m_vecOperators.size()
            ? sweptPreset->m_vecOperators[size_t(row)].vecParameters.data()
            : nullptr;
    const float original = sweptParameters && size_t(k) < sweptPreset->m_vecOperators[size_t(row)].vecParameters.size()
                               ? sweptParameters[k].pfValues[0]
                               : s0;
    // Stops the sweep; the swept operator, if it still stands in the current preset, gets its value back.
    const auto stop = [&] {
        zoDebug(lcPostProcessing).noquote().nospace() << "Sweep stopped: the swept operator changed";
        // Searches by block address because the swept operator may now stand at another row. The
        // old preset pointer is only compared, as that preset may be gone.
        if (CPostProcessing* preset = m_pCurrentPostProcessing; preset && preset == sweptPreset)
            for (SOperator& op : preset->m_vecOperators)
                if (op.vecParameters.data() == sweptParameters && size_t(k) < op.vecParameters.size())
                    op.vecParameters[size_t(k)].pfValues[0] = original;
        return false;
    };
    // Without a preset both at the start and now, this can still hold; the sweep then moves only
    // the slider.
    const auto sameOperator = [&] {
        CPostProcessing* preset = m_pCurrentPostProcessing;
        return slider && preset == sweptPreset && m_pChosenFilterList->currentRow() == row &&
               (!preset || (size_t(row) < preset->m_vecOperators.size() &&
                            preset->m_vecOperators[size_t(row)].vecParameters.data() == sweptParameters));
    };
    for (int i = 0; i < kSweepSteps; ++i) {
        HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
        if (!sameOperator())
            return stop();
        const bool escaped = VX_UI_GetKeyPressedMode() != 0;
        // Jumps to the last step instead of leaving the loop, so a sweep ended early still gets
        // its final frame.
        if (escaped || VX_UI_GetAnimMode() == 0)
            i = kSweepSteps - 1;
        const bool last = i == kSweepSteps - 1;
        s += kSweepStep;
        slider->SetValueF(Triangle(s));
        if (last) {
            // The last frame renders with the user's own settings.
            settings.Restore();
            // Returns to the exact start value, free of the rounding that up to 1500 float
            // additions gather. Escape keeps the value reached.
            if (!escaped)
                slider->SetValueF(s0);
            HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
            // The extra event turn can change the stack as well, so the target is checked once
            // more before the final write.
            if (!sameOperator())
                return stop();
        }
        // The last step renders whatever the debt, or the picture would stay at an earlier value.
        if (debt < kFrameBudgetMs || last) {
            const double t0 = sm_pfnSweepClock();
            CPostProcessing* preset = m_pCurrentPostProcessing;
            const float value = slider->GetValueF();
            if (preset && row >= 0 && size_t(row) < preset->m_vecOperators.size()) {
                SOperator& op = preset->m_vecOperators[size_t(row)];
                if (size_t(k) < op.vecParameters.size())
                    op.vecParameters[size_t(k)].pfValues[0] = value;
                // An unchecked operator takes the new value but causes no render.
                QListWidgetItem* item = m_pChosenFilterList->item(row);
                if (item && item->checkState() == Qt::Checked)
                    UpdatePostProcessing(true, true);
            }
            debt = sm_pfnSweepClock() - t0;
            VX_UI_SetAnimModeFrameTime(float(debt));
            // Maps 0..1 to the slider's own range and cuts off the decimals: for -100..100, a
            // value of 0.25 shows -50.
            if (g_pHDRImagePreview)
                g_pHDRImagePreview->SetDisplayText(
                    slider->Name() + QLatin1Char(' ') +
                    QString::number(
                        int(float(slider->minimum()) + float(slider->maximum() - slider->minimum()) * value)) +
                    slider->Unit());
        } else {
            // After a 14 ms frame the debt falls to 10.5, 7, 3.5 and 0 over four skipped steps,
            // and the fifth renders. A debt of exactly 3.5 still skips.
            debt -= kFrameBudgetMs;
        }
    }
    return true;
}

// Matches sender() against the four button lists, whose index is also that of the picker, and then
// runs the action on that picker. Nothing happens when no button matches or its picker is null.
void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const int row = m_pChosenFilterList ? m_pChosenFilterList->currentRow() : -1;
    const int idx = EditableCatalogueIdx(row, "region shape");
    if (idx < 0 || idx >= m_ParameterSets.size() || ParameterPage(idx).vecGeometryEditButton.isEmpty())
        return;
    SParameterSet const& set = m_ParameterSets[idx];
    enum { kNone, kEdit, kCopy, kPaste, kDelete } action = kNone;
    HDRPositionPicker* picker = nullptr;
    QObject* from = sender();
    for (qsizetype i = 0; i < set.vecGeometryPicker.size() && action == kNone; ++i) {
        const struct {
            Vec<QPushButton> const& buttons;
            decltype(action) kind;
            const char* usage;
        } kinds[] = {{set.vecGeometryEditButton, kEdit, "0707_GeometryEditOpen"},
                     {set.vecGeometryCopyButton, kCopy, "0708_GeometryEditCopy"},
                     {set.vecGeometryPasteButton, kPaste, "0709_GeometryEditPaste"},
                     {set.vecGeometryDeleteButton, kDelete, "0711_GeometryEditDelete"}};
        for (auto const& kind : kinds)
            if (i < kind.buttons.size() && kind.buttons[i] && kind.buttons[i] == from) {
                Usage(kind.usage);
                picker = set.vecGeometryPicker[i];
                action = kind.kind;
            }
    }
    if (!picker)
        return;
    zoInfo(lcPostProcessing).noquote().nospace() << "corresponding GeometryPicker found";

    switch (action) {
    case kEdit: {
        const bool preview = COptions::getInstance()->m_bPreviewMode;
        QPushButton* previewButton = g_pHDRImagePreview ? g_pHDRImagePreview->m_pPreviewModeButton : nullptr;
        if (!preview && previewButton)
            previewButton->toggle();
        CGeometryPainter* painter = g_pHDRMainWindow ? g_pHDRMainWindow->GeometryPainter() : nullptr;
        QString caption;
        if (m_pCurrentPostProcessing && row >= 0 && size_t(row) < m_pCurrentPostProcessing->m_vecOperators.size())
            caption = m_pCurrentPostProcessing->m_vecOperators[size_t(row)].strName;
        if (painter && painter->Show(picker, caption)) {
            // toggle() flips whatever state it finds, so the mode is compared again before it is
            // put back.
            if (COptions::getInstance()->m_bPreviewMode != preview && previewButton)
                previewButton->toggle();
            UpdateLayerIcons();
        }
        break;
    }
    case kCopy:
        m_bGeometryClipboardFilled = true;
        // One clipboard serves all pages, so shapes copied here can be pasted on another
        // operator's page.
        for (SParameterSet const& page : m_ParameterSets)
            for (QPushButton* paste : page.vecGeometryPasteButton)
                if (paste)
                    paste->setEnabled(true);
        // Shape n takes eight floats from 8 * n: shape 3 fills 24 to 31, and the clipboard needs
        // room for 256.
        for (int n = 0; n < kShapes; ++n) {
            float* v = m_afGeometryClipboard + 8 * n;
            picker->GetGeometry(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, unsigned(n));
        }
        break;
    case kPaste:
        // A no leaves before any shape is touched; otherwise all 32 are overwritten.
        if (SafetyQuestions() && !AskYes(this, tr("Geometrien einfügen"),
                                         tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        for (int n = 0; n < kShapes; ++n) {
            const float* v = m_afGeometryClipboard + 8 * n;
            picker->SetGeometry(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], unsigned(n));
        }
        // Runs after the loop, so this update sees the complete set and not a half-pasted one.
        picker->ForceValueUpdate();
        UpdateLayerIcons();
        break;
    case kDelete:
        if (!SafetyQuestions() || AskYes(this, tr("Alle Geometrien löschen"),
                                         tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            picker->ResetToDefaultValues(true);
            picker->ForceValueUpdate();
        }
        UpdateLayerIcons();
        break;
    case kNone:
        break;
    }
}

void HDRPostProcessingDockWidget::UpdateLayerIcons() { updateAllLayerIcons(); }
