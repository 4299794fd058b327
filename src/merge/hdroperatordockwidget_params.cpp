// The merge dock's algorithm choice, its parameter sliders, the HDR presets,
// the smoothing choices and the fusion controls.
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "exposureseries.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// Pairs a label with the slider value it stands for. updateSmoothingComboBox stores the value as
// item data, and smoothingSelected reads it back from there.
struct SSmoothing {
    const char* text;
    float value;
};
const SSmoothing kSmoothing[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "individuell"), -1.0f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "scharf"), 0.0f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "normal"), 0.1f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "weich"), 0.25f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "sehr weich"), 0.5f},
};
// The slider column the smoothing choices act on.
constexpr int kSmoothingColumn = 4;

// A combo box without a current entry reports -1, which must not index HDRpresets.
bool IsPresetIndex(int k) { return k >= 0 && k < HDROperatorDockWidget::PresetCount; }
} // namespace

HDRSlider* HDROperatorDockWidget::ParameterSlider(int row, int column) const
{
    // The row often comes straight from the list, which reports -1 when nothing is selected.
    // Callers get null for it and skip that slider.
    if (!m_pppParameterSliders || row < 0 || uint32_t(row) >= m_uiOperatorCount || column < 0 ||
        column >= ParameterGroups)
        return nullptr;
    return m_pppParameterSliders[row][column];
}

QString HDROperatorDockWidget::GetKernelName() const
{
    // The kernel is identified by the item's user data, not by its text, which is what the user
    // sees. listItemEntered builds its tooltip key from the same data.
    QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetParameterValues(float* block) const
{
    if (!block)
        return;
    // The caller's block must hold ParameterGroups * GroupFloats floats. Each slider fills the
    // first float of its group, so column 2 lands at index 2 * GroupFloats, and the other floats
    // stay zero.
    std::memset(block, 0, sizeof(float) * size_t(ParameterGroups) * GroupFloats);
    // Without a selected row no slider is found and the block stays all zero, but the merge
    // options are still published.
    const int row = GetCurrentHDRAlgorithmIndex();
    for (int i = 0; i < ParameterGroups; ++i)
        if (HDRSlider* slider = ParameterSlider(row, i))
            block[size_t(i) * GroupFloats] = slider->GetValueF();
    // The merge that follows reads the dock's other settings through the series.
    PublishMergeOptions();
}

void HDROperatorDockWidget::PublishMergeOptions() const
{
    // These options are static and shared by the whole program, so each call overwrites the
    // previous values even though the method is const.
    SMergePanelOptions& options = CExposureSeries::sm_MergeOptions;
    options.m_fSigmoid = m_pSigmoidSlider->GetValueF();
    options.m_bWeighedBW = m_pBWCheckBox->isChecked();
    options.m_bDepthInverted = m_pDepthmapInvertButton->isChecked();
}

QString HDROperatorDockWidget::GetOperatorName(int row) const
{
    QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->item(row) : nullptr;
    return item ? item->text() : QString();
}

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const { return GetOperatorName(row); }

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->count() : 0;
}

int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const
{
    // This is -1 when the list has no current row, so callers must not use the result as an index
    // unchecked.
    return m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : 0;
}

bool HDROperatorDockWidget::IsChangedToPreset() const
{
    // Counts as changed when the box shows no preset, another algorithm is selected, or one of the
    // preset's five values differs.
    const int k = m_pPresetComboBox->currentIndex();
    if (!IsPresetIndex(k))
        return true;
    // Element 0 of a preset is the algorithm row, and elements 1 to 5 are the values for slider
    // columns 0 to 4.
    const int a = int(HDRpresets[k][0]);
    bool changed = false;
    // The comparison is exact, unlike the 0.01 tolerance of the smoothing choices, so a tiny
    // slider move already leaves the preset.
    if (a >= 0)
        for (int i = 0; i < 5; ++i)
            if (HDRSlider* slider = ParameterSlider(a, i))
                if (!(slider->GetValueF() == HDRpresets[k][i + 1]))
                    changed = true;
    return GetCurrentHDRAlgorithmIndex() == a ? changed : true;
}

