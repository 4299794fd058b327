// The load options window ("RAW-Entwicklung brova"): how an exposure series
// is decoded and prepared while it is loaded. Its widget states are the load
// settings, kept in "rawdev.ini" in the user folder. Worker threads never
// read the widgets: on the GUI thread the window copies their states into
// its own load options (a load takes a copy of them when it starts) and into
// CExposure::sm_PrepareOptions after every change.
#pragma once

#include "exposureprepare.h"
#include "hdrdialogs.h"

#include <QLabel>
#include <QSpinBox>

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class HDRSlider;
namespace GUI
{
class CComboBox;
}

typedef float f32;

// The colour-temperature scale: a press or a drag picks the temperature
// under the mouse (1000 K at the left edge, 16500 K at the right one).
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void EmitValueAt(QMouseEvent* event);
};

// The temperature spin box; it reports when it gets the focus, so that its
// hidden number becomes visible while the user types.
class HDRWhiteBalanceSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;

    // Getters over the exclusive button rows; any combination has an answer.
    int GetAlignQualityByCheckdState() const;
    int GetDenoiseQualityByCheckdState() const;
    // 1..9 for the lowest checked picture type, 0 for none.
    int getImageTypeIndex() const;
    int ImageTypeIndex() const { return getImageTypeIndex(); }
    // "Fenster immer anzeigen".
    bool ShowAlways() const;

    // The values the loaders read, as the widgets hold them now. GUI thread
    // only: a load takes this copy when it starts and hands it on.
    SExposureLoadOptions LoadOptions() const;
    // Sets "Kameradislay Anpassung" and "automatische Drehung".
    void SetRawPreviewLuminanceAndRotation(bool rawPreviewLuminance, bool rotateByExif);
    SExposurePrepareOptions PrepareOptions() const;

    // Pictures handed over by a host application may load with every
    // checkable group off; the remembered states come back afterwards.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // Pushes the MTB level count of the hidden combo box into the engine.
    void SetMTBsizeByComboBoxIndex();
    // Takes the de-ghosting state of the merge dock.
    void SetDeGhostValuesFromHDROperator();
    // Defaults, written at once, and handed on to the merge dock.
    void ResetToDefaultValues();

    // "<name>.ini" in the user folder.
    void ToSettings(QString name);
    void FromSettings(QString name);

    // The white-balance picker's scale: paints the marker and keeps the temperature.
    void updateWhiteBalanceColorLabel(float kelvin);
    static QListWidgetItem* createListWidgetItem(QString const& text, int kelvin);

    float m_fWhiteBalanceTemperature = -1.0f;
    bool m_bConfirmed = false;

    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QPushButton* m_pTyp1Button = nullptr;
    QPushButton* m_pTyp2Button = nullptr;
    QPushButton* m_pTyp3Button = nullptr;
    QPushButton* m_pTyp4Button = nullptr;
    QPushButton* m_pTyp5Button = nullptr;
    QPushButton* m_pTyp6Button = nullptr;
    QPushButton* m_pTyp7Button = nullptr;
    QPushButton* m_pTyp8Button = nullptr;
    QPushButton* m_pTyp9Button = nullptr;

    QGroupBox* m_pScaleGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;

    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;

    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceColorLabel = nullptr;

    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;

    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;

    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;

    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QPushButton* m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    HDRSlider* m_pAlignmentPrecisionSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;

    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildImageTypeRow();
    QWidget* BuildScaleGroup();
    QWidget* BuildColorspaceGroup();
    QWidget* BuildWhiteBalanceGroup();
    QWidget* BuildRAWOptionsGroup();
    QWidget* BuildDenoiseGroup();
    QWidget* BuildOptimizeGroup();
    QWidget* BuildAlignmentGroup();
    QWidget* BuildDeGhostGroup();
    QLayout* BuildBottomRow();
    // The spin box's style: the number hidden while "automatisch" is chosen.
    void SetWhiteBalanceSpinBoxStyle(bool automatic);
    // Every widget change lands in the loaders' records at once.
    void ConnectToOptions();
    // Copies the widget states into the load options and CExposure's prepare options.
    void UpdateOptions();
    std::array<QPushButton*, 9> TypeButtons() const;

    // The load options as the widgets hold them; this window owns them.
    SExposureLoadOptions m_LoadOptions;
    // The information dock's text while the window is open.
    QString m_strSavedInfoText;
    // The temperature spin box changed since a preset row was chosen.
    bool m_bWhiteBalanceSpinEdited = false;

    bool m_bColorspaceRemembered = false;
    bool m_bRAWOptionsRemembered = false; // the RAW options group is not checkable
    bool m_bWhiteBalanceRemembered = false;
    bool m_bDenoiseRemembered = false;
    bool m_bOptimizeRemembered = false;
    bool m_bAlignmentRemembered = false;
    bool m_bDeGhostRemembered = false;
};
