// The merge stage's exposure list dock: one row per exposure of the series,
// the weight-painting colours and the global-weight preset.
#pragma once

#include "hdrdockwidget.h"
#include "hdrexposuregroupbox.h"
#include "project.h"

class CExposure;
class CExposureSeries;

namespace GUI
{
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 30;

    HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, QString const& dataFolder) const override;
    void LoadProject(QSettings& settings, QString const& dataFolder) override;

    void UpdateDisplay(CExposureSeries* series, bool refreshRowsOnly);
    void AutoSelectWeightColors();
    void ClearAllWeightColors();
    // The exposure of the first row holding the colour (an EWeightColor value), or null.
    CExposure* GetExposureByWeightColor(int color) const;
    void ClearAllSelectedStates(CExposureSeries* series);
    void ScrollToCenter();
    int GetGroupboxIndexByPointer(HDRExposureGroupBox* row) const;
    HDRExposureGroupBox* GetGroupboxPointerByIndex(int index) const;
    // Merges again after the order of the exposures changed.
    void AfterOrderChange();

    HDRExposureGroupBox* m_pExposureGroupBoxes[MaxRows] = {};
    int m_iNumUsedGroupBoxes = 0;
    GUI::CComboBox* m_pWeightPresetComboBox = nullptr;
    QWidget* m_pWeightPresetSection = nullptr;

signals:
    void weightColorSelected();

public slots:
    void resetLabelHighlights();
    void invertOrder();
    void removeUnused();
    void selectWeightColor();
    void comboBoxIndexChanged(int index);
    void weightPresetButtonClicked() {}
    void ResetPresetToIndex(int idx);
    void SetWeightPresetButtonByComboBoxIndex() {}

private:
    CExposureSeries* CurrentSeries() const;
};
