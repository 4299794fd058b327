// The parameter control for everything an operator parameter holds besides a
// plain slider value: a position, a line, a triangle, a six-point curve, a
// colour or the region shapes. Whatever the kind, it keeps one block of 128
// points (256 floats) that its owner copies whole into the operator's
// parameter row on every valueUpdated().
#pragma once

#include "globalstate.h"

#include <QLabel>
#include <QString>
#include <QWidget>

class CPostProcessing;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace GUI
{
class CComboBox;
}

// The square box the points are dragged in; reports the pointer relative to
// its own size, clamped to 0..1.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Relative(QPointF const& pos, float& x, float& y) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eTRIANGLE = 2, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eSPLINE_GRADATION = 0, eSPLINE_EFFECT = 1 };

    static constexpr int kPoints = 128;
    static constexpr int kSplinePoints = 6;
    static constexpr int kSplinePresets = 11;
    static constexpr int kBoxSize = 262;

    HDRPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode splineMode);
    ~HDRPositionPicker() override;

    void SetMode(EMode mode);
    EMode Mode() const { return m_eMode; }

    void SetPos(float x, float y, unsigned n);
    // The path of every user edit: corrected, stored and redrawn.
    void setPos(float x, float y, unsigned n);
    void GetPos(float* x, float* y, unsigned n) const;
    void SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, unsigned n);
    void GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                     unsigned n) const;
    void GetValues(float* values) const;
    void GetDefaultValues(float* values) const;
    void SetDefaultValue(float x, float y, unsigned n);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void setColor(int r, int g, int b);
    void PosToColor(float x, float y, int& r, int& g, int& b) const;
    void ColorToPos(int r, int g, int b, float& x, float& y) const;
    void ClampMinDist(float& x, float& y, unsigned n) const;
    void ResetToDefaultValues(bool redraw);
    void UpdateDisplay();
    void UpdateExposureSeries();
    void ForceValueUpdate();
    void SetPostProcessing(CPostProcessing* postProcessing) { m_pPostProcessing = postProcessing; }
    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    void SetSpinBoxValue(QSpinBox* spinBox, int value);

    // Curves: presets, their recognition and the exchange files.
    void SetSplineMode(ESplineMode splineMode, unsigned preset);
    void RefreshComboBox();
    void SplineToSettings(QString path);
    // False, with no point changed, when the file is missing or its curve is
    // unusable (a value that is not finite, x out of order).
    bool SplineFromSettings(QString path);
    // The clipboard file shared by all curve pickers.
    static QString ClipboardPath();

    // Receiver of the application's input while a pick tool is armed.
    void eventActivate() override;
    void eventDeactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // [family][preset][point][x, y]
    static const float s_ppppfSplineDefaults[2][kSplinePresets][kPoints][2];
    // -1 nothing armed, 4 the colour pipette, 0 the position pick.
    static int s_ePickingMode;

    int SelectedPoint() const { return m_iSelected; }
    QLabel* TitleLabel() const { return m_pTitle; }
    QStackedWidget* Stack() const { return m_pStack; }
    QToolButton* PipetteButton() const { return m_pPipetteButton; }
    QToolButton* PositionButton() const { return m_pPositionButton; }
    QSpinBox* SpinBox(int i) const { return m_pSpinBox[i]; }
    QLabel* SpinLabel(int i) const { return m_pSpinLabel[i]; }
    GUI::CComboBox* ComboBox(int family) const { return family == 0 ? m_pComboGradation : m_pComboEffect; }
    QPushButton* ExchangeButton(int i) const { return m_pExchangeButton[i]; }
    HDRPositionPickerLabel* Box() const { return m_pBox; }

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void comboBoxIndexChanged(int index);
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateSplineWidgets(ESplineMode splineMode);
    void SetCombosToCustom();
    // The pipette or position button: arms the pick, unless its click is the one that ended it.
    void PickButtonClicked(QToolButton* button, bool& underPointer);
    // Picks from the main preview's label; nothing outside its picture.
    void PickFromPreview(QObject* watched, QMouseEvent* event);
    int UsedPoints() const;

    bool m_bFirstShow = false;
    EMode m_eMode = EMode(-1);
    float m_fPoints[kPoints][2] = {};
    float m_fDefaults[kPoints][2] = {};
    ESplineMode m_eSplineMode = eSPLINE_GRADATION;
    unsigned m_uiSplinePreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    int m_iSelected = -1;
    CPostProcessing* m_pPostProcessing = nullptr;

    QLabel* m_pTitle = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QToolButton* m_pPipetteButton = nullptr;
    QToolButton* m_pPositionButton = nullptr;
    QLabel* m_pSpinLabel[3] = {};
    QSpinBox* m_pSpinBox[3] = {};
    GUI::CComboBox* m_pComboGradation = nullptr;
    GUI::CComboBox* m_pComboEffect = nullptr;
    // to clipboard, from clipboard, save, load
    QPushButton* m_pExchangeButton[4] = {};
    HDRPositionPickerLabel* m_pBox = nullptr;
    QWidget* m_pFirstPage = nullptr;

    bool m_bPickPressed = false;
    bool m_bPipetteUnderPointer = false;
    bool m_bPositionUnderPointer = false;
    // Between eventActivate and eventDeactivate: the cursor and picking mode are ours.
    bool m_bArmed = false;
    bool m_bEndedByClick = false;
    QPoint m_EndPos;
};
