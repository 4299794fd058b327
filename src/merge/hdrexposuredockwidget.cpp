/*
 * Builds a fixed set of 30 rows once and binds them to the current series by index, so row i shows
 * exposure i. UpdateDisplay does the binding, so the rows follow a change in the members or order
 * of the series only after it has run. Row signals go to the main window, while the dock itself
 * assigns the weight colours and resets the thumbnail highlights. Colours live in the rows, and
 * GetExposureByWeightColor turns a colour into the exposure its row shows now. The preset box
 * recomputes the global weights, and its index is saved with the project.
 */
#include "hdrexposuredockwidget.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "VX_calc.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuregroupbox.h"
#include "hdrmainwindow.h"
#include "hdrslider.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>
#include <iostream>

namespace
{
// The position in this table is the combo box index, the number stored in the project and the
// argument of CalcGlobalHDRWeights, so reordering entries changes the meaning of saved projects.
// The macro only marks the texts for translation; tr() looks them up when the box is filled.
const char* const kWeightPresets[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence")};
constexpr int kNumWeightPresets = int(sizeof(kWeightPresets) / sizeof(kWeightPresets[0]));
// The marker that tells the main window a global weight comes from a preset.
constexpr float kPresetMarker = -1.0f;

// Logs the time since t and then restarts t, so that consecutive calls each report their own step
// rather than a running total.
void PrintStep(double& t, const char* step)
{
    zoInfo(lcMerge, " %i ms - %s", int(VX_UI_CalcTimeDifference(t)), step);
    std::fflush(stdout);
    t = VX_UI_GetActualTime();
}

// False as well when the main window or its action does not exist, so callers may use
// g_pHDRMainWindow without a further check once this returns true.
bool WeightMapEditing()
{
    return g_pHDRMainWindow && g_pHDRMainWindow->EditWeightMapsAct() &&
           g_pHDRMainWindow->EditWeightMapsAct()->isChecked();
}
} // namespace

HDRExposureDockWidget::HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    double t = VX_UI_GetActualTime();
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->setSpacing(14);
    m_pLayout->setContentsMargins(9, 11, 7, 11);
    m_pLayout->addSpacing(15);