void HDROperatorDockWidget::comboBoxIndexChanged(int k)
{
    if (!IsPresetIndex(k))
        return;
    const int a = int(HDRpresets[k][0]);
    if (a < 0 || uint32_t(a) >= m_uiOperatorCount)
        return;
    // The values are written before the row changes. If the row change leads to
    // FinishOperatorChange, IsChangedToPreset then compares the preset's own values; in the
    // reverse order it would see the old ones and put the box back to entry 0.
    for (int i = 0; i < 5; ++i)
        if (HDRSlider* slider = ParameterSlider(a, i))
            slider->SetValueF(HDRpresets[k][i + 1]);
    m_pOperatorListWidget->setCurrentRow(a);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::FinishOperatorChange(bool setTitle)
{
    // Entry 0 is what the box shows once the dock's values no longer match the chosen preset.
    if (IsChangedToPreset())
        m_pPresetComboBox->setCurrentIndex(0);
    // Smoothing depends on both the selected row and its slider, so it is refreshed after either
    // kind of change.
    updateSmoothingComboBox();
    if (setTitle)
        if (QListWidgetItem* item = m_pOperatorListWidget->currentItem())
            m_pOperatorGroupBox->setTitle(item->text());
    emit operatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int) { FinishOperatorChange(true); }

void HDROperatorDockWidget::parameterSliderValueChanged() { FinishOperatorChange(false); }

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    // ResetValues silences the sliders, so the FinishOperatorChange below is what updates the
    // preset and smoothing boxes and emits the signal.
    if (item)
        ResetValues(unsigned(m_pOperatorListWidget->row(item)));
    FinishOperatorChange(false);
}

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    {
        // The list stays silent, so this path emits no operatorUpdated. The stacked page, the
        // smoothing box and the title are therefore set by hand below.
        const QSignalBlocker block(m_pOperatorListWidget);
        m_pOperatorListWidget->setCurrentRow(row);
    }
    m_pOperatorStackedWidget->setCurrentIndex(row);
    updateSmoothingComboBox();
    if (QListWidgetItem* item = m_pOperatorListWidget->currentItem())
        m_pOperatorGroupBox->setTitle(item->text());
}

void HDROperatorDockWidget::SelectOperatorRow(int row)
{
    // With no algorithms there is not even a row 0 to fall back to.
    if (m_uiOperatorCount == 0)
        return;
    // A row this catalogue does not have (a file of a build with more
    // algorithms) falls back to the first row: the dock always needs a current one.
    if (row < 0 || uint32_t(row) >= m_uiOperatorCount)
        row = 0;
    // Unlike SetOperatorByIndex, the list's signals stay on here, so connected slots run as for a
    // user's choice.
    m_pOperatorListWidget->setCurrentRow(row);
}

void HDROperatorDockWidget::ResetPreset() { m_pPresetComboBox->setCurrentIndex(3); }

void HDROperatorDockWidget::ResetValues(unsigned row)
{
    if (!m_pppParameterSliders || row >= m_uiOperatorCount || !m_pppParameterSliders[row])
        return;
    for (int j = 0; j < ParameterGroups; ++j)
        if (HDRSlider* slider = m_pppParameterSliders[row][j]) {
            // Resetting a whole row would otherwise raise one change signal per slider. The caller
            // announces the change once instead.
            const QSignalBlocker block(slider);
            slider->SetToCenterValue();
        }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (uint32_t r = 0; r < m_uiOperatorCount; ++r)
        ResetValues(r);
    // Prefers the second algorithm and takes the first when there is just one. An empty catalogue
    // leaves the selection alone.
    if (m_uiOperatorCount > 0)
        m_pOperatorListWidget->setCurrentRow(m_uiOperatorCount > 1 ? 1 : 0);
    ResetSigmoidValue();
}

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    QListWidgetItem* item = m_pOperatorListWidget->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + QStringLiteral(" ") + tr("Brova Glättung"));
    // Clearing and refilling move the current index, which must not look like a smoothing choice
    // made by the user.
    const QSignalBlocker block(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr(kSmoothing[0].text), kSmoothing[0].value);
    const int row = GetCurrentHDRAlgorithmIndex();
    // The first algorithm, or no selection, gets the single custom entry in a disabled box.
    if (row <= 0) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    for (int e = 1; e < 5; ++e)
        m_pSmoothingComboBox->addItem(tr(kSmoothing[e].text), kSmoothing[e].value);
    HDRSlider* slider = ParameterSlider(row, kSmoothingColumn);
    if (!slider)
        return;
    const float v = slider->GetValueF();
    // A slider at 0.255 is 0.005 away from 0.25 and shows entry 3, while 0.3 matches nothing and
    // leaves entry 0. The table values lie at least 0.1 apart, so no more than one can match.
    for (int e = 1; e < 5; ++e)
        if (std::fabs(v - kSmoothing[e].value) < 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(e);
            break;
        }
}

