// The older labelled slider: left and right captions, a middle area with name,
// value spin box and unit, and below them a slider whose groove can carry a
// colour gradient. Callers mostly work with fractions of the range.
#pragma once

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace GUI
{
class CSpinBox;
}

// The visible slider of HDRSlider: a groove click jumps to the click position,
// and held keys repeat at most ten times a second.
class _QSlider : public QSlider
{
public:
    explicit _QSlider(QWidget* parent = nullptr);

    double m_dKeyInterval;
    double m_dLastKeyTime;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    // Middle area hidden; name and unit "UNDEFINED", range 0..100.
    HDRSlider(QWidget* parent, const QString& left, const QString& right);
    // Unit "%", range 0..100.
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, bool centred);
    // singleStep 5 chooses the step from the range; style holds gradient stops (" ": none).
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, const QString& unit,
              int minimum, int maximum, int singleStep, unsigned int valueStep, bool liveUpdate, QString style,
              bool centred);
    ~HDRSlider() override;

    int GetValueInt() const;
    // Fraction of the range (truncating maps); an empty range gives 0.
    float GetValueF() const;
    // Fraction of the range, clamped to 0..1 (rounding maps); an empty range gives 0.
    float GetValueFloat() const;
    // Rounded to the value step.
    void SetValueInt(int value);
    void SetValueF(float x);
    void SetValueFloat(float x);
    // As SetValueF, and the new value counts as already reported.
    void SetResetToValueF(float x);

    int GetCenterValueInt() const;
    float GetCenterValueF() const;
    float GetCenterValueFloat() const;
    void SetCenterValueInt(int center);
    void SetCenterValueF(float x);
    void SetCenterValueFloat(float x);
    // The next report fires even when the value was already the centre.
    void SetToCenterValue();

    void SetName(QString name);
    QString Name() const { return m_sName; }
    QString Unit() const { return m_sUnit; }
    void SetValueWidth(int width);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    void SetEnabled(bool enabled);
    // Gradient stops for the groove; one character or less changes nothing.
    void SetStyleSheet(QString stops);

    // Report values while the handle is dragged.
    bool m_bLiveUpdate;
    // A second press on the handle within 200 ms returns to the centre value.
    bool m_bCenterOnSecondClick;
    // Radius mode: the range follows the calculation quality and the preview shows the radius.
    bool m_bRadius;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Construct(const QString& name, const QString& left, const QString& right, const QString& unit, int minimum,
                   int maximum, int singleStep, unsigned int valueStep, QString style, bool showMiddleArea,
                   bool centred);
    void CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateSpinBox();
    void EmitValueUpdated();
    void SetValueFontStyle();
    void UpdateRadiusRange();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bStyleSheetsSet;
    double m_dLastPressTime;
    int m_iCenterValue;
    unsigned int m_uiValueStep;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_sName;
    QString m_sUnit;
    QSpacerItem* m_pSpacerLeft = nullptr;
    QSpacerItem* m_pSpacerRight = nullptr;
    int m_iMinimum;
    int m_iMaximum;
    int m_iLastReportedValue;
    int m_iNamePixelSize;
    int m_iUnitPixelSize;
    int m_iLeftPixelSize;
    int m_iRightPixelSize;
};