    auto* section = new QGroupBox(tr("HDR WeightPresets"), m_pContent);
    section->setToolTip(tr("tooltip HDRWeightPreset Groupbox"));
    section->setFixedWidth(m_pContent->width() - 20);
    m_pLayout->addWidget(section);
    auto* sectionLayout = new QVBoxLayout(section);
    sectionLayout->setContentsMargins(4, 1, 4, 5);
    m_pWeightPresetComboBox = new GUI::CComboBox(this, false);
    m_pWeightPresetComboBox->setMaximumWidth(270);
    sectionLayout->addWidget(m_pWeightPresetComboBox);
    for (const char* entry : kWeightPresets)
        m_pWeightPresetComboBox->addItem(QIcon(), tr(entry));
    m_pWeightPresetComboBox->setMaxVisibleItems(10);
    // Index 1 is the equal preset. The connection is made only afterwards, so filling and
    // presetting the box cannot reach comboBoxIndexChanged.
    ResetPresetToIndex(1);
    connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDRExposureDockWidget::comboBoxIndexChanged);
    // The presets stay reachable through the project; no control of the dock shows them.
    section->hide();
    m_pWeightPresetSection = section;
    PrintStep(t, "HDRWeightPresets");

    // The cast gives null for any other kind of parent; the rows then work inside the dock, but
    // their requests reach no main window.
    auto* window = qobject_cast<HDRMainWindow*>(parent);
    // All rows exist from the start and are reused; UpdateDisplay shows or hides them, so
    // m_pExposureGroupBoxes has no null entry until the destructor runs.
    for (int i = 0; i < MaxRows; ++i) {
        auto* row = new HDRExposureGroupBox(m_pContent);
        m_pLayout->addWidget(row);
        row->setFixedWidth(m_pContent->width() - 20);
        if (window) {
            connect(row, &HDRExposureGroupBox::activateExposure, window, &HDRMainWindow::activateExposure);
            connect(row, &HDRExposureGroupBox::syntheticExposure, window, &HDRMainWindow::syntheticExposure);
            connect(row, &HDRExposureGroupBox::deleteExposure, window, &HDRMainWindow::deleteExposure);
            connect(row, &HDRExposureGroupBox::displayExposureColour, window, &HDRMainWindow::displayExposureColour);
            connect(row, &HDRExposureGroupBox::displayExposureWeightmap, window,
                    &HDRMainWindow::displayExposureWeightmap);
            connect(row, &HDRExposureGroupBox::globalWeightChanged, window, &HDRMainWindow::globalWeightChanged);
            connect(row, &HDRExposureGroupBox::synExposureValueChanged, window,
                    &HDRMainWindow::synExposureValueChanged);
        }
        // Qt calls directly connected slots in the order of connection, so the main window handles
        // a thumbnail click before the dock clears the highlights.
        connect(row, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
        connect(row, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(row, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
        m_pExposureGroupBoxes[i] = row;
        row->setToolTip(tr("tooltip Belichtungsreihenbild an/aus"));
    }
    PrintStep(t, "HDRGroupBoxes");

    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pLayout->addWidget(spacer);
    PrintStep(t, "spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double t = VX_UI_GetActualTime();
    // Deleting a row also takes it out of its Qt parent, so the parent's own clean-up does not
    // delete it a second time.
    for (int i = MaxRows - 1; i >= 0; --i) {
        delete m_pExposureGroupBoxes[i];
        m_pExposureGroupBoxes[i] = nullptr;
    }
    zoInfo(lcMerge).noquote().nospace() << "~HDRExposureDockWidget: " << VX_UI_CalcTimeDifference(t) << " ms";
}

// An existing main window decides alone: if it has no series the result is null, and the global
// series is not tried. Callers must handle null.
CExposureSeries* HDRExposureDockWidget::CurrentSeries() const
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->ExposureSeries() : g_pExposureSeries;
}

void HDRExposureDockWidget::GetInfoText(QString& text) { text = tr("HDRExposureDockWidget brova"); }

void HDRExposureDockWidget::SaveProject(QSettings& settings, QString const&) const
{
    settings.setValue(QStringLiteral("ExposureDock/Preset"), m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, QString const&)
{
    // A missing key gives 0, the custom preset. Only the shown choice is restored; the global
    // weights are not recalculated.
    ResetPresetToIndex(settings.value(QStringLiteral("ExposureDock/Preset"), 0).toInt());
}

void HDRExposureDockWidget::ResetPresetToIndex(int idx)
{
    // A stored index the list does not have selects the first entry.
    if (idx < 0 || idx >= kNumWeightPresets)
        idx = 0;
    // With its signals blocked the box cannot start comboBoxIndexChanged, which would overwrite
    // the series' global weights with calculated ones.
    const QSignalBlocker block(m_pWeightPresetComboBox);
    m_pWeightPresetComboBox->setCurrentIndex(idx);
}

// The refresh mode redraws the thumbnails of rows already bound and leaves binding, title and
// height alone. The full mode rebinds all 30 rows; with 35 exposures it fills 30 of them, sets
// m_iNumUsedGroupBoxes to 30 and still gives 35 in the title.
void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool refreshRowsOnly)
{
    if (refreshRowsOnly) {
        if (series && series->Count() > 0)
            for (int i = 0; i < MaxRows && i < series->Count(); ++i)
                m_pExposureGroupBoxes[i]->SetExposure(series->m_vecExposures[size_t(i)], true);
        return;
    }
    if (series && series->Count() > 0) {
        const int n = series->Count();
        m_iNumUsedGroupBoxes = 0;
        for (int i = 0; i < MaxRows; ++i) {
            if (i < n) {
                m_pExposureGroupBoxes[i]->SetExposure(series->m_vecExposures[size_t(i)], false);
                ++m_iNumUsedGroupBoxes;
            } else {
                // A row without an exposure hides itself, and a layout leaves hidden widgets out
                // of its size hint, so the height set below covers just the filled rows.
                m_pExposureGroupBoxes[i]->SetExposure(nullptr, false);
            }
        }
        m_sTitle = tr("Bildsequenz mit %n Bild(ern)", nullptr, n);
        // The list is as tall as the rows it shows need. A height worked out
        // from a row's current size (rows plus 20 pixels each) is short of the
        // margins and the closing spacer: the rows get squeezed, their slider
        // texts drawn over the thumbnails, and the next pass, reading a squeezed
        // row, squeezes them further until the sliders are gone.
        m_pLayout->invalidate();
        m_pContent->setFixedHeight(m_pLayout->sizeHint().height());
    } else {
        for (HDRExposureGroupBox* row : m_pExposureGroupBoxes)
            row->SetExposure(nullptr, false);
        m_sTitle = tr("Bildsequenz");
    }
}

void HDRExposureDockWidget::ClearAllWeightColors()
{
    for (HDRExposureGroupBox* row : m_pExposureGroupBoxes)
        row->SetWeightColor(EWeightColor::eWC_NONE);
}

// Green goes to the first active exposure at or after the master, red to the nearest active one
// before green, blue to the nearest one after it. With five exposures, master 2 inactive and the
// others active, green is row 3, red row 1 and blue row 4. If nothing from the master onwards is
// active, no row gets a colour.
void HDRExposureDockWidget::AutoSelectWeightColors()
{
    // Clearing first keeps each colour on at most one row, and it also happens when there is no
    // series.
    ClearAllWeightColors();
    CExposureSeries* series = CurrentSeries();
    if (!series)
        return;
    const int n = std::min(series->Count(), int(MaxRows));
    const auto active = [&](int i) { return series->m_vecExposures[size_t(i)]->m_bActive; };
    int master = -1;
    for (int i = 0; i < n && master < 0; ++i)
        if (series->m_vecExposures[size_t(i)]->m_bMaster)
            master = i;
    // Without a master there is no reference for green, so just the last active exposure is
    // marked, in red.
    if (master < 0) {
        for (int i = n - 1; i >= 0; --i)
            if (active(i)) {
                m_pExposureGroupBoxes[i]->SetWeightColor(EWeightColor::eWC_RED);
                break;
            }
        return;
    }
    int green = -1;
    for (int i = master; i < n && green < 0; ++i)
        if (active(i))
            green = i;
    if (green < 0)
        return;
    m_pExposureGroupBoxes[green]->SetWeightColor(EWeightColor::eWC_GREEN);
    for (int i = green - 1; i >= 0; --i)
        if (active(i)) {
            m_pExposureGroupBoxes[i]->SetWeightColor(EWeightColor::eWC_RED);
            break;
        }
    for (int i = green + 1; i < n; ++i)
        if (active(i)) {
            m_pExposureGroupBoxes[i]->SetWeightColor(EWeightColor::eWC_BLUE);
            break;
        }
}

// Toggles the colour of the row that sent the signal: a coloured row loses its colour, a plain one
// takes the lowest free value. If red and blue are held, the loop stops at 1 and the row becomes
// green. The row comes from sender(), so a direct call changes no colour but still emits
// weightColorSelected.
void HDRExposureDockWidget::selectWeightColor()
{
    auto* row = qobject_cast<HDRExposureGroupBox*>(sender());
    if (row) {
        if (row->GetWeightColor() != EWeightColor::eWC_NONE) {
            row->SetWeightColor(EWeightColor::eWC_NONE);
        } else {
            bool held[3] = {};
            // The range test keeps eWC_NONE, which is -1, from being used as an index into held.
            for (HDRExposureGroupBox* r : m_pExposureGroupBoxes)
                if (r->GetWeightColor() >= 0 && r->GetWeightColor() <= 2)
                    held[r->GetWeightColor()] = true;
            int color = 0;
            while (color < 3 && held[color])
                ++color;
            if (color == 3) {
                // All three are taken: blue moves from the first row holding it.
                for (HDRExposureGroupBox* r : m_pExposureGroupBoxes)
                    if (r->GetWeightColor() == EWeightColor::eWC_BLUE) {
                        r->SetWeightColor(EWeightColor::eWC_NONE);
                        break;
                    }
                color = EWeightColor::eWC_BLUE;
            }
            row->SetWeightColor(EWeightColor::EWeightColor(color));
        }
    }
    emit weightColorSelected();
}

// SetExposure leaves a row's colour alone, so the result follows whatever the row shows now and is
// null if the coloured row is empty.
CExposure* HDRExposureDockWidget::GetExposureByWeightColor(int color) const
{
    for (HDRExposureGroupBox* row : m_pExposureGroupBoxes)
        if (row->GetWeightColor() == color)
            return row->m_pExposure;
    return nullptr;
}

void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries* series)
{
    const int n = series ? std::min(series->Count(), int(MaxRows)) : 0;
    for (int i = 0; i < n; ++i)
        m_pExposureGroupBoxes[i]->m_bSelected = false;
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    CExposureSeries* series = CurrentSeries();
    // The bound is inclusive, so the row after the last exposure is reset too: 3 exposures clear
    // rows 0 to 3. The cap of 29 keeps the index inside the array, and without a series all rows
    // are reset.
    const int last = series ? std::min(series->Count(), int(MaxRows) - 1) : MaxRows - 1;
    for (int i = 0; i <= last; ++i)
        m_pExposureGroupBoxes[i]->SetLabelHighlights(false, false);
}

// Value 0 puts the list at its top.
void HDRExposureDockWidget::ScrollToCenter() { m_pScrollArea->verticalScrollBar()->setValue(0); }

// The row index is also the index of its exposure in the series, which is how MoveExposure uses
// it. An unknown pointer gives -1.
int HDRExposureDockWidget::GetGroupboxIndexByPointer(HDRExposureGroupBox* row) const
{
    for (int i = 0; i < MaxRows; ++i)
        if (m_pExposureGroupBoxes[i] == row)
            return i;
    return -1;
}

HDRExposureGroupBox* HDRExposureDockWidget::GetGroupboxPointerByIndex(int index) const
{
    return index >= 0 && index < MaxRows ? m_pExposureGroupBoxes[index] : nullptr;
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = CurrentSeries();
    if (!series || series->Count() == 0)
        return;
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->m_vecExposures[0];
    HDRExposureGroupBox* row = m_pExposureGroupBoxes[0];
    // The order matters: the slider takes the calculated weight before the marker replaces it in
    // the exposure. The signal sent through the row then carries the real weight while the field
    // carries the marker.
    row->m_pGlobalWeightSlider->SetValueF(first->m_fGlobalWeight);
    first->m_fGlobalWeight = kPresetMarker;
    row->sliderWeightValueChanged();
    UpdateDisplay(series, false);
}

void HDRExposureDockWidget::AfterOrderChange()
{
    if (g_pHDRMainWindow) {
        g_pHDRMainWindow->UpdateHDRForced(true);
        if (WeightMapEditing())
            g_pHDRMainWindow->weightColorSelected(false);
    }
}

// Swaps pairs from the outside inwards; of five exposures 0 and 4, then 1 and 3 change places and
// 2 stays. The merge is requested once, after the last swap.
void HDRExposureDockWidget::invertOrder()
{
    CExposureSeries* series = CurrentSeries();
    if (!series)
        return;
    for (int i = 0; i < series->Count() / 2; ++i)
        series->ExchangeExposures(i, series->Count() - 1 - i);
    AfterOrderChange();
}

void HDRExposureDockWidget::removeUnused()
{
    if (!CurrentSeries() || !g_pHDRMainWindow)
        return;
    // The main window is told about the weight colours while the unused exposures are still in the
    // series; the removal comes last.
    if (WeightMapEditing())
        g_pHDRMainWindow->weightColorSelected(false);
    g_pHDRMainWindow->RemoveUnusedImagesFromExposureSeries();
}
