// One row of the exposure dock: an exposure's thumbnails, its weight colour,
// its inclusion check and its sliders. The row changes nothing itself: every
// user action goes out as a signal that the main window handles.
#pragma once

#include <QGroupBox>

class CExposure;
class HDRExposureLabel;
class HDRExposureLabelWeightColor;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

typedef float f32;

namespace EWeightColor
{
// Which weight-painting colour a row paints with; each colour is held by at most one row.
enum EWeightColor : int { eWC_NONE = -1, eWC_RED = 0, eWC_GREEN = 1, eWC_BLUE = 2 };
} // namespace EWeightColor

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* parent);

    // Shows the exposure (null empties the row); refreshOnly redraws the thumbnails only.
    void SetExposure(CExposure* exposure, bool refreshOnly);
    EWeightColor::EWeightColor GetWeightColor() const { return m_eWeightColor; }
    void SetWeightColor(EWeightColor::EWeightColor color);
    void SetLabelHighlights(bool colour, bool weightmap);
    void MakeSyntheticClickable();

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pColourLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRExposureLabelWeightColor* m_pWeightColorLabel = nullptr;
    EWeightColor::EWeightColor m_eWeightColor = EWeightColor::eWC_NONE;
    HDRSlider* m_pGlobalWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    // A thumbnail of the row was clicked since the dock last cleared it.
    bool m_bSelected = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked() {}
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MoveExposure(int step);
};