void HDROperatorDockWidget::smoothingSelected(int e)
{
    // Entry 0 merely describes a slider value outside the table, and its -1.0 must not reach the
    // slider.
    if (e <= 0)
        return;
    if (HDRSlider* slider = ParameterSlider(GetCurrentHDRAlgorithmIndex(), kSmoothingColumn))
        slider->SetValueF(m_pSmoothingComboBox->itemData(e).toFloat());
    {
        // The changed slider no longer fits a preset. The box is silenced so that entry 0 is not
        // applied as a choice of its own.
        const QSignalBlocker block(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString key = QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString();
    // The translation context holds the tooltips under "tooltip " plus the item's user data. Qt
    // returns the key itself when there is no translation.
    const QString text = QCoreApplication::translate("HDROperators.xml", key.toUtf8().constData());
    m_pOperatorListWidget->setToolTip(ToolTip(text));
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    if (sender() == m_pHDRFusionButton) {
        m_pFusionComboBox->setCurrentIndex(0);
        ReportUsage("0315_HDRFusionSelected");
    } else if (sender() == m_pUltraHDRFusionButton) {
        m_pFusionComboBox->setCurrentIndex(1);
        ReportUsage("0316_ultraHDRFusionSelected");
    }
    // The combo box holds the state and the buttons follow it. Clicking the button already in
    // force could uncheck it, and this call checks it again.
    SetHdrFusionButtonState();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (VX_UI_GetShowExecuteKernelOutput() != 0) {
        zoInfo(lcMerge, "fusionComboBoxIndexChanged: %d", index);
        std::fflush(stdout);
    }
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::SetHdrFusionButtonState()
{
    // Entry 0 is the discrete fusion. Any other index hides nothing: the metric label and box are
    // then shown.
    const bool discrete = m_pFusionComboBox->currentIndex() == 0;
    m_pHDRFusionButton->setChecked(discrete);
    m_pUltraHDRFusionButton->setChecked(!discrete);
    m_pFusionMetricLabel->setVisible(!discrete);
    m_pFusionMetricComboBox->setVisible(!discrete);
    // The post-processing dock's algorithm panel offers the scenario only for the integral fusion.
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->ShowFusionKind(discrete);
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (VX_UI_GetShowExecuteKernelOutput() != 0) {
        zoInfo(lcMerge, "fusionMetricComboBoxIndexChanged: %d", index);
        std::fflush(stdout);
    }
    ReportUsage("0318_HDRSzenarioComboBox");
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->ShowFusionMetric(index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    QPushButton* sums[] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    const char* codes[] = {"0319_FusionSum1Clicked", "0320_FusionSum2Clicked", "0321_FusionSum3Clicked"};
    QObject* from = sender();
    for (int i = 0; i < 3; ++i) {
        if (from != sums[i])
            continue;
        ReportUsage(codes[i]);
        // The three buttons exclude each other by hand, so a second click on a checked one can
        // switch it off and leave none checked.
        if (sums[i]->isChecked())
            for (int k = 0; k < 3; ++k)
                if (k != i)
                    sums[k]->setChecked(false);
    }
    if (from == m_pFusionSharpenButton)
        ReportUsage("0323_FusionSharpenClicked");
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::SetHDRWeighedBWState(bool on) { m_pBWCheckBox->setChecked(on); }

void HDROperatorDockWidget::ResetHDRWeighedBW() { SetHDRWeighedBWState(true); }

void HDROperatorDockWidget::ReportUsage(const char*)
{
    // The usage hook counts, stores and sends nothing.
}
